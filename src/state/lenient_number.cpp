// Lenient number reading and half-to-even rounding.
#include "state/lenient_number.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

double LenientNumber(std::string_view text) {
    // Collect the characters that form the number, skipping blanks, tabs and line feeds.
    std::string number;
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    bool digits = false, point = false;
    for (;; ++i) {
        skip();
        if (i >= text.size()) break;
        char c = text[i];
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // An exponent counts only when at least one digit follows it.
    skip();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        auto skipAt = [&] {
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n')) ++j;
        };
        skipAt();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
        bool expDigits = false;
        size_t significant = 0;
        for (;; ++j) {
            skipAt();
            if (j >= text.size() || text[j] < '0' || text[j] > '9') break;
            expDigits = true;
            // Leading zeros carry no value. Past seven significant digits the exponent already
            // overflows or underflows any double, so further digits are not kept.
            if (significant == 0 && text[j] == '0') continue;
            if (significant < 7) exponent.push_back(text[j]);
            ++significant;
        }
        if (significant == 0) exponent.push_back('0');
        if (expDigits) number += exponent;
    }
    // strtod_l with the C locale: the toolkit sets the user's locale, whose decimal mark may differ.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int16_t ToInt16(double value) {
    if (std::isnan(value)) return 0;
    double r = RoundHalfEven(value);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<int16_t>(r);
}

int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    double r = RoundHalfEven(value);
    if (r < -2147483648.0) return INT32_MIN;
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(r);
}

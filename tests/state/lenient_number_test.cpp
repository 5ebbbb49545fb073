/*
 * Checks the reading of numbers from loosely written text and their rounding into 16 and 32 bits.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "state/lenient_number.h"

// Reading stops at the first character that does not fit and keeps what came before. Blanks are
// skipped even between digits, so "1 2" is 12, and d marks an exponent as e does.
TEST(LenientNumber, Table) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},          {"abc", 0},       {"12", 12},      {"  12", 12},     {"1 2", 12},
        {"\t-3", -3},     {"+4", 4},        {"12.5", 12.5},  {"1.2.3", 1.2},   {"7x", 7},
        {"1e3", 1000},    {"1E-2", 0.01},   {"2d2", 200},    {"1e", 1},        {"-", 0},
        {".5", 0.5},      {"5.", 5},        {"\n8", 8},      {"\r8", 0},       {"1,5", 1},
        {"- 2", -2},      {"1e99999", HUGE_VAL},
        // Leading zeros of an exponent carry no value, however many there are.
        {"5e-00000001", 0.5}, {"1e+000000000002", 100}, {"3e0000", 3}, {"1e12345678901", HUGE_VAL},
    };
    for (const Case& c : cases) EXPECT_EQ(LenientNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LenientNumber, IgnoresTheUsersLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the returned text.
    std::string saved = old ? old : "C";
    // Both locales use a decimal comma, under which a locale-aware reader would stop at 12. With
    // neither installed the check is left out.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        EXPECT_EQ(LenientNumber("12.5"), 12.5);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(LenientNumber, RoundsHalfToEvenIntoSixteenBits) {
    struct Case {
        double value;
        int16_t expected;
    } cases[] = {{12.5, 12}, {13.5, 14}, {-12.5, -12}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {40000, 32767}, {-40000, -32768},
                 {HUGE_VAL, 32767}, {-HUGE_VAL, -32768}, {NAN, 0}};
    // Ties go to the even number, values out of range stop at the nearest limit, and NaN becomes
    // 0.
    for (const Case& c : cases) EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(1e20), INT32_MAX);
}

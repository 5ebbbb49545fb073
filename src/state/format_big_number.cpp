// Large numbers as the player reads them: four-digit groups with 兆, 億 and 万.
#include "state/format_big_number.h"

#include <cmath>
#include <cstdint>

namespace {

// The four groups hold 16 digits. A magnitude beyond them (10^16 and above, or an infinity) is
// written as the largest number they hold, 9999兆9999億9999万9999: the text keeps its shape, stays
// within 20 characters with its sign, and still reads as "as much as can be shown". No value the
// game produces comes near it.
constexpr uint64_t LargestShown = 9999999999999999ULL;

}  // namespace

std::string FormatBigNumber(double Value, int16_t InManUnits) {
    double magnitude = std::fabs(Value);
    if (InManUnits != 0) magnitude *= 10000.0;
    // A NaN has no digits to show; it is not below 0 either, so it reads as plain 0.
    if (std::isnan(magnitude)) return "0";

    // Halves rounded up. The fraction magnitude - floor(magnitude) is exact in double precision,
    // unlike magnitude + 0.5, which rounds 0.49999999999999994 up to 1.
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5) whole += 1.0;
    uint64_t number = whole >= static_cast<double>(LargestShown) ? LargestShown : static_cast<uint64_t>(whole);

    const uint64_t groups[4] = {number / 1000000000000ULL, number / 100000000ULL % 10000,
                                number / 10000 % 10000, number % 10000};
    static const char* const units[3] = {"兆", "億", "万"};
    // The sign follows the value before rounding; a negative zero is not below 0.
    std::string text = Value < 0 ? "-" : "";
    for (int i = 0; i < 3; ++i)
        if (groups[i] != 0) text += std::to_string(groups[i]) + units[i];
    if (groups[3] != 0 || number == 0) text += std::to_string(groups[3]);
    return text;
}

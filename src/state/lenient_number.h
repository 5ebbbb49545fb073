// Lenient text-to-number conversion and the rounding the game converts numbers with.
#pragma once

#include <cstdint>
#include <string_view>

// Reads a number from the start of a text. Blanks, tabs and line feeds are skipped wherever they
// stand; an optional sign, digits, one decimal point and an optional exponent (E or D) are read,
// and reading stops at the first character that cannot continue the number. An empty text, or one
// that does not begin with a number, gives 0.
double LenientNumber(std::string_view text);

// To the nearest whole number, an exact half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// Rounded half to even and held within the 16-bit signed range; NaN gives 0.
int16_t ToInt16(double value);
// Rounded half to even and held within the 32-bit signed range; NaN gives 0.
int32_t ToInt32(double value);

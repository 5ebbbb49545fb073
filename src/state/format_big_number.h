// Numbers written with the Japanese units 万, 億 and 兆.
#pragma once

#include <cstdint>
#include <string>

// The value written in groups of four digits with their units, largest first, leaving out
// groups that are 0. InManUnits not 0: the value already counts 万 (ten thousands).
std::string FormatBigNumber(double Value, int16_t InManUnits);

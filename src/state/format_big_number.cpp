#include "state/format_big_number.h"

std::string FormatBigNumber(double, int16_t) { return "0"; }

// Placeholder until the tool dispatch lands.
#include "ui/apply_tool.h"

void ApplyTool(int16_t, int16_t, int16_t) {}

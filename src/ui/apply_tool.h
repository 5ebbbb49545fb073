// Applying the current tool to one map cell.
#pragma once

#include <cstdint>

// Applies Tool to the cell (X, Y) inside the map: calls its builder, arms drag painting for the
// land and road tools, and switches to the commercial land tool after a special building.
void ApplyTool(int16_t Tool, int16_t X, int16_t Y);

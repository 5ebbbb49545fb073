// The overview window's squares, as the rest of the game paints them.
#pragma once

#include <cstdint>

// Paints the 3 x 3 square of map cell (X, Y) on the overview window's persistent image,
// creating the window, hidden, when it does not exist yet. X and Y lie within 0..100.
void DrawOverviewCell(int32_t X, int32_t Y);

// Whether the overview window exists now (it is created by its first reference).
bool OverviewWindowExists();
// Unloads the overview window with its image, if it exists; the next reference creates it anew.
void UnloadOverviewWindow();

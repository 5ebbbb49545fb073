// The overview window's squares, as the rest of the game paints them.
#pragma once

#include <cstdint>

// Paints the 3 x 3 square of map cell (X, Y) on the overview window's persistent image,
// creating the window, hidden, when it does not exist yet. X and Y lie within 0..100 (anything
// else paints nothing). The window is not refreshed.
void DrawOverviewCell(int32_t X, int32_t Y);
// Paints every cell of the map in use, then refreshes the window once.
void DrawOverviewAll();

// Whether the overview window exists now (it is created by its first reference).
bool OverviewWindowExists();
// Unloads the overview window with its image, if it exists; the next reference creates it anew.
void UnloadOverviewWindow();

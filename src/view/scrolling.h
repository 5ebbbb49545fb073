// The four scroll buttons in the map picture's top-left corner and the one-cell scroll step.
#pragma once

#include <cstdint>

// Draws the scroll button of Arrow (1 north, 2 east, 3 south, 4 west; 0 for the button of the
// current ScrollDirection, nothing when that is 0) in its normal (Pressed 0) or pressed
// (Pressed 1) look on the map picture.
void DrawScrollButton(int16_t Pressed, int16_t Arrow);

// Moves the view centre one cell in direction Dir (1..4) while it stays within the map's index
// range, redraws the whole view (also when it did not move) and tracks the pointer again.
void ScrollView(int16_t Dir);

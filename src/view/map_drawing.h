// The isometric map view on the main window's map picture.
#pragma once

#include <cstdint>

class Picture;

// Sizes the map and work pictures from the view size, fixes OriginX and OriginY, loads the
// debug sprite sheets in debug mode 1 or else seeds the random generator, and centres the view
// on (0, 0). Run once by the main window's load event.
void InitMapView();
// Redraws the whole view, the scroll buttons and the overview window's visible-area rectangle.
void DrawMapAll();
// Draws the sprite of the view cell at (XOffset, YOffset) from the view centre on Target (the
// map picture or the work picture): mask with AND, then sprite with XOR. Cells outside the map
// are drawn as the kind (0, 0).
void DrawTile(int16_t XOffset, int16_t YOffset, Picture& Target);
// Redraws one changed map cell if it is in view; every rule that changes a cell calls it.
void RedrawCell(int16_t X, int16_t Y);

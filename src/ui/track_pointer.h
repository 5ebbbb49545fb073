// Following the pointer over the map picture, and the pointer-to-cell conversion it shares with
// the mouse press.
#pragma once

#include <cstdint>

// A cell's offset from the view centre: the cell (ViewX + A, ViewY + B).
struct ViewOffset {
    int16_t A = 0;
    int16_t B = 0;
    bool operator==(const ViewOffset&) const = default;
};

// The view offset of the cell whose ground diamond holds the point that lies (DX, DY) pixels
// from (OriginX, OriginY) of the map picture. Inverts the projection: the diamond of offset
// (a, b) has its centre at (16 (a - b) + 16, 8 (a + b) + 8) from the origin, and a point on the
// edge between two diamonds goes to one of them by rounding half to even. Offsets beyond the
// 16-bit range are held at its ends.
ViewOffset PointerToOffset(double DX, double DY);

// Whether the offset lies in the view's square: |A| <= ViewCellsX \ 2, |B| <= ViewCellsY \ 2.
bool OffsetInView(ViewOffset offset);

// Whether the cell at the offset from the view centre lies in the map in use.
bool OffsetCellInMap(ViewOffset offset);

// Examines the cell under the last known pointer position (LastMouseX, LastMouseY) again: the
// preview of the building under it, the end of a keyboard scroll and drag painting. Called
// after every pointer move over the map and after every scroll step.
void TrackMapPointer();

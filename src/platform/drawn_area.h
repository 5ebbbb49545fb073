// Clearing a surface that is drawn on only in a small part between two clears.
//
// A work surface that is cleared, drawn on in a few rectangles, read, and cleared again need not
// be filled whole every time: while it has not changed since the drawing was noted, only the
// noted rectangles can differ from the fill colour, and only their stretch of each row is filled
// again. Surface::Version tells whether anything else wrote to the surface (or replaced or resized
// it) in the meantime; then the whole surface is cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

class DrawnArea {
public:
    // Exactly surface.Clear(fill).
    void Clear(Surface& surface, Colour fill);
    // Since the last Clear of `surface` through this object, it was drawn on only inside the w x h
    // rectangle at (x, y) and the rectangles noted before. Call after that drawing.
    void Note(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h);

private:
    struct Stretch {
        int32_t Left;
        int32_t Right;  // excluded; Left >= Right: nothing drawn in the row
    };
    // The surface as it was left: the fill colour everywhere but the rows' stretches.
    const Surface* surface_ = nullptr;
    uint64_t version_ = 0;
    Colour fill_ = 0;
    std::vector<Stretch> rows_;  // one per row of the surface
    int32_t firstRow_ = 0, endRow_ = 0;  // the rows with a stretch lie in [firstRow_, endRow_)
};

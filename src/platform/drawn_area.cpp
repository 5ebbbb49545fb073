// Partial clears of a work surface, falling back to a whole clear whenever its pixels are not known.
#include "platform/drawn_area.h"

#include <algorithm>
#include <cstring>

namespace {
// A surface whose pixels are all there, so that rows can be addressed directly.
bool Whole(const Surface& s) {
    // The signs are tested first because, cast to size_t, -1 by -1 would multiply to 1.
    return s.Width >= 0 && s.Height >= 0 &&
           s.Pixels.size() == static_cast<size_t>(s.Width) * static_cast<size_t>(s.Height);
}
}  // namespace

void DrawnArea::Clear(Surface& surface, Colour fill) {
    // Any write since the last Clear or Note has moved the version on and forces the whole clear.
    // The row count keeps the loop's indexing in range.
    bool known = &surface == surface_ && surface.Version() == version_ && fill == fill_ &&
                 rows_.size() == static_cast<size_t>(surface.Height) && Whole(surface);
    if (known) {
        auto stride = static_cast<size_t>(surface.Width);
        for (int32_t y = firstRow_; y < endRow_; ++y) {
            Stretch& s = rows_[static_cast<size_t>(y)];
            // Rows between two distant rectangles lie in the range without a stretch.
            if (s.Left >= s.Right) continue;
            Colour* at = surface.Pixels.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(s.Left);
            auto n = static_cast<size_t>(s.Right - s.Left);
            if (fill == 0)
                std::memset(at, 0, n * sizeof(Colour));
            else
                std::fill_n(at, n, fill);
            // Emptied so that the next Note starts afresh instead of widening an old stretch.
            s = Stretch{0, 0};
        }
        surface.Touch();  // a clear counts as a change, as Surface::Clear does
    } else {
        surface.Clear(fill);
        rows_.assign(static_cast<size_t>(surface.Height), Stretch{0, 0});
    }
    surface_ = &surface;
    // Read after Touch or Clear, or this clear would itself look like a foreign change.
    version_ = surface.Version();
    fill_ = fill;
    firstRow_ = endRow_ = 0;
}

void DrawnArea::Note(const Surface& surface, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (&surface != surface_ || rows_.size() != static_cast<size_t>(surface.Height)) return;
    auto left = static_cast<int32_t>(std::max<int64_t>(x, 0));
    // Summed in 64 bits, as x + w can pass the 32-bit range. With x = -5 and w = 20 the stretch is
    // [0, 15).
    auto right = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + std::max(w, 0), surface.Width));
    auto top = static_cast<int32_t>(std::max<int64_t>(y, 0));
    auto bottom = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + std::max(h, 0), surface.Height));
    if (left < right && top < bottom) {
        for (int32_t row = top; row < bottom; ++row) {
            Stretch& s = rows_[static_cast<size_t>(row)];
            // A row keeps one stretch: [2, 5) and [10, 12) become [2, 12), and the gap is simply
            // filled again.
            s = s.Left >= s.Right ? Stretch{left, right} : Stretch{std::min(s.Left, left), std::max(s.Right, right)};
        }
        if (firstRow_ >= endRow_) {
            firstRow_ = top;
            endRow_ = bottom;
        } else {
            firstRow_ = std::min(firstRow_, top);
            endRow_ = std::max(endRow_, bottom);
        }
    }
    // Accepts every change up to now, even when the rectangle was clipped to nothing, so drawing
    // outside the noted rectangles would survive the next partial clear.
    version_ = surface.Version();
}

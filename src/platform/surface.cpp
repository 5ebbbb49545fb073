// Raster copies on pixel surfaces, clipped to both surfaces.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

void Surface::Resize(int32_t width, int32_t height, Colour fill) {
    Width = std::max(width, 0);
    Height = std::max(height, 0);
    Pixels.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), fill);
    Touch();
}

void Surface::Clear(Colour fill) {
    Touch();
    // Black, what the map pictures are cleared to on every redraw, is a byte fill: far faster.
    if (fill == ColourBlack && !Pixels.empty())
        std::memset(Pixels.data(), 0, Pixels.size() * sizeof(Colour));
    else
        std::fill(Pixels.begin(), Pixels.end(), fill);
}

namespace {

// Clips one axis of a copy: the destination span [d, d + n) and the source span [s, s + n)
// must both lie within their limits. Returns false when nothing is left.
bool ClipSpan(int64_t& d, int64_t& s, int64_t& n, int64_t dLimit, int64_t sLimit) {
    if (n <= 0) return false;
    int64_t skip = std::max<int64_t>({0, -d, -s});
    d += skip;
    s += skip;
    n -= skip;
    n = std::min({n, dLimit - d, sLimit - s});
    return n > 0;
}

template <typename Op>
void CopyRows(Surface& dst, int64_t x, int64_t y, int64_t w, int64_t h, const Surface& src, int64_t sx, int64_t sy, Op op) {
    // Top-to-bottom is safe for distinct surfaces; for a copy within one surface pick the
    // direction that never reads a row it has already written.
    bool same = &dst == &src;
    bool up = same && sy < y;
    for (int64_t i = 0; i < h; ++i) {
        int64_t row = up ? h - 1 - i : i;
        Colour* d = dst.Row(static_cast<int32_t>(y + row)) + x;
        const Colour* s = src.Row(static_cast<int32_t>(sy + row)) + sx;
        op(d, s, static_cast<size_t>(w));
    }
}

// Combines one row four pixels at a time (the plain loop is not vectorized at -O2): `op` takes
// two pixels or two groups of four. Only for rows of distinct surfaces, which cannot overlap.
template <typename Op>
void CombineRow(Colour* d, const Colour* s, size_t n, Op op) {
    using Four = Colour __attribute__((vector_size(4 * sizeof(Colour))));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Four a, b;
        std::memcpy(&a, d + i, sizeof a);
        std::memcpy(&b, s + i, sizeof b);
        a = op(a, b);
        std::memcpy(d + i, &a, sizeof a);
    }
    for (; i < n; ++i) d[i] = op(d[i], s[i]);
}

// Combines one row of a copy within one surface, where the source and destination spans may
// lie in the same row: walk away from the overlap, so that every source pixel is read before
// the copy writes over it.
template <typename Op>
void CombineOverlappingRow(Colour* d, const Colour* s, size_t n, Op op) {
    if (d > s)
        for (size_t i = n; i-- > 0;) d[i] = op(d[i], s[i]);
    else
        for (size_t i = 0; i < n; ++i) d[i] = op(d[i], s[i]);
}

}  // namespace

bool BitBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Surface& src, int32_t sx, int32_t sy, uint32_t rop) {
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCINVERT) return false;
    int64_t dx = x, dy = y, sxx = sx, syy = sy, ww = w, hh = h;
    if (!ClipSpan(dx, sxx, ww, dst.Width, src.Width)) return true;
    if (!ClipSpan(dy, syy, hh, dst.Height, src.Height)) return true;
    switch (rop) {
        case SRCCOPY:
            CopyRows(dst, dx, dy, ww, hh, src, sxx, syy, [](Colour* d, const Colour* s, size_t n) {
                std::memmove(d, s, n * sizeof(Colour));
            });
            break;
        case SRCAND:
            if (&dst != &src) {
                CopyRows(dst, dx, dy, ww, hh, src, sxx, syy, [](Colour* d, const Colour* s, size_t n) {
                    CombineRow(d, s, n, [](auto a, auto b) { return a & b; });
                });
                break;
            }
            CopyRows(dst, dx, dy, ww, hh, src, sxx, syy, [](Colour* d, const Colour* s, size_t n) {
                CombineOverlappingRow(d, s, n, [](Colour a, Colour b) { return a & b; });
            });
            break;
        case SRCINVERT:
            if (&dst != &src) {
                CopyRows(dst, dx, dy, ww, hh, src, sxx, syy, [](Colour* d, const Colour* s, size_t n) {
                    CombineRow(d, s, n, [](auto a, auto b) { return a ^ b; });
                });
                break;
            }
            CopyRows(dst, dx, dy, ww, hh, src, sxx, syy, [](Colour* d, const Colour* s, size_t n) {
                CombineOverlappingRow(d, s, n, [](Colour a, Colour b) { return a ^ b; });
            });
            break;
    }
    return true;
}

void MaskedSpriteBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Surface& mask, const Surface& sprite,
                     int32_t sx, int32_t sy) {
    // One pass needs one clipping for both sheets; otherwise (sheets of different sizes, or a
    // sheet that is the destination itself) the two copies are made one after the other.
    if (mask.Width != sprite.Width || mask.Height != sprite.Height || &dst == &mask || &dst == &sprite) {
        BitBlt(dst, x, y, w, h, mask, sx, sy, SRCAND);
        BitBlt(dst, x, y, w, h, sprite, sx, sy, SRCINVERT);
        return;
    }
    int64_t dx = x, dy = y, sxx = sx, syy = sy, ww = w, hh = h;
    if (!ClipSpan(dx, sxx, ww, dst.Width, mask.Width)) return;
    if (!ClipSpan(dy, syy, hh, dst.Height, mask.Height)) return;
    using Four = Colour __attribute__((vector_size(4 * sizeof(Colour))));
    auto n = static_cast<size_t>(ww);
    for (int64_t row = 0; row < hh; ++row) {
        Colour* d = dst.Row(static_cast<int32_t>(dy + row)) + dx;
        const Colour* m = mask.Row(static_cast<int32_t>(syy + row)) + sxx;
        const Colour* s = sprite.Row(static_cast<int32_t>(syy + row)) + sxx;
        size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            Four a, b, c;
            std::memcpy(&a, d + i, sizeof a);
            std::memcpy(&b, m + i, sizeof b);
            std::memcpy(&c, s + i, sizeof c);
            a = (a & b) ^ c;
            std::memcpy(d + i, &a, sizeof a);
        }
        for (; i < n; ++i) d[i] = (d[i] & m[i]) ^ s[i];
    }
}

bool StretchBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Surface& src, int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint32_t rop) {
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCINVERT) return false;
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return true;
    // A copy within one surface reads from a snapshot, so overlapping rectangles behave.
    Surface snapshot;
    const Surface* from = &src;
    if (&dst == &src) {
        snapshot = src;
        from = &snapshot;
    }
    int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(static_cast<int64_t>(y) + h, dst.Height);
    int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(static_cast<int64_t>(x) + w, dst.Width);
    for (int64_t dy = y0; dy < y1; ++dy) {
        int64_t srcY = sy + (dy - y) * sh / h;
        if (srcY < 0 || srcY >= from->Height) continue;
        Colour* d = dst.Row(static_cast<int32_t>(dy));
        const Colour* s = from->Row(static_cast<int32_t>(srcY));
        for (int64_t dx = x0; dx < x1; ++dx) {
            int64_t srcX = sx + (dx - x) * sw / w;
            if (srcX < 0 || srcX >= from->Width) continue;
            Colour c = s[srcX];
            switch (rop) {
                case SRCCOPY: d[dx] = c; break;
                case SRCAND: d[dx] &= c; break;
                case SRCINVERT: d[dx] ^= c; break;
            }
        }
    }
    return true;
}

void FillBox(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, Colour c) {
    int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(static_cast<int64_t>(x) + w, dst.Width);
    int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(static_cast<int64_t>(y) + h, dst.Height);
    if (x0 >= x1) return;
    for (int64_t row = y0; row < y1; ++row) {
        Colour* d = dst.Row(static_cast<int32_t>(row));
        std::fill(d + x0, d + x1, c);
    }
}

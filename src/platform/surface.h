// Pixel surfaces and the raster copies the game draws with.
//
// A Surface is a width x height block of 32-bit pixels holding colours as the game writes them,
// RGB(r, g, b) = r + 256 g + 65536 b, with the top byte always 0. Every copy is clipped to both
// surfaces, so no call ever reads or writes outside a buffer, whatever rectangle it is given.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

using Colour = uint32_t;

constexpr Colour RGB(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr Colour ColourBlack = RGB(0, 0, 0);
constexpr Colour ColourWhite = RGB(255, 255, 255);

// Every change of any surface's pixels draws a new number from this counter, so a number once
// seen on a surface means "these exact pixels" (see Surface::Version).
inline uint64_t SurfaceVersionCounter = 0;

struct Surface {
    int32_t Width = 0;
    int32_t Height = 0;
    // Row-major, Width * Height. Code that writes here directly, rather than through Row(),
    // SetPixel or the raster calls, calls Touch() afterwards.
    std::vector<Colour> Pixels;

    Surface() = default;
    Surface(int32_t width, int32_t height, Colour fill = ColourBlack) { Resize(width, height, fill); }

    // New size, every pixel `fill`. Negative sizes count as 0.
    void Resize(int32_t width, int32_t height, Colour fill = ColourBlack);
    void Clear(Colour fill);

    // A number that changes whenever the pixels may have changed: a backend that last showed
    // the surface at this version has nothing new to show.
    uint64_t Version() const { return version_; }
    void Touch() { version_ = ++SurfaceVersionCounter; }

    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    // Outside the surface a read gives black and a write does nothing.
    Colour Pixel(int32_t x, int32_t y) const { return Contains(x, y) ? Pixels[Index(x, y)] : ColourBlack; }
    void SetPixel(int32_t x, int32_t y, Colour c) {
        if (Contains(x, y)) {
            Pixels[Index(x, y)] = c;
            Touch();
        }
    }
    // Writable access to one row; counts as a change of the pixels.
    Colour* Row(int32_t y) {
        Touch();
        return Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Width);
    }
    const Colour* Row(int32_t y) const { return Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(Width); }

private:
    uint64_t version_ = 0;
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x); }
};

// Raster operations, with the values the game's drawing calls are known by.
enum RasterOp : uint32_t {
    SRCCOPY = 0x00CC0020,    // destination := source
    SRCAND = 0x008800C6,     // destination := destination AND source
    SRCINVERT = 0x00660046,  // destination := destination XOR source
};

// Copies the w x h rectangle at (sx, sy) of `src` to (x, y) of `dst` with `rop`.
// Parts of the rectangle outside either surface are left out. Returns false for an unknown rop.
bool BitBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h,
            const Surface& src, int32_t sx, int32_t sy, uint32_t rop);

// The sprite drawing step: BitBlt of `mask` with SRCAND, then of `sprite` with SRCINVERT, the
// same rectangle of both to the same place, in one pass over the destination. The result is
// exactly that of the two copies, also when the sheets differ in size.
void MaskedSpriteBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h,
                     const Surface& mask, const Surface& sprite, int32_t sx, int32_t sy);

// Copies the sw x sh rectangle at (sx, sy) of `src` scaled to w x h at (x, y) of `dst`,
// nearest neighbour. Destination pixels whose source pixel lies outside `src` are left alone.
bool StretchBlt(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h,
                const Surface& src, int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint32_t rop);

// Fills the w x h rectangle at (x, y), clipped to the surface.
void FillBox(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, Colour c);

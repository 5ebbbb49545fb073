// A picture of palette indices, and the BMP files the game's pictures are stored in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

namespace art {

// Index 0 (black) doubles as "nothing drawn" wherever a canvas is a sprite.
struct Canvas {
    int W = 0, H = 0;
    std::vector<uint8_t> Px;

    Canvas() = default;
    Canvas(int w, int h, uint8_t fill = kBlack) : W(w), H(h), Px(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
    uint8_t At(int x, int y) const { return Inside(x, y) ? Px[Index(x, y)] : kBlack; }
    void Set(int x, int y, uint8_t c) {
        if (Inside(x, y)) Px[Index(x, y)] = c;
    }
    void Fill(int x, int y, int w, int h, uint8_t c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
    // Copies `src` to (x, y); with `skipBlack` its black pixels leave this canvas as it is.
    void Paste(const Canvas& src, int x, int y, bool skipBlack = false) {
        for (int j = 0; j < src.H; ++j)
            for (int i = 0; i < src.W; ++i) {
                uint8_t c = src.At(i, j);
                if (!skipBlack || c != kBlack) Set(x + i, y + j, c);
            }
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x); }
};

// An uncompressed bottom-up BMP with a colour table: 8 bits per pixel (256 colours), or 4 bits
// per pixel when `colours` is 16 or fewer and every index is below it. The bytes only.
std::string EncodeBmp(const Canvas& c, const Rgb* colours, int colourCount);

// The image as 8-bit BMP with the shared palette.
std::string EncodeBmp8(const Canvas& c);

}  // namespace art

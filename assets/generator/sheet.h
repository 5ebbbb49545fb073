// The sprite sheet and the mask sheet: every building drawn, cut into one sprite per cell and
// packed into the 576 x 496 layout that the character records address.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace art {

constexpr int kSheetW = 576;
constexpr int kSheetH = 496;
constexpr int kSpriteW = 32;
constexpr int kMaxSpriteH = 48;  // the one-cell redraw wipes 48 pixels

struct SpriteRect {
    int16_t Type = 0, Sub = 0;
    int X = 0, Y = 0, W = 0, H = 0;
};

struct SheetSet {
    Canvas Sprites;  // sprites on black
    Canvas Masks;    // shapes in black on white
    std::vector<SpriteRect> Rects;
};

// Draws every kind. Stops the program with a message when a building reaches higher than its
// cells' sprites can show or the sheet overflows.
SheetSet BuildSheets();

// The rectangle of a kind, nullptr when the sheets hold none.
const SpriteRect* FindRect(const SheetSet& s, int16_t type, int16_t sub);

}  // namespace art

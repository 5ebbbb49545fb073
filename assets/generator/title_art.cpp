// The scroll buttons, the title logo, the splash picture and the window icon.
#include <cmath>
#include <cstring>
#include <string>

#include "pictures.h"
#include "rules/catalogue.h"

namespace art {

namespace {

// --- A block font for the titles ------------------------------------------------------------

const char* Glyph(char ch) {
    switch (ch) {
        case 'V': return "X...XX...XX...XXX.XX.XXX..XXX...X..";
        case 'E': return "XXXXXX....X....XXXX.X....X....XXXXX";
        case 'L': return "X....X....X....X....X....X....XXXXX";
        case 'B': return "XXXX.X...XX...XXXXX.X...XX...XXXXX.";
        case 'O': return ".XXX.X...XX...XX...XX...XX...X.XXX.";
        case 'A': return ".XXX.X...XX...XXXXXXX...XX...XX...X";
        case 'S': return ".XXXXX....X.....XXX.....X....XXXXX.";
        case 'H': return "X...XX...XX...XXXXXXX...XX...XX...X";
        default: return "...................................";
    }
}

bool GlyphOn(char ch, int col, int row) {
    if (col < 0 || col >= 5 || row < 0 || row >= 7) return false;
    return Glyph(ch)[row * 5 + col] == 'X';
}

// Draws `text` in blocks of `scale` pixels with an outline and a deep shadow below-right;
// fill(x, y, h) gives each pixel's colour.
template <typename Fill>
void BlockText(Canvas& c, const std::string& text, int x0, int y0, int scale, int gap, Fill fill, uint8_t outline,
               uint8_t shadow, int depth) {
    int w = static_cast<int>(text.size()) * (5 * scale + gap);
    int h = 7 * scale;
    auto on = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        int letter = x / (5 * scale + gap), lx = x % (5 * scale + gap);
        if (lx >= 5 * scale) return false;
        int col = lx / scale, row = y / scale;
        char ch = text[static_cast<size_t>(letter)];
        if (!GlyphOn(ch, col, row)) return false;
        return true;
    };
    // Shadow and outline first, then the face of the letters.
    for (int y = -2; y < h + depth + 2; ++y)
        for (int x = -2; x < w + depth + 2; ++x) {
            bool shade = false;
            for (int d = 1; d <= depth; ++d) shade = shade || on(x - d, y - d);
            bool ring = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) ring = ring || on(x + dx, y + dy);
            if (on(x, y)) continue;
            if (shade) c.Set(x0 + x, y0 + y, shadow);
            else if (ring) c.Set(x0 + x, y0 + y, outline);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (on(x, y)) c.Set(x0 + x, y0 + y, fill(x, y, h));
}

// --- Drawing cells from the sheets onto a picture --------------------------------------------

// Draws the sprite of a kind with the map's rule: its bottom edge on the bottom corner of the
// diamond whose top corner is (x, y).
void Cell(Canvas& c, const SheetSet& s, int16_t type, int16_t sub, int x, int y) {
    const SpriteRect* r = FindRect(s, type, sub);
    if (!r) return;
    int left = x - 16, top = y + 16 - r->H;
    for (int j = 0; j < r->H; ++j)
        for (int i = 0; i < r->W; ++i) {
            uint8_t v = s.Sprites.At(r->X + i, r->Y + j);
            if (s.Masks.At(r->X + i, r->Y + j) == kBlack) c.Set(left + i, top + j, v);
        }
}

// A small town on a 7 x 4 block of cells, drawn back to front with the top corner of the cell
// (0, 0) at (x, y).
void LittleTown(Canvas& c, const SheetSet& s, int x, int y) {
    struct K {
        int16_t T, S;
    };
    const K town[4][7] = {
        {{2, 1}, {2, 0}, {21, 2}, {20, 0}, {2, 0}, {21, 6}, {2, 1}},
        {{10, 9}, {10, 1}, {10, 9}, {10, 9}, {10, 1}, {10, 9}, {10, 9}},
        {{20, 2}, {10, 10}, {33, 1}, {31, 0}, {10, 10}, {80, 3}, {20, 4}},
        {{1, 0}, {10, 10}, {57, 0}, {20, 1}, {10, 10}, {21, 3}, {1, 0}},
    };
    for (int a = 0; a < 7; ++a)
        for (int b = 0; b < 4; ++b) Cell(c, s, town[b][a].T, town[b][a].S, x + 16 * (a - b), y + 8 * (a + b));
}

uint8_t Dither(int ramp, double level, int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    double t = level + ((bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5);
    return Ink(ramp, static_cast<int>(std::floor(t + 0.5)));
}

}  // namespace

// One round button, lit from the top left, with a triangle pointing along (dx, dy).
Canvas ScrollButton(int dx, int dy, bool pressed) {
    Canvas c(32, 32, kBlack);
    int ramp = pressed ? Navy : Sky;
    double shift = pressed ? 1 : 0;  // a pressed button sinks a pixel
    double ux = dx / std::sqrt(2.0), uy = dy / std::sqrt(2.0);
    double vx = -uy, vy = ux;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double px = x + 0.5 - 16 - shift, py = y + 0.5 - 16 - shift;
            double d = std::sqrt(px * px + py * py);
            if (d > 15.2) continue;
            uint8_t v;
            if (d > 14.0) {
                v = Ink(ramp, 0);  // rim
            } else {
                double light = 0.55 - (px + py) / 40.0 + (d < 10 ? 0.05 : -0.08);
                v = Dither(ramp, light * 7, x, y);
                if (!pressed && std::hypot(px + 7, py + 7) < 2.5) v = Ink(ramp, 7);
            }
            // The triangle, its middle on the button's: a base 5 behind the centre, the tip 10
            // ahead, narrow enough to read as an arrow along the diagonal.
            double along = px * ux + py * uy, across = px * vx + py * vy;
            double half = (10 - along) * 5.5 / 15.0;
            if (along >= -5 && along <= 10 && std::fabs(across) <= half) {
                bool edge = std::fabs(across) > half - 1.2 || along < -4;
                v = edge ? Ink(Lemon, pressed ? 1 : 2) : Ink(Lemon, pressed ? 3 : (across + along < 0 ? 6 : 5));
            }
            c.Set(x, y, v);
        }
    return c;
}

Canvas ScrollButtonSheet() {
    Canvas c(64, 128, kBlack);
    // West (0, 0) up-left, north (32, 0) up-right, south (0, 32) down-left, east (32, 32)
    // down-right; the pressed look 64 rows lower.
    struct B {
        int X, Y, DX, DY;
    };
    const B buttons[4] = {{0, 0, -1, -1}, {32, 0, 1, -1}, {0, 32, -1, 1}, {32, 32, 1, 1}};
    for (int pressed = 0; pressed < 2; ++pressed)
        for (const B& b : buttons) c.Paste(ScrollButton(b.DX, b.DY, pressed != 0), b.X, b.Y + 64 * pressed);
    return c;
}

Canvas Logo(const SheetSet& s) {
    Canvas c(224, 120, kBlack);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 224; ++x) c.Set(x, y, Dither(Sky, 6.6 - y / 30.0, x, y));
    LittleTown(c, s, 88, 58);
    BlockText(c, "VELBO", 24, 10, 6, 6,
              [](int, int y, int h) { return Ink(y < h / 2 ? Lemon : RoofOrange, y < h / 2 ? 6 - y * 2 / h : 6 - (y - h / 2) * 3 / h); },
              Ink(Navy, 0), Ink(RoofRed, 1), 3);
    return c;
}

Canvas Icon(const SheetSet& s) {
    Canvas c(32, 32, kBlack);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = std::max(0.0, std::fabs(x + 0.5 - 16) - 11), dy = std::max(0.0, std::fabs(y + 0.5 - 16) - 11);
            if (dx * dx + dy * dy > 25) continue;
            c.Set(x, y, Dither(Sky, 6.4 - y / 14.0, x, y));
        }
    Cell(c, s, HouseLevel2, 0, 16, 14);
    return c;
}

const Rgb* SplashColours() {
    static const Rgb colours[8] = {{0, 0, 0},     {255, 255, 255}, {16, 32, 96},  {64, 144, 224},
                                   {48, 144, 64}, {248, 216, 48},  {208, 56, 40}, {120, 72, 40}};
    return colours;
}

Canvas Splash(const SheetSet&) {
    enum { K, W, N, B, G, Y, R, Br };
    Canvas c(261, 133, K);
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < 133; ++y)
        for (int x = 0; x < 261; ++x) {
            // Night blue above fading to day blue, green hills, a town's skyline on them.
            double t = y / 80.0 + (bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
            uint8_t v = t < 0.6 ? N : B;
            double hill = 96 + 8 * std::sin(x / 23.0) + 5 * std::sin(x / 9.0 + 1);
            if (y > hill) v = G;
            if (y > 118) v = (x + y) % 7 == 0 ? Y : Br;
            c.Set(x, y, static_cast<uint8_t>(v));
        }
    // A skyline: blocks of houses with lit windows.
    for (int i = 0; i < 16; ++i) {
        int bx = 8 + i * 16, bw = 10 + (i * 7) % 5, bh = 10 + (i * 13) % 17;
        int base = 104;
        for (int y = base - bh; y < base + 6; ++y)
            for (int x = bx; x < bx + bw; ++x) {
                bool window = (x - bx) % 3 == 1 && (y - (base - bh)) % 4 == 2 && y < base;
                c.Set(x, y, static_cast<uint8_t>(window ? Y : (x == bx ? K : N)));
            }
        for (int r = 0; r < 4 && i % 3 == 0; ++r)
            for (int x = bx - 1 + r; x < bx + bw + 1 - r; ++x) c.Set(x, base - bh - 1 - r, R);  // roofs
    }
    for (int i = 0; i < 40; ++i) c.Set((i * 53) % 261, (i * 29) % 50, W);  // stars
    auto fill = [](int, int y, int h) { return static_cast<uint8_t>(y < h * 2 / 3 ? Y : R); };
    BlockText(c, "VELBO", 44, 14, 7, 6, fill, K, R, 4);
    BlockText(c, "ASHVALE", 88, 74, 2, 2, [](int, int, int) { return static_cast<uint8_t>(W); }, K, K, 1);
    return c;
}

}  // namespace art

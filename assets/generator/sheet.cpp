#include "sheet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "art.h"

namespace art {

namespace {

constexpr int kHeadroom = 72;  // canvas rows above the origin cell's top corner

struct Cut {
    int16_t Type, Sub;
    Canvas Pixels;
};

std::string KindName(int16_t type, int16_t sub) { return "(" + std::to_string(type) + ", " + std::to_string(sub) + ")"; }

// Renders one building and cuts it into per-cell sprites. Each cell's sprite is the building's
// picture in the cell's 32-pixel column, from the bottom corner of the cell's diamond up to 48
// pixels; drawn back to front the sprites put the whole picture together again.
void CutBuilding(const Building& b, std::vector<Cut>& out) {
    int cx = b.SpanX + 1, cy = b.SpanY + 1;
    int x0 = 16 * cy, y0 = kHeadroom;
    Canvas c(16 * (cx + cy), y0 + 8 * (cx + cy));
    Scene scene;
    b.Draw(scene);
    scene.Render(c, x0, y0);

    auto left = [&](const BuildingCell& k) { return x0 + 16 * (k.DX - k.DY) - 16; };
    auto bottom = [&](const BuildingCell& k) { return y0 + 8 * (k.DX + k.DY) + 16; };
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            if (c.At(x, y) == kBlack) continue;
            bool covered = false;
            for (const BuildingCell& k : b.Cells)
                covered = covered || (x >= left(k) && x < left(k) + kSpriteW && y < bottom(k) && y >= bottom(k) - kMaxSpriteH);
            if (!covered)
                throw std::runtime_error("the picture of " + KindName(b.Type, b.Cells[0].Sub) + " reaches past its sprites at " +
                                         std::to_string(x - x0) + ", " + std::to_string(y - y0));
        }
    for (const BuildingCell& k : b.Cells) {
        int l = left(k), bot = bottom(k), top = bot - 16;
        for (int y = bot - kMaxSpriteH; y < bot - 16; ++y)
            for (int x = l; x < l + kSpriteW; ++x)
                if (c.At(x, y) != kBlack) top = std::min(top, y);
        Canvas sprite(kSpriteW, bot - top);
        for (int y = top; y < bot; ++y)
            for (int x = l; x < l + kSpriteW; ++x) sprite.Set(x - l, y - top, c.At(x, y));
        out.push_back({b.Type, k.Sub, std::move(sprite)});
    }
}

}  // namespace

SheetSet BuildSheets() {
    // Groups start a new row of the sheet, so that each kind of sprite has rows of its own.
    std::vector<std::vector<Building>> groups(5);
    AddGroundArt(groups[0]);
    AddHouseArt(groups[1]);
    AddShopArt(groups[2]);
    AddPublicArt(groups[3]);
    AddSpecialArt(groups[4]);

    SheetSet set;
    set.Sprites = Canvas(kSheetW, kSheetH, kBlack);
    set.Masks = Canvas(kSheetW, kSheetH, kWhite);
    int y = 0;
    for (const std::vector<Building>& group : groups) {
        std::vector<Cut> cuts;
        for (const Building& b : group) CutBuilding(b, cuts);
        for (size_t first = 0; first < cuts.size(); first += kSheetW / kSpriteW) {
            size_t last = std::min(cuts.size(), first + kSheetW / kSpriteW);
            int rowH = 0;
            for (size_t i = first; i < last; ++i) rowH = std::max(rowH, cuts[i].Pixels.H);
            if (y + rowH > kSheetH) throw std::runtime_error("the sprites do not fit the sheet");
            for (size_t i = first; i < last; ++i) {
                const Canvas& p = cuts[i].Pixels;
                int x = static_cast<int>(i - first) * kSpriteW, top = y + rowH - p.H;  // bottoms in line
                set.Sprites.Paste(p, x, top);
                for (int j = 0; j < p.H; ++j)
                    for (int k = 0; k < p.W; ++k)
                        if (p.At(k, j) != kBlack) set.Masks.Set(x + k, top + j, kBlack);
                set.Rects.push_back({cuts[i].Type, cuts[i].Sub, x, top, p.W, p.H});
            }
            y += rowH;
        }
    }
    return set;
}

const SpriteRect* FindRect(const SheetSet& s, int16_t type, int16_t sub) {
    for (const SpriteRect& r : s.Rects)
        if (r.Type == type && r.Sub == sub) return &r;
    return nullptr;
}

}  // namespace art

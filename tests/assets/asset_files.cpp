/*
 * Loads the assets with the game's own loaders, lays out a fixed town and draws it. Apart from the
 * two picture sheets, the data passes through the global G: LoadCommittedRecords resets it and
 * fills the character records, BuildShowcaseTown writes the map layers and their size, and DrawMap
 * reads both. The records have to be loaded before the town is built, because loading them
 * replaces G and with it the map. The town is made of 3 x 3 blocks of items that FillBlock packs
 * between the roads.
 */
#include "asset_files.h"

#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/picture_file.h"
#include "rules/catalogue.h"
#include "state/char_index.h"
#include "state/data_files.h"
#include "state/module_state.h"

std::string AssetsFolder() {
    const char* source = std::getenv("VELBO_SOURCE_DIR");
    return std::string(source ? source : ".") + "/assets";
}

std::string AssetPath(const std::string& name) { return AssetsFolder() + "/" + name; }

void LoadCommittedRecords() {
    // A fresh ModuleState clears what an earlier test left behind. The folder is set before the
    // load because the loader takes no path.
    G = ModuleState{};
    SetProgramFolder(AssetsFolder());
    LoadSettingsAndChars();
}

Sheets LoadCommittedSheets() {
    Sheets s;
    LoadPictureFile(AssetPath("sprites.bmp"), s.Sprites);
    LoadPictureFile(AssetPath("masks.bmp"), s.Masks);
    return s;
}

namespace {

struct Item {
    int16_t Type;
    int16_t Sub;  // the origin's sub
    int W, H;     // cells along x and y
};

Item One(int16_t t, int16_t s) { return {t, s, 1, 1}; }
Item PairY(int16_t t, int16_t s) { return {t, s, 1, 2}; }
Item PairX(int16_t t, int16_t s) { return {t, s, 2, 1}; }

// Gives the sub for the cell at offset (dx, dy) within an item. A pair's partner is numbered one
// above its origin, so PairX(HouseLevel3, 2) writes subs 2 and 3. Schools and the castle are
// numbered by layout functions instead, and their Sub is not read here.
int16_t SubAt(const Item& it, int dx, int dy) {
    if (it.Type == School) return it.W == 2 ? School1Sub(dx, dy) : School2Sub(dx, dy);
    if (it.Type == Castle) return CastleSub(dx, dy);
    return static_cast<int16_t>(it.Sub + dx + dy);  // one cell, or a pair's origin and partner
}

void Put(int x, int y, int16_t type, int16_t sub) {
    G.CellType(x, y) = type;
    G.CellSub(x, y) = sub;
}

// Packs the items into the 3 x 3 block with its top corner at (x0, y0); cells left over get `rest`.
void FillBlock(int x0, int y0, const std::vector<Item>& items, Item rest) {
    // Greedy first fit: each item takes the first free spot, searching row by row, and an item
    // that fits nowhere is dropped silently. The order of a list therefore matters, since early
    // items can block a later pair.
    bool used[3][3] = {};
    for (const Item& it : items) {
        bool placed = false;
        for (int y = 0; y + it.H <= 3 && !placed; ++y)
            for (int x = 0; x + it.W <= 3 && !placed; ++x) {
                bool free = true;
                for (int j = 0; j < it.H; ++j)
                    for (int i = 0; i < it.W; ++i) free = free && !used[y + j][x + i];
                if (!free) continue;
                for (int j = 0; j < it.H; ++j)
                    for (int i = 0; i < it.W; ++i) {
                        used[y + j][x + i] = true;
                        Put(x0 + x + i, y0 + y + j, it.Type, SubAt(it, i, j));
                    }
                placed = true;
            }
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!used[y][x]) Put(x0 + x, y0 + y, rest.Type, rest.Sub);
}

bool IsRoad(int x, int y) {
    // MapSizeX and MapSizeY are the last valid indices, not counts. The bounds are tested first,
    // so a neighbour off the map counts as no road and is never read.
    return x >= 0 && y >= 0 && x <= G.MapSizeX && y <= G.MapSizeY && G.CellType(x, y) == Road;
}

// Picks the shape from the neighbouring roads: north weighs 8, east 4, south 2 and west 1. North
// and east make index 12 and so shape 6. A dead end takes the straight piece of its axis, 9 for
// east-west or 10 for north-south, and a lone cell takes 9.
int16_t Shape(int x, int y) {
    int n = IsRoad(x, y - 1), e = IsRoad(x + 1, y), s = IsRoad(x, y + 1), w = IsRoad(x - 1, y);
    static const int16_t table[16] = {9, 9, 10, 2, 9, 9, 0, 1, 10, 8, 10, 5, 6, 7, 3, 4};
    return table[n * 8 + e * 4 + s * 2 + w];
}

}  // namespace

void BuildShowcaseTown() {
    G.MapSizeX = 24;
    G.MapSizeY = 30;
    for (int y = 0; y <= G.MapSizeY; ++y)
        for (int x = 0; x <= G.MapSizeX; ++x) Put(x, y, Land, ResidentialLand);

    // Roads every fourth row and column, a highway cross through the middle.
    for (int y = 0; y <= 24; ++y)
        for (int x = 0; x <= 24; ++x)
            if (x % 4 == 0 || y % 4 == 0) Put(x, y, Road, 0);
    // A highway loop of four corners south of the grid.
    for (int y = 27; y <= 28; ++y)
        for (int x = 2; x <= 3; ++x) Put(x, y, Road, 0);
    // Shapes need a second pass because each depends on neighbours that must already be laid.
    // Rewriting subs along the way does not disturb it, as IsRoad looks only at the type.
    for (int y = 0; y <= G.MapSizeY; ++y)
        for (int x = 0; x <= G.MapSizeX; ++x)
            if (G.CellType(x, y) == Road) {
                bool highway = x == 12 || y == 12 || y >= 27;
                Put(x, y, Road, static_cast<int16_t>(Shape(x, y) + (highway ? HighwayOffset : 0)));
            }

    std::vector<std::vector<Item>> blocks;
    std::vector<Item> b;
    for (int16_t v = 0; v <= 8; ++v) b.push_back(One(HouseLevel1, v));
    blocks.push_back(b);
    b.clear();
    for (int16_t v = 9; v <= 16; ++v) b.push_back(One(HouseLevel1, v));
    b.push_back(One(HouseLevel2, 0));
    blocks.push_back(b);
    for (int16_t first : {1, 10}) {
        b.clear();
        for (int16_t v = first; v < first + 9; ++v) b.push_back(One(HouseLevel2, v));
        blocks.push_back(b);
    }
    blocks.push_back({PairY(HouseLevel3, 0), PairX(HouseLevel3, 2), One(HouseLevel2, 19), One(HouseLevel2, 20),
                      One(HouseLevel2, 21), One(HouseLevel2, 22), One(HouseLevel2, 23)});
    blocks.push_back({PairY(HouseLevel3, 4), PairX(HouseLevel3, 6), PairY(HouseLevel4, 0), One(HouseLevel1, 3)});
    blocks.push_back({PairX(HouseLevel4, 2), PairY(HouseLevel4, 4), PairX(HouseLevel4, 6), One(HouseLevel2, 5)});
    blocks.push_back({One(ShopLevel1, 0), One(ShopLevel1, 1), One(ShopLevel1, 2), One(ShopLevel1, 3), One(ShopLevel2, 0),
                      One(ShopLevel2, 1), One(ShopLevel2, 2), One(ShopLevel2, 3)});
    blocks.push_back({PairY(ShopLevel2Pair, 0), PairX(ShopLevel2Pair, 2), PairY(ShopLevel3, 0), PairX(ShopLevel3, 2)});
    blocks.push_back({PairY(ShopLevel3, 4), PairX(ShopLevel3, 6), One(ShopLevel1, 1), One(ShopLevel2, 2)});
    blocks.push_back({{School, 0, 2, 3}});
    blocks.push_back({{School, 6, 3, 2}});
    blocks.push_back({One(PoliceBox, 0), One(PoliceBox, 1), One(FireBrigade, 0), One(FireBrigade, 1), One(Lab, 0),
                      One(Lab, 1), One(Factory, 0), One(Factory, 1), One(TownPark, 0)});
    blocks.push_back({{Castle, 0, 2, 2}, One(Monument, 0), One(Monument, 1), One(Monument, 2), One(Monument, 3)});
    // The rest: an ordinary town, the same every run.
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, so the sequence repeats exactly. The upper 16 bits are used
    // because the low bits of such a generator have short periods.
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
    };
    while (blocks.size() < 36) {
        b.clear();
        int kind = next(6);
        // Nine items fill a block of single cells. With three pairs among them they would need
        // twelve cells, so some find no room: for kind 3 these are the third pair and the last
        // house.
        for (int i = 0; i < 9; ++i) {
            if (kind <= 1) b.push_back(One(HouseLevel1, static_cast<int16_t>(next(6))));
            else if (kind == 2) b.push_back(One(HouseLevel2, static_cast<int16_t>(next(24))));
            else if (kind == 3) b.push_back(i % 3 == 0 ? PairX(HouseLevel3, static_cast<int16_t>(2 + 4 * next(2))) : One(HouseLevel2, static_cast<int16_t>(next(24))));
            else if (kind == 4) b.push_back(i % 4 == 0 ? PairY(ShopLevel3, static_cast<int16_t>(4 * next(2))) : One(ShopLevel1, static_cast<int16_t>(next(4))));
            else b.push_back(i % 2 ? One(Woodland, Forest) : One(HouseLevel1, static_cast<int16_t>(next(17))));
        }
        blocks.push_back(b);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        int bx = static_cast<int>(i % 6), by = static_cast<int>(i / 6);
        Item rest = i % 7 == 3 ? One(Land, CommercialLand) : One(Land, ResidentialLand);
        FillBlock(4 * bx + 1, 4 * by + 1, blocks[i], rest);
    }

    // South of the grid: every land kind, the railway, woods and the sea.
    const int16_t row25[] = {ResidentialLand, LevelledLand, BareLand, CommercialLand, ShallowWater};
    for (int x = 0; x <= 24; ++x) Put(x, 25, Land, row25[x % 5]);
    for (int x = 0; x <= 24; ++x) Put(x, 26, Railway, RailwaySub);
    for (int y = 27; y <= 28; ++y)
        for (int x = 5; x <= 24; ++x) Put(x, y, Woodland, x < 14 ? Forest : DenseForest);
    for (int x = 0; x <= 24; ++x) {
        Put(x, 29, Land, ShallowWater);
        Put(x, 30, Land, DeepWater);
    }
}

Surface DrawMap(const Sheets& sheets, int originX, int originY, int width, int height) {
    Surface out(width, height, ColourBlack);
    // This order is back to front wherever it matters. Sprites 32 wide share columns only if their
    // x - y differs by at most 1, and then a cell with a larger x never has a smaller y.
    for (int x = 0; x <= G.MapSizeX; ++x)
        for (int y = 0; y <= G.MapSizeY; ++y) {
            const MapChar& r = G.MapChars[static_cast<size_t>(CharIndex(G.CellType(x, y), G.CellSub(x, y)))];
            // Subtracting the height keeps a sprite's foot on its cell, so taller ones rise
            // upwards: cell (2, 1) with height 48 starts at originY - 8 and ends at originY + 40.
            int left = originX + 16 * (x - y) - 16, top = originY + 8 * (x + y) + 16 - r.Height;
            BitBlt(out, left, top, r.Width, r.Height, sheets.Masks, r.SrcX, r.SrcY, SRCAND);
            BitBlt(out, left, top, r.Width, r.Height, sheets.Sprites, r.SrcX, r.SrcY, SRCINVERT);
        }
    return out;
}

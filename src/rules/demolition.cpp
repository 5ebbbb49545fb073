// Demolition: the demolish tool and every cell a fire burns. The building on a cell goes with all
// of its cells, found from the cell's type and sub by the fixed layouts (the records' spans are
// not consulted), and bare land is left behind. Neighbouring roads keep their shapes.
#include <algorithm>

#include "rules/builders.h"
#include "rules/catalogue.h"
#include "rules/town_display.h"
#include "state/module_state.h"

namespace {

// Types that demolition removes. Every building a tool or growth places goes, the two-cell houses
// and the town park as well as the shops, so that fires and the demolish tool treat them alike.
bool IsDemolishable(int16_t type) {
    switch (type) {
    case Road:
    case HouseLevel1:
    case HouseLevel2:
    case HouseLevel3:
    case HouseLevel4:
    case ShopLevel1:
    case ShopLevel2Pair:
    case ShopLevel2:
    case ShopLevel3:
    case School:
    case PoliceBox:
    case FireBrigade:
    case Lab:
    case Factory:
    case TownPark:
    case Monument:
    case Castle:
        return true;
    default:
        return false;
    }
}

int LastMapX() { return std::min<int>(G.MapSizeX, MapArraySize - 1); }
int LastMapY() { return std::min<int>(G.MapSizeY, MapArraySize - 1); }

}  // namespace

void FillArea(int16_t X, int16_t Y, int16_t SpanX, int16_t SpanY, int16_t Type, int16_t Sub) {
    // Clipped to the map in use: a cell outside it is no part of the totals, and a malformed
    // footprint must not reach past the arrays.
    int x0 = std::max<int>(X, 0), x1 = std::min<int>(X + SpanX, LastMapX());
    int y0 = std::max<int>(Y, 0), y1 = std::min<int>(Y + SpanY, LastMapY());
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            auto cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
            TallyCell(cx, cy, VbTrue);
            G.CellType(x, y) = Type;
            G.CellSub(x, y) = Sub;
            ShownTown().CellChanged(cx, cy);
            TallyCell(cx, cy, VbFalse);
            ReportCellWrite(cx, cy);
        }
}

int16_t DemolishCell(int16_t X, int16_t Y, int16_t Kind) {
    if (Kind != 0 || !InsideMap(X, Y)) return VbFalse;
    int16_t type = G.CellType(X, Y);
    if (!IsDemolishable(type)) return VbFalse;
    Footprint f = BuildingFootprint(type, G.CellSub(X, Y), X, Y);
    // A sub that names no part of its building leaves the cell standing.
    if (!f.Valid) return VbTrue;
    // The footprint always holds (X, Y); only a malformed map puts part of it past the map's edge,
    // and FillArea keeps to the part inside.
    int originX = std::max(f.OriginX, 0), originY = std::max(f.OriginY, 0);
    int lastX = std::min(f.OriginX + f.SpanX, LastMapX()), lastY = std::min(f.OriginY + f.SpanY, LastMapY());
    FillArea(static_cast<int16_t>(originX), static_cast<int16_t>(originY), static_cast<int16_t>(lastX - originX),
             static_cast<int16_t>(lastY - originY), Land, BareLand);
    return VbTrue;
}

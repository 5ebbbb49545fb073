// Roads and highways: the shape a road takes from the roads around it, and the laying of one road
// or highway cell on commercial land, priced by its shape, with the roads beside it re-shaped at
// once so that every road is drawn joined to its neighbours.
#include "rules/builders.h"
#include "rules/catalogue.h"
#include "rules/town_display.h"
#include "state/char_index.h"
#include "state/module_state.h"

namespace {

bool IsLink(int x, int y, int16_t linkType) { return InsideMap(x, y) && G.CellType(x, y) == linkType; }

// Road shape by the neighbours that count, as bits N = 8, E = 4, S = 2, W = 1.
constexpr int16_t ShapeByPattern[16] = {
    RoadStraightEW,  // 0000
    RoadStraightEW,  // 0001
    RoadStraightNS,  // 0010
    RoadCornerSW,    // 0011
    RoadStraightEW,  // 0100
    RoadStraightEW,  // 0101
    RoadCornerES,    // 0110
    RoadTeeESW,      // 0111
    RoadStraightNS,  // 1000
    RoadCornerNW,    // 1001
    RoadStraightNS,  // 1010
    RoadTeeNSW,      // 1011
    RoadCornerNE,    // 1100
    RoadTeeNEW,      // 1101
    RoadTeeNES,      // 1110
    RoadCross,       // 1111
};

const MapChar& RecordOf(int16_t type, int16_t sub) { return G.MapChars[static_cast<size_t>(CharIndex(type, sub))]; }

// A re-shaped road keeps its place in the totals without the tally: the data file gives every road
// shape the same amounts, and every highway shape. A loaded map can still hold a road whose sub
// has no record, so any difference between the two records is carried over here.
void CarryReshapeIntoTotals(const MapChar& before, const MapChar& after) {
    G.Population += static_cast<double>(after.Population) - before.Population;
    G.Pollution += static_cast<double>(after.Pollution) - before.Pollution;
    G.Crime += static_cast<double>(after.Crime) - before.Crime;
    G.FireRisk += static_cast<double>(after.FireRisk) - before.FireRisk;
    G.Technology += static_cast<double>(after.Technology) - before.Technology;
    G.Culture += static_cast<double>(after.Culture) - before.Culture;
}

// Gives the road or highway at (x, y), if there is one inside the map, the shape of its
// neighbours now; a highway stays a highway and a road a road.
void ReshapeNeighbour(int x, int y) {
    if (!IsLink(x, y, Road)) return;
    auto cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
    int16_t oldSub = G.CellSub(x, y);
    auto newSub = static_cast<int16_t>(RoadPattern(cx, cy, Road) + (IsHighwaySub(oldSub) ? HighwayOffset : 0));
    const MapChar& before = RecordOf(Road, oldSub);
    const MapChar& after = RecordOf(Road, newSub);
    G.CellSub(x, y) = newSub;
    CarryReshapeIntoTotals(before, after);
    ShownTown().CellChanged(cx, cy);
    ReportCellWrite(cx, cy);
}

int16_t LayRoad(int16_t X, int16_t Y, bool highway) {
    if (!InsideMap(X, Y)) return VbFalse;
    if (DevelopCommercial(X, Y, 0) != VbFalse) return VbFalse;
    if (G.CellType(X, Y) != Land || G.CellSub(X, Y) != CommercialLand) return VbFalse;
    // The shape is worked out before the cell changes.
    auto sub = static_cast<int16_t>(RoadPattern(X, Y, Road) + (highway ? HighwayOffset : 0));
    double price = BuildCost(Road, sub);
    if (!(price > 0)) {
        ShowMoneyRefusal(price);
        return VbFalse;
    }
    // The new cell is redrawn and its neighbours re-shaped before it is added back to the totals.
    TallyCell(X, Y, VbTrue);
    G.CellType(X, Y) = Road;
    G.CellSub(X, Y) = sub;
    G.Budget -= price;
    ShownTown().CellChanged(X, Y);
    ReportCellWrite(X, Y);
    ReshapeNeighbour(X - 1, Y);
    ReshapeNeighbour(X + 1, Y);
    ReshapeNeighbour(X, Y - 1);
    ReshapeNeighbour(X, Y + 1);
    TallyCell(X, Y, VbFalse);
    return VbTrue;
}

}  // namespace

int16_t RoadPattern(int16_t X, int16_t Y, int16_t LinkType) {
    int pattern = (IsLink(X, Y - 1, LinkType) ? 8 : 0) | (IsLink(X + 1, Y, LinkType) ? 4 : 0) |
                  (IsLink(X, Y + 1, LinkType) ? 2 : 0) | (IsLink(X - 1, Y, LinkType) ? 1 : 0);
    return ShapeByPattern[pattern];
}

int16_t BuildRoad(int16_t X, int16_t Y, int16_t) { return LayRoad(X, Y, false); }
int16_t BuildHighway(int16_t X, int16_t Y, int16_t) { return LayRoad(X, Y, true); }

// The Build menu's public buildings: the two schools (priced, on a block that is commercial land
// already), and the free one-cell buildings that develop their land one step first (the police
// box, the volunteer fire brigade, the labs, the factories and the town park).
#include "platform/random.h"
#include "rules/builders.h"
#include "rules/catalogue.h"
#include "state/module_state.h"

namespace {

// Kind = the Build menu's tool id minus 9.
constexpr int16_t KindSchool1 = 0;
constexpr int16_t KindSchool2 = 1;
constexpr int16_t KindPoliceBox = 2;
constexpr int16_t KindFireBrigade = 4;
constexpr int16_t KindPrivateLab = 6;
constexpr int16_t KindLab = 7;
constexpr int16_t KindTownFactory = 9;
constexpr int16_t KindFactory = 10;
constexpr int16_t KindTownPark = 12;

bool IsRoadAt(int x, int y) { return InsideMap(x, y) && G.CellType(x, y) == Road; }

bool IsLandOf(int16_t X, int16_t Y, int16_t sub) { return G.CellType(X, Y) == Land && G.CellSub(X, Y) == sub; }

// The side the police box or fire brigade faces: a road to the east, else a road to the south,
// else chance (one draw, made only then).
int16_t Facing(int16_t X, int16_t Y) {
    if (IsRoadAt(X + 1, Y)) return FacingEast;
    if (IsRoadAt(X, Y + 1)) return FacingSouth;
    return Rnd() > 0.5f ? FacingEast : FacingSouth;
}

// A school of (spanX + 1) x (spanY + 1) cells with (X, Y) as its corner, priced by its origin
// record; its cells are written row by row, x varying fastest.
int16_t BuildSchool(int16_t X, int16_t Y, int16_t spanX, int16_t spanY, bool second) {
    if (AreaMatches(X, Y, spanX, spanY, Land, CommercialLand) == VbFalse) return VbFalse;
    int16_t originSub = second ? School2Sub(0, 0) : School1Sub(0, 0);
    double price = BuildCost(School, originSub);
    if (!(price > 0)) {
        ShowMoneyRefusal(price);
        return VbFalse;
    }
    G.Budget -= price;
    PendingCells cells;
    for (int dy = 0; dy <= spanY; ++dy)
        for (int dx = 0; dx <= spanX; ++dx)
            cells.Add(X + dx, Y + dy, School, second ? School2Sub(dx, dy) : School1Sub(dx, dy));
    WriteCellKinds(cells);
    return VbTrue;
}

// A free building of one cell on commercial land, after one development step.
int16_t BuildOnCommercialLand(int16_t X, int16_t Y, int16_t facilityKind) {
    if (DevelopCommercial(X, Y, 0) != VbFalse) return VbFalse;
    if (!IsLandOf(X, Y, CommercialLand)) return VbFalse;
    int16_t type = 0;
    int16_t sub = 0;
    switch (facilityKind) {
    case KindPoliceBox: type = PoliceBox; sub = Facing(X, Y); break;
    case KindFireBrigade: type = FireBrigade; sub = Facing(X, Y); break;
    case KindPrivateLab: type = Lab; sub = 0; break;
    case KindLab: type = Lab; sub = 1; break;
    case KindTownFactory: type = Factory; sub = 0; break;
    case KindFactory: type = Factory; sub = 1; break;
    default: return VbFalse;
    }
    WriteCellKind(X, Y, type, sub);
    return VbTrue;
}

int16_t BuildTownPark(int16_t X, int16_t Y) {
    if (DevelopResidential(X, Y, 0) != VbFalse) return VbFalse;
    if (!IsLandOf(X, Y, ResidentialLand)) return VbFalse;
    G.Rating += 1;
    WriteCellKind(X, Y, TownPark, 0);
    return VbTrue;
}

}  // namespace

int16_t BuildFacility(int16_t X, int16_t Y, int16_t Kind) {
    if (!InsideMap(X, Y)) return VbFalse;
    switch (Kind) {
    case KindSchool1: return BuildSchool(X, Y, 1, 2, false);
    case KindSchool2: return BuildSchool(X, Y, 2, 1, true);
    case KindPoliceBox:
    case KindFireBrigade:
    case KindPrivateLab:
    case KindLab:
    case KindTownFactory:
    case KindFactory: return BuildOnCommercialLand(X, Y, Kind);
    case KindTownPark: return BuildTownPark(X, Y);
    default: return VbFalse;  // the hidden kinds place nothing and do not even develop the land
    }
}

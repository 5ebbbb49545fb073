// Shop growth: shops appear on commercial land and grow through three levels.
#include <algorithm>

#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/growth.h"
#include "state/lenient_number.h"
#include "state/module_state.h"

namespace {

// A road or highway, the railway or another link within the 3 x 3 block around the cell.
bool HasLink(int16_t X, int16_t Y) {
    return BlockHasCells(X, Y, Road, -1, 1) || BlockHasCells(X, Y, Railway, -1, 1) ||
           BlockHasCells(X, Y, OtherLink, -1, 1);
}

int16_t NewShop(int16_t X, int16_t Y) {
    if (G.CellType(X, Y) != Land || G.CellSub(X, Y) != CommercialLand) return VbFalse;
    // r x 3 rounded half to even: subs 0 and 3 come half as often as 1 and 2.
    double rounded = RoundHalfEven(static_cast<double>(Rnd()) * 3.0);
    WriteCellKind(X, Y, ShopLevel1, static_cast<int16_t>(std::clamp(rounded, 0.0, 3.0)));
    return VbTrue;
}

int16_t GrowLevel1(int16_t X, int16_t Y) {
    float r1 = Rnd();  // drawn on every call, before any test
    if (!HasLink(X, Y) || r1 > 0.8f) return VbFalse;
    if (G.CellType(X, Y) != ShopLevel1) return VbFalse;
    if (Rnd() > 0.85f) {
        // The single level-2 shop's variety: each draw above 0.75 stops the chain.
        int16_t sub = 0;
        while (sub < 3 && !(Rnd() > 0.75f)) ++sub;
        WriteCellKind(X, Y, ShopLevel2, sub);
        return VbTrue;
    }
    PendingCells pending;
    if (AreaMatches(X, Y, 1, 0, ShopLevel1, -1)) {
        pending.Add(X, Y, ShopLevel2Pair, 2);
        pending.Add(X + 1, Y, ShopLevel2Pair, 3);
    }
    if (AreaMatches(X, Y, 0, 1, ShopLevel1, -1)) {  // a south pair wins over an east pair
        pending.Clear();
        pending.Add(X, Y, ShopLevel2Pair, 0);
        pending.Add(X, Y + 1, ShopLevel2Pair, 1);
    }
    if (pending.Count == 0) return VbFalse;
    WriteCellKinds(pending);
    return VbTrue;
}

int16_t GrowLevel2Pair(int16_t X, int16_t Y) {
    float r1 = Rnd();  // drawn on every call, before any test
    if (!HasLink(X, Y) || r1 > 0.8f) return VbFalse;
    int16_t design = Rnd() >= 0.5f ? 4 : 0;
    PendingCells pending;
    if (!PlanPairUpgrade(X, Y, ShopLevel3, design, pending)) return VbFalse;
    WriteCellKinds(pending);
    return VbTrue;
}

}  // namespace

int16_t GrowCommercial(int16_t X, int16_t Y, int16_t Stage) {
    if (!InsideMap(X, Y)) return VbFalse;
    switch (Stage) {
        case 0: return NewShop(X, Y);
        case 1: return GrowLevel1(X, Y);
        case 2: return GrowLevel2Pair(X, Y);
        default: return VbFalse;
    }
}

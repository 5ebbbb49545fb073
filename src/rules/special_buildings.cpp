// The five special buildings that population milestones unlock: four monuments of one cell and
// the castle of 2 x 2 cells, priced and placed on land that is commercial already. Placing one
// marks its reward slot built and tells the town display, so it is offered only once.
#include "rules/builders.h"
#include "rules/catalogue.h"
#include "rules/town_display.h"
#include "state/module_state.h"

namespace {

constexpr int16_t KindCastle = 4;

}  // namespace

int16_t BuildSpecial(int16_t X, int16_t Y, int16_t Kind) {
    if (!InsideMap(X, Y)) return VbFalse;
    if (G.CellType(X, Y) != Land || G.CellSub(X, Y) != CommercialLand) return VbFalse;
    double price = 0;
    if (Kind >= MayorsHouse && Kind <= SymbolTower) {
        price = BuildCost(Monument, Kind);
    } else if (Kind == KindCastle) {
        if (AreaMatches(X, Y, 1, 1, Land, CommercialLand) == VbFalse) return VbFalse;
        price = BuildCost(Castle, CastleSub(0, 0));
    } else {
        return VbFalse;
    }
    if (!(price > 0)) {
        ShowMoneyRefusal(price);
        return VbFalse;
    }
    // The price is taken before any cell changes.
    G.Budget -= price;
    PendingCells cells;
    if (Kind == KindCastle) {
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) cells.Add(X + dx, Y + dy, Castle, CastleSub(dx, dy));
    } else {
        cells.Add(X, Y, Monument, Kind);
    }
    WriteCellKinds(cells);
    auto slot = static_cast<int16_t>(Kind + 1);
    G.RewardFlags[static_cast<size_t>(slot)] = RewardBuilt;
    ShownTown().SpecialBuilt(slot);
    return VbTrue;
}

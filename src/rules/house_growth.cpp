// House growth: houses appear on residential land and grow through four levels.
#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/growth.h"
#include "state/module_state.h"

namespace {

// floor(r x n), one of 0..n - 1.
int16_t PickOf(float r, int n) {
    double v = std::floor(static_cast<double>(r) * n);
    return static_cast<int16_t>(std::clamp(v, 0.0, static_cast<double>(n - 1)));
}

// What a level-1 variety needs in the 3 x 3 block around it; varieties 0..5 need nothing.
struct Need {
    int16_t Type;
    int16_t Sub;
    int16_t MinCount;
};
constexpr Need NoNeed{0, 0, 0};
constexpr Need VarietyNeeds[17] = {
    NoNeed, NoNeed, NoNeed, NoNeed, NoNeed, NoNeed,
    {Land, ResidentialLand, 3},   // 6
    {Woodland, Forest, 2},        // 7
    {Woodland, DenseForest, 2},   // 8
    {Woodland, DenseForest, 2},   // 9
    {Land, ResidentialLand, 3},   // 10
    {Land, DeepWater, 3},         // 11
    {Woodland, Forest, 3},        // 12
    {Woodland, Forest, 3},        // 13
    {Land, DeepWater, 2},         // 14
    {Land, ResidentialLand, 3},   // 15
    {Land, LevelledLand, 4},      // 16
};

int16_t NewHouse(int16_t X, int16_t Y) {
    if (G.CellType(X, Y) != Land || G.CellSub(X, Y) != ResidentialLand) return VbFalse;
    float r1 = Rnd();
    float r2 = Rnd();
    int16_t variety = r1 > 0.9f ? PickOf(r2, 17) : PickOf(r2, 6);
    const Need& need = VarietyNeeds[variety];
    // The cell itself is still residential land here and counts for the varieties that need it.
    if (need.MinCount > 0 && !BlockHasCells(X, Y, need.Type, need.Sub, need.MinCount)) return VbFalse;
    WriteCellKind(X, Y, HouseLevel1, variety);
    return VbTrue;
}

int16_t GrowToLevel2(int16_t X, int16_t Y) {
    if (Rnd() > 0.8f) return VbFalse;
    int16_t sub = G.CellSub(X, Y);
    if (G.CellType(X, Y) != HouseLevel1 || sub < 0 || sub > 2) return VbFalse;
    WriteCellKind(X, Y, HouseLevel2, PickOf(Rnd(), 24));
    return VbTrue;
}

int16_t JoinToLevel3(int16_t X, int16_t Y) {
    if (Rnd() > 0.8f) return VbFalse;
    // Only the sampled cell's variety limits the join; it always becomes the pair's origin.
    int16_t sub = G.CellSub(X, Y);
    bool varietyJoins = sub >= 0 && sub <= 5;
    PendingCells pending;
    if (AreaMatches(X, Y, 1, 0, HouseLevel2, -1)) {
        if (!varietyJoins) return VbFalse;
        bool first = Rnd() > 0.3f;
        pending.Clear();
        pending.Add(X, Y, HouseLevel3, first ? 2 : 6);
        pending.Add(X + 1, Y, HouseLevel3, first ? 3 : 7);
    }
    // A south pair wins over an east pair; the east pair's draw is then spent for nothing.
    if (AreaMatches(X, Y, 0, 1, HouseLevel2, -1)) {
        if (!varietyJoins) return VbFalse;
        bool first = Rnd() > 0.3f;
        pending.Clear();
        pending.Add(X, Y, HouseLevel3, first ? 0 : 4);
        pending.Add(X, Y + 1, HouseLevel3, first ? 1 : 5);
    }
    if (pending.Count == 0) return VbFalse;
    WriteCellKinds(pending);
    return VbTrue;
}

int16_t GrowToLevel4(int16_t X, int16_t Y) {
    if (Rnd() > 0.4f) return VbFalse;
    // The level-4 design is a fresh choice, not the level-3 pair's.
    int16_t design = Rnd() >= 0.5f ? 4 : 0;
    PendingCells pending;
    if (!PlanPairUpgrade(X, Y, HouseLevel4, design, pending)) return VbFalse;
    WriteCellKinds(pending);
    return VbTrue;
}

}  // namespace

int16_t GrowResidential(int16_t X, int16_t Y, int16_t Stage) {
    if (!InsideMap(X, Y)) return VbFalse;
    switch (Stage) {
        case 0: return NewHouse(X, Y);
        case 1: return GrowToLevel2(X, Y);
        case 2: return JoinToLevel3(X, Y);
        case 3: return GrowToLevel4(X, Y);
        default: return VbFalse;
    }
}

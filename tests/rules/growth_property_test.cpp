#include <gtest/gtest.h>

#include "platform/random.h"
#include "rules/growth.h"
#include "rules/terrain.h"
#include "rules_fixture.h"

namespace rules_test {
namespace {

using GrowthProperty = RulesTest;

// The stage the tick offers a cell of this kind, or -1 when it offers none.
int16_t FittingStage(Kind k, bool& shop) {
    shop = k.Type == ShopLevel1 || k.Type == ShopLevel2Pair || (k == Kind{Land, CommercialLand});
    if (k == Kind{Land, ResidentialLand} || k == Kind{Land, CommercialLand}) return 0;
    if (k.Type == HouseLevel1 || k.Type == ShopLevel1) return 1;
    if (k.Type == HouseLevel2 || k.Type == ShopLevel2Pair) return 2;
    if (k.Type == HouseLevel3) return 3;
    return -1;
}

// Thousands of growth calls on a generated map with roads and some pair cells of a broken save
// file: after every call the totals equal a fresh recount and no pair is left half grown.
TEST_F(GrowthProperty, TotalsStayExactThroughThousandsOfGrowthCalls) {
    NewMap(40, 40, {Land, ResidentialLand});
    RandomizeWith(20240601);
    GenerateFreeMap();
    auto pick = [](int n) { return static_cast<int>(Rnd() * static_cast<float>(n)) % n; };
    for (int i = 0; i < 120; ++i) SetKind(pick(41), pick(41), {Road, static_cast<int16_t>(pick(22))});
    for (int i = 0; i < 600; ++i) SetKind(pick(41), pick(41), {Land, pick(2) == 0 ? ResidentialLand : CommercialLand});
    const int16_t broken[] = {HouseLevel3, ShopLevel2Pair, HouseLevel2, ShopLevel1};
    for (int i = 0; i < 40; ++i) SetKind(pick(41), pick(41), {broken[pick(4)], static_cast<int16_t>(pick(9))});
    RecountTotals();

    int grown = 0;
    for (int call = 0; call < 20000; ++call) {
        int16_t x = static_cast<int16_t>(pick(41)), y = static_cast<int16_t>(pick(41));
        bool shop = false;
        int16_t stage = FittingStage(KindAt(x, y), shop);
        if (pick(5) == 0) {  // now and then any stage, fitting or not
            stage = static_cast<int16_t>(pick(6) - 1);
            shop = pick(2) == 0;
        }
        if (stage < 0) continue;
        Writes().clear();
        int16_t result = shop ? GrowCommercial(x, y, stage) : GrowResidential(x, y, stage);
        ASSERT_EQ(CurrentTotals(), MapTotals()) << "call " << call << " at " << x << "," << y;
        ASSERT_EQ(result != 0, !Writes().empty()) << "call " << call;
        for (const Write& w : Writes()) ASSERT_TRUE(w.TotalsExact);
        if (result != 0) ++grown;
        // A pair upgrade writes both halves, origin first and partner one cell east or south.
        if (Writes().size() == 2) {
            const Write& a = Writes()[0];
            const Write& b = Writes()[1];
            ASSERT_EQ(a.NewKind.Type, b.NewKind.Type);
            ASSERT_EQ(b.NewKind.Sub, a.NewKind.Sub + 1);
            ASSERT_EQ((b.X - a.X) + (b.Y - a.Y), 1);
        }
    }
    EXPECT_GT(grown, 1000);
}

}  // namespace
}  // namespace rules_test

/*
 * Checks BuildSpecial, which puts a one-cell monument (kinds 0 to 3) or the four-cell castle (kind
 * 4) on commercial land, returning -1 when built and 0 when refused. A success writes the cells,
 * takes the price from the budget, marks the reward slot built and reports it to the display; a
 * refusal leaves all of these alone. NewTown clears the slots, so each test calls ResetSpecials
 * after it and before building.
 */
#include <gtest/gtest.h>

#include <vector>

#include "builders_fixture.h"

namespace rules_test {
namespace {

class SpecialBuildings : public BuildersTest {
protected:
    void SetUp() override {
        BuildersTest::SetUp();
        ResetSpecials();
    }
    // Every slot available (after NewTown, which clears the slots) and nothing reported built.
    static void ResetSpecials() {
        // Slots are numbered from 1, one above the monument's kind, so kind 0 uses slot 1.
        for (int16_t slot = 1; slot <= 5; ++slot) G.RewardFlags[static_cast<size_t>(slot)] = RewardAvailable;
        Display().Built.clear();
    }
    // Slots 1..5: `built` built and reported to the display once, the others as they were.
    static void ExpectOnlyBuilt(int16_t built) {
        // With `built` 0 no slot matches, so all five must still be available and the display must
        // have heard nothing; refusals are checked this way.
        for (int16_t slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(G.RewardFlags[static_cast<size_t>(slot)], slot == built ? RewardBuilt : RewardAvailable) << slot;
        EXPECT_EQ(Display().Built, built == 0 ? std::vector<int16_t>{} : std::vector<int16_t>{built});
    }
};

TEST_F(SpecialBuildings, AMonumentIsPricedPlacedAndMarkedBuilt) {
    for (int16_t kind = 0; kind <= 3; ++kind) {
        NewTown(20, 20, Commercial);
        ResetSpecials();
        // The budget must exceed the price, not just equal it, so one more is the smallest whole
        // budget that builds, and 1 is what remains.
        G.Budget = MonumentPrice(kind) + 1;
        EXPECT_EQ(BuildSpecial(5, 5, kind), -1);
        EXPECT_EQ(Writes(), (std::vector<Write>{{5, 5, {Monument, kind}, true}}));
        EXPECT_EQ(G.Budget, 1);
        ExpectTotalsExact();
        ExpectOnlyBuilt(static_cast<int16_t>(kind + 1));
        EXPECT_EQ(MessageLineText(), "");
    }
}

TEST_F(SpecialBuildings, TheCastleTakesFourCellsInItsOrder) {
    NewTown(20, 20, Commercial);
    ResetSpecials();
    Totals before = CurrentTotals();
    // The given cell is the castle's north-west corner. From (19, 19) it reaches (20, 20), the
    // last column and row of the map, so this is the furthest south-east it can stand.
    EXPECT_EQ(BuildSpecial(19, 19, 4), -1);
    EXPECT_EQ(Writes(), (std::vector<Write>{{19, 19, {Castle, 0}, true},
                                            {20, 19, {Castle, 1}, true},
                                            {19, 20, {Castle, 2}, true},
                                            {20, 20, {Castle, 3}, true}}));
    EXPECT_EQ(G.Budget, 1e6 - CastlePrice);
    ExpectTotalsExact();
    // The four castle cells' amounts in place of four cells of commercial land.
    double castle = 0;
    for (int16_t s = 0; s <= 3; ++s) castle += RecordFor(Castle, s).Population;
    EXPECT_DOUBLE_EQ(G.Population - before.Population, castle - 4 * RecordFor(Land, CommercialLand).Population);
    ExpectOnlyBuilt(RewardCastle);
}

TEST_F(SpecialBuildings, RefusalsChangeNothing) {
    struct Case {
        const char* Name;
        int16_t Kind;
        int X, Y;
        // The type needs its namespace here because the member Kind above hides the name inside
        // the struct.
        std::vector<std::pair<std::pair<int, int>, rules_test::Kind>> Cells;
        double Budget;
        std::string Message;
    };
    // A budget of 1e6 covers the price, so those cases fail on the site or the kind and show no
    // message. The last two have a good site and a budget equal to the price; only a refusal over
    // money writes to the message line.
    const Case cases[] = {
        {"mayor's house on grass", 0, 5, 5, {{{5, 5}, Grass}}, 1e6, ""},
        {"symbol tower on a road", 3, 5, 5, {{{5, 5}, {Road, RoadCross}}}, 1e6, ""},
        {"castle, grass east", 4, 5, 5, {{{6, 5}, Grass}}, 1e6, ""},
        {"castle, road south", 4, 5, 5, {{{5, 6}, {Road, RoadStraightNS}}}, 1e6, ""},
        {"castle, house south-east", 4, 5, 5, {{{6, 6}, {HouseLevel1, 0}}}, 1e6, ""},
        {"castle past the last column", 4, 20, 5, {}, 1e6, ""},
        {"castle past the last row", 4, 5, 20, {}, 1e6, ""},
        {"unknown kind", 5, 5, 5, {}, 1e6, ""},
        {"negative kind", -1, 5, 5, {}, 1e6, ""},
        {"outside the map", 0, 21, 5, {}, 1e6, ""},
        {"villa, budget equal to the price", 1, 5, 5, {}, MonumentPrice(1), "費用が足りません。\r\n1001万円"},
        {"castle, budget equal to the price", 4, 5, 5, {}, CastlePrice, RefusalText(CastlePrice)},
    };
    for (const Case& c : cases) {
        // The arrays beyond the map hold commercial land: only the map's edge refuses there.
        NewTown(20, 20, Commercial, Commercial);
        ResetSpecials();
        for (const auto& [xy, k] : c.Cells) SetKind(xy.first, xy.second, k);
        Place({});
        G.Budget = c.Budget;
        EXPECT_EQ(BuildSpecial(static_cast<int16_t>(c.X), static_cast<int16_t>(c.Y), c.Kind), 0) << c.Name;
        EXPECT_TRUE(Writes().empty()) << c.Name;
        EXPECT_EQ(G.Budget, c.Budget) << c.Name;
        EXPECT_EQ(MessageLineText(), c.Message) << c.Name;
        for (const auto& [xy, k] : c.Cells) EXPECT_EQ(KindAt(xy.first, xy.second), k) << c.Name;
        ExpectOnlyBuilt(0);
    }
    // A monument whose record has no price is refused, showing 0.
    NewTown(20, 20, Commercial);
    ResetSpecials();
    // A price of 0 counts as no price, not as free: the build fails although the budget is ample.
    RecordFor(Monument, GoddessStatue).Cost = 0;
    EXPECT_EQ(BuildSpecial(5, 5, 2), 0);
    EXPECT_EQ(MessageLineText(), RefusalText(0));
    ExpectOnlyBuilt(0);
}

}  // namespace
}  // namespace rules_test

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules_fixture.h"

namespace rules_test {
namespace {

using TownTotals = RulesTest;

MapChar& RecordFor(int16_t type, int16_t sub) { return G.MapChars[static_cast<size_t>(CharIndex(type, sub))]; }

TEST_F(TownTotals, RecountSumsOnlyTheMapInUseAndKeepsBudgetAndRating) {
    NewMap(3, 2, {Land, ResidentialLand}, {ShopLevel3, 7});
    G.Budget = 77;
    G.Rating = 1.5;
    G.Population = 1e9;
    RecountTotals();
    EXPECT_EQ(CurrentTotals(), MapTotals());
    EXPECT_DOUBLE_EQ(G.Population, 12.0 * RecordFor(Land, ResidentialLand).Population);
    EXPECT_EQ(G.Budget, 77);
    EXPECT_EQ(G.Rating, 1.5);

    // Kinds without records add nothing.
    NewMap(3, 2, {Land, 6});
    EXPECT_EQ(CurrentTotals(), Totals{});
}

TEST_F(TownTotals, TallyTakesOutAndPutsBackAndIgnoresCellsOutsideTheArrays) {
    TallyCell(4, 4, VbTrue);
    SetKind(4, 4, {ShopLevel3, 5});
    TallyCell(4, 4, VbFalse);
    EXPECT_EQ(CurrentTotals(), MapTotals());

    TallyCell(4, 4, VbTrue);
    SetKind(4, 4, {Land, 6});  // no record: the map's sum without the shop
    EXPECT_EQ(CurrentTotals(), MapTotals());

    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {101, 0}, {0, 101}, {-32768, 32767}}) {
        TallyCell(static_cast<int16_t>(x), static_cast<int16_t>(y), VbFalse);
        TallyCell(static_cast<int16_t>(x), static_cast<int16_t>(y), VbTrue);
    }
    EXPECT_EQ(CurrentTotals(), MapTotals());
}

// A cell's overview square follows its kind: the display hears of a cell when its amounts go in,
// never when they come out; a recount reports every cell of the map in use and none beyond it.
TEST_F(TownTotals, AddingACellReportsItCounted) {
    using Cells = std::vector<std::pair<int, int>>;
    TallyCell(4, 4, VbTrue);
    SetKind(4, 4, {Woodland, Forest});
    EXPECT_EQ(Display().Counted, Cells{});
    TallyCell(4, 4, VbFalse);
    EXPECT_EQ(Display().Counted, (Cells{{4, 4}}));

    Display().Clear();
    RecountTotals();
    Cells all;
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y) all.emplace_back(x, y);
    EXPECT_EQ(Display().Counted, all);
    EXPECT_TRUE(Display().Changed.empty());
}

TEST_F(TownTotals, WriteCellKindBracketsTheWriteAndSkipsCellsOutsideTheArrays) {
    WriteCellKind(3, 4, ShopLevel2, 1);
    WriteCellKind(20, 20, HouseLevel1, 16);
    WriteCellKind(101, 3, HouseLevel1, 16);
    WriteCellKind(-1, 3, HouseLevel1, 16);
    EXPECT_EQ(Writes(), (std::vector<Write>{{3, 4, {ShopLevel2, 1}, true}, {20, 20, {HouseLevel1, 16}, true}}));
    ExpectTotalsExact();
}

TEST_F(TownTotals, BuildCostNeedsABudgetAboveThePrice) {
    MapChar& school = RecordFor(HouseLevel1, 0);  // any record will do as the origin record
    school.SpanX = 1;
    school.SpanY = 2;
    school.Cost = 100;
    G.Budget = 600;
    double refused = BuildCost(HouseLevel1, 0);
    EXPECT_EQ(refused, -600);
    ShowMoneyRefusal(refused);
    EXPECT_EQ(MessageLineText(), "費用が足りません。\r\n600万円");
    G.Budget = 601;
    EXPECT_EQ(BuildCost(HouseLevel1, 0), 600);
    EXPECT_EQ(G.Budget, 601);  // pricing alone spends nothing

    // A kind without a record, or with Cost 0, is refused whatever the budget, at price 0.
    G.Budget = 1e12;
    EXPECT_LE(BuildCost(Land, 6), 0);
    EXPECT_LE(BuildCost(95, 0), 0);
    EXPECT_LE(BuildCost(Land, 0), 0);
    ShowMoneyRefusal(BuildCost(Land, 6));
    EXPECT_EQ(MessageLineText(), "費用が足りません。\r\n0円");
}

TEST_F(TownTotals, BuildCostRefusesPricesABrokenRecordGives) {
    struct Case {
        int16_t SpanX, SpanY, Cost;
        double Result;
    };
    // Products past 32767 that 16-bit arithmetic would wrap into a cheap or negative price, and
    // negative products: refused even with a huge budget; the full price is what is shown.
    const Case cases[] = {
        {0, 0, 32767, 32767},      // the largest sound price is still built
        {1, 1, 16385, -65540},     // would wrap to 4
        {10, 10, 300, -36300},     // would wrap to -29236
        {32767, 32767, 32767, -32767.0 * 32768 * 32768},
        {0, 0, -5, -5},
        {-2, 0, 100, -100},
        {-1, 0, 100, 0},
    };
    G.Budget = 1e15;
    for (const Case& c : cases) {
        MapChar& r = RecordFor(Road, 0);
        r.SpanX = c.SpanX;
        r.SpanY = c.SpanY;
        r.Cost = c.Cost;
        EXPECT_EQ(BuildCost(Road, 0), c.Result) << c.SpanX << " " << c.SpanY << " " << c.Cost;
    }
    RecordFor(Road, 0).SpanX = 1;
    RecordFor(Road, 0).SpanY = 1;
    RecordFor(Road, 0).Cost = 16385;
    ShowMoneyRefusal(BuildCost(Road, 0));
    EXPECT_EQ(MessageLineText(), "費用が足りません。\r\n6億5540万円");
}

TEST_F(TownTotals, AreaMatchesStopsAtTheMapEdge) {
    // Every cell of the arrays is the same level-2 house, inside the map and outside it.
    NewMap(10, 10, {HouseLevel2, 0}, {HouseLevel2, 0});
    EXPECT_TRUE(AreaMatches(9, 0, 1, 2, HouseLevel2, 0));
    EXPECT_FALSE(AreaMatches(10, 0, 1, 2, HouseLevel2, 0));  // one column past MapSizeX
    EXPECT_FALSE(AreaMatches(0, 10, 0, 1, HouseLevel2, 0));  // one row past MapSizeY
    EXPECT_FALSE(AreaMatches(-1, 0, 1, 0, HouseLevel2, 0));
    EXPECT_TRUE(AreaMatches(0, 0, 10, 10, HouseLevel2, 0));
    EXPECT_FALSE(AreaMatches(0, 0, 32767, 32767, HouseLevel2, 0));
    SetKind(5, 6, {HouseLevel2, 9});
    EXPECT_FALSE(AreaMatches(4, 4, 2, 2, HouseLevel2, 0));
    EXPECT_TRUE(AreaMatches(4, 4, 2, 2, HouseLevel2, -1));
    EXPECT_FALSE(AreaMatches(4, 4, 2, 2, HouseLevel3, -1));
    EXPECT_TRUE(AreaMatches(99, 99, -1, 0, Castle, 0));  // no cell tested
    EXPECT_TRUE(AreaMatches(5, 5, 0, -3, Castle, 0));
}

TEST_F(TownTotals, BlockHasCellsCountsTheClippedBlockWithItsCentre) {
    NewMap(10, 10, {Woodland, Forest}, {Woodland, Forest});
    EXPECT_TRUE(BlockHasCells(0, 0, Woodland, Forest, 4));
    EXPECT_FALSE(BlockHasCells(0, 0, Woodland, Forest, 5));
    EXPECT_TRUE(BlockHasCells(10, 10, Woodland, -1, 4));
    EXPECT_FALSE(BlockHasCells(10, 10, Woodland, -1, 5));
    EXPECT_TRUE(BlockHasCells(0, 5, Woodland, Forest, 6));
    EXPECT_FALSE(BlockHasCells(0, 5, Woodland, Forest, 7));
    EXPECT_TRUE(BlockHasCells(5, 5, Woodland, Forest, 9));

    SetKind(5, 5, {Woodland, DenseForest});
    EXPECT_TRUE(BlockHasCells(5, 5, Woodland, DenseForest, 1));  // the centre alone
    EXPECT_FALSE(BlockHasCells(5, 5, Woodland, DenseForest, 2));
    EXPECT_TRUE(BlockHasCells(4, 4, Woodland, DenseForest, 1));   // a diagonal neighbour
    EXPECT_FALSE(BlockHasCells(3, 5, Woodland, DenseForest, 1));  // two cells away
    EXPECT_TRUE(BlockHasCells(5, 5, Woodland, Forest, 8));
    EXPECT_FALSE(BlockHasCells(5, 5, Woodland, Forest, 9));
}

TEST_F(TownTotals, SumAreaValueCountsTheSquareInsideTheMap) {
    // Land value 1 inside the map; the cells of the arrays outside it hold a kind worth 4.
    NewMap(10, 10, {Land, ResidentialLand}, {HouseLevel2, 0});
    struct Case {
        int16_t X, Y, Radius;
        int32_t Sum;
    };
    const Case cases[] = {
        {5, 5, 1, 9}, {5, 5, 2, 25}, {0, 0, 1, 4}, {0, 0, 2, 9}, {10, 10, 1, 4}, {10, 10, 2, 9},
        {0, 5, 1, 6}, {5, 5, 0, 1}, {5, 5, -1, 0}, {5, 5, -32768, 0}, {5, 5, 32767, 121}, {-3, 5, 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SumAreaValue(c.X, c.Y, c.Radius), c.Sum) << c.X << "," << c.Y << " r" << c.Radius;
    SetKind(6, 6, {ShopLevel3, 0});  // land value 6
    EXPECT_EQ(SumAreaValue(5, 5, 1), 14);
    SetKind(6, 6, {Land, 6});  // no record: land value 0
    EXPECT_EQ(SumAreaValue(5, 5, 1), 8);
}

}  // namespace
}  // namespace rules_test

/*
 * Checks what demolition does to the map, the write log and the running totals, and that filling a
 * rectangle stays inside the map. Place lays out cells, recounts the totals and empties the log,
 * so entries found afterwards come from the call under test. Where a whole map is compared, the
 * expectation is a snapshot taken after the layout with the doomed cells changed by hand, so a
 * stray write shows up as a difference. Logged writes also carry a flag for exact totals, which
 * ties each change of a cell to its change of the totals.
 */
#include <gtest/gtest.h>

#include <array>

#include "builders_fixture.h"

namespace rules_test {
namespace {

using Demolition = BuildersTest;

using MapKinds = std::array<Kind, MapArraySize * MapArraySize>;
// Copies the whole arrays, not just the map in use, so a comparison also notices a write beyond
// the map's edge.
MapKinds SnapshotMap() {
    MapKinds m{};
    for (int x = 0; x < MapArraySize; ++x)
        for (int y = 0; y < MapArraySize; ++y) m[static_cast<size_t>(x + MapArraySize * y)] = KindAt(x, y);
    return m;
}
// Uses the same index formula as SnapshotMap and returns a reference, so assigning to it edits the
// expected map. Both x and y must lie in 0..MapArraySize - 1.
Kind& At(MapKinds& m, int x, int y) { return m[static_cast<size_t>(x + MapArraySize * y)]; }

TEST_F(Demolition, OneCellBuildingsLeaveBareLandAndNeighbouringRoadsKeepTheirShapes) {
    // One-cell kinds go whatever their sub holds, even 200 for a road or 255 for a monument.
    // Buildings of several cells differ: there the sub has to name a part.
    const Kind kinds[] = {{Road, RoadCross},     {Road, 11 + RoadTeeNES}, {Road, 200},     {HouseLevel1, 16},
                          {HouseLevel2, 23},     {ShopLevel1, 3},         {ShopLevel2, 0}, {PoliceBox, 1},
                          {FireBrigade, 0},      {Lab, 1},                {Factory, 0},    {TownPark, 0},
                          {Monument, SymbolTower}, {Monument, 255}};
    for (Kind k : kinds) {
        NewTown(20, 20, Grass);
        // The four touching roads have fixed shapes. Demolition that reshaped roads around the gap
        // would alter one of them and break the map comparison below.
        Place({{{5, 5}, k},
               {{4, 5}, {Road, RoadStraightEW}},
               {{6, 5}, {Road, 11 + RoadStraightEW}},
               {{5, 4}, {Road, RoadStraightNS}},
               {{5, 6}, {Road, RoadCross}}});
        MapKinds expected = SnapshotMap();
        At(expected, 5, 5) = Bare;
        Totals before = CurrentTotals();
        EXPECT_EQ(DemolishCell(5, 5, 0), -1) << k;
        EXPECT_EQ(SnapshotMap(), expected) << k;
        EXPECT_EQ(Writes(), (std::vector<Write>{{5, 5, Bare, true}})) << k;
        // Each total moved by the bare land's amount minus the building's, once.
        EXPECT_DOUBLE_EQ(G.Population - before.Population,
                         RecordFor(Land, BareLand).Population - RecordFor(k.Type, k.Sub).Population);
        ExpectTotalsExact();
    }
}

TEST_F(Demolition, GroundRailwayAndUnplacedKindsStandAsTheyAre) {
    const Kind kinds[] = {{Outside, 0}, Grass, Deep, Shallow, Bare, Commercial, Levelled, {Land, 6},
                          Trees, DenseTrees, Rail, {OtherLink, 0}, {PoliceStation, 0}, {FireStation, 0},
                          {ResearchCentre, 0}, {90, 0}, {255, 255}};
    // The rounds share the town from SetUp; Place overwrites the same cell each time. A result of
    // 0 means the kind is not one that demolition handles.
    for (Kind k : kinds) {
        Place({{{5, 5}, k}});
        EXPECT_EQ(DemolishCell(5, 5, 0), 0) << k;
        EXPECT_EQ(KindAt(5, 5), k);
    }
    // A Kind other than 0, and a cell outside the map, change nothing.
    Place({{{5, 5}, {HouseLevel1, 0}}, {{21, 5}, {HouseLevel1, 0}}});
    // The house at (5, 5) would go with argument 0, so the refusal here is due to the argument
    // alone.
    for (int16_t kind : {1, -1}) EXPECT_EQ(DemolishCell(5, 5, kind), 0);
    // Columns run from 0 to 20 on this map. Column 21 still exists in the arrays and holds a
    // house, so position, not content, must cause the refusal; column -1 has no array cell at all.
    EXPECT_EQ(DemolishCell(21, 5, 0), 0);
    EXPECT_EQ(DemolishCell(-1, 5, 0), 0);
    EXPECT_TRUE(Writes().empty());
}

// Every building of several cells, placed whole, goes whole from any one of its cells; the cells
// are written column by column from the origin.
TEST_F(Demolition, ABuildingOfSeveralCellsGoesWholeFromAnyOfItsCells) {
    struct Building {
        int16_t Type;
        int W, H;
        // Gives the sub of the cell at offset (dx, dy) from the building's north-western origin.
        int16_t (*SubAt)(int dx, int dy);
    };
    const Building buildings[] = {
        {ShopLevel2Pair, 1, 2, [](int, int dy) { return static_cast<int16_t>(dy); }},
        {ShopLevel2Pair, 2, 1, [](int dx, int) { return static_cast<int16_t>(2 + dx); }},
        {ShopLevel3, 1, 2, [](int, int dy) { return static_cast<int16_t>(4 + dy); }},
        {ShopLevel3, 2, 1, [](int dx, int) { return static_cast<int16_t>(6 + dx); }},
        {HouseLevel3, 1, 2, [](int, int dy) { return static_cast<int16_t>(dy); }},
        {HouseLevel3, 2, 1, [](int dx, int) { return static_cast<int16_t>(6 + dx); }},
        {HouseLevel4, 2, 1, [](int dx, int) { return static_cast<int16_t>(2 + dx); }},
        {HouseLevel4, 1, 2, [](int, int dy) { return static_cast<int16_t>(4 + dy); }},
        {School, 2, 3, [](int dx, int dy) { return School1Sub(dx, dy); }},
        {School, 3, 2, [](int dx, int dy) { return School2Sub(dx, dy); }},
        {Castle, 2, 2, [](int dx, int dy) { return CastleSub(dx, dy); }},
    };
    const int ox = 7, oy = 8;
    for (const Building& b : buildings)
        for (int cx = 0; cx < b.W; ++cx)
            for (int cy = 0; cy < b.H; ++cy) {
                NewTown(20, 20, Commercial);
                for (int dx = 0; dx < b.W; ++dx)
                    for (int dy = 0; dy < b.H; ++dy) SetKind(ox + dx, oy + dy, {b.Type, b.SubAt(dx, dy)});
                // The building was set cell by cell without touching the totals, so an empty Place
                // recounts them and clears the log before the call under test.
                Place({});
                MapKinds expected = SnapshotMap();
                std::vector<Write> writes;
                for (int dx = 0; dx < b.W; ++dx)
                    for (int dy = 0; dy < b.H; ++dy) {
                        At(expected, ox + dx, oy + dy) = Bare;
                        writes.push_back({ox + dx, oy + dy, Bare, true});
                    }
                // Read before the call, because afterwards the cell is bare and the failure
                // message could not name the part that was clicked.
                Kind clicked = KindAt(ox + cx, oy + cy);
                EXPECT_EQ(DemolishCell(static_cast<int16_t>(ox + cx), static_cast<int16_t>(oy + cy), 0), -1) << clicked;
                EXPECT_EQ(SnapshotMap(), expected) << clicked;
                EXPECT_EQ(Writes(), writes) << clicked;
                ExpectTotalsExact();
                // The cells left are bare land: a second pass over them removes nothing.
                EXPECT_EQ(DemolishCell(static_cast<int16_t>(ox + b.W - 1), static_cast<int16_t>(oy + b.H - 1), 0), 0);
            }
}

TEST_F(Demolition, ASubThatNamesNoPartOfItsBuildingLeavesItStanding) {
    // The first element spells out Kind so that the list's element type can be deduced; the bare
    // pairs alone give none.
    for (Kind k : {Kind{ShopLevel2Pair, 4}, {ShopLevel3, 8}, {HouseLevel3, 8}, {HouseLevel4, 255}, {School, 12},
                   {School, 255}, {Castle, 4}, {Castle, 255}}) {
        Place({{{5, 5}, k}});
        // The result is -1 although nothing is written, so -1 does not prove that the map changed.
        EXPECT_EQ(DemolishCell(5, 5, 0), -1) << k;
        EXPECT_EQ(KindAt(5, 5), k);
        EXPECT_TRUE(Writes().empty()) << k;
    }
}

// Only a malformed map holds such cells: the footprint is cut to the part inside the map, and the
// cells of the arrays beyond the map in use are never touched.
TEST_F(Demolition, AFootprintReachingPastTheMapIsCutAtItsEdge) {
    struct Case {
        int16_t SizeX, SizeY;
        int X, Y;
        Kind Cell;
        std::vector<Write> Writes;
    };
    // The sub fixes the origin, and the cut follows. School sub 5 is part (1, 2) of a 2 x 3
    // building, so at (0, 0) its origin is (-1, -2) and only (0, 0) lies inside. School sub 6 at
    // (19, 20) starts a 3 x 2 building over x 19..21 and y 20..21, which leaves (19, 20) and (20,
    // 20).
    const Case cases[] = {
        {100, 100, 100, 100, {Castle, 0}, {{100, 100, Bare, true}}},
        {100, 100, 100, 99, {School, 0}, {{100, 99, Bare, true}, {100, 100, Bare, true}}},
        {100, 100, 0, 0, {School, 5}, {{0, 0, Bare, true}}},
        {100, 100, 0, 0, {ShopLevel3, 7}, {{0, 0, Bare, true}}},
        {100, 100, 0, 0, {HouseLevel3, 1}, {{0, 0, Bare, true}}},
        {20, 20, 20, 20, {School, 6}, {{20, 20, Bare, true}}},
        {20, 20, 20, 5, {HouseLevel4, 2}, {{20, 5, Bare, true}}},
        {20, 20, 19, 20, {School, 6}, {{19, 20, Bare, true}, {20, 20, Bare, true}}},
    };
    for (const Case& c : cases) {
        NewTown(c.SizeX, c.SizeY, Grass, {HouseLevel1, 0});
        // Just one cell of the building is placed, the rest stays grass. The expected writes still
        // cover the footprint inside the map, so demolition does not ask whether the other cells
        // belong to the building.
        Place({{{c.X, c.Y}, c.Cell}});
        EXPECT_EQ(DemolishCell(static_cast<int16_t>(c.X), static_cast<int16_t>(c.Y), 0), -1) << c.Cell;
        EXPECT_EQ(Writes(), c.Writes) << c.Cell << " at " << c.X << "," << c.Y;
        ExpectTotalsExact();
        for (int i = 0; i < MapArraySize; ++i) {
            // A map that fills the arrays has no column or row past its edge to read, hence the
            // guards.
            if (c.SizeX < MapArraySize - 1) {
                EXPECT_EQ(KindAt(c.SizeX + 1, i), (Kind{HouseLevel1, 0}));
            }
            if (c.SizeY < MapArraySize - 1) {
                EXPECT_EQ(KindAt(i, c.SizeY + 1), (Kind{HouseLevel1, 0}));
            }
        }
    }
}

TEST_F(Demolition, FillAreaKeepsToTheMap) {
    // The third and fourth arguments are distances to the far edge, which is included: -3 + 4 = 1,
    // so row 1 is filled too.
    FillArea(18, -3, 5, 4, Land, ResidentialLand);  // x 18..23, y -3..1: the part 18..20 x 0..1
    std::vector<Write> writes;
    for (int x = 18; x <= 20; ++x)
        for (int y = 0; y <= 1; ++y) writes.push_back({x, y, Grass, true});
    EXPECT_EQ(Writes(), writes);
    Writes().clear();
    // A negative distance gives an empty range, x from 3 to 2. In the next call -32768 + 32767 =
    // -1, so the area ends one cell short of the map.
    FillArea(3, 3, -1, 2, Land, ResidentialLand);
    FillArea(-32768, -32768, 32767, 32767, Land, ResidentialLand);  // all of it outside
    EXPECT_TRUE(Writes().empty());
    ExpectTotalsExact();
}

}  // namespace
}  // namespace rules_test

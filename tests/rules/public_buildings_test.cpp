/*
 * Drives BuildFacility, which places public buildings by a facility number and returns -1 only
 * when the building itself is placed. Schools demand a whole block of commercial land and a budget
 * above their price. The single-cell buildings cost nothing and first develop their land, one step
 * per call, with 0 returned for each step. Scripted random draws settle which way a police box or
 * fire brigade faces when no road does.
 */
#include <gtest/gtest.h>

#include "builders_fixture.h"
#include "support/scripted_random.h"

namespace rules_test {
namespace {

using PublicBuildings = BuildersTest;

constexpr int16_t KindSchool1 = 0, KindSchool2 = 1, KindPoliceBox = 2, KindFireBrigade = 4, KindTownPark = 12;

TEST_F(PublicBuildings, SchoolsArePricedAndWrittenCellByCellInTheirOrder) {
    struct Case {
        int16_t Facility;
        double Price;
        std::vector<Write> Writes;
    };
    // The given cell is the block's north-west corner, and subs run west to east, then row by row.
    // School-1 is 2 wide and 3 high with subs 0 to 5; school-2 is 3 wide and 2 high with subs 6 to
    // 11.
    const Case cases[] = {
        {KindSchool1, School1Price,
         {{3, 4, {School, 0}, true}, {4, 4, {School, 1}, true}, {3, 5, {School, 2}, true},
          {4, 5, {School, 3}, true}, {3, 6, {School, 4}, true}, {4, 6, {School, 5}, true}}},
        {KindSchool2, School2Price,
         {{3, 4, {School, 6}, true}, {4, 4, {School, 7}, true}, {5, 4, {School, 8}, true},
          {3, 5, {School, 9}, true}, {4, 5, {School, 10}, true}, {5, 5, {School, 11}, true}}},
    };
    for (const Case& c : cases) {
        NewTown(20, 20, Commercial);
        // One unit above the price is the tightest budget that passes, and the 1 left over shows
        // the price is taken once, not per cell.
        G.Budget = c.Price + 1;
        EXPECT_EQ(BuildFacility(3, 4, c.Facility), -1);
        EXPECT_EQ(Writes(), c.Writes);
        EXPECT_EQ(G.Budget, 1);
        ExpectTotalsExact();
        EXPECT_EQ(MessageLineText(), "");
    }
}

TEST_F(PublicBuildings, SchoolsNeedTheirWholeBlockOfCommercialLandAndABudgetAboveThePrice) {
    struct Case {
        const char* Name;
        int16_t Facility;
        int X, Y;
        std::pair<int, int> Spoiled;  // a cell of the block that is not commercial land (-1: none)
        Kind SpoiledBy;
        double Budget;
        std::string Message;
    };
    // Each edge case misses by one cell: school-1 at x 20 needs column 21, and at y 19 it needs
    // rows 19 to 21. Unsuitable land is refused silently; only a short budget produces a message.
    const Case cases[] = {
        {"school-1 past the last column", KindSchool1, 20, 4, {-1, -1}, Grass, 1e6, ""},
        {"school-1 past the last row", KindSchool1, 3, 19, {-1, -1}, Grass, 1e6, ""},
        {"school-2 past the last column", KindSchool2, 19, 4, {-1, -1}, Grass, 1e6, ""},
        {"school-2 past the last row", KindSchool2, 3, 20, {-1, -1}, Grass, 1e6, ""},
        {"grass in the block", KindSchool1, 3, 4, {4, 6}, Grass, 1e6, ""},
        {"a road in the block", KindSchool2, 3, 4, {5, 5}, {Road, RoadCross}, 1e6, ""},
        {"a house in the block", KindSchool2, 3, 4, {3, 4}, {HouseLevel1, 0}, 1e6, ""},
        {"school-1 budget equal to the price", KindSchool1, 3, 4, {-1, -1}, Grass, School1Price, "費用が足りません。\r\n600万円"},
        {"school-2 budget equal to the price", KindSchool2, 3, 4, {-1, -1}, Grass, School2Price, RefusalText(School2Price)},
    };
    for (const Case& c : cases) {
        // The arrays beyond the map hold commercial land: only the map's edge refuses there.
        NewTown(20, 20, Commercial, Commercial);
        if (c.Spoiled.first >= 0) Place({{c.Spoiled, c.SpoiledBy}});
        G.Budget = c.Budget;
        EXPECT_EQ(BuildFacility(static_cast<int16_t>(c.X), static_cast<int16_t>(c.Y), c.Facility), 0) << c.Name;
        EXPECT_TRUE(Writes().empty()) << c.Name;
        EXPECT_EQ(G.Budget, c.Budget) << c.Name;
        EXPECT_EQ(MessageLineText(), c.Message) << c.Name;
    }
    // No development step: grass under a school stays grass.
    NewTown(20, 20, Grass);
    EXPECT_EQ(BuildFacility(3, 4, KindSchool1), 0);
    EXPECT_TRUE(Writes().empty());
}

// East is tried before south, and a road or highway there decides without a draw; a railway does
// not count. Otherwise one draw decides: above 0.5 faces east, 0.5 or less faces south.
TEST_F(PublicBuildings, PoliceBoxAndFireBrigadeFaceAnAdjacentRoadOrChance) {
    struct Case {
        const char* Name;
        int X, Y;
        Kind East, South;
        std::vector<float> Draws;
        int16_t Facing;
    };
    const Kind road = {Road, RoadStraightNS}, highway = {Road, 11 + RoadStraightEW};
    const Case cases[] = {
        {"roads east and south", 5, 5, road, road, {}, FacingEast},
        {"highway east", 5, 5, highway, Commercial, {}, FacingEast},
        {"road south only", 5, 5, Commercial, road, {}, FacingSouth},
        {"railway east, road south", 5, 5, Rail, road, {}, FacingSouth},
        {"railway east and south", 5, 5, Rail, Rail, {0.75f}, FacingEast},
        {"no road, draw 0.5", 5, 5, Commercial, Commercial, {0.5f}, FacingSouth},
        {"no road, draw just above 0.5", 5, 5, Commercial, Commercial, {0.50001f}, FacingEast},
        // The arrays hold roads beyond the map's last column and row: they are not beside the map.
        {"last column", 20, 5, road, Commercial, {0.2f}, FacingSouth},
        {"last row", 5, 20, Commercial, road, {0.9f}, FacingEast},
        {"last corner", 20, 20, road, road, {0.1f}, FacingSouth},
    };
    for (int16_t kind : {KindPoliceBox, KindFireBrigade})
        for (const Case& c : cases) {
            NewTown(20, 20, Commercial, road);
            // A neighbour past the edge is not placed here; the outside fill already puts a road
            // there. At x 20 the draw of 0.2 must therefore still give south.
            if (c.X < 20) Place({{{c.X + 1, c.Y}, c.East}});
            if (c.Y < 20) Place({{{c.X, c.Y + 1}, c.South}});
            ScriptedRandom rnd;
            for (float v : c.Draws) rnd.Push(v);
            // An empty budget proves that these two are free.
            G.Budget = 0;
            EXPECT_EQ(BuildFacility(static_cast<int16_t>(c.X), static_cast<int16_t>(c.Y), kind), -1) << c.Name;
            // The count matters as much as the facing: a draw made although a road had decided
            // would use up a number and shift later random results.
            EXPECT_EQ(rnd.Draws(), static_cast<int>(c.Draws.size())) << c.Name;
            Kind placed{kind == KindPoliceBox ? PoliceBox : FireBrigade, c.Facing};
            EXPECT_EQ(Writes(), (std::vector<Write>{{c.X, c.Y, placed, true}})) << c.Name;
            EXPECT_EQ(G.Budget, 0);
            ExpectTotalsExact();
        }
}

TEST_F(PublicBuildings, FreeBuildingsDevelopTheirLandOneStepFirst) {
    struct Case {
        int16_t Facility;
        Kind Placed;
    };
    const Case cases[] = {
        {KindPoliceBox, {PoliceBox, FacingEast}}, {KindFireBrigade, {FireBrigade, FacingEast}},
        {6, {Lab, 0}}, {7, {Lab, 1}}, {9, {Factory, 0}}, {10, {Factory, 1}},
    };
    for (const Case& c : cases) {
        // Dense forest takes four clicks: forest, grass, commercial land, the building.
        NewTown(20, 20, Commercial);
        // The road to the east fixes the facing, so no draw has to be scripted for the police box
        // and fire brigade.
        Place({{{5, 5}, DenseTrees}, {{6, 5}, {Road, RoadStraightEW}}});
        for (Kind step : {Trees, Grass, Commercial}) {
            // Zero here does not mean that nothing happened: the cell has moved one step, but no
            // building stands yet.
            EXPECT_EQ(BuildFacility(5, 5, c.Facility), 0) << c.Placed;
            EXPECT_EQ(KindAt(5, 5), step) << c.Placed;
        }
        EXPECT_EQ(BuildFacility(5, 5, c.Facility), -1);
        EXPECT_EQ(KindAt(5, 5), c.Placed);
        ExpectTotalsExact();
        // Water and buildings: nothing, silently.
        for (Kind k : {Deep, Shallow, Kind{HouseLevel1, 0}, c.Placed}) {
            // The four clicks above have logged writes, so the check for an empty record relies on
            // Place starting it afresh.
            Place({{{8, 8}, k}});
            EXPECT_EQ(BuildFacility(8, 8, c.Facility), 0);
            EXPECT_EQ(KindAt(8, 8), k);
            EXPECT_TRUE(Writes().empty());
        }
        EXPECT_EQ(G.Budget, 1e6);
        EXPECT_EQ(MessageLineText(), "");
    }
}

TEST_F(PublicBuildings, TheTownParkRaisesTheRatingByOne) {
    G.Rating = 2.5;
    // Bare land: levelled land, grass, then the park.
    EXPECT_EQ(BuildFacility(5, 5, KindTownPark), 0);
    EXPECT_EQ(KindAt(5, 5), Levelled);
    EXPECT_EQ(BuildFacility(5, 5, KindTownPark), 0);
    EXPECT_EQ(KindAt(5, 5), Grass);
    EXPECT_EQ(G.Rating, 2.5);
    EXPECT_EQ(BuildFacility(5, 5, KindTownPark), -1);
    EXPECT_EQ(KindAt(5, 5), (Kind{TownPark, 0}));
    EXPECT_EQ(G.Rating, 3.5);
    // On commercial land the first click gives grass; a second park adds one more.
    Place({{{6, 5}, Commercial}});
    EXPECT_EQ(BuildFacility(6, 5, KindTownPark), 0);
    EXPECT_EQ(KindAt(6, 5), Grass);
    EXPECT_EQ(BuildFacility(6, 5, KindTownPark), -1);
    EXPECT_EQ(G.Rating, 4.5);
    // A park on a park, or on water, is nothing.
    EXPECT_EQ(BuildFacility(6, 5, KindTownPark), 0);
    Place({{{7, 5}, Shallow}});
    EXPECT_EQ(BuildFacility(7, 5, KindTownPark), 0);
    EXPECT_EQ(G.Rating, 4.5);
    EXPECT_EQ(CurrentTotals(), MapTotals());
}

TEST_F(PublicBuildings, HiddenAndUnknownKindsDoNothingAtAll) {
    NewTown(20, 20, Bare);
    Place({{{5, 5}, Grass}});
    ScriptedRandom rnd;
    // Each number is tried on grass at (5, 5) and on bare land at (6, 5), so an unwanted
    // development step would show as a write, even where no building could follow.
    for (int16_t kind : {3, 5, 8, 11, 13, 14, 15, -1, 32767}) {
        EXPECT_EQ(BuildFacility(5, 5, kind), 0) << kind;
        EXPECT_EQ(BuildFacility(6, 5, kind), 0) << kind;
    }
    // Outside the map no kind does anything either.
    for (int16_t kind : {0, 2, 12}) EXPECT_EQ(BuildFacility(21, 5, kind), 0);
    EXPECT_EQ(rnd.Draws(), 0);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(MessageLineText(), "");
}

}  // namespace
}  // namespace rules_test

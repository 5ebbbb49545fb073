#include <gtest/gtest.h>

#include "builders_fixture.h"

namespace rules_test {
namespace {

using Roads = BuildersTest;

constexpr Kind RoadOf(int16_t shape) { return {Road, shape}; }
constexpr Kind HighwayOf(int16_t shape) { return {Road, static_cast<int16_t>(shape + HighwayOffset)}; }

TEST_F(Roads, PatternOfTheFourNeighbours) {
    // By N E S W as in the table, 1 for a neighbour of the link type.
    const int16_t shapes[16] = {9, 9, 10, 2, 9, 9, 0, 1, 10, 8, 10, 5, 6, 7, 3, 4};
    const std::pair<int, int> offsets[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // N E S W
    for (int pattern = 0; pattern < 16; ++pattern) {
        NewTown(20, 20, Commercial);
        for (int i = 0; i < 4; ++i) {
            bool counts = (pattern >> (3 - i)) & 1;
            // A railway, whose sub is a road shape's, never counts as a road.
            SetKind(5 + offsets[i].first, 5 + offsets[i].second, counts ? HighwayOf(RoadCross) : Rail);
        }
        EXPECT_EQ(RoadPattern(5, 5, Road), shapes[pattern]) << "pattern " << pattern;
        EXPECT_EQ(RoadPattern(5, 5, Railway), shapes[15 - pattern]) << "pattern " << pattern;
    }
    // Neighbours beyond the map's edge never count, even when the arrays hold roads there.
    NewTown(20, 20, RoadOf(RoadCross), RoadOf(RoadCross));
    EXPECT_EQ(RoadPattern(20, 20, Road), RoadCornerNW);
    EXPECT_EQ(RoadPattern(0, 0, Road), RoadCornerES);
    EXPECT_EQ(RoadPattern(0, 20, Road), RoadCornerNE);
    EXPECT_EQ(RoadPattern(20, 0, Road), RoadCornerSW);
}

TEST_F(Roads, BareLandTakesThreeApplicationsAndOnlyCommercialLandTakesARoad) {
    G.Budget = 100;
    EXPECT_EQ(BuildRoad(5, 5, 0), 0);
    EXPECT_EQ(KindAt(5, 5), Levelled);
    EXPECT_EQ(BuildRoad(5, 5, 0), 0);
    EXPECT_EQ(KindAt(5, 5), Commercial);
    EXPECT_EQ(G.Budget, 100);
    EXPECT_EQ(BuildRoad(5, 5, 0), -1);
    EXPECT_EQ(KindAt(5, 5), RoadOf(RoadStraightEW));
    EXPECT_EQ(G.Budget, 100 - RoadPrice(RoadStraightEW));
    EXPECT_EQ(MessageLineText(), "");
    EXPECT_EQ(CurrentTotals(), MapTotals());

    // Water, woodland, roads and buildings are left alone, silently and for free.
    for (Kind k : {Deep, Shallow, DenseTrees, RoadOf(RoadCross), HighwayOf(0), Rail, Kind{HouseLevel1, 0}}) {
        Place({{{8, 8}, k}});
        double budget = G.Budget;
        EXPECT_EQ(BuildRoad(8, 8, 0), 0) << k;
        EXPECT_EQ(BuildHighway(8, 8, 0), 0) << k;
        EXPECT_EQ(G.Budget, budget);
        if (k.Type != Woodland) {
            EXPECT_EQ(KindAt(8, 8), k);
            EXPECT_TRUE(Writes().empty()) << k;
        }
    }
    EXPECT_EQ(MessageLineText(), "");
}

TEST_F(Roads, NeighboursAreReshapedByTheirOwnKind) {
    NewTown(20, 20, Commercial);
    EXPECT_EQ(BuildRoad(5, 5, 0), -1);
    EXPECT_EQ(KindAt(5, 5), RoadOf(RoadStraightEW));
    EXPECT_EQ(BuildRoad(6, 5, 0), -1);
    EXPECT_EQ(KindAt(6, 5), RoadOf(RoadStraightEW));
    EXPECT_EQ(KindAt(5, 5), RoadOf(RoadStraightEW));
    EXPECT_EQ(BuildRoad(5, 6, 0), -1);
    EXPECT_EQ(KindAt(5, 6), RoadOf(RoadStraightNS));
    EXPECT_EQ(KindAt(5, 5), RoadOf(RoadCornerES));
    EXPECT_EQ(KindAt(6, 5), RoadOf(RoadStraightEW));

    // A road between a road to the north and a highway to the east; a railway to the west stays.
    NewTown(20, 20, Commercial);
    Place({{{10, 9}, RoadOf(RoadStraightEW)}, {{11, 10}, HighwayOf(RoadStraightEW)}, {{9, 10}, Rail}});
    EXPECT_EQ(BuildRoad(10, 10, 0), -1);
    EXPECT_EQ(KindAt(10, 10), RoadOf(RoadCornerNE));
    EXPECT_EQ(KindAt(10, 9), RoadOf(RoadStraightNS));
    EXPECT_EQ(KindAt(11, 10), HighwayOf(RoadStraightEW));
    EXPECT_EQ(KindAt(9, 10), Rail);
    // A highway laid beside a road leaves it a road.
    EXPECT_EQ(BuildHighway(10, 8, 0), -1);
    EXPECT_EQ(KindAt(10, 8), HighwayOf(RoadStraightNS));
    EXPECT_EQ(KindAt(10, 9), RoadOf(RoadStraightNS));
    EXPECT_EQ(G.Budget, 1e6 - RoadPrice(RoadCornerNE) - RoadPrice(RoadStraightNS + HighwayOffset));
    EXPECT_EQ(CurrentTotals(), MapTotals());
}

TEST_F(Roads, RoadsOnTheMapsEdgesAreReshaped) {
    struct Case {
        int NewX, NewY;  // the new road
        int OldX, OldY;  // a road already there, with another road beside it along the edge
        int OtherX, OtherY;
        int16_t OldShape;  // the shape the old road takes
    };
    const Case cases[] = {
        {1, 5, 0, 5, 0, 6, RoadCornerES},     // column 0
        {5, 1, 5, 0, 6, 0, RoadCornerES},     // row 0
        {19, 5, 20, 5, 20, 6, RoadCornerSW},  // last column
        {5, 19, 5, 20, 6, 20, RoadCornerNE},  // last row
    };
    for (const Case& c : cases) {
        NewTown(20, 20, Commercial, RoadOf(RoadCross));
        Place({{{c.OldX, c.OldY}, RoadOf(RoadStraightEW)}, {{c.OtherX, c.OtherY}, RoadOf(RoadStraightEW)}});
        EXPECT_EQ(BuildRoad(static_cast<int16_t>(c.NewX), static_cast<int16_t>(c.NewY), 0), -1);
        EXPECT_EQ(KindAt(c.OldX, c.OldY), RoadOf(c.OldShape)) << c.OldX << "," << c.OldY;
        EXPECT_EQ(CurrentTotals(), MapTotals());
    }
}

// The new cell is written and redrawn, then its neighbours west, east, north and south are
// re-shaped, and only then is the new cell counted in the totals.
TEST_F(Roads, NeighboursAreReshapedBeforeTheNewCellIsCounted) {
    NewTown(20, 20, Commercial);
    Place({{{4, 5}, RoadOf(RoadStraightEW)}, {{6, 5}, HighwayOf(RoadStraightEW)},
           {{5, 4}, RoadOf(RoadStraightEW)}, {{5, 6}, HighwayOf(RoadStraightEW)}});
    EXPECT_EQ(BuildHighway(5, 5, 0), -1);
    EXPECT_EQ(Writes(), (std::vector<Write>{{5, 5, HighwayOf(RoadCross), false},
                                            {4, 5, RoadOf(RoadStraightEW), false},
                                            {6, 5, HighwayOf(RoadStraightEW), false},
                                            {5, 4, RoadOf(RoadStraightNS), false},
                                            {5, 6, HighwayOf(RoadStraightNS), false}}));
    for (const Write& w : Writes()) EXPECT_FALSE(w.TotalsExact) << w;
    EXPECT_EQ(CurrentTotals(), MapTotals());
}

TEST_F(Roads, TheBudgetMustExceedTheShapesPrice) {
    struct Case {
        bool Highway;
        double Budget;
        bool Laid;
    };
    const double road = RoadPrice(RoadStraightEW), highway = RoadPrice(RoadStraightEW + HighwayOffset);
    const Case cases[] = {
        {false, road, false}, {false, road + 1, true}, {false, 0, false}, {false, -5, false},
        {true, highway, false}, {true, highway + 1, true},
    };
    for (const Case& c : cases) {
        NewTown(20, 20, Commercial);
        G.Budget = c.Budget;
        double price = c.Highway ? highway : road;
        EXPECT_EQ((c.Highway ? BuildHighway : BuildRoad)(5, 5, 0), c.Laid ? -1 : 0) << c.Budget;
        EXPECT_EQ(KindAt(5, 5), c.Laid ? (c.Highway ? HighwayOf(RoadStraightEW) : RoadOf(RoadStraightEW)) : Commercial);
        EXPECT_EQ(G.Budget, c.Laid ? 1 : c.Budget);
        EXPECT_EQ(MessageLineText(), c.Laid ? "" : RefusalText(price));
        EXPECT_EQ(CurrentTotals(), MapTotals());
    }
    NewTown(20, 20, Commercial);
    G.Budget = RoadPrice(RoadStraightEW);
    BuildRoad(5, 5, 0);
    EXPECT_EQ(MessageLineText(), "費用が足りません。\r\n19万円");
}

TEST_F(Roads, AShapeWithoutAPriceIsNeverBuilt) {
    RecordFor(Road, RoadCornerES).Cost = 0;
    Place({{{6, 5}, RoadOf(RoadStraightEW)}, {{5, 6}, RoadOf(RoadStraightEW)}, {{5, 5}, Commercial}});
    G.Budget = 1e9;
    EXPECT_EQ(BuildRoad(5, 5, 0), 0);
    EXPECT_EQ(MessageLineText(), RefusalText(0));
    EXPECT_EQ(MessageLineText(), "費用が足りません。\r\n0円");
    EXPECT_EQ(KindAt(5, 5), Commercial);
    EXPECT_EQ(KindAt(6, 5), RoadOf(RoadStraightEW));
    EXPECT_EQ(G.Budget, 1e9);
    EXPECT_TRUE(Writes().empty());
}

// A loaded map can hold any sub on a road: it is re-shaped all the same, a sub from 11 up as a
// highway, and the totals follow even though such a sub has no record.
TEST_F(Roads, MalformedNeighboursAreReshapedAndTheTotalsStayExact) {
    NewTown(100, 100, Commercial);
    Place({{{99, 100}, {Road, 200}}, {{100, 99}, {Road, 10}}, {{98, 100}, {Road, 255}}});
    EXPECT_EQ(BuildRoad(100, 100, 0), -1);
    EXPECT_EQ(KindAt(100, 100), RoadOf(RoadCornerNW));
    EXPECT_EQ(KindAt(99, 100), HighwayOf(RoadStraightEW));
    EXPECT_EQ(KindAt(100, 99), RoadOf(RoadStraightNS));
    EXPECT_EQ(KindAt(98, 100), (Kind{Road, 255}));
    EXPECT_EQ(CurrentTotals(), MapTotals());
    // Outside the map, nothing.
    EXPECT_EQ(BuildRoad(101, 100, 0), 0);
    EXPECT_EQ(BuildHighway(-1, 0, 0), 0);
}

}  // namespace
}  // namespace rules_test

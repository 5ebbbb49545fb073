/*
 * Checks the four stages of residential growth: land to a level-1 house, level 1 to 2, two level-2
 * houses to a level-3 pair, and a level-3 pair to level 4. A test sets cells, recounts the totals,
 * scripts the random draws and calls GrowResidential, which answers -1 when it built and 0 when it
 * did not. The script is not passed in; it has to exist before the call. The number of draws is
 * checked as strictly as the result, since one draw more or less would shift the random sequence
 * for whatever draws next. SetKind leaves no entry in the write log, so the logged writes are
 * those of growth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rules/growth.h"
#include "rules_fixture.h"
#include "support/scripted_random.h"

namespace rules_test {
namespace {

using HouseGrowth = RulesTest;

// Stage 0 builds on this kind; bare land, commercial land and a standing house refuse it.
constexpr Kind Grass{Land, ResidentialLand};
// Serves as neutral filler: it counts towards no variety's need and is no partner for a pair.
constexpr Kind Bare{Land, BareLand};

// The draw that picks level-1 variety v when the first draw is above 0.9.
float VarietyDraw(int v) { return (static_cast<float>(v) + 0.5f) / 17.0f; }

TEST_F(HouseGrowth, StagesOutsideTheTableAndCellsOfAnotherKindDrawNothing) {
    // This cell would accept stage 0, so the refusals in the first loop are due to the stage
    // number alone.
    SetKind(5, 5, Grass);
    for (int16_t stage : {4, -1, 32767}) {
        ScriptedRandom rnd;
        EXPECT_EQ(GrowResidential(5, 5, stage), 0);
        EXPECT_EQ(rnd.Draws(), 0);
    }
    // Stage 0 looks at the cell before it draws. The later stages draw first, so a wrong cell
    // costs them at least one draw.
    for (Kind k : {Bare, Kind{Land, CommercialLand}, Kind{HouseLevel1, 0}}) {
        SetKind(5, 5, k);
        ScriptedRandom rnd;
        EXPECT_EQ(GrowResidential(5, 5, 0), 0);
        EXPECT_EQ(rnd.Draws(), 0);
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HouseGrowth, NewHouseAlwaysDrawsTwiceAndPicksItsVariety) {
    struct Case {
        float R1, R2;
        int16_t Variety;  // -1: not built
    };
    // The first draw chooses the range and the second the variety within it. Up to 0.9 there are
    // six varieties: 0.999 * 6 = 5.99 gives 5. Above 0.9 there are seventeen: 0.999 * 17 = 16.98
    // gives 16, which fails here because the surroundings are bare. A failed need is not replaced
    // by another variety.
    const Case cases[] = {
        {0.5f, 0.999f, 5},   // r1 not above 0.9: one of 0..5
        {0.9f, 0.999f, 5},   // exactly 0.9 is not above it
        {0.5f, 0.0f, 0},
        {0.95f, 0.0f, 0},
        {0.95f, VarietyDraw(5), 5},
        {0.95f, VarietyDraw(16), -1},  // needs four levelled cells
        {0.95f, 0.999f, -1},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        SetKind(5, 5, Grass);
        RecountTotals();
        // Kept for the cases that build nothing, where the totals must be unchanged and not merely
        // consistent with the map.
        Totals before = CurrentTotals();
        ScriptedRandom rnd{c.R1, c.R2};
        EXPECT_EQ(GrowResidential(5, 5, 0), c.Variety >= 0 ? -1 : 0) << c.R1 << " " << c.R2;
        EXPECT_EQ(rnd.Draws(), 2);
        if (c.Variety >= 0) {
            EXPECT_EQ(Writes(), (std::vector<Write>{{5, 5, {HouseLevel1, c.Variety}, true}}));
        } else {
            EXPECT_EQ(KindAt(5, 5), Grass);
            EXPECT_EQ(CurrentTotals(), before);
            EXPECT_TRUE(Writes().empty());
        }
        ExpectTotalsExact();
    }
}

// Each variety from 6 up, at a corner, on an edge and in the open: with exactly as many cells of
// the kind it needs as the clipped block can hold it is built; with one fewer it is not. Cells of
// that kind just outside the block, and outside the map, never count.
TEST_F(HouseGrowth, VarietiesNeedTheirNeighbourhoodInTheClippedBlock) {
    struct Need {
        int16_t Variety;
        Kind Counted;
        // Counts over the whole block including the centre, which matters for the varieties that
        // need residential land.
        int MinCount;
    };
    const Need needs[] = {
        {6, Grass, 3},
        {7, {Woodland, Forest}, 2},
        {8, {Woodland, DenseForest}, 2},
        {9, {Woodland, DenseForest}, 2},
        {10, Grass, 3},
        {11, {Land, DeepWater}, 3},
        {12, {Woodland, Forest}, 3},
        {13, {Woodland, Forest}, 3},
        {14, {Land, DeepWater}, 2},
        {15, Grass, 3},
        {16, {Land, LevelledLand}, 4},
    };
    struct Place {
        int16_t X, Y;
        int Neighbours;  // cells of the clipped block besides the centre
    };
    // The 3 x 3 block is clipped to the map: a corner keeps 4 cells, an edge 6 and the open 9,
    // each including the centre.
    const Place places[] = {{0, 0, 3}, {20, 20, 3}, {0, 7, 5}, {7, 20, 5}, {7, 7, 8}};
    for (const Need& need : needs) {
        // The centre, still residential land while it is tested, counts for the varieties that
        // need residential land.
        int needed = need.MinCount - (need.Counted == Grass ? 1 : 0);
        for (const Place& p : places) {
            // For variety 6 the need is 3 with the centre counted, so one neighbour must fail and
            // two must succeed.
            for (int placed : {needed - 1, needed}) {
                // Variety 16 needs four levelled cells but a corner has three neighbours. There
                // the case of four is skipped and only the refusal with three is tested.
                if (placed > p.Neighbours) continue;
                // The same kind fills the arrays beyond the map, so at (20, 20) a count that ran
                // past the edge would find extra cells and build wrongly.
                NewMap(20, 20, Bare, need.Counted);  // the arrays outside the map hold the kind too
                SetKind(p.X, p.Y, Grass);
                int n = 0;
                for (int a = -1; a <= 1; ++a)
                    for (int b = -1; b <= 1; ++b) {
                        int x = p.X + a, y = p.Y + b;
                        if ((a == 0 && b == 0) || x < 0 || y < 0 || x > 20 || y > 20) continue;
                        // The counter n advances for each neighbour inside the map, so the first
                        // cells in scan order get the kind and the rest stay bare.
                        if (n++ < placed) SetKind(x, y, need.Counted);
                    }
                // Two cells away the kind does not count.
                for (int d : {-2, 2})
                    if (p.X + d >= 0 && p.X + d <= 20) SetKind(p.X + d, p.Y, need.Counted);
                RecountTotals();
                ScriptedRandom rnd{0.95f, VarietyDraw(need.Variety)};
                bool built = placed >= needed;
                EXPECT_EQ(GrowResidential(p.X, p.Y, 0), built ? -1 : 0)
                    << "variety " << need.Variety << " at " << p.X << "," << p.Y << " with " << placed;
                EXPECT_EQ(KindAt(p.X, p.Y), (built ? Kind{HouseLevel1, need.Variety} : Grass));
                EXPECT_EQ(rnd.Draws(), 2);
                ExpectTotalsExact();
            }
        }
    }
    // A variety whose need the clipped block cannot hold is never built there.
    NewMap(20, 20, {Land, LevelledLand}, {Land, LevelledLand});
    // Levelled land lies everywhere else, yet the corner block holds just three such cells and
    // variety 16 needs four.
    SetKind(0, 0, Grass);
    RecountTotals();
    ScriptedRandom rnd{0.95f, VarietyDraw(16)};
    EXPECT_EQ(GrowResidential(0, 0, 0), 0);
}

TEST_F(HouseGrowth, LevelOneGrowsOnlyFromItsFirstThreeVarieties) {
    struct Case {
        Kind Cell;
        float R, R2;
        int Draws;
        int16_t NewSub;  // -1: no growth
    };
    // The first draw is a gate that passes up to and including 0.8; the second picks one of 24
    // varieties, so 0.5 * 24 = 12 and 0.999 * 24 = 23.98 gives 23. A closed gate, a sub above 2 or
    // a cell of another kind all stop after one draw, so the gate is drawn before the cell can
    // refuse.
    const Case cases[] = {
        {{HouseLevel1, 2}, 0.8f, 0.999f, 2, 23},  // exactly 0.8 grows
        {{HouseLevel1, 0}, 0.0f, 0.0f, 2, 0},
        {{HouseLevel1, 1}, 0.5f, 0.5f, 2, 12},
        {{HouseLevel1, 2}, std::nextafter(0.8f, 1.0f), 0.5f, 1, -1},
        {{HouseLevel1, 3}, 0.1f, 0.5f, 1, -1},
        {{HouseLevel1, 16}, 0.1f, 0.5f, 1, -1},
        {{HouseLevel2, 0}, 0.1f, 0.5f, 1, -1},
        {Grass, 0.1f, 0.5f, 1, -1},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        SetKind(3, 4, c.Cell);
        RecountTotals();
        ScriptedRandom rnd{c.R, c.R2};
        EXPECT_EQ(GrowResidential(3, 4, 1), c.NewSub >= 0 ? -1 : 0) << c.Cell << " " << c.R;
        EXPECT_EQ(rnd.Draws(), c.Draws);
        EXPECT_EQ(KindAt(3, 4), (c.NewSub >= 0 ? Kind{HouseLevel2, c.NewSub} : c.Cell));
        ExpectTotalsExact();
    }
}

TEST_F(HouseGrowth, LevelTwoPairsPreferTheSouthAndOnlyFirstVarietiesStart) {
    struct Case {
        const char* Name;
        int16_t X, Y, Sub;
        // Variety 20 could not start a pair itself, so these neighbours show that the limit on
        // varieties binds the sampled cell and not its partner.
        bool East, South;  // a level-2 house of variety 20 there
        std::vector<float> Rs;
        std::vector<Write> Writes;
    };
    const int16_t L3 = HouseLevel3;
    // After the gate at 0.8 there is one draw per available partner, east before south, and the
    // south one decides if both exist. A draw above 0.3 gives the first design, subs 0 and 1
    // southward or 2 and 3 eastward; otherwise it is 4 and 5 or 6 and 7. In the first row the east
    // draw 0.9 is discarded and the south draw 0.1 gives 4 and 5.
    const std::vector<Case> cases = {
        {"both: south wins, east draw spent", 5, 5, 5, true, true, {0.1f, 0.9f, 0.1f},
         {{5, 5, {L3, 4}, true}, {5, 6, {L3, 5}, true}}},
        {"both, first design", 5, 5, 0, true, true, {0.8f, 0.1f, 0.31f}, {{5, 5, {L3, 0}, true}, {5, 6, {L3, 1}, true}}},
        {"east only", 5, 5, 3, true, false, {0.1f, 0.9f}, {{5, 5, {L3, 2}, true}, {6, 5, {L3, 3}, true}}},
        {"east only, second design at 0.3", 5, 5, 3, true, false, {0.1f, 0.3f},
         {{5, 5, {L3, 6}, true}, {6, 5, {L3, 7}, true}}},
        {"sub 6 refuses after one draw", 5, 5, 6, true, true, {0.1f}, {}},
        {"sub 6 with a south neighbour only", 5, 5, 6, false, true, {0.1f}, {}},
        {"no neighbour", 5, 5, 0, false, false, {0.1f}, {}},
        {"first draw above 0.8", 5, 5, 0, true, true, {std::nextafter(0.8f, 1.0f)}, {}},
        // The arrays beyond the map's edge hold level-2 houses: they are not partners.
        {"last column: south only", 20, 5, 0, true, true, {0.1f, 0.9f}, {{20, 5, {L3, 0}, true}, {20, 6, {L3, 1}, true}}},
        {"last row: east only", 5, 20, 0, true, true, {0.1f, 0.9f}, {{5, 20, {L3, 2}, true}, {6, 20, {L3, 3}, true}}},
        {"last corner: none", 20, 20, 0, true, true, {0.1f}, {}},
    };
    for (const Case& c : cases) {
        // Level-2 houses beyond the map make the edge cases real: a partner search that ignored
        // the map's size would find one in column or row 21.
        NewMap(20, 20, Bare, {HouseLevel2, 0});
        SetKind(c.X, c.Y, {HouseLevel2, c.Sub});
        if (c.East && c.X < 20) SetKind(c.X + 1, c.Y, {HouseLevel2, 20});
        if (c.South && c.Y < 20) SetKind(c.X, c.Y + 1, {HouseLevel2, 20});
        // West and north neighbours never pair with the sampled cell.
        SetKind(c.X - 1, c.Y, {HouseLevel2, 0});
        SetKind(c.X, c.Y - 1, {HouseLevel2, 0});
        RecountTotals();
        ScriptedRandom rnd;
        for (float r : c.Rs) rnd.Push(r);
        EXPECT_EQ(GrowResidential(c.X, c.Y, 2), c.Writes.empty() ? 0 : -1) << c.Name;
        // Equal counts show that growth used the whole script and asked for nothing more.
        EXPECT_EQ(rnd.Draws(), static_cast<int>(c.Rs.size())) << c.Name;
        EXPECT_EQ(Writes(), c.Writes) << c.Name;
        ExpectTotalsExact();
    }
}

TEST_F(HouseGrowth, LevelThreePairGrowsWholeOriginFirst) {
    struct Case {
        const char* Name;
        int16_t X, Y;
        Kind Cell, Other;
        int OtherX, OtherY;
        std::vector<float> Rs;
        std::vector<Write> Writes;
    };
    const int16_t L3 = HouseLevel3, L4 = HouseLevel4;
    // The gate passes up to 0.4, then a second draw picks the design: below 0.5 the first, from
    // 0.5 on the second. A vertical pair becomes 0 and 1 or 4 and 5, a horizontal one 2 and 3 or 6
    // and 7. Either half may be sampled, unlike at level 2. Once the gate is open, a refusal still
    // costs both draws, whether the cause is the old design, a broken partner or the map's edge.
    const std::vector<Case> cases = {
        {"sub 1 writes its northern origin first", 5, 6, {L3, 1}, {L3, 0}, 5, 5, {0.1f, 0.7f},
         {{5, 5, {L4, 4}, true}, {5, 6, {L4, 5}, true}}},
        {"sub 0, first design", 5, 5, {L3, 0}, {L3, 1}, 5, 6, {0.4f, 0.49f},
         {{5, 5, {L4, 0}, true}, {5, 6, {L4, 1}, true}}},
        {"sub 2", 5, 5, {L3, 2}, {L3, 3}, 6, 5, {0.2f, 0.5f}, {{5, 5, {L4, 6}, true}, {6, 5, {L4, 7}, true}}},
        {"sub 3 writes its western origin first", 6, 5, {L3, 3}, {L3, 2}, 5, 5, {0.2f, 0.1f},
         {{5, 5, {L4, 2}, true}, {6, 5, {L4, 3}, true}}},
        {"second design never grows", 5, 5, {L3, 5}, {L3, 4}, 5, 4, {0.1f, 0.1f}, {}},
        {"sub 7", 6, 5, {L3, 7}, {L3, 6}, 5, 5, {0.1f, 0.1f}, {}},
        {"first draw above 0.4", 5, 5, {L3, 0}, {L3, 1}, 5, 6, {std::nextafter(0.4f, 1.0f)}, {}},
        // Halves that a save file can hold but growth never makes.
        {"partner of another type", 5, 5, {L3, 0}, {HouseLevel2, 1}, 5, 6, {0.1f, 0.1f}, {}},
        {"partner with the wrong sub", 5, 5, {L3, 0}, {L3, 3}, 5, 6, {0.1f, 0.1f}, {}},
        {"origin with the wrong sub", 5, 6, {L3, 1}, {L3, 1}, 5, 5, {0.1f, 0.1f}, {}},
        {"partner already level 4", 6, 5, {L3, 3}, {L4, 2}, 5, 5, {0.1f, 0.1f}, {}},
        {"partner below the last row", 5, 20, {L3, 0}, {L3, 1}, 5, 21, {0.1f, 0.1f}, {}},
        {"partner past the last column", 20, 5, {L3, 2}, {L3, 3}, 21, 5, {0.1f, 0.1f}, {}},
        {"origin above row 0", 5, 0, {L3, 1}, {L3, 0}, 5, -1, {0.1f, 0.1f}, {}},
        {"origin left of column 0", 0, 5, {L3, 3}, {L3, 2}, -1, 5, {0.1f, 0.1f}, {}},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        SetKind(c.X, c.Y, c.Cell);
        // Cell (5, 21) is past the map but within the arrays, so a fitting half is put there and
        // must still be ignored. A coordinate of -1 has no cell to set.
        if (MapLayer::InArrays(c.OtherX, c.OtherY)) SetKind(c.OtherX, c.OtherY, c.Other);
        RecountTotals();
        ScriptedRandom rnd;
        for (float r : c.Rs) rnd.Push(r);
        EXPECT_EQ(GrowResidential(c.X, c.Y, 3), c.Writes.empty() ? 0 : -1) << c.Name;
        EXPECT_EQ(rnd.Draws(), static_cast<int>(c.Rs.size())) << c.Name;
        EXPECT_EQ(Writes(), c.Writes) << c.Name;
        if (c.Writes.empty()) {
            // A refused upgrade must leave the sampled half standing, even when its partner is
            // broken.
            EXPECT_EQ(KindAt(c.X, c.Y), c.Cell) << c.Name;
        }
        ExpectTotalsExact();
    }
}

// Pairs on the last column and row of the full-size arrays: the partner would lie outside them.
TEST_F(HouseGrowth, PairsAtTheEdgeOfTheArraysStayInside) {
    NewMap(100, 100, Bare);
    // Sub 2 looks for its partner to the east, in column 101, and sub 0 below looks south, in row
    // 101. The level-2 house in the corner has neither direction left.
    SetKind(100, 40, {HouseLevel3, 2});
    SetKind(40, 100, {HouseLevel3, 0});
    SetKind(100, 100, {HouseLevel2, 0});
    RecountTotals();
    ScriptedRandom rnd;
    rnd.AllowRunningDry();
    // A constant 0.1 opens the gates of both stages, so the refusals can only come from the
    // missing partners. The number of draws is left unchecked here.
    rnd.SetFallback(0.1f);
    EXPECT_EQ(GrowResidential(100, 40, 3), 0);
    EXPECT_EQ(GrowResidential(40, 100, 3), 0);
    EXPECT_EQ(GrowResidential(100, 100, 2), 0);
    EXPECT_TRUE(Writes().empty());
    ExpectTotalsExact();
}

}  // namespace
}  // namespace rules_test

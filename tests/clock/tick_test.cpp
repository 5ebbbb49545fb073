/*
 * Runs single clock ticks on a prepared map with scripted random numbers and checks what each one
 * changes. A test lays cells into G, queues the draws in the order the tick takes them (the gate,
 * x and y of the sampled cell, growth, then events) and calls the timer handler directly. The
 * number of draws taken serves as evidence of how far the tick went, even where the map stays the
 * same. Tests with several rows either keep one map or call SetUp and TearDown by hand to start
 * each row afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "clock/clock_fixture.h"
#include "support/scripted_random.h"
#include "view/frm_smap.h"

using namespace clock_test;

namespace {

struct Cell {
    int X, Y;
    int16_t Type, Sub;
};

// The refresh counters keep running, so tests take a reading before the tick and compare it with
// the one after.
class TickTest : public ClockTest {
protected:
    void Tick() { frmMain().TMC_Timer(); }
    int OverviewRefreshes() { return toolkit.Refreshes(frmSMap()); }
    int MapRefreshes() { return toolkit.Refreshes(frmMain().MapArea); }
};

// The closest floats around the limits: the first value above the fixture's gate of 0.1, and the
// largest draw below 1.
const float JustAbove = std::nextafter(0.1f, 1.0f);
const float LastDraw = std::nextafter(1.0f, 0.0f);

}  // namespace

TEST_F(TickTest, GateDrawDecidesTheSampleAndTheOverviewRepaint) {
    // Not above the gate: one draw, no cell, no overview repaint; the map picture is shown anyway.
    {
        ScriptedRandom random{0.1f};
        int overview = OverviewRefreshes();
        int map = MapRefreshes();
        Tick();
        EXPECT_EQ(random.Draws(), 1);
        EXPECT_EQ(OverviewRefreshes(), overview);
        EXPECT_EQ(MapRefreshes(), map + 1);
    }
    // Just above: two more draws for the cell, and the overview is repainted although the cell
    // (bare land) does not grow.
    {
        ScriptedRandom random{JustAbove, 0.5f, 0.5f};
        int overview = OverviewRefreshes();
        int map = MapRefreshes();
        Tick();
        EXPECT_EQ(random.Draws(), 3);
        EXPECT_EQ(OverviewRefreshes(), overview + 1);
        EXPECT_EQ(MapRefreshes(), map + 1);
    }
}

TEST_F(TickTest, SampledCellCoversTheWholeMapAndNoMore) {
    // A residential cell with a high sum grows into a house on the first draws that reach it.
    struct Case {
        float R1, R2;
        int X, Y;
    };
    // A draw is scaled by 81 columns or rows and cut to a whole number: 80.5 / 81 gives 80 and
    // 79.5 / 81 gives 79.
    for (Case c : {Case{0.0f, 0.0f, 0, 0}, Case{LastDraw, LastDraw, 80, 80}, Case{80.5f / 81.0f, 0.5f, 80, 40},
                   Case{79.5f / 81.0f, 0.5f, 79, 40}}) {
        SCOPED_TRACE(testing::Message() << c.R1 << " " << c.R2);
        Put(c.X, c.Y, Land, ResidentialLand);
        // A sum of 3 is just above the limit of 2 for residential land. At x = 0 the value cell
        // goes to the right, as there is no column to the left.
        Put(c.X == 0 ? 1 : c.X - 1, c.Y, ValueType, 3);
        ScriptedRandom random{0.5f, c.R1, c.R2, 0.5f, 0.0f};
        Tick();
        EXPECT_EQ(G.CellType(c.X, c.Y), HouseLevel1);
        EXPECT_EQ(random.Draws(), 5);
    }
    // With a narrower map the last draw stays on its last column and row.
    G.MapSizeX = 40;
    G.MapSizeY = 20;
    Put(40, 20, Land, ResidentialLand);
    Put(39, 20, ValueType, 3);
    // The scale is now 41 columns by 21 rows, so the largest draw has to give 40 and 20.
    ScriptedRandom random{0.5f, LastDraw, LastDraw, 0.5f, 0.0f};
    Tick();
    EXPECT_EQ(G.CellType(40, 20), HouseLevel1);
}

TEST_F(TickTest, GrowthThresholdsAreStrictAndRadiiExact) {
    // The value cell lies at the row's radius; a heavy cell just beyond it must not count.
    struct Row {
        int16_t Type, Sub, Radius, Threshold;
    };
    // Both the threshold and the threshold plus one are used as subs of the value cell, so each
    // needs a record in LoadClockTable; a changed threshold means adding its two values there.
    for (Row row : {Row{Land, ResidentialLand, 1, 2}, Row{Land, CommercialLand, 1, 5}, Row{HouseLevel1, 0, 1, 8},
                    Row{HouseLevel2, 0, 2, 16}, Row{HouseLevel3, 0, 2, 40}, Row{ShopLevel1, 0, 2, 15},
                    Row{ShopLevel2Pair, 0, 2, 50}}) {
        for (int16_t sum : {row.Threshold, static_cast<int16_t>(row.Threshold + 1)}) {
            SCOPED_TRACE(testing::Message() << "type " << row.Type << " sub " << row.Sub << " sum " << sum);
            // Each sum needs an untouched map, so the fixture is rebuilt by hand and taken down
            // again at the end of the pass.
            SetUp();
            Put(40, 40, row.Type, row.Sub);
            Put(40, 40 - row.Radius, ValueType, sum);
            Put(40, 40 - row.Radius - 1, ValueType, ValueBig);
            RecountTotals();
            // r1 = r2 = 40.5 / 81 samples (40, 40); every later draw refuses what it can.
            ScriptedRandom random{0.5f, 0.5f, 0.5f};
            random.SetFallback(0.99f);
            random.AllowRunningDry();
            Tick();
            // The refused draws leave the cell as it was, so the count has to tell the cases
            // apart: 3 means the tick stopped after sampling, more means that a growth stage
            // began. A radius one too large would add 1000 and show up at the threshold itself.
            if (sum == row.Threshold)
                EXPECT_EQ(random.Draws(), 3) << "offered growth at the threshold";
            else
                EXPECT_GT(random.Draws(), 3) << "not offered growth above the threshold";
            TearDown();
        }
    }
}

TEST_F(TickTest, EachKindGrowsByItsOwnStage) {
    // Draws after the three of the sample that make each stage succeed, and what it builds.
    struct Case {
        const char* What;
        std::vector<Cell> Before;
        std::vector<float> Draws;
        std::vector<Cell> After;
    };
    const std::vector<Case> cases = {
        {"residential land: a new house", {{40, 40, Land, ResidentialLand}, {40, 39, ValueType, 3}}, {0.5f, 0.0f},
         {{40, 40, HouseLevel1, 0}}},
        {"commercial land: a new shop", {{40, 40, Land, CommercialLand}, {40, 39, ValueType, 6}}, {0.0f},
         {{40, 40, ShopLevel1, 0}}},
        {"house level 1 grows to level 2", {{40, 40, HouseLevel1, 0}, {40, 39, ValueType, 9}}, {0.0f, 0.0f},
         {{40, 40, HouseLevel2, 0}}},
        {"two level-2 houses join", {{40, 40, HouseLevel2, 0}, {41, 40, HouseLevel2, 0}, {40, 38, ValueType, 17}},
         {0.0f, 0.5f}, {{40, 40, HouseLevel3, 2}, {41, 40, HouseLevel3, 3}}},
        {"a level-3 pair grows to level 4", {{40, 40, HouseLevel3, 2}, {41, 40, HouseLevel3, 3}, {40, 38, ValueType, 41}},
         {0.0f, 0.0f}, {{40, 40, HouseLevel4, 2}, {41, 40, HouseLevel4, 3}}},
        {"a level-1 shop grows alone",
         {{40, 40, ShopLevel1, 0}, {40, 41, Road, 0}, {40, 38, ValueType, 16}},
         {0.0f, 0.9f, 0.9f}, {{40, 40, ShopLevel2, 0}}},
        {"a level-2 shop pair grows to level 3",
         {{40, 40, ShopLevel2Pair, 2}, {41, 40, ShopLevel2Pair, 3}, {40, 41, Road, 0}, {40, 38, ValueType, 51}},
         {0.0f, 0.0f}, {{40, 40, ShopLevel3, 2}, {41, 40, ShopLevel3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        for (const Cell& cell : c.Before) Put(cell.X, cell.Y, cell.Type, cell.Sub);
        RecountTotals();
        ScriptedRandom random{0.5f, 0.5f, 0.5f};
        for (float d : c.Draws) random.Push(d);
        Tick();
        for (const Cell& cell : c.After) {
            EXPECT_EQ(G.CellType(cell.X, cell.Y), cell.Type) << cell.X << "," << cell.Y;
            EXPECT_EQ(G.CellSub(cell.X, cell.Y), cell.Sub) << cell.X << "," << cell.Y;
        }
        // A draw left over means that the stage stopped earlier than the case describes.
        EXPECT_EQ(random.Remaining(), 0u);
        TearDown();
    }
}

TEST_F(TickTest, TopLevelsAndOtherKindsAreNeverOffered) {
    for (Cell kind : {Cell{0, 0, HouseLevel4, 0}, Cell{0, 0, ShopLevel2, 0}, Cell{0, 0, ShopLevel3, 2},
                      Cell{0, 0, Land, BareLand}, Cell{0, 0, Land, DeepWater}, Cell{0, 0, Woodland, Forest},
                      Cell{0, 0, Road, 0}, Cell{0, 0, Railway, RailwaySub}, Cell{0, 0, Monument, 0},
                      Cell{0, 0, Outside, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << kind.Type << " sub " << kind.Sub);
        Put(40, 40, kind.Type, kind.Sub);
        // The middle cell of this row lies two cells from (40, 40) and weighs 1000, far above the
        // highest threshold of 50, so a refusal cannot be due to a low sum.
        for (int d = -2; d <= 2; ++d) Put(40 + d, 38, ValueType, ValueBig);
        ScriptedRandom random{0.5f, 0.5f, 0.5f};
        Tick();
        EXPECT_EQ(random.Draws(), 3);
        EXPECT_EQ(G.CellType(40, 40), kind.Type);
        EXPECT_EQ(G.CellSub(40, 40), kind.Sub);
    }
}

TEST_F(TickTest, CalendarRollsOverAndHoldsTheLastYear) {
    struct Case {
        int16_t MonthTick, Month, Years;
        int16_t NewMonthTick, NewMonth, NewYears;
        const char* Term;  // DSP(1) after the tick
    };
    // MonthTick runs from 1 to 600, and the tick after 600 starts the next month at 1. A stored 0
    // rolls over in the same way. December leads to January of the next year, except that 32767,
    // the largest int16_t, stays.
    for (Case c : {
             Case{0, 0, 0, 1, 1, 1, "1年目 1月"},           // the first tick of a new game
             Case{598, 5, 3, 599, 5, 3, "3年目 5月"},
             Case{599, 5, 3, 600, 5, 3, "3年目 5月"},
             Case{600, 5, 3, 1, 6, 3, "3年目 6月"},
             Case{600, 12, 3, 1, 1, 4, "4年目 1月"},
             Case{0, 4, 2, 1, 5, 2, "2年目 5月"},           // a loaded MonthTick of 0
             Case{600, 11, 9, 1, 12, 9, "9年目12月"},
             Case{600, 12, 32766, 1, 1, 32767, "32767年目 1月"},
             Case{600, 12, 32767, 1, 1, 32767, "32767年目 1月"},  // held, never wrapped
         }) {
        SCOPED_TRACE(testing::Message() << c.MonthTick << "/" << c.Month << "/" << c.Years);
        G.MonthTick = c.MonthTick;
        G.Month = c.Month;
        G.Years = c.Years;
        ScriptedRandom random{0.0f};
        Tick();
        EXPECT_EQ(G.MonthTick, c.NewMonthTick);
        EXPECT_EQ(G.Month, c.NewMonth);
        EXPECT_EQ(G.Years, c.NewYears);
        EXPECT_EQ(frmMain().DSP(1).Caption(), c.Term);
    }
}

TEST_F(TickTest, AYearIsExactly7200Ticks) {
    ScriptedRandom random;
    random.AllowRunningDry();  // every gate draw 0: no samples
    // 12 months of 600 ticks: the first tick gives month 1 at 1, so tick 7200 is still month 12 at
    // 600, and only the tick after it opens year 2.
    for (int i = 0; i < 7200; ++i) Tick();
    EXPECT_EQ(G.Years, 1);
    EXPECT_EQ(G.Month, 12);
    EXPECT_EQ(G.MonthTick, 600);
    Tick();
    EXPECT_EQ(G.Years, 2);
    EXPECT_EQ(G.Month, 1);
}

TEST_F(TickTest, GrowthFeedsTheMilestoneTheEventsAndThePanelOfTheSameTick) {
    // The population stands just below the first milestone; the house grown in step 1 passes it,
    // so step 4 unlocks the mayor's house, step 5 runs the events (three draws, none strikes) and
    // step 8 shows the new population.
    Put(40, 40, Land, ResidentialLand);
    Put(40, 39, ValueType, 3);
    RecountTotals();
    // Set after the recount, which would otherwise overwrite it. The new house adds its 10 to this
    // figure, giving 1005.
    G.Population = 995;
    // One draw for the gate, two for the cell, two for the new house and three for the events.
    ScriptedRandom random{0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    Tick();
    EXPECT_EQ(random.Draws(), 8);
    EXPECT_EQ(G.Population, 1005);
    EXPECT_EQ(G.RewardFlags[RewardMayorsHouse], RewardAvailable);
    EXPECT_TRUE(frmMain().barSpecial(1).Visible());
    EXPECT_EQ(frmMain().DSP(2).Caption(), "1005人");
    EXPECT_EQ(frmSMap().Caption(), "1年目1月 1005人");
}

TEST_F(TickTest, EventsWaitForTheFirstSpecialBuilding) {
    {
        ScriptedRandom random{0.0f};
        Tick();
        EXPECT_EQ(random.Draws(), 1);
    }
    G.RewardFlags[RewardMayorsHouse] = RewardBuilt;
    // The gate draw of 0 keeps growth out, so the three draws beyond it belong to the events.
    ScriptedRandom random{0.0f, 0.0f, 0.0f, 0.0f};
    Tick();
    EXPECT_EQ(random.Draws(), 4);
}

TEST_F(TickTest, HeldScrollDirectionMovesOneCellPerTickUpToTheEdge) {
    G.ViewX = 40;
    G.ViewY = 78;
    G.ScrollDirection = ScrollSouth;
    ScriptedRandom random;
    random.AllowRunningDry();
    // The view stops at MapSizeY, 80, and further ticks in the same direction leave it there.
    for (int16_t expected : {79, 80, 80}) {
        Tick();
        EXPECT_EQ(G.ViewY, expected);
        EXPECT_EQ(G.ViewX, 40);
    }
}

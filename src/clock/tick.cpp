// The game tick: the one place where time passes in the town. Each call of TMC_Timer samples one
// cell for growth, shows the pictures, takes the scroll step, runs the milestones, the town events
// and the assistant, steps the calendar and refreshes the status panel, always in that order and
// every step on every tick (the order fixes the sequence of random draws).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "clock/town_events.h"
#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/growth.h"
#include "rules/town_totals.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/status_panel.h"
#include "view/frm_smap.h"
#include "view/scrolling.h"

namespace {

constexpr int16_t TicksPerMonth = 600;
constexpr int16_t MonthsPerYear = 12;

// floor(r x (Size + 1)): a cell 0..Size, the last one included. Worked out in double so that a
// draw just below 1 cannot round up to Size + 1, and held within the map in use and the arrays
// whatever the sizes say.
int16_t SampledIndex(float r, int16_t size) {
    int32_t last = std::clamp<int32_t>(size, 0, MapArraySize - 1);
    auto cell = static_cast<int32_t>(std::floor(static_cast<double>(r) * (static_cast<double>(size) + 1.0)));
    return static_cast<int16_t>(std::clamp<int32_t>(cell, 0, last));
}

// The growth table: a kind grows only when the land values around it sum to more than its
// threshold. Every kind not listed (other land, woodland, roads, the railway, the top levels,
// the public and special buildings, type 0) is left alone and no sum is taken.
struct GrowthRule {
    int16_t Type;
    int16_t Sub;  // -1: any sub
    int16_t Radius;
    int32_t Threshold;
    bool Residential;
    int16_t Stage;
};
constexpr GrowthRule GrowthTable[] = {
    {Land, ResidentialLand, 1, 2, true, 0},   {Land, CommercialLand, 1, 5, false, 0},
    {HouseLevel1, -1, 1, 8, true, 1},         {HouseLevel2, -1, 2, 16, true, 2},
    {HouseLevel3, -1, 2, 40, true, 3},        {ShopLevel1, -1, 2, 15, false, 1},
    {ShopLevel2Pair, -1, 2, 50, false, 2},
};

void OfferGrowth(int16_t x, int16_t y) {
    int16_t type = G.CellType(x, y);
    int16_t sub = G.CellSub(x, y);
    for (const GrowthRule& rule : GrowthTable) {
        if (rule.Type != type || (rule.Sub != -1 && rule.Sub != sub)) continue;
        if (SumAreaValue(x, y, rule.Radius) <= rule.Threshold) return;
        if (rule.Residential)
            GrowResidential(x, y, rule.Stage);
        else
            GrowCommercial(x, y, rule.Stage);
        return;
    }
}

// 600 ticks make a month and 12 months a year. Years is 16-bit and would pass 32,767 only after
// about 75 days of play at 100 ticks a second; it then stays at 32,767 rather than wrapping to a
// negative term of office.
void StepCalendar() {
    G.MonthTick = static_cast<int16_t>(G.MonthTick % TicksPerMonth + 1);
    if (G.MonthTick != 1) return;
    G.Month = static_cast<int16_t>(G.Month % MonthsPerYear + 1);
    if (G.Month != 1) return;
    if (G.Years < std::numeric_limits<int16_t>::max()) ++G.Years;
}

}  // namespace

void FrmMain::TMC_Timer() {
    // 1. Growth sample, about nine ticks in ten.
    if (Rnd() > G.GrowthGate) {
        float r1 = Rnd();
        float r2 = Rnd();
        OfferGrowth(SampledIndex(r1, G.MapSizeX), SampledIndex(r2, G.MapSizeY));
        // Only the ticks that drew a cell show the overview's squares painted since.
        frmSMap().Refresh();
    }
    // 2. Every cell change since the last tick reaches the screen here.
    MapArea.Refresh();
    // 3. One cell per tick while a direction is held.
    if (G.ScrollDirection > 0) ScrollView(G.ScrollDirection);
    // 4. and 5. (the events themselves wait for the first special building to be unlocked)
    CheckMilestones();
    RunTownEvents();
    // 6.
    AssistantStep();
    // 7. and 8.
    StepCalendar();
    RefreshStatusPanel();
}

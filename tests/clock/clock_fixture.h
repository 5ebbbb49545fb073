// A small running game for the clock's tests: an 81 x 81 map of bare land, a character table
// whose land values are all 0 except the value cells, and the main window loaded under the
// scripted toolkit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "rules/catalogue.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "ui/frm_main.h"
#include "view/overview.h"

namespace clock_test {

// The value cells: OtherLink with the sub as its land value; ValueBig weighs 1000.
constexpr int16_t ValueType = OtherLink;
constexpr int16_t ValueBig = 99;

inline void AddRecord(int16_t type, int16_t sub, int16_t landValue, int16_t population = 0) {
    ++G.CharCount;
    MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
    r.Type = type;
    r.Sub = sub;
    r.LandValue = landValue;
    r.Population = population;
}

inline void LoadClockTable() {
    G.CharCount = 0;
    for (int16_t s = 0; s <= 5; ++s) AddRecord(Land, s, 0);
    AddRecord(Woodland, Forest, 0);
    AddRecord(Road, 0, 0);
    AddRecord(Railway, RailwaySub, 0);
    struct Span {
        int16_t Type, LastSub, Population;
    };
    for (Span s : {Span{HouseLevel1, 16, 10}, Span{HouseLevel2, 23, 20}, Span{HouseLevel3, 7, 30},
                   Span{HouseLevel4, 7, 40}, Span{ShopLevel1, 3, 0}, Span{ShopLevel2Pair, 3, 0},
                   Span{ShopLevel2, 3, 0}, Span{ShopLevel3, 7, 0}})
        for (int16_t sub = 0; sub <= s.LastSub; ++sub) AddRecord(s.Type, sub, 0, s.Population);
    AddRecord(Monument, 0, 0);
    for (int16_t v : {2, 3, 5, 6, 8, 9, 15, 16, 17, 40, 41, 50, 51}) AddRecord(ValueType, v, v);
    AddRecord(ValueType, ValueBig, 1000);
    BuildCharIndexTable();
}

inline void Put(int x, int y, int16_t type, int16_t sub) {
    G.CellType(x, y) = type;
    G.CellSub(x, y) = sub;
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        LoadClockTable();
        G.MapSizeX = G.MapSizeY = 80;
        G.ViewCellsX = G.ViewCellsY = 17;
        for (int y = 0; y <= 100; ++y)
            for (int x = 0; x <= 100; ++x) Put(x, y, Land, BareLand);
        RecountTotals();
        G.GrowthGate = 0.1f;
        G.RewardFlags[TutorialStep] = 3;  // the assistant has no more to say
        ResetMainWindow();
        frmMain().Load();
        frmMain().TMC.SetEnabled(true);
    }
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        G = ModuleState{};
    }
    ScriptedToolkit toolkit;
};

}  // namespace clock_test

// The game tick without the screen (the forms model only, no window behind it): one tick, and a
// whole game-year of 7,200 ticks, on a generated town grown for a while. Each is measured twice
// in the same run, with CharIndex answering from its table and by the plain search, which is
// the reference.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/start_up.h"
#include "platform/files.h"
#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/terrain.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/map_drawing.h"

namespace {

constexpr uint64_t Seed = 20240611;
constexpr int GrowingTicks = 60000;  // ten minutes of play at 100 ticks a second

// A small table in the real one's spirit, for a build without VelboChr.dat.
void SyntheticChars() {
    G.CharCount = 0;
    auto add = [](int16_t type, int16_t sub, int16_t landValue, int16_t population) {
        MapChar& r = G.MapChars[static_cast<size_t>(++G.CharCount)];
        r.Type = type;
        r.Sub = sub;
        r.LandValue = landValue;
        r.Population = population;
        r.Width = 32;
        r.Height = 16;
    };
    for (int16_t s = 0; s <= 5; ++s) add(Land, s, s == 2 ? 1 : 0, 0);
    add(Woodland, Forest, 0, 0);
    add(Woodland, DenseForest, 0, 0);
    for (int16_t s = 0; s <= 21; ++s) add(Road, s, 3, 0);
    add(Railway, RailwaySub, 2, 0);
    for (int16_t s = 0; s <= 16; ++s) add(HouseLevel1, s, 2, 5);
    for (int16_t s = 0; s <= 23; ++s) add(HouseLevel2, s, 3, 20);
    for (int16_t s = 0; s <= 7; ++s) add(HouseLevel3, s, 4, 60);
    for (int16_t s = 0; s <= 7; ++s) add(HouseLevel4, s, 5, 150);
    for (int16_t s = 0; s <= 3; ++s) add(ShopLevel1, s, 3, 0);
    for (int16_t s = 0; s <= 3; ++s) add(ShopLevel2Pair, s, 4, 0);
    for (int16_t s = 0; s <= 3; ++s) add(ShopLevel2, s, 4, 0);
    for (int16_t s = 0; s <= 7; ++s) add(ShopLevel3, s, 6, 0);
}

// The town every measurement starts from: a new free map with a grid of roads between the forest
// and the sea, commercial land along some of them, grown by the tick itself.
const ModuleState& Town() {
    static ModuleState town;
    static bool built = false;
    if (built) return town;
    built = true;

    G = ModuleState{};
    ConnectWindows();  // the rules redraw the cells they change, as in the program
    SetProgramFolder(ProgramFolder() + "/..");  // the build tree's top, beside VelboChr.dat
    LoadSettingsAndChars();
    if (G.CharCount == 0) {
        SyntheticChars();
        std::printf("synthetic records\n");
    } else {
        std::printf("%d records from VelboChr.dat\n", G.CharCount);
    }
    BuildCharIndexTable();
    G.MapSizeX = G.MapSizeY = 80;
    G.ViewCellsX = G.ViewCellsY = 17;
    FrmMain& f = frmMain();
    f.Load();
    RandomizeWith(Seed);
    GenerateFreeMap();
    for (int y = 22; y <= 46; ++y)
        for (int x = 0; x <= 80; ++x) {
            if (y == 32) continue;  // the railway
            if (x % 4 == 0 || y % 4 == 0) {
                G.CellType(x, y) = Road;
                G.CellSub(x, y) = x % 4 == 0 && y % 4 == 0 ? RoadCross : (x % 4 == 0 ? RoadStraightNS : RoadStraightEW);
            } else {
                G.CellType(x, y) = Land;
                G.CellSub(x, y) = x % 16 < 4 ? CommercialLand : ResidentialLand;
            }
        }
    RecountTotals();
    G.Budget = 1000000;
    G.GrowthGate = 0.1f;
    G.ViewX = 32;
    G.ViewY = 37;
    G.RewardFlags[TutorialStep] = 3;  // the assistant's texts wait on the wall clock
    DrawMapAll();
    f.TMC.SetEnabled(true);
    for (int i = 0; i < GrowingTicks; ++i) f.TMC_Timer();
    std::printf("grown town: %.0f people after %d ticks\n", G.Population, GrowingTicks);
    town = G;
    return town;
}

void StartFromTown(bool table) {
    G = Town();
    if (!table) G.CharLookup.clear();
    RandomizeWith(Seed + 1);
}

void OneTick(benchmark::State& state) {
    StartFromTown(state.range(0) != 0);
    FrmMain& f = frmMain();
    for (auto _ : state) {
        f.TMC_Timer();
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) != 0 ? "CharIndex table" : "CharIndex search");
}
BENCHMARK(OneTick)->Arg(0)->Arg(1);

void GameYear(benchmark::State& state) {
    FrmMain& f = frmMain();
    Town();
    for (auto _ : state) {
        state.PauseTiming();
        StartFromTown(state.range(0) != 0);
        state.ResumeTiming();
        for (int i = 0; i < 7200; ++i) f.TMC_Timer();
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) != 0 ? "CharIndex table" : "CharIndex search");
}
BENCHMARK(GameYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

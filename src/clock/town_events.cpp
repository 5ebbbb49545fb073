// The town's history, two steps of every tick: the population milestones that unlock the special
// buildings one by one, and the fires, thefts and crime waves that strike once the first of them
// is unlocked.
//
// Every probability is a strict comparison of a single-precision draw with the decimal chance
// itself, made in double precision, where the draw is exact. Positions and amounts are worked out
// in double precision from the draws too, and only then taken to whole numbers.
#include "clock/town_events.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/random.h"
#include "rules/builders.h"
#include "rules/catalogue.h"
#include "state/format_big_number.h"
#include "state/lenient_number.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/status_panel.h"
#include "view/map_drawing.h"

namespace {

const char* const Crlf = "\r\n";

// The population bands, each unlocking its slot once the population lies above its floor.
struct Milestone {
    double Floor;    // the slot unlocks above it
    double Ceiling;  // the next band starts here
    int Slot;
    const char* Message;
};
constexpr Milestone Milestones[] = {
    {1000, 3000, RewardMayorsHouse, "市長の家を建てられます。"},
    {3000, 10000, RewardMayorsVilla, "市長の別荘を建てられます。"},
    {10000, 30000, RewardGoddessStatue, "女神像を建てられます。"},
    {30000, 50000, RewardSymbolTower, "シンボルタワーを建てられます。"},
    {50000, 100000, RewardCastle, "お城を建てられます。"},
};

// Not single-precision numbers: the nearest of those to 0.999 and to 0.985 lies above the
// decimal, and the draw equal to it must count as above the chance.
constexpr double FireChance = 0.9995;
constexpr double TheftChance = 0.999;
constexpr double CrimeWaveChance = 0.985;

// Roads and highways, and every type from the houses up to the town park.
bool Burns(int16_t type) { return type == Road || (type >= HouseLevel1 && type <= 79); }

bool InMap(int x, int y) {
    return x >= 0 && x <= G.MapSizeX && y >= 0 && y <= G.MapSizeY && MapLayer::InArrays(x, y);
}

std::string Alarm() { return G.PlayerName + "市長！！" + Crlf + "大変です。"; }

// One step of the fire's walk along one coordinate: 3 s + c - 1 with a new draw s, rounded half
// to even; the step lies between -1 and +2.
int StepOfWalk(int c) { return static_cast<int>(RoundHalfEven(3.0 * static_cast<double>(Rnd()) + c - 1)); }

void Fire(int16_t x, int16_t y) {
    G.ViewX = x;
    G.ViewY = y;
    DemolishCell(x, y, 0);
    int16_t count = 1;  // 16-bit like the game's counter; held at its top rather than wrapping

    int wx = x;
    int wy = y;
    for (;;) {
        wx = StepOfWalk(wx);
        wy = StepOfWalk(wy);
        if (!InMap(wx, wy)) break;
        if (!Burns(G.CellType(wx, wy))) break;
        // One more draw before each further cell burns: the spread goes on when half of it is
        // above 0, which is every draw but an exact 0 (halved in double precision, where no draw
        // halves to 0). The draw stays, since every later draw of the game depends on it.
        if (!(static_cast<double>(Rnd()) / 2 > 0)) break;
        DemolishCell(static_cast<int16_t>(wx), static_cast<int16_t>(wy), 0);
        if (count < INT16_MAX) ++count;
        DrawMapAll();
    }

    ShowMessage(Alarm() + "火災が発生しました。" + Crlf + "火災発生現場(" + std::to_string(x) + "," +
                std::to_string(y) + ")" + Crlf + "建物 " + std::to_string(count) + "軒が被害に遭いました。");
    G.Rating -= 5;
    DrawMapAll();
}

void Theft() {
    double a = Rnd();
    double b = Rnd();
    double loss = std::floor(5 * a) * 200 * G.Years + RoundHalfEven(1000 * b);
    // A year count below 0 (only a malformed save holds one) would turn the theft into a gift.
    loss = std::max(loss, 0.0);
    if (G.Budget - loss < 0) loss = G.Budget;
    frmMain().DSP(98).SetCaption("");
    G.Budget -= loss;
    ShowMessage(Alarm() + "泥棒に入られました。" + Crlf + "被害総額 " + FormatBigNumber(loss, 1) + "円。" + Crlf +
                "予算が、 " + FormatBigNumber(G.Budget, 1) + "円になりました。");
}

void CrimeWave() {
    frmMain().DSP(98).SetCaption("");
    G.Rating -= 10;
    ShowMessage(Alarm() + "犯罪が多発つているため、住民が動揺しています。");
}

}  // namespace

void CheckMilestones() {
    double p = G.Population;
    for (const Milestone& m : Milestones) {
        if (!(p < m.Ceiling)) continue;
        // Only the band that holds the population counts, even when its slot is taken.
        int16_t& slot = G.RewardFlags[static_cast<size_t>(m.Slot)];
        if (p > m.Floor && slot == RewardLocked) {
            slot = RewardAvailable;
            RefreshSpecialMenu(static_cast<int16_t>(m.Slot));
            ShowMessage(m.Message);
        }
        return;
    }
}

void RunTownEvents() {
    if (G.RewardFlags[RewardMayorsHouse] == 0) return;

    float r1 = Rnd();
    float r2 = Rnd();
    double r = Rnd();
    // Never the last column or row; a map size of 0 gives 0.
    int16_t x = static_cast<int16_t>(std::clamp(std::floor(static_cast<double>(r1) * G.MapSizeX), 0.0, 100.0));
    int16_t y = static_cast<int16_t>(std::clamp(std::floor(static_cast<double>(r2) * G.MapSizeY), 0.0, 100.0));

    if (Burns(G.CellType(x, y)) && r > FireChance)
        Fire(x, y);
    else if (G.Budget > 0 && r > TheftChance)
        Theft();
    else if (r > CrimeWaveChance)
        CrimeWave();
}

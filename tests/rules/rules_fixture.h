// A small world for the rules' tests: a synthetic character table, a map filled with one kind,
// a record of every cell write with the totals checked at the moment of the write, and a record
// of everything the rules told the town display.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/catalogue.h"
#include "rules/town_display.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/cell_kind.h"

namespace rules_test {

using namespace cells;

// Adds one record with amounts that differ from kind to kind, so a missed or doubled tally shows.
inline void AddRecord(int16_t type, int16_t sub, int16_t landValue) {
    ++G.CharCount;
    MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
    r.Type = type;
    r.Sub = sub;
    r.LandValue = landValue;
    r.Population = static_cast<int16_t>(type * 10 + sub + 1);
    r.Pollution = static_cast<int16_t>(type - 3 * sub);
    r.Crime = static_cast<int16_t>(sub * 7 + 1);
    r.FireRisk = static_cast<int16_t>(type % 7 + sub);
    r.Technology = static_cast<int16_t>((type + sub) % 5 - 2);
    r.Culture = static_cast<int16_t>(type * sub % 11);
}

// Records for the terrain, links, houses and shops: land value 1 for land and woodland, more for
// buildings. (1, 6) has no record on purpose.
inline void LoadSyntheticTable() {
    G.CharCount = 0;
    for (int16_t s = 0; s <= 5; ++s) AddRecord(Land, s, 1);
    AddRecord(Woodland, Forest, 1);
    AddRecord(Woodland, DenseForest, 1);
    for (int16_t s = 0; s <= 21; ++s) AddRecord(Road, s, 2);
    AddRecord(Railway, RailwaySub, 2);
    AddRecord(OtherLink, 0, 2);
    const std::array<std::pair<int16_t, int16_t>, 8> buildings = {{{HouseLevel1, 16}, {HouseLevel2, 23}, {HouseLevel3, 7},
                                                                   {HouseLevel4, 7}, {ShopLevel1, 3}, {ShopLevel2Pair, 3},
                                                                   {ShopLevel2, 3}, {ShopLevel3, 7}}};
    for (auto [type, maxSub] : buildings)
        for (int16_t s = 0; s <= maxSub; ++s) AddRecord(type, s, static_cast<int16_t>(type / 5));
    BuildCharIndexTable();
}

// The six totals as a fresh recount gives them, without touching G.
struct Totals {
    double Population = 0, Pollution = 0, Crime = 0, FireRisk = 0, Technology = 0, Culture = 0;
    bool operator==(const Totals&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Totals& t) {
    return os << t.Population << "/" << t.Pollution << "/" << t.Crime << "/" << t.FireRisk << "/" << t.Technology << "/"
              << t.Culture;
}
inline Totals CurrentTotals() {
    return {G.Population, G.Pollution, G.Crime, G.FireRisk, G.Technology, G.Culture};
}
inline Totals MapTotals() {
    Totals t;
    for (int x = 0; x <= G.MapSizeX; ++x)
        for (int y = 0; y <= G.MapSizeY; ++y) {
            const MapChar& r = G.MapChars[static_cast<size_t>(CharIndex(G.CellType(x, y), G.CellSub(x, y)))];
            t.Population += r.Population;
            t.Pollution += r.Pollution;
            t.Crime += r.Crime;
            t.FireRisk += r.FireRisk;
            t.Technology += r.Technology;
            t.Culture += r.Culture;
        }
    return t;
}

// One completed cell write as the observer saw it.
struct Write {
    int X, Y;
    Kind NewKind;
    bool TotalsExact;  // the totals equalled the map's sum right after this cell's write
    bool operator==(const Write& o) const { return X == o.X && Y == o.Y && NewKind == o.NewKind; }
};
inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << "(" << w.X << ", " << w.Y << ") := " << w.NewKind;
}
inline std::vector<Write>& Writes() {
    static std::vector<Write> writes;
    return writes;
}
inline void RecordWrite(int16_t x, int16_t y) {
    Writes().push_back({x, y, KindAt(x, y), CurrentTotals() == MapTotals()});
}

// What the rules told the town display, in order. Each report is passed on to the display that
// was registered before (the windows, in the tests that have them).
class RecordingDisplay : public TownDisplay {
public:
    std::vector<std::pair<int, int>> Changed;
    std::vector<std::pair<int, int>> Counted;
    std::vector<std::string> Said;
    std::vector<int16_t> Built;
    TownDisplay* Next = nullptr;

    void Clear() {
        Changed.clear();
        Counted.clear();
        Said.clear();
        Built.clear();
    }
    void CellChanged(int16_t x, int16_t y) override {
        Changed.emplace_back(x, y);
        if (Next) Next->CellChanged(x, y);
    }
    void CellCounted(int16_t x, int16_t y) override {
        Counted.emplace_back(x, y);
        if (Next) Next->CellCounted(x, y);
    }
    void Say(const std::string& text) override {
        Said.push_back(text);
        if (Next) Next->Say(text);
    }
    void SpecialBuilt(int16_t slot) override {
        Built.push_back(slot);
        if (Next) Next->SpecialBuilt(slot);
    }
};
inline RecordingDisplay& Display() {
    static RecordingDisplay display;
    return display;
}
// The assistant's line as the rules left it: the last message said, or empty.
inline std::string MessageLineText() { return Display().Said.empty() ? std::string() : Display().Said.back(); }

// A map of (MapSizeX + 1) x (MapSizeY + 1) cells of one kind with exact totals; the cells of the
// arrays outside the map in use hold `outside`, so a rule that looks past the map's edge shows.
class RulesTest : public ::testing::Test {
protected:
    void NewMap(int16_t sizeX, int16_t sizeY, Kind fill, Kind outside = {HouseLevel2, 0}) {
        G = ModuleState{};
        LoadSyntheticTable();
        G.MapSizeX = sizeX;
        G.MapSizeY = sizeY;
        for (int x = 0; x < MapArraySize; ++x)
            for (int y = 0; y < MapArraySize; ++y) SetKind(x, y, x <= sizeX && y <= sizeY ? fill : outside);
        RecountTotals();
        Writes().clear();
        Display().Clear();
    }
    void SetUp() override {
        SetCellWriteObserver(&RecordWrite);
        Display().Next = SetTownDisplay(&Display());
        NewMap(20, 20, {Land, BareLand});
    }
    void TearDown() override {
        SetTownDisplay(Display().Next);
        Display().Next = nullptr;
        SetCellWriteObserver(nullptr);
    }

    // Every cell write so far left the totals exact, and they are exact now.
    static void ExpectTotalsExact() {
        EXPECT_EQ(CurrentTotals(), MapTotals());
        for (const Write& w : Writes()) EXPECT_TRUE(w.TotalsExact) << w;
    }
};

}  // namespace rules_test

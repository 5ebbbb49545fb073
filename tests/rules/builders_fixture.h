// The rules' small world with records for every kind the builders place, and prices chosen so
// that each building's price differs from the others.
#pragma once

#include <string>

#include "rules/builders.h"
#include "rules_fixture.h"
#include "state/format_big_number.h"

namespace rules_test {

inline MapChar& RecordFor(int16_t type, int16_t sub) {
    return G.MapChars[static_cast<size_t>(CharIndex(type, sub))];
}

// Road shape s costs 10 + s, highway shape s 30 + s; school-1 100 a cell (600), school-2 50 a
// cell (300); monument k 1000 + k; the castle 500 a cell (2000).
inline int16_t RoadPrice(int16_t sub) { return static_cast<int16_t>(sub < HighwayOffset ? 10 + sub : 30 + sub - HighwayOffset); }
constexpr double School1Price = 600;
constexpr double School2Price = 300;
constexpr double CastlePrice = 2000;
inline double MonumentPrice(int16_t kind) { return 1000 + kind; }

inline void AddBuilderRecords() {
    for (int16_t s = 0; s <= 11; ++s) {
        AddRecord(School, s, 5);
        MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
        r.SpanX = s < 6 ? 1 : 2;
        r.SpanY = s < 6 ? 2 : 1;
        r.PartX = static_cast<int16_t>(s < 6 ? s % 2 : (s - 6) % 3);
        r.PartY = static_cast<int16_t>(s < 6 ? s / 2 : (s - 6) / 3);
        r.Cost = s < 6 ? 100 : 50;
    }
    for (int16_t type : {PoliceBox, FireBrigade, Lab, Factory})
        for (int16_t s = 0; s <= 1; ++s) AddRecord(type, s, 4);
    AddRecord(TownPark, 0, 6);
    for (int16_t s = 0; s <= 3; ++s) {
        AddRecord(Monument, s, 9);
        G.MapChars[static_cast<size_t>(G.CharCount)].Cost = static_cast<int16_t>(1000 + s);
    }
    for (int16_t s = 0; s <= 3; ++s) {
        AddRecord(Castle, s, 9);
        MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
        r.SpanX = 1;
        r.SpanY = 1;
        r.PartX = static_cast<int16_t>(s % 2);
        r.PartY = static_cast<int16_t>(s / 2);
        r.Cost = 500;
    }
    for (int16_t s = 0; s <= 21; ++s) RecordFor(Road, s).Cost = RoadPrice(s);
    BuildCharIndexTable();
}

inline std::string RefusalText(double price) { return "費用が足りません。\r\n" + FormatBigNumber(price, 1) + "円"; }

class BuildersTest : public RulesTest {
protected:
    // A map of one kind with the builders' records, exact totals, nothing said yet and a budget
    // that covers everything.
    void NewTown(int16_t sizeX, int16_t sizeY, Kind fill, Kind outside = {HouseLevel2, 0}) {
        NewMap(sizeX, sizeY, fill, outside);
        AddBuilderRecords();
        RecountTotals();
        G.Budget = 1e6;
        Display().Clear();
    }
    // Sets cells and brings the totals back to the map's sum, forgetting the writes so far.
    void Place(std::initializer_list<std::pair<std::pair<int, int>, Kind>> cells) {
        for (const auto& [xy, k] : cells) SetKind(xy.first, xy.second, k);
        RecountTotals();
        Writes().clear();
    }
    void SetUp() override {
        RulesTest::SetUp();
        NewTown(20, 20, Bare);
    }
};

}  // namespace rules_test

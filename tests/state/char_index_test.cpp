/*
 * Checks that CharIndex turns a type and sub into the number of the first matching record, or 0
 * when there is none. It must answer alike before BuildCharIndexTable, by searching, and after it,
 * with the table's help. Each test therefore fills G first and builds the table afterwards.
 */
#include <gtest/gtest.h>

#include "state/char_index.h"
#include "state/module_state.h"

namespace {

void SetRecords(std::initializer_list<std::pair<int16_t, int16_t>> kinds) {
    G = ModuleState{};
    for (auto [type, sub] : kinds) {
        // Counting up before storing puts the first record at 1, which keeps 0 free to mean no
        // record.
        ++G.CharCount;
        G.MapChars[static_cast<size_t>(G.CharCount)].Type = type;
        G.MapChars[static_cast<size_t>(G.CharCount)].Sub = sub;
    }
}

}  // namespace

TEST(CharIndex, FirstRecordWinsAndTypesOfNinetyAndAboveHaveNone) {
    SetRecords({{1, 0}, {10, 3}, {1, 0}, {90, 0}, {-5, 2}, {0, 0}, {20, 300}});
    for (bool table : {false, true}) {
        if (table) BuildCharIndexTable();
        EXPECT_EQ(CharIndex(1, 0), 1);
        EXPECT_EQ(CharIndex(10, 3), 2);
        EXPECT_EQ(CharIndex(90, 0), 0);
        EXPECT_EQ(CharIndex(32767, 0), 0);
        EXPECT_EQ(CharIndex(-5, 2), 5);  // negative types are searched
        EXPECT_EQ(CharIndex(0, 0), 6);
        EXPECT_EQ(CharIndex(20, 300), 7);  // beyond the table's subs: searched
        EXPECT_EQ(CharIndex(2, 0), 0);
    }
}

TEST(CharIndex, TableAnswersExactlyAsTheSearch) {
    G = ModuleState{};
    // A full table with duplicates, out-of-range kinds and a missing-key record (0, 0).
    for (int i = 1; i <= MaxCharRecords; ++i) {
        MapChar& r = G.MapChars[static_cast<size_t>(i)];
        // Types run from -3 to 93 and subs from -5 to 264, crossing the limits at 0 and 90; record
        // 14, for example, is (-2, 177).
        r.Type = static_cast<int16_t>((i * 7) % 97 - 3);
        r.Sub = static_cast<int16_t>((i * 13) % 270 - 5);
    }
    G.CharCount = MaxCharRecords;
    BuildCharIndexTable();
    for (int t = -10; t < 100; ++t)
        for (int s = -10; s < 280; ++s)
            ASSERT_EQ(CharIndex(static_cast<int16_t>(t), static_cast<int16_t>(s)),
                      CharIndexLinear(static_cast<int16_t>(t), static_cast<int16_t>(s)))
                << t << "," << s;
}

TEST(CharIndex, EmptyTableAnswersZero) {
    G = ModuleState{};
    // With CharCount 0 no slot of MapChars may answer, whatever it holds.
    EXPECT_EQ(CharIndex(0, 0), 0);
    BuildCharIndexTable();
    EXPECT_EQ(CharIndex(1, 0), 0);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/random.h"
#include "rules/terrain.h"
#include "rules_fixture.h"
#include "support/scripted_random.h"

namespace rules_test {
namespace {

using Terrain = RulesTest;

constexpr Kind Sentinel{Castle, 3};
constexpr Kind Grass{Land, ResidentialLand};
constexpr Kind Sea{Land, DeepWater};
constexpr Kind Rail{Railway, RailwaySub};

bool IsWood(Kind k) { return k.Type == Woodland && (k.Sub == Forest || k.Sub == DenseForest); }
bool IsScattered(Kind k) { return k.Type == Land && k.Sub >= BareLand && k.Sub <= LevelledLand; }

// Consecutive woodland rows from row 0: the forest band, or the band less its last row when a
// scattered cell fell on it.
int ForestDepth(int x) {
    int y = 0;
    while (y < MapArraySize && IsWood(KindAt(x, y))) ++y;
    return y;
}
int FirstSeaRow(int x) {
    for (int y = 0; y <= G.MapSizeY; ++y)
        if (KindAt(x, y) == Sea) return y;
    return -1;
}

// The draws of one column whose edge and shore steps are given, with the scattered cells all put
// on the row just above the sea as bare land; the edge and shore are tracked as the column needs.
void PushColumn(ScriptedRandom& rnd, float edgeStep, float shoreStep, int& edge, int& shore) {
    rnd.Push(edgeStep);
    edge = std::clamp(edge + static_cast<int>(edgeStep * 3) - 1, 3, 20);
    for (int y = 0; y <= edge; ++y) rnd.Push(y % 2 == 0 ? 0.75f : 0.5f);  // forest, dense forest
    rnd.Push(shoreStep);
    shore = std::clamp(shore + static_cast<int>(shoreStep * 3) - 1, 48, 60);
    for (int i = 0; i < 13; ++i) rnd.Push({0.999f, 0.0f});
}

TEST_F(Terrain, OneColumnDrawsInOrder) {
    NewMap(0, 80, Sentinel, Sentinel);
    ScriptedRandom rnd;
    rnd.Push(0.9f);  // edge step +1: the band is rows 0..11
    for (int y = 0; y <= 11; ++y) rnd.Push(y % 3 == 0 ? 0.5f : 0.51f);  // exactly 0.5 is dense forest
    rnd.Push(0.0f);  // shore step -1: the sea starts at row 53
    // Rows edge + floor(r x 42): 11 (the band's last row), 32 (under the railway), 52, 20 twice.
    const std::pair<float, float> scattered[] = {
        {0.5f / 42, 0.0f}, {21.5f / 42, 0.5f}, {41.5f / 42, 0.99f}, {9.5f / 42, 0.0f}, {9.5f / 42, 0.4f},
        {1.5f / 42, 0.99f}, {2.5f / 42, 0.34f}, {3.5f / 42, 0.33f}, {4.5f / 42, 0.67f}, {5.5f / 42, 0.66f},
        {6.5f / 42, 0.1f}, {7.5f / 42, 0.1f}, {8.5f / 42, 0.1f},
    };
    for (auto [row, sub] : scattered) rnd.Push({row, sub});
    GenerateFreeMap();
    EXPECT_EQ(rnd.Draws(), 1 + 12 + 1 + 26);
    EXPECT_EQ(rnd.Remaining(), 0u);

    for (int y = 0; y <= 10; ++y) EXPECT_EQ(KindAt(0, y), (Kind{Woodland, y % 3 == 0 ? DenseForest : Forest})) << y;
    EXPECT_EQ(KindAt(0, 11), (Kind{Land, BareLand}));
    EXPECT_EQ(KindAt(0, 32), Rail);
    EXPECT_EQ(KindAt(0, 52), (Kind{Land, LevelledLand}));
    EXPECT_EQ(KindAt(0, 20), (Kind{Land, CommercialLand}));  // the later of two on one cell
    EXPECT_EQ(KindAt(0, 13), (Kind{Land, CommercialLand}));
    EXPECT_EQ(KindAt(0, 14), (Kind{Land, BareLand}));
    EXPECT_EQ(KindAt(0, 15), (Kind{Land, LevelledLand}));
    EXPECT_EQ(KindAt(0, 16), (Kind{Land, CommercialLand}));
    EXPECT_EQ(KindAt(0, 21), Grass);
    for (int y = 53; y <= 80; ++y) EXPECT_EQ(KindAt(0, y), Sea) << y;
    EXPECT_EQ(KindAt(1, 0), Sentinel);  // outside the map in use
    EXPECT_EQ(KindAt(0, 81), Sentinel);
    ExpectTotalsExact();
}

TEST_F(Terrain, LinesStepBothWaysAndStopAtTheirBounds) {
    struct Case {
        float EdgeStep, ShoreStep;
        int EdgeEnd, ShoreEnd;
    };
    const Case cases[] = {{0.99f, 0.0f, 20, 48}, {0.0f, 0.99f, 3, 60}, {0.5f, 0.5f, 10, 54}};
    for (const Case& c : cases) {
        NewMap(24, 80, Grass);
        ScriptedRandom rnd;
        int edge = 10, shore = 54;
        std::vector<std::pair<int, int>> lines;
        for (int x = 0; x <= 24; ++x) {
            PushColumn(rnd, c.EdgeStep, c.ShoreStep, edge, shore);
            lines.emplace_back(edge, shore);
        }
        GenerateFreeMap();
        EXPECT_EQ(rnd.Remaining(), 0u);
        EXPECT_EQ(lines.back(), (std::pair{c.EdgeEnd, c.ShoreEnd}));
        for (int x = 0; x <= 24; ++x) {
            EXPECT_EQ(ForestDepth(x), lines[static_cast<size_t>(x)].first + 1) << x;
            EXPECT_EQ(FirstSeaRow(x), lines[static_cast<size_t>(x)].second) << x;
            EXPECT_EQ(KindAt(x, FirstSeaRow(x) - 1), (Kind{Land, BareLand})) << x;
        }
    }
}

TEST_F(Terrain, DefaultMapKeepsItsBandsOverManySeeds) {
    bool deeper = false, shallower = false, seaNorth = false, seaSouth = false;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        NewMap(80, 80, Sentinel, Sentinel);
        RandomizeWith(seed);
        GenerateFreeMap();
        for (int x = 0; x <= 80; ++x) {
            int depth = ForestDepth(x);
            ASSERT_GE(depth, 3) << "seed " << seed << " x " << x;
            // A scattered cell can take the band's last row, never one above it.
            ASSERT_TRUE(IsWood(KindAt(x, 3)) || IsScattered(KindAt(x, 3))) << "seed " << seed << " x " << x;
            ASSERT_LE(depth, 21) << "seed " << seed << " x " << x;
            for (int y = 21; y <= 80; ++y) ASSERT_FALSE(IsWood(KindAt(x, y)));
            int sea = FirstSeaRow(x);
            ASSERT_GE(sea, 48) << "seed " << seed << " x " << x;
            ASSERT_LE(sea, 60) << "seed " << seed << " x " << x;
            for (int y = sea; y <= 80; ++y) ASSERT_EQ(KindAt(x, y), Sea);
            ASSERT_EQ(KindAt(x, 32), Rail);
            deeper |= depth >= 14;
            shallower |= depth <= 7;
            seaNorth |= sea <= 51;
            seaSouth |= sea >= 57;
        }
        ASSERT_EQ(KindAt(81, 0), Sentinel);
        ASSERT_EQ(KindAt(0, 81), Sentinel);
        ASSERT_EQ(CurrentTotals(), MapTotals());
    }
    EXPECT_TRUE(deeper && shallower && seaNorth && seaSouth);
}

TEST_F(Terrain, FlatTestMapHasACommercialBandAndKeepsTheTotals) {
    NewMap(80, 80, Sentinel, Sentinel);
    G.DebugMode = 10;
    G.Population = 0;
    G.Culture = 5;
    ScriptedRandom rnd;
    GenerateFreeMap();
    EXPECT_EQ(rnd.Draws(), 0);
    for (int y = 0; y <= 80; ++y)
        for (int x = 0; x <= 80; ++x)
            ASSERT_EQ(KindAt(x, y), (x >= 20 && x <= 60 ? Kind{Land, CommercialLand} : Grass)) << x << "," << y;
    EXPECT_EQ(KindAt(81, 5), Sentinel);
    EXPECT_EQ(G.Population, 0);
    EXPECT_EQ(G.Culture, 5);
}

// Short and narrow maps: the bands are cut by the map's size, and nothing is written outside the
// map's columns or below row 60 outside the map in use.
TEST_F(Terrain, SmallAndLargestMapsStayInsideTheArrays) {
    const std::pair<int16_t, int16_t> sizes[] = {{80, 47}, {80, 31}, {80, 10}, {0, 0}, {100, 0}, {0, 100}, {100, 100}, {3, 60}};
    for (auto [sx, sy] : sizes) {
        NewMap(sx, sy, Sentinel, Sentinel);
        RandomizeWith(static_cast<uint64_t>(sx * 1000 + sy));
        GenerateFreeMap();
        const std::set<int16_t> terrainTypes = {Land, Woodland, Railway};
        for (int x = 0; x < MapArraySize; ++x)
            for (int y = 0; y < MapArraySize; ++y) {
                Kind k = KindAt(x, y);
                bool written = x <= sx && (y <= std::max<int>(sy, 60));
                if (!written) {
                    ASSERT_EQ(k, Sentinel) << sx << "x" << sy << " at " << x << "," << y;
                } else if (y <= sy) {
                    ASSERT_TRUE(terrainTypes.count(k.Type)) << sx << "x" << sy << " at " << x << "," << y;
                }
                if (sy < 48) {
                    ASSERT_NE(k, Sea);
                }
            }
        for (int x = 0; x <= sx; ++x) EXPECT_EQ(KindAt(x, 32), Rail) << sx << "x" << sy;
        EXPECT_EQ(CurrentTotals(), MapTotals()) << sx << "x" << sy;
    }
}

}  // namespace
}  // namespace rules_test

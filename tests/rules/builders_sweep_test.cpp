#include <gtest/gtest.h>

#include <cstdint>

#include "builders_fixture.h"
#include "support/scripted_random.h"

namespace rules_test {
namespace {

using BuilderSweep = BuildersTest;

// A loaded map can hold any type and sub from 0 to 255. Every builder, applied along the map's
// edges and inside it on such a map, keeps the totals exact and leaves the arrays beyond the map
// in use as they were.
TEST_F(BuilderSweep, MalformedMapsKeepEveryBuilderInsideTheMap) {
    using Builder = int16_t (*)(int16_t, int16_t, int16_t);
    struct Applied {
        Builder Build;
        int16_t Kind;
    };
    const Applied builders[] = {
        {DevelopCommercial, 0}, {DevelopResidential, 0}, {ReclaimLand, 0}, {PlantForest, 0},
        {DigReservoir, 0},      {DemolishCell, 0},       {BuildRoad, 0},   {BuildHighway, 0},
        {BuildFacility, 0},     {BuildFacility, 1},      {BuildFacility, 2}, {BuildFacility, 12},
        {BuildSpecial, 0},      {BuildSpecial, 4},
    };
    // Types the rules know, most of the time, so that buildings, roads and land meet.
    const int16_t types[] = {Land, Woodland, Road, Railway, HouseLevel3, HouseLevel4, ShopLevel2Pair,
                             ShopLevel3, School, Castle, PoliceBox, Monument};
    ScriptedRandom rnd;
    rnd.AllowRunningDry();
    rnd.SetFallback(0.7f);
    for (int16_t size : {60, 100}) {
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        NewTown(size, size, Commercial, {HouseLevel1, 7});
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y) {
                uint32_t r = next();
                auto type = static_cast<int16_t>(r % 4 == 0 ? r / 4 % 256 : types[r / 4 % std::size(types)]);
                auto sub = static_cast<int16_t>(next() % (r % 3 == 0 ? 256 : 12));
                SetKind(x, y, {type, sub});
            }
        Place({});
        G.Budget = 1e12;
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y) {
                bool edge = x <= 1 || y <= 1 || x >= size - 1 || y >= size - 1;
                if (!edge && (x + 3 * y) % 17 != 0) continue;
                for (const Applied& b : builders) b.Build(static_cast<int16_t>(x), static_cast<int16_t>(y), b.Kind);
                ASSERT_EQ(CurrentTotals(), MapTotals()) << "at " << x << "," << y << " size " << size;
            }
        for (int i = 0; i < MapArraySize; ++i)
            for (int j = size + 1; j < MapArraySize; ++j) {
                ASSERT_EQ(KindAt(i, j), (Kind{HouseLevel1, 7}));
                ASSERT_EQ(KindAt(j, i), (Kind{HouseLevel1, 7}));
            }
    }
}

}  // namespace
}  // namespace rules_test

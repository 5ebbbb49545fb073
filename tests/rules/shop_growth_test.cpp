/*
 * Feeds GrowCommercial scripted random draws and checks its return value (-1 for a change, 0 for
 * none), the number of draws and the cells written. The last argument picks the step: 0 builds a
 * level-1 shop on commercial land, 1 raises it to a level-2 single or pair, 2 raises a pair to
 * level 3. SetKind leaves the totals alone, so cases ending in ExpectTotalsExact call
 * RecountTotals after laying their cells and before growing. Draws are counted because one more or
 * less would shift the rest of the sequence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rules/growth.h"
#include "rules_fixture.h"
#include "support/scripted_random.h"

namespace rules_test {
namespace {

using ShopGrowth = RulesTest;

constexpr Kind Bare{Land, BareLand};
constexpr Kind Commercial{Land, CommercialLand};
constexpr Kind ARoad{Road, RoadStraightEW};

// The nearest floats on either side of a limit, for draws from 0 to 1: 0.8f still passes the first
// growth draw, Above(0.8f) is the first value that fails.
float Below(float v) { return std::nextafter(v, 0.0f); }
float Above(float v) { return std::nextafter(v, 1.0f); }

void RunScript(ScriptedRandom& rnd, const std::vector<float>& rs) {
    for (float r : rs) rnd.Push(r);
}

TEST_F(ShopGrowth, StagesOutsideTheTableAndCellsOfAnotherKindDrawNothing) {
    SetKind(5, 5, Commercial);
    SetKind(5, 6, ARoad);
    for (int16_t stage : {3, -1, -32768}) {
        ScriptedRandom rnd;
        EXPECT_EQ(GrowCommercial(5, 5, stage), 0);
        EXPECT_EQ(rnd.Draws(), 0);
    }
    // Stage 0 looks at the cell before drawing, so a wrong kind costs nothing. Stage 1 differs:
    // there a wrong kind still uses the first draw.
    for (Kind k : {Bare, Kind{Land, ResidentialLand}, Kind{ShopLevel1, 0}}) {
        SetKind(5, 5, k);
        ScriptedRandom rnd;
        EXPECT_EQ(GrowCommercial(5, 5, 0), 0);
        EXPECT_EQ(rnd.Draws(), 0);
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(ShopGrowth, NewShopRoundsThreeTimesItsDrawHalfToEven) {
    // Subs 0 and 3 each get about a sixth of the range, 1 and 2 a third. A draw of 0.5 gives 1.5,
    // which goes to the even 2; 0.83 gives 2.49 and so 2, 0.84 gives 2.52 and so 3.
    const std::pair<float, int16_t> cases[] = {
        {0.0f, 0}, {Below(1.0f / 6), 0}, {1.0f / 6 + 0.001f, 1}, {Below(0.5f), 1}, {0.5f, 2},
        {0.83f, 2}, {0.84f, 3}, {Below(1.0f), 3},
    };
    for (auto [r, sub] : cases) {
        NewMap(20, 20, Bare);
        SetKind(7, 8, Commercial);
        RecountTotals();
        ScriptedRandom rnd{r};
        EXPECT_EQ(GrowCommercial(7, 8, 0), -1) << r;
        EXPECT_EQ(rnd.Draws(), 1);
        EXPECT_EQ(Writes(), (std::vector<Write>{{7, 8, {ShopLevel1, sub}, true}})) << r;
        ExpectTotalsExact();
    }
}

// The link test: any road, highway, railway or other link in the clipped 3 x 3 block.
TEST_F(ShopGrowth, LevelOneNeedsALinkInItsBlock) {
    struct Case {
        int LinkDX, LinkDY;
        Kind Link;
        bool Grows;
    };
    const Case cases[] = {
        {1, 1, ARoad, true},                      // a diagonal neighbour is enough
        {-1, -1, {Road, 11 + RoadCross}, true},   // highway
        {0, 1, {Railway, RailwaySub}, true},
        {-1, 0, {OtherLink, 0}, true},
        {0, 0, {OtherLink, 0}, false},  // not a link next to it: the cell itself is the shop
        {2, 0, ARoad, false},
        {0, -2, {Railway, RailwaySub}, false},
        {1, 1, {Woodland, Forest}, false},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        if (c.LinkDX != 0 || c.LinkDY != 0) SetKind(5 + c.LinkDX, 5 + c.LinkDY, c.Link);
        SetKind(5, 5, {ShopLevel1, 1});
        RecountTotals();
        // The link is looked for after the first draw, so a shop without one stops at 0.1. With a
        // link, 0.9 is above 0.85 and picks a single shop, and the second 0.9 is above 0.75 and
        // picks sub 0.
        ScriptedRandom rnd{0.1f, 0.9f, 0.9f};
        EXPECT_EQ(GrowCommercial(5, 5, 1), c.Grows ? -1 : 0) << c.LinkDX << "," << c.LinkDY << " " << c.Link;
        EXPECT_EQ(rnd.Draws(), c.Grows ? 3 : 1);
        EXPECT_EQ(KindAt(5, 5), (c.Grows ? Kind{ShopLevel2, 0} : Kind{ShopLevel1, 1}));
        ExpectTotalsExact();
    }
    // A link in the arrays just past the map's last column is outside the map: no link.
    NewMap(20, 20, Bare, ARoad);
    // Map sizes are inclusive, so column 20 is still in use; the roads in column 21 touch the shop
    // but are clipped from its block.
    SetKind(20, 5, {ShopLevel1, 0});
    RecountTotals();
    ScriptedRandom rnd{0.1f, 0.9f, 0.9f};
    EXPECT_EQ(GrowCommercial(20, 5, 1), 0);
    EXPECT_EQ(rnd.Draws(), 1);
}

TEST_F(ShopGrowth, LevelOneBecomesASingleShopOrAPair) {
    struct Case {
        const char* Name;
        Kind Cell;
        bool East, South;  // a level-1 shop there
        std::vector<float> Rs;
        std::vector<Write> Writes;
    };
    const int16_t S2 = ShopLevel2, P2 = ShopLevel2Pair;
    // A second draw above 0.85 makes a single shop, whose sub comes from a chain of further draws:
    // above 0.75 the third stops at 0, then 0.9 stops at 1, and the fifth gives 2 for 0.99 or 3
    // for 0.75. At 0.85 or below the shop must pair: south if a level-1 shop is there, otherwise
    // east, otherwise nothing is written.
    const std::vector<Case> cases = {
        {"first draw above 0.8", {ShopLevel1, 0}, true, true, {Above(0.8f)}, {}},
        {"not a level-1 shop", {ShopLevel2, 0}, true, true, {0.1f}, {}},
        {"single, sub 0", {ShopLevel1, 3}, false, false, {0.8f, Above(0.85f), Above(0.75f)}, {{5, 5, {S2, 0}, true}}},
        {"single, sub 1", {ShopLevel1, 3}, false, false, {0.1f, 0.9f, 0.75f, 0.9f}, {{5, 5, {S2, 1}, true}}},
        {"single, sub 2", {ShopLevel1, 3}, false, false, {0.1f, 0.9f, 0.1f, 0.2f, 0.99f}, {{5, 5, {S2, 2}, true}}},
        {"single, sub 3", {ShopLevel1, 3}, true, true, {0.1f, 0.9f, 0.1f, 0.2f, 0.75f}, {{5, 5, {S2, 3}, true}}},
        {"pair: south beats east", {ShopLevel1, 2}, true, true, {0.1f, 0.85f}, {{5, 5, {P2, 0}, true}, {5, 6, {P2, 1}, true}}},
        {"pair: east", {ShopLevel1, 2}, true, false, {0.1f, 0.0f}, {{5, 5, {P2, 2}, true}, {6, 5, {P2, 3}, true}}},
        {"pair: no neighbour", {ShopLevel1, 2}, false, false, {0.1f, 0.5f}, {}},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        SetKind(4, 4, ARoad);
        SetKind(5, 5, c.Cell);
        if (c.East) SetKind(6, 5, {ShopLevel1, 3});
        if (c.South) SetKind(5, 6, {ShopLevel1, 1});
        SetKind(4, 5, {ShopLevel1, 0});  // west and north never pair with the sampled shop
        SetKind(5, 4, {ShopLevel1, 0});
        RecountTotals();
        ScriptedRandom rnd;
        RunScript(rnd, c.Rs);
        EXPECT_EQ(GrowCommercial(5, 5, 1), c.Writes.empty() ? 0 : -1) << c.Name;
        EXPECT_EQ(rnd.Draws(), static_cast<int>(c.Rs.size())) << c.Name;
        EXPECT_EQ(Writes(), c.Writes) << c.Name;
        ExpectTotalsExact();
    }
}

TEST_F(ShopGrowth, LevelTwoPairGrowsWholeOriginFirst) {
    struct Case {
        const char* Name;
        int16_t X, Y;
        Kind Cell, Other;
        int OtherX, OtherY;
        bool Link;
        std::vector<float> Rs;
        std::vector<Write> Writes;
    };
    const int16_t P2 = ShopLevel2Pair, S3 = ShopLevel3;
    // The level-3 sub is the pair's sub, plus 4 when the second draw is 0.5 or more: sub 2 with
    // 0.5 gives 6 and 7. That draw comes before the sub and partner are checked, so those refusals
    // use two draws, while the 0.8 limit and the link test stop after one.
    const std::vector<Case> cases = {
        {"sub 3 writes its western origin first", 6, 5, {P2, 3}, {P2, 2}, 5, 5, true, {0.1f, 0.2f},
         {{5, 5, {S3, 2}, true}, {6, 5, {S3, 3}, true}}},
        {"sub 2, second design", 5, 5, {P2, 2}, {P2, 3}, 6, 5, true, {0.8f, 0.5f},
         {{5, 5, {S3, 6}, true}, {6, 5, {S3, 7}, true}}},
        {"sub 1", 5, 6, {P2, 1}, {P2, 0}, 5, 5, true, {0.1f, 0.99f}, {{5, 5, {S3, 4}, true}, {5, 6, {S3, 5}, true}}},
        {"sub 0", 5, 5, {P2, 0}, {P2, 1}, 5, 6, true, {0.1f, Below(0.5f)}, {{5, 5, {S3, 0}, true}, {5, 6, {S3, 1}, true}}},
        {"no link", 5, 5, {P2, 0}, {P2, 1}, 5, 6, false, {0.1f}, {}},
        {"first draw above 0.8", 5, 5, {P2, 0}, {P2, 1}, 5, 6, true, {Above(0.8f)}, {}},
        {"sub 4", 5, 5, {P2, 4}, {P2, 5}, 5, 6, true, {0.1f, 0.1f}, {}},
        {"partner of another type", 5, 5, {P2, 0}, {S3, 1}, 5, 6, true, {0.1f, 0.1f}, {}},
        {"partner with the wrong sub", 6, 5, {P2, 3}, {P2, 0}, 5, 5, true, {0.1f, 0.1f}, {}},
        {"partner past the last column", 20, 5, {P2, 2}, {P2, 3}, 21, 5, true, {0.1f, 0.1f}, {}},
        {"origin above row 0", 5, 0, {P2, 1}, {P2, 0}, 5, -1, true, {0.1f, 0.1f}, {}},
    };
    for (const Case& c : cases) {
        NewMap(20, 20, Bare);
        // This diagonal never falls on the partner. For sub 1 at (5, 6) it is (4, 7), outside the
        // origin's own block, so the link is looked for around the sampled half.
        if (c.Link) SetKind(c.X - 1, c.Y + 1, {Railway, RailwaySub});
        SetKind(c.X, c.Y, c.Cell);
        if (MapLayer::InArrays(c.OtherX, c.OtherY)) SetKind(c.OtherX, c.OtherY, c.Other);
        RecountTotals();
        ScriptedRandom rnd;
        RunScript(rnd, c.Rs);
        EXPECT_EQ(GrowCommercial(c.X, c.Y, 2), c.Writes.empty() ? 0 : -1) << c.Name;
        EXPECT_EQ(rnd.Draws(), static_cast<int>(c.Rs.size())) << c.Name;
        EXPECT_EQ(Writes(), c.Writes) << c.Name;
        ExpectTotalsExact();
    }
}

}  // namespace
}  // namespace rules_test

// The milestones and the town events: bands and unlocks, the draws that choose an event, fires
// with their walk, thefts and crime waves, and the messages they leave.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "clock/town_events.h"
#include "rules/catalogue.h"
#include "rules/rules_fixture.h"
#include "state/format_big_number.h"
#include "state/module_state.h"
#include "support/scripted_random.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"

namespace {

using rules_test::Kind;
using rules_test::KindAt;
using rules_test::SetKind;

constexpr Kind Bare{Land, BareLand};
constexpr Kind RoadCell{Road, RoadStraightEW};

// The draws either side of a chance: the smallest above it and the largest not above it.
float Above(double chance) {
    float f = static_cast<float>(chance);
    return f > chance ? f : std::nextafter(f, 1.0f);
}
float NotAbove(double chance) {
    float f = static_cast<float>(chance);
    return f > chance ? std::nextafter(f, 0.0f) : f;
}

class TownEventsTest : public rules_test::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();  // a 21 x 21 map of bare land, burnable houses outside it
        ResetMainWindow();
        G.PlayerName = "山田太";
        G.RewardFlags[RewardMayorsHouse] = RewardAvailable;
    }
    void TearDown() override {
        ResetMainWindow();
        RulesTest::TearDown();
    }

    // The three draws of the event step that pick the cell (x, y) of the 20 x 20 area drawn from,
    // and r.
    void Pick(int x, int y, float r) {
        random.Push({(static_cast<float>(x) + 0.5f) / 20, (static_cast<float>(y) + 0.5f) / 20, r});
    }
    // The two draws of one step of the fire's walk that move it by (dx, dy), each -1..+2.
    void Step(int dx, int dy) { random.Push({WalkDraw(dx), WalkDraw(dy)}); }
    static float WalkDraw(int d) { return d < 0 ? 0.05f : d == 0 ? 0.35f : d == 1 ? 0.7f : 0.95f; }

    static std::string Alarm() { return "山田太市長！！\r\n大変です。"; }

    ScriptedRandom random;
};

TEST_F(TownEventsTest, MilestonesUnlockOneSlotByTheBandOfThePopulation) {
    struct Case {
        double population;
        int slot;  // 0: nothing unlocked
        const char* message;
    };
    const Case cases[] = {
        {0, 0, ""},
        {1000, 0, ""},
        {1001, 1, "市長の家を建てられます。"},
        {2999.5, 1, "市長の家を建てられます。"},
        {3000, 0, ""},
        {3001, 2, "市長の別荘を建てられます。"},
        {10000, 0, ""},
        {12000, 3, "女神像を建てられます。"},
        {30000, 0, ""},
        {30000.5, 4, "シンボルタワーを建てられます。"},
        {50000, 0, ""},
        {99999, 5, "お城を建てられます。"},
        {100000, 0, ""},
        {1e9, 0, ""},
        {-5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.population);
        ResetMainWindow();
        G.RewardFlags = {};
        G.Population = c.population;
        CheckMilestones();
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(G.RewardFlags[static_cast<size_t>(k)], k == c.slot ? 1 : 0) << k;
        EXPECT_EQ(MessageLineText(), c.message);
    }
}

TEST_F(TownEventsTest, ALoadedTownOfTwelveThousandUnlocksTheStatueOnlyAndOnlyOnce) {
    G.RewardFlags = {};
    G.Population = 12000;
    CheckMilestones();
    ASSERT_EQ(G.RewardFlags[RewardGoddessStatue], RewardAvailable);
    ShowMessage("");
    for (int tick = 0; tick < 5; ++tick) CheckMilestones();
    EXPECT_EQ(MessageLineText(), "");
    for (int k : {1, 2, 4, 5}) EXPECT_EQ(G.RewardFlags[static_cast<size_t>(k)], 0) << k;

    // A slot already available or built is not unlocked again.
    for (int16_t flag : {RewardAvailable, RewardBuilt}) {
        G.RewardFlags[RewardMayorsHouse] = flag;
        G.Population = 1500;
        CheckMilestones();
        EXPECT_EQ(G.RewardFlags[RewardMayorsHouse], flag);
        EXPECT_EQ(MessageLineText(), "");
    }
}

TEST_F(TownEventsTest, TheSpecialMenuShowsTheBuildingBeforeTheMessageSaysSo) {
    G.RewardFlags = {};
    G.Population = 3500;
    FrmMain& f = frmMain();
    ASSERT_FALSE(f.barSpecial(2).Visible());
    std::vector<bool> visibleAtMessage;
    f.DSP(98).OnChange = [&] {
        if (!f.DSP(98).Caption().empty()) visibleAtMessage.push_back(f.barSpecial(2).Visible());
    };
    CheckMilestones();
    EXPECT_EQ(visibleAtMessage, std::vector<bool>{true});
    EXPECT_TRUE(f.barSpecial(2).Enabled());
}

TEST_F(TownEventsTest, EventsDrawOnlyOnceTheMayorsHouseIsUnlocked) {
    for (int16_t flag : {int16_t{0}, int16_t{1}, int16_t{2}}) {
        G.RewardFlags[RewardMayorsHouse] = flag;
        int before = random.Draws();
        if (flag != 0) Pick(3, 3, 0.5f);
        RunTownEvents();
        EXPECT_EQ(random.Draws() - before, flag == 0 ? 0 : 3) << flag;
    }
}

TEST_F(TownEventsTest, TheTickThatUnlocksTheHouseAlreadyRunsTheEvents) {
    G.RewardFlags = {};
    G.Population = 1500;
    Pick(3, 3, 0.99f);
    CheckMilestones();
    RunTownEvents();
    EXPECT_EQ(G.RewardFlags[RewardMayorsHouse], RewardAvailable);
    EXPECT_EQ(G.Rating, -10);
    EXPECT_EQ(MessageLineText(), Alarm() + "犯罪が多発つているため、住民が動揺しています。");
}

TEST_F(TownEventsTest, OneDrawChoosesTheEventWithStrictComparisons) {
    enum Event { Nothing, Fire, Theft, CrimeWave };
    struct Case {
        Kind cell;
        double budget;
        float r;
        Event event;
    };
    const Case cases[] = {
        {RoadCell, 1000, Above(0.9995), Fire},
        {RoadCell, 1000, NotAbove(0.9995), Theft},
        {RoadCell, -5, 0.9999f, Fire},
        {RoadCell, 0, 0.9992f, CrimeWave},
        {Bare, 1000, 0.9999f, Theft},
        {Bare, 1000, Above(0.999), Theft},
        {Bare, 1000, NotAbove(0.999), CrimeWave},
        {Bare, 0, 0.9992f, CrimeWave},
        {Bare, -1, 0.9999f, CrimeWave},
        {Bare, 1000, Above(0.985), CrimeWave},
        {Bare, 1000, NotAbove(0.985), Nothing},
        {RoadCell, 1000, 0.0f, Nothing},
        // The single-precision numbers nearest 0.999 and 0.985 lie above them.
        {Bare, 1000, 0.999f, Theft},
        {Bare, 1000, 0.985f, CrimeWave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell << " budget " << c.budget << " r " << c.r);
        ResetMainWindow();
        SetKind(5, 5, c.cell);
        G.Budget = c.budget;
        G.Rating = 0;
        G.Years = 1;
        int before = random.Draws();
        Pick(5, 5, c.r);
        if (c.event == Fire) Step(-1, -1);  // onto bare land: the fire stops there
        if (c.event == Theft) random.Push({0.99f, 0.0f});  // a loss of 800
        RunTownEvents();

        EXPECT_EQ(random.Draws() - before, c.event == Fire || c.event == Theft ? 5 : 3);
        EXPECT_EQ(G.Rating, c.event == Fire ? -5 : c.event == CrimeWave ? -10 : 0);
        EXPECT_EQ(G.Budget, c.event == Theft ? c.budget - 800 : c.budget);
        EXPECT_EQ(KindAt(5, 5), c.event == Fire ? Bare : c.cell);
        EXPECT_EQ(MessageLineText().empty(), c.event == Nothing);
    }
}

TEST_F(TownEventsTest, OnlyRoadsAndTypesTwentyToSeventyNineBurn) {
    struct Case {
        Kind cell;
        bool burns;
    };
    const Case cases[] = {
        {{Road, 0}, true},          {{Road, 21}, true},         {{HouseLevel1, 0}, true},
        {{ShopLevel1, 2}, true},    {{PoliceBox, 1}, true},     {{PoliceStation, 0}, true},
        {{TownPark, 0}, true},      {{79, 0}, true},            {{Outside, 0}, false},
        {{Land, ResidentialLand}, false}, {{Woodland, Forest}, false}, {{Railway, RailwaySub}, false},
        {{OtherLink, 0}, false},    {{19, 0}, false},           {{Monument, MayorsHouse}, false},
        {{Castle, 0}, false},       {{90, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell);
        SetKind(5, 5, c.cell);
        G.Budget = 0;  // no theft: a cell that does not burn gives a crime wave
        G.Rating = 0;
        Pick(5, 5, 0.9999f);
        if (c.burns) Step(-1, -1);
        RunTownEvents();
        EXPECT_EQ(G.Rating, c.burns ? -5 : -10);
    }
}

TEST_F(TownEventsTest, EventsNeverDrawTheLastColumnOrRow) {
    SetKind(19, 19, RoadCell);
    SetKind(20, 20, RoadCell);
    random.Push({std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 0.0f), 0.9999f});
    Step(2, 2);  // off the map
    RunTownEvents();
    EXPECT_EQ(KindAt(19, 19), Bare);
    EXPECT_EQ(KindAt(20, 20), RoadCell);
}

TEST_F(TownEventsTest, AFireWhoseFirstStepLeavesTheMapBurnsItsOriginOnly) {
    struct Case {
        int x, y, dx, dy;
    };
    // West and north past 0; east and south past the map in use, where the arrays hold houses.
    const Case cases[] = {{0, 0, -1, 0}, {0, 7, -1, 1}, {7, 0, 0, -1}, {19, 4, 2, 0}, {4, 19, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        NewMap(20, 20, Bare);
        ResetMainWindow();
        G.PlayerName = "山田太";
        G.RewardFlags[RewardMayorsHouse] = RewardAvailable;
        G.Rating = 3;
        G.ViewX = 10;
        G.ViewY = 10;
        SetKind(c.x, c.y, {HouseLevel1, 2});
        RecountTotals();
        Pick(c.x, c.y, 0.9999f);
        Step(c.dx, c.dy);
        RunTownEvents();

        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(KindAt(c.x, c.y), Bare);
        EXPECT_EQ(G.ViewX, c.x);
        EXPECT_EQ(G.ViewY, c.y);
        EXPECT_EQ(G.Rating, -2);
        EXPECT_EQ(MessageLineText(), Alarm() + "火災が発生しました。\r\n火災発生現場(" + std::to_string(c.x) + "," +
                                         std::to_string(c.y) + ")\r\n建物 1軒が被害に遭いました。");
        EXPECT_EQ(KindAt(21, c.y), (Kind{HouseLevel2, 0}));
        EXPECT_EQ(KindAt(c.x, 21), (Kind{HouseLevel2, 0}));
        ExpectTotalsExact();
    }
}

TEST_F(TownEventsTest, AFireSpreadsAlongARoadIntoASchoolAndStopsWhereNothingBurns) {
    for (int x = 3; x <= 8; ++x) SetKind(x, 5, RoadCell);
    // A school-2 block, 3 x 2 from (9, 4), entered at its cell (9, 5) (sub 6 + 3).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) SetKind(9 + i, 4 + j, {School, static_cast<int16_t>(6 + i + 3 * j)});
    SetKind(10, 6, RoadCell);
    RecountTotals();
    rules_test::Writes().clear();

    Pick(3, 5, 0.9999f);
    for (int x = 4; x <= 9; ++x) {
        Step(1, 0);
        random.Push(0.5f);  // the spread goes on
    }
    Step(1, 1);  // (10, 6)
    random.Push(0.5f);
    Step(0, -1);  // (10, 5): bare land since the school burnt
    RunTownEvents();

    EXPECT_EQ(random.Remaining(), 0u);
    for (int x = 3; x <= 8; ++x) EXPECT_EQ(KindAt(x, 5), Bare) << x;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_EQ(KindAt(9 + i, 4 + j), Bare);
    EXPECT_EQ(KindAt(10, 6), Bare);
    EXPECT_EQ(G.ViewX, 3);
    EXPECT_EQ(G.ViewY, 5);
    EXPECT_EQ(MessageLineText(), Alarm() + "火災が発生しました。\r\n火災発生現場(3,5)\r\n建物 8軒が被害に遭いました。");
    EXPECT_EQ(G.Rating, -5);
    ExpectTotalsExact();
}

TEST_F(TownEventsTest, TheWalkRoundsItsStepsHalfToEven) {
    // From (5, 6) two draws of 0.5 give 5.5 and 6.5: (6, 6) rounded half to even, where rounding
    // half up would reach (6, 7) and half down (5, 6).
    const std::array<std::pair<int, int>, 5> roads = {{{5, 6}, {6, 6}, {6, 7}, {7, 7}, {7, 6}}};
    for (auto [x, y] : roads) SetKind(x, y, RoadCell);
    RecountTotals();
    Pick(5, 6, 0.9999f);
    random.Push({0.5f, 0.5f, 0.5f});
    random.Push({0.0f, 0.0f});  // back to (5, 5): bare land
    RunTownEvents();
    EXPECT_EQ(KindAt(6, 6), Bare);
    for (size_t i = 2; i < roads.size(); ++i)
        EXPECT_EQ(KindAt(roads[i].first, roads[i].second), RoadCell) << roads[i].first << "," << roads[i].second;
    EXPECT_NE(MessageLineText().find("建物 2軒"), std::string::npos);
}

TEST_F(TownEventsTest, ADrawOfExactlyZeroEndsTheSpreadBeforeTheNextCell) {
    for (int x = 3; x <= 6; ++x) SetKind(x, 5, RoadCell);
    RecountTotals();
    Pick(3, 5, 0.9999f);
    Step(1, 0);
    random.Push(0.0f);
    RunTownEvents();
    EXPECT_EQ(random.Draws(), 6);
    EXPECT_EQ(KindAt(3, 5), Bare);
    EXPECT_EQ(KindAt(4, 5), RoadCell);
    EXPECT_NE(MessageLineText().find("建物 1軒"), std::string::npos);

    // Any other draw, however small, lets it go on.
    Pick(4, 5, 0.9999f);
    Step(1, 0);
    random.Push(std::nextafter(0.0f, 1.0f));
    Step(-1, -1);
    RunTownEvents();
    EXPECT_EQ(KindAt(5, 5), Bare);
    EXPECT_NE(MessageLineText().find("建物 2軒"), std::string::npos);
}

TEST_F(TownEventsTest, SpecialBuildingsAndTheRailwayStopAFire) {
    const Kind stoppers[] = {{Monument, MayorsVilla}, {Castle, 2}, {Railway, RailwaySub}, {Woodland, Forest}};
    for (const Kind& k : stoppers) {
        SCOPED_TRACE(testing::Message() << k);
        SetKind(5, 5, RoadCell);
        SetKind(6, 5, k);
        RecountTotals();
        Pick(5, 5, 0.9999f);
        Step(1, 0);
        RunTownEvents();
        EXPECT_EQ(KindAt(6, 5), k);
        EXPECT_NE(MessageLineText().find("建物 1軒"), std::string::npos);
        ExpectTotalsExact();
    }
}

TEST_F(TownEventsTest, AFireCountsEachCrossingOfABuildingItLeavesStandingUpTo32767) {
    // A kind demolition leaves as it is: the walk may stay on it, counting every step. A small
    // map picture keeps the redraw after every step quick.
    frmMain().MapArea.SetSize(4, 4);
    SetKind(5, 5, {PoliceStation, 0});
    RecountTotals();
    Pick(5, 5, 0.9999f);
    for (int i = 0; i < 40000; ++i) {
        Step(0, 0);
        random.Push(0.5f);
    }
    Step(-1, -1);
    RunTownEvents();
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(KindAt(5, 5), (Kind{PoliceStation, 0}));
    EXPECT_NE(MessageLineText().find("建物 32767軒"), std::string::npos) << MessageLineText();
}

TEST_F(TownEventsTest, ATheftTakesItsLossButNeverMoreThanTheBudget) {
    struct Case {
        int16_t years;
        double budget;
        float a, b;
        double loss;
    };
    const Case cases[] = {
        {0, 5000, 0.99f, 0.9999f, 1000},  // with no years in office at most 1000
        {0, 5000, 0.99f, 0.0f, 0},        // a loss of 0 still speaks
        {3, 5000, 0.5f, 0.25f, 1450},     // floor(2.5) x 200 x 3 + 250
        {2, 10000, 0.99f, 0.9996f, 2600},  // the largest: 4 x 200 x 2 + 1000
        {1, 300, 0.8f, 0.1f, 300},        // 900 asked, 300 there
        {1, 0.5, 0.0f, 0.0f, 0},
        {-3, 5000, 0.99f, 0.0f, 0},       // a malformed year count steals nothing rather than giving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " " << c.budget << " " << c.a << " " << c.b);
        G.Years = c.years;
        G.Budget = c.budget;
        G.Rating = 0;
        Pick(5, 5, 0.9999f);
        random.Push({c.a, c.b});
        RunTownEvents();
        EXPECT_EQ(G.Budget, c.budget - c.loss);
        EXPECT_EQ(G.Rating, 0);
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(MessageLineText(), Alarm() + "泥棒に入られました。\r\n被害総額 " + FormatBigNumber(c.loss, 1) +
                                         "円。\r\n予算が、 " + FormatBigNumber(G.Budget, 1) + "円になりました。");
    }
}

TEST_F(TownEventsTest, MessagesReadExactly) {
    G.Years = 1;
    G.Budget = 300;
    Pick(5, 5, 0.9999f);
    random.Push({0.8f, 0.1f});
    RunTownEvents();
    EXPECT_EQ(MessageLineText(), "山田太市長！！\r\n大変です。泥棒に入られました。\r\n被害総額 300万円。\r\n予算が、 0円になりました。");
    EXPECT_EQ(G.Budget, 0);

    // With nothing left, the same draw is a crime wave.
    Pick(5, 5, 0.9999f);
    RunTownEvents();
    EXPECT_EQ(MessageLineText(), "山田太市長！！\r\n大変です。犯罪が多発つているため、住民が動揺しています。");
    EXPECT_EQ(G.Rating, -10);
    EXPECT_EQ(frmMain().TalkLen, 37 / 2);
}

}  // namespace

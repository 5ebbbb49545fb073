// The assistant: how long a message talks, the mouth's rhythm, the face picture and the
// tutorial's timing on the millisecond count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/surface.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"

namespace {

constexpr Colour ClosedFace = RGB(200, 150, 100);
constexpr Colour OpenFace = RGB(90, 40, 160);
constexpr Colour ClosedCorner = RGB(10, 200, 10);
constexpr Colour OpenCorner = RGB(250, 20, 20);
constexpr Colour CitizenFace = RGB(30, 30, 30);

// "山田太" "市長！！" CR LF and a 28-character sentence: 37 characters.
const std::string Message37 = "山田太市長！！\r\n" + std::string("大変です。犯罪が多発つているため、住民が動揺しています。");

const char* const Tutorial[3] = {
    "まずは、最初に道路を作ります。\r\n建物が建つには、土地の価値が重要な要素となります。\r\n"
    "従って建物は最初、線路・道路のそばに建ちます\r\n■メニュー－道路整備－道路",
    "ある程度、道路整備が完了したら、\r\n区画整理を行う必要があります。\r\n"
    "商業用地（茶色）の開発を行う商業用地開発と、\r\n居住用地（緑色）の開発を行う宅地開発があります。",
    "商業用地は収入（税金）が増え、\r\n居住用地は住民が増えます。\r\nバランスよく開発してください。",
};

class AssistantTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        ResetMainWindow();
        SetTickSource([this] { return now; });
        // A face sheet whose faces tell apart their column, their row and their corners.
        Surface& sheet = Main().CharArea(2).Image;
        sheet.Resize(32, 208, CitizenFace);
        FillBox(sheet, 0, 0, 16, 16, ClosedFace);
        FillBox(sheet, 16, 0, 16, 16, OpenFace);
        sheet.SetPixel(15, 15, ClosedCorner);
        sheet.SetPixel(31, 15, OpenCorner);
    }
    void TearDown() override {
        SetTickSource(nullptr);
        ResetMainWindow();
    }

    static FrmMain& Main() { return frmMain(); }
    static bool Talking() { return Main().TalkPos <= Main().TalkLen || Main().FaceFrame == 1; }

    // Ticks until the assistant falls silent; the number of ticks it took.
    static int TalkThrough() {
        int ticks = 0;
        while (Talking() && ticks < 100000) {
            AssistantStep();
            ++ticks;
        }
        EXPECT_FALSE(Talking());
        return ticks;
    }

    // Ticks `ticks` times, counting the mouth's movements.
    static int Movements(int ticks) {
        int moves = 0;
        for (int i = 0; i < ticks; ++i) {
            int32_t before = Main().FaceFrame;
            AssistantStep();
            if (Main().FaceFrame != before) ++moves;
        }
        return moves;
    }

    uint32_t now = 1000;
};

TEST_F(AssistantTest, TalkLengthIsHalfTheCharactersCountingCrAndLfEach) {
    struct Case {
        std::string text;
        int32_t talkLen;
    };
    const Case cases[] = {
        {"a", 0}, {"ab", 1}, {"abc", 1}, {"市長", 1}, {"市長\r\n", 2}, {"\r\n\r\n\r", 2}, {Message37, 18},
    };
    for (const Case& c : cases) {
        Main().TalkPos = 7;
        ShowMessage(c.text);
        EXPECT_EQ(Main().TalkLen, c.talkLen) << c.text;
        EXPECT_EQ(Main().TalkPos, 0) << c.text;
    }
}

TEST_F(AssistantTest, OnlyANonEmptyMessageLineStartsTheTalk) {
    ShowMessage(Message37);
    Movements(9);
    ASSERT_EQ(Main().TalkPos, 3);

    Main().DSP(98).SetCaption("");
    Main().DSP(1).SetCaption("12年目 3月");
    Main().DSP(20).SetCaption("道路");
    EXPECT_EQ(Main().TalkLen, 18);
    EXPECT_EQ(Main().TalkPos, 3);
}

TEST_F(AssistantTest, MouthMovesEveryThirdTickUntilTheTextIsSaidAndEndsClosed) {
    struct Case {
        std::string text;
        int movements;
    };
    // n characters: n / 2 + 1 movements, one more when that is odd.
    const Case cases[] = {{"a", 2}, {"ab", 2}, {"abcd", 4}, {"abcdef", 4}, {Message37, 20}};
    for (const Case& c : cases) {
        ResetMainWindow();
        ShowMessage(c.text);
        EXPECT_EQ(Movements(3 * c.movements), c.movements) << c.text;
        EXPECT_EQ(Main().FaceFrame, 0) << c.text;
        EXPECT_FALSE(Talking()) << c.text;
        EXPECT_EQ(Movements(30), 0) << c.text;
    }
}

TEST_F(AssistantTest, TheThirtySevenCharacterMessageIsSixtyTicksWithTheLastMovementClosing) {
    ShowMessage(Message37);
    for (int tick = 1; tick <= 57; ++tick) AssistantStep();
    EXPECT_EQ(Main().TalkPos, 19);
    EXPECT_EQ(Main().FaceFrame, 1);
    EXPECT_TRUE(Talking());
    AssistantStep();
    AssistantStep();
    EXPECT_EQ(Main().TalkPos, 19);
    AssistantStep();
    EXPECT_EQ(Main().TalkPos, 20);
    EXPECT_EQ(Main().FaceFrame, 0);
    EXPECT_FALSE(Talking());
}

TEST_F(AssistantTest, TheSameMessageTwiceRestartsTheTalk) {
    ShowMessage("同じ");
    Movements(6);
    ASSERT_FALSE(Talking());
    ShowMessage("同じ");
    EXPECT_EQ(Main().TalkPos, 0);
    EXPECT_EQ(Movements(6), 2);

    // Setting the caption it already has is no change, which is why every writer empties it first.
    Movements(6);
    Main().DSP(98).SetCaption("同じ");
    EXPECT_FALSE(Talking());
}

TEST_F(AssistantTest, AMessageArrivingWithTheMouthOpenKeepsTheRhythm) {
    ShowMessage(Message37);
    Movements(4);  // one movement (open), then one tick towards the next
    ASSERT_EQ(Main().FaceFrame, 1);
    ASSERT_EQ(Main().FaceTick, 1);

    ShowMessage("abcd");
    EXPECT_EQ(Main().TalkPos, 0);
    EXPECT_EQ(Main().TalkLen, 2);
    EXPECT_EQ(Main().FaceTick, 1);
    EXPECT_EQ(Main().FaceFrame, 1);

    EXPECT_EQ(Movements(1), 0);
    EXPECT_EQ(Movements(1), 1);  // closes on the third tick of the rhythm
    EXPECT_EQ(Main().FaceFrame, 0);
    EXPECT_EQ(Main().TalkPos, 1);
    // Two more movements, open and closed, bring TalkPos past 2.
    EXPECT_EQ(TalkThrough(), 6);
    EXPECT_EQ(Main().TalkPos, 3);
}

TEST_F(AssistantTest, FacePictureIsBlankUntilTheFirstMovementAndShowsTheFaceStretched) {
    Surface& face = Main().FaceArea.Image;
    ASSERT_EQ(face.Width, 64);
    ASSERT_EQ(face.Height, 64);
    const Surface blank = face;
    for (Colour c : blank.Pixels) ASSERT_EQ(c, ColourWindow);

    ShowMessage("ab");
    Movements(2);
    EXPECT_EQ(face.Pixels, blank.Pixels);

    Movements(1);  // opens
    EXPECT_EQ(face.Pixel(0, 0), OpenFace);
    EXPECT_EQ(face.Pixel(59, 59), OpenFace);
    for (int x = 60; x < 64; ++x)
        for (int y = 60; y < 64; ++y) EXPECT_EQ(face.Pixel(x, y), OpenCorner);

    TalkThrough();  // ends closed, and stays so between messages
    EXPECT_EQ(face.Pixel(0, 0), ClosedFace);
    EXPECT_EQ(face.Pixel(63, 63), ClosedCorner);
    EXPECT_EQ(face.Pixel(59, 63), ClosedFace);
    G.RewardFlags[TutorialStep] = 3;
    now += 100000;
    Movements(30);
    EXPECT_EQ(face.Pixel(0, 0), ClosedFace);
}

TEST_F(AssistantTest, EachMovementSetsTheWaitFromTheCurrentCount) {
    Main().TalkDelaySec = 30;
    ShowMessage("ab");
    now = 5000;
    Movements(3);
    EXPECT_EQ(Main().FaceNextTime, 35000);
    now = 5040;
    Movements(3);
    EXPECT_EQ(Main().FaceNextTime, 35040);
}

TEST_F(AssistantTest, NoTutorialTextOnceTheStepIsThreeOrAnythingElse) {
    for (int16_t step : {int16_t{3}, int16_t{4}, int16_t{255}, int16_t{-1}, int16_t{-32768}}) {
        G.RewardFlags[TutorialStep] = step;
        now = 900000;
        Movements(10);
        EXPECT_EQ(MessageLineText(), "") << step;
        EXPECT_EQ(G.RewardFlags[TutorialStep], step);
        EXPECT_EQ(Main().TalkDelaySec, 0);
    }
}

// A new game: TalkDelaySec 0, the welcome message, then the three texts, each following the last
// movement of what was said before it by TalkDelaySec seconds, the count compared strictly.
// Started at several places of the count, so that the waits cross its sign change and its wrap.
TEST_F(AssistantTest, TutorialTextsFollowTheirWaitsAcrossTheWrapOfTheCount) {
    const uint32_t starts[] = {1000, 0x7FFFFFFFu - 20000, 0xFFFFFFFFu - 20000, 0x7FFFFFFFu, 0xFFFFFFFFu};
    for (uint32_t start : starts) {
        SCOPED_TRACE(start);
        G = ModuleState{};
        ResetMainWindow();
        now = start;
        ShowMessage("ようこそ");
        TalkThrough();
        EXPECT_EQ(Main().TalkDelaySec, 0);
        AssistantStep();  // the count has not moved on since the last movement
        EXPECT_EQ(MessageLineText(), "ようこそ");

        now += 1;
        AssistantStep();
        EXPECT_EQ(MessageLineText(), Tutorial[0]);
        EXPECT_EQ(G.RewardFlags[TutorialStep], 1);
        EXPECT_EQ(Main().TalkDelaySec, 30);

        for (int step = 1; step <= 2; ++step) {
            now += 17;  // the talk takes time; its last movement starts the wait
            TalkThrough();
            now += 30000;
            AssistantStep();
            AssistantStep();
            EXPECT_EQ(G.RewardFlags[TutorialStep], step);
            now += 1;
            AssistantStep();
            EXPECT_EQ(MessageLineText(), Tutorial[step]);
            EXPECT_EQ(G.RewardFlags[TutorialStep], step + 1);
        }

        TalkThrough();
        now += 3000000;
        Movements(10);
        EXPECT_EQ(MessageLineText(), Tutorial[2]);
        EXPECT_EQ(G.RewardFlags[TutorialStep], 3);
    }
}

TEST_F(AssistantTest, AnyMessagePushesTheNextTutorialTextBack) {
    G.RewardFlags[TutorialStep] = 1;  // a loaded game
    Main().TalkDelaySec = 30;
    ShowMessage("おかえりなさい");
    TalkThrough();
    now += 20000;
    ShowMessage("費用が足りません。");
    TalkThrough();
    now += 20000;
    AssistantStep();
    EXPECT_EQ(MessageLineText(), "費用が足りません。");
    now += 10001;
    AssistantStep();
    EXPECT_EQ(MessageLineText(), Tutorial[1]);
}

TEST_F(AssistantTest, AWaitTooLongForTheCountIsHeldToWhatTheCountCanTell) {
    G.RewardFlags[TutorialStep] = 2;
    Main().TalkDelaySec = std::numeric_limits<int32_t>::max();
    ShowMessage("ab");
    TalkThrough();
    now += 0x7FFFFFFFu;
    AssistantStep();
    EXPECT_EQ(MessageLineText(), "ab");
    now += 1;
    AssistantStep();
    EXPECT_EQ(MessageLineText(), Tutorial[2]);
}

}  // namespace

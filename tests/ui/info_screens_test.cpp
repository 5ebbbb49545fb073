#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "state/module_state.h"
#include "support/scripted_random.h"
#include "support/scripted_toolkit.h"
#include "ui/frm_main.h"
#include "ui/info_screens.h"
#include "view/text_drawing.h"

namespace {

const char* const Gothic = "ＭＳ ゴシック";
const std::string Remark = "よくやっていると思うよ。\r\nこれからも、頑張ってください。";

// A scripted toolkit whose pending events are whatever the test runs there: a "press" during
// the citizen's typing happens inside the screen's wait, as it does in the running game.
class EventToolkit : public ScriptedToolkit {
public:
    std::function<void(int call)> OnPendingEvents;
    void ProcessPendingEvents() override {
        ScriptedToolkit::ProcessPendingEvents();
        if (OnPendingEvents) OnPendingEvents(PendingEventCalls);
    }
};

// Each face of the sheet is one flat colour that names its row and mouth.
Colour FaceColour(int row, int mouth) { return RGB(10 + row, mouth ? 200 : 100, 50); }

Surface FaceSheet(int32_t width = 32, int32_t height = 208) {
    Surface sheet(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) sheet.SetPixel(x, y, FaceColour(y / 16, x / 16));
    return sheet;
}

// A press of a mouse button on the map picture, somewhere in the middle of the view.
void PressOnMap(FrmMain& f, int16_t button = MouseLeft) { f.MapArea_MouseDown(button, 0, 300.0f, 200.0f); }

bool MenusLocked(FrmMain& f) {
    for (int16_t i = 0; i <= 8; ++i)
        if (f.barMenu(i).Enabled()) return false;
    return true;
}
bool MenusUnlocked(FrmMain& f) {
    for (int16_t i = 0; i <= 8; ++i)
        if (!f.barMenu(i).Enabled()) return false;
    return true;
}

// The pixels of a rectangle of a picture's image.
std::vector<Colour> Region(const Surface& s, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    std::vector<Colour> out;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) out.push_back(s.Pixel(x, y));
    return out;
}
std::vector<Colour> TextBox(const Surface& s) { return Region(s, 32, 128, 200, 200); }

class InfoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        G.ViewCellsX = G.ViewCellsY = 17;
        ResetMainWindow();
        // WaitMs polls the clock without sleeping: a clock that moves on at every look.
        SetTickSource([this] { return ticks += 7; });
        FrmMain& f = frmMain();
        f.Load();
        f.CharArea(2).Image = FaceSheet();
        f.TMC.SetEnabled(true);  // a game runs
        f.SetMenusLocked(0);
    }
    void TearDown() override {
        SetTickSource(nullptr);
        ResetMainWindow();
        G = ModuleState{};
    }
    FrmMain& Main() { return frmMain(); }
    Colour FaceAt(int32_t x = 64, int32_t y = 64) { return Main().MapArea.Image.Pixel(x, y); }

    EventToolkit toolkit;
    ScriptedRandom random;
    uint32_t ticks = 1000;
};

// The score screen as the player should see it, drawn independently on a picture of the same
// size: the two shadowed lines on a white page.
Surface ExpectedScoreScreen(const Picture& like, const std::string& scoreText) {
    Picture ref;
    ref.SetSize(like.ScaleWidth(), like.ScaleHeight());
    FillBox(ref.Image, 0, 0, ref.ScaleWidth(), ref.ScaleHeight(), ColourWhite);
    CreateTextFont(32, 64, 0, 0, Gothic);
    SelectObject(ref.hDC(), G.TextFont);
    DrawShadowText(ref, 32, 96, "現在の得点", RGB(0, 0, 128), RGB(0, 0, 96), 80);
    DrawShadowText(ref, 32, 160, scoreText, RGB(255, 128, 0), RGB(192, 96, 0), 120);
    return ref.Image;
}

TEST_F(InfoScreenTest, ScoreScreenShowsPopulationHundredthsTimesRating) {
    struct Case {
        double population;
        double rating;
        const char* shown;
    };
    const Case cases[] = {
        {5000, 0, "0点"},     // a new game's rating
        {0, -3, "0点"},       // no town: a negative zero is not below 0
        {1234500, 1, "1万2345点"},
        {10000, -3, "-300点"},  // a negative rating
        {250, 0.5, "1点"},      // 1.25 rounds to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        FrmMain& f = Main();
        f.TMC.SetEnabled(true);
        f.SetMenusLocked(0);
        f.InfoMode = InfoNone;
        G.Population = c.population;
        G.Rating = c.rating;
        int refreshes = toolkit.Refreshes(f.MapArea);

        f.barInfo(1).RaiseClick();

        EXPECT_EQ(f.InfoMode, InfoScore);
        EXPECT_FALSE(f.TMC.Enabled());
        EXPECT_TRUE(MenusLocked(f));
        EXPECT_EQ(toolkit.Refreshes(f.MapArea), refreshes + 1);
        EXPECT_EQ(f.MapArea.hDC()->Font, 0);  // the picture's own font selected back
        EXPECT_EQ(random.Draws(), 0);
        Surface shown = f.MapArea.Image;
        EXPECT_TRUE(shown.Pixels == ExpectedScoreScreen(f.MapArea, c.shown).Pixels);
    }
}

TEST_F(InfoScreenTest, ScoreScreenIsWhiteWithNavyHeadingAndOrangeScoreUntilAPressClosesIt) {
    FrmMain& f = Main();
    G.Population = 98765;
    G.Rating = 2;
    f.barInfo(1).RaiseClick();
    // Monochrome glyphs: the page holds the white and the four text colours and nothing else.
    int navy = 0, navyShadow = 0, orange = 0, orangeShadow = 0, other = 0;
    for (int32_t y = 0; y < f.MapArea.ScaleHeight(); ++y)
        for (int32_t x = 0; x < f.MapArea.ScaleWidth(); ++x) {
            Colour c = f.MapArea.Image.Pixel(x, y);
            if (c == RGB(0, 0, 128)) {
                ++navy;
                EXPECT_TRUE(y >= 96 && y < 161) << x << "," << y;
            } else if (c == RGB(0, 0, 96)) {
                ++navyShadow;
            } else if (c == RGB(255, 128, 0)) {
                ++orange;
                EXPECT_TRUE(y >= 160 && y < 225) << x << "," << y;
            } else if (c == RGB(192, 96, 0)) {
                ++orangeShadow;
            } else if (c != ColourWhite) {
                ++other;
            }
        }
    EXPECT_GT(navy, 500);
    EXPECT_GT(navyShadow, 50);
    EXPECT_GT(orange, 500);
    EXPECT_GT(orangeShadow, 50);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(f.MapArea.Image.Pixel(f.MapArea.ScaleWidth() - 1, f.MapArea.ScaleHeight() - 1), ColourWhite);

    PressOnMap(f);
    EXPECT_EQ(f.InfoMode, InfoNone);
    EXPECT_TRUE(f.TMC.Enabled());
    EXPECT_TRUE(MenusUnlocked(f));
}

TEST_F(InfoScreenTest, TypingShowsOneMoreCharacterPerStepAndEndsWithTheClosedMouth) {
    FrmMain& f = Main();
    random.Push(0.3f);  // face row 2
    struct Step {
        Colour face;
        std::vector<Colour> text;
        int16_t mode;
        bool locked;
        bool timer;
        int refreshes;
    };
    std::vector<Step> steps;
    toolkit.OnPendingEvents = [&](int) {
        steps.push_back({FaceAt(), TextBox(f.MapArea.Image), f.InfoMode, MenusLocked(f), f.TMC.Enabled(),
                         toolkit.Refreshes(f.MapArea)});
    };
    int refreshes = toolkit.Refreshes(f.MapArea);
    uint32_t started = ticks;

    f.barInfo(2).RaiseClick();

    ASSERT_EQ(steps.size(), 29u);
    std::vector<Colour> blank(steps[0].text.size(), ColourWhite);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(steps[i].face, FaceColour(2, i % 2 == 0 ? 1 : 0));  // the first step opens it
        EXPECT_EQ(steps[i].mode, InfoVoiceTyping);
        EXPECT_TRUE(steps[i].locked);
        EXPECT_FALSE(steps[i].timer);
        EXPECT_EQ(steps[i].refreshes, refreshes + 2 + static_cast<int>(i));  // shown before the wait
        const std::vector<Colour>& before = i == 0 ? blank : steps[i - 1].text;
        // Steps 13 and 14 type the CR and the LF: the mouth moves, no character appears.
        bool lineBreak = i == 12 || i == 13;
        EXPECT_EQ(steps[i].text == before, lineBreak);
    }
    EXPECT_GE(ticks - started, 29u * 150u);
    EXPECT_EQ(random.Draws(), 1);
    EXPECT_EQ(f.InfoMode, InfoVoice);
    EXPECT_EQ(FaceAt(), FaceColour(2, 0));
    EXPECT_EQ(FaceAt(127, 127), FaceColour(2, 0));
    EXPECT_EQ(FaceAt(128, 128), ColourWhite);
    EXPECT_TRUE(TextBox(f.MapArea.Image) == steps.back().text);
    EXPECT_EQ(toolkit.Refreshes(f.MapArea), refreshes + 31);
    EXPECT_EQ(f.MapArea.hDC()->Font, 0);
    EXPECT_TRUE(MenusLocked(f));
    EXPECT_FALSE(f.TMC.Enabled());

    // Only the face box and the text box are drawn on the page, the text in its own colour.
    int textPixels = 0;
    for (int32_t y = 0; y < f.MapArea.ScaleHeight(); ++y)
        for (int32_t x = 0; x < f.MapArea.ScaleWidth(); ++x) {
            Colour c = f.MapArea.Image.Pixel(x, y);
            bool inFace = x >= 64 && x < 128 && y >= 64 && y < 128;
            bool inText = x >= 32 && x < 200 && y >= 128 && y < 200;
            if (inText && c == RGB(32, 0, 64)) ++textPixels;
            if (!inFace && !inText) {
                EXPECT_EQ(c, ColourWhite) << x << "," << y;
            }
        }
    EXPECT_GT(textPixels, 200);

    PressOnMap(f);
    EXPECT_EQ(f.InfoMode, InfoNone);
    EXPECT_TRUE(MenusUnlocked(f));
    EXPECT_TRUE(f.TMC.Enabled());
}

TEST_F(InfoScreenTest, FaceRowComesFromOneDraw) {
    const std::pair<float, int> cases[] = {{0.0f, 1}, {0.16f, 1}, {0.17f, 2}, {0.5f, 4}, {0.84f, 6}, {0.99999994f, 6}};
    for (auto [r, row] : cases) {
        SCOPED_TRACE(r);
        random.Push(r);
        int draws = random.Draws();
        FrmMain& f = Main();
        f.TMC.SetEnabled(true);
        f.SetMenusLocked(0);
        f.barInfo(2).RaiseClick();
        EXPECT_EQ(random.Draws(), draws + 1);
        EXPECT_EQ(FaceAt(), FaceColour(row, 0));
    }
}

TEST_F(InfoScreenTest, PressDuringTypingShowsTheWholeRemarkAtTheNextTest) {
    FrmMain& f = Main();
    random.Push(0.0f);
    toolkit.OnPendingEvents = [&](int call) {
        if (call == 5) PressOnMap(f);
    };
    f.barInfo(2).RaiseClick();

    EXPECT_EQ(toolkit.PendingEventCalls, 5);
    EXPECT_EQ(f.InfoMode, InfoVoice);
    EXPECT_EQ(FaceAt(), FaceColour(1, 0));
    // Every pixel of the whole remark is on the page.
    Picture ref;
    ref.SetSize(f.MapArea.ScaleWidth(), f.MapArea.ScaleHeight());
    FillBox(ref.Image, 0, 0, ref.ScaleWidth(), ref.ScaleHeight(), ColourWhite);
    CreateTextFont(12, 12, 0, 0, Gothic);
    SelectObject(ref.hDC(), G.TextFont);
    DrawWrappedText(ref, 32, 128, 200, 200, Remark, RGB(32, 0, 64));
    std::vector<Colour> want = TextBox(ref.Image), got = TextBox(f.MapArea.Image);
    int inked = 0;
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != ColourWhite) {
            ++inked;
            EXPECT_EQ(got[i], want[i]) << i;
        }
    EXPECT_GT(inked, 200);
    EXPECT_TRUE(MenusLocked(f));

    // The screen stays until the next press.
    PressOnMap(f);
    EXPECT_EQ(f.InfoMode, InfoNone);
    EXPECT_TRUE(f.TMC.Enabled());
    EXPECT_TRUE(MenusUnlocked(f));
}

TEST_F(InfoScreenTest, TwoPressesInOneBatchCloseTheScreenAndNothingIsDrawnAfter) {
    FrmMain& f = Main();
    random.Push(0.5f);
    int refreshesAtClose = -1;
    Surface mapAtClose;
    toolkit.OnPendingEvents = [&](int call) {
        if (call != 3) return;
        PressOnMap(f, MouseLeft);   // skip
        PressOnMap(f, MouseRight);  // close: the map is drawn again
        refreshesAtClose = toolkit.Refreshes(f.MapArea);
        mapAtClose = f.MapArea.Image;
    };
    f.barInfo(2).RaiseClick();

    EXPECT_EQ(toolkit.PendingEventCalls, 3);
    EXPECT_EQ(f.InfoMode, InfoNone);
    EXPECT_TRUE(f.TMC.Enabled());
    EXPECT_TRUE(MenusUnlocked(f));
    EXPECT_EQ(toolkit.Refreshes(f.MapArea), refreshesAtClose);
    EXPECT_TRUE(f.MapArea.Image.Pixels == mapAtClose.Pixels);
    EXPECT_EQ(f.MapArea.hDC()->Font, 0);
}

TEST_F(InfoScreenTest, ScreenOpenedInTheSameBatchAsTheCloseIsLeftToItself) {
    FrmMain& f = Main();
    random.Push(0.5f);
    Surface scoreScreen;
    toolkit.OnPendingEvents = [&](int call) {
        if (call != 3) return;
        PressOnMap(f);
        PressOnMap(f);              // closed: the menus are open again
        f.barInfo(1).RaiseClick();  // and the score is chosen before the typing looks again
        scoreScreen = f.MapArea.Image;
    };
    f.barInfo(2).RaiseClick();

    EXPECT_EQ(toolkit.PendingEventCalls, 3);
    EXPECT_EQ(f.InfoMode, InfoScore);
    EXPECT_TRUE(f.MapArea.Image.Pixels == scoreScreen.Pixels);
}

TEST_F(InfoScreenTest, FaceSheetSmallerThanItsLayoutIsReadOnlyWhereItHasPixels) {
    struct Case {
        int32_t width, height;
        Colour closedTop, openRight;  // (64, 64) when closed; (100, 64) while the mouth is open
    };
    // Row 2 (y 32..47) with the sheet cut at x 20 and y 40: of the open face only x 16..19 of
    // the top half exists.
    const Case cases[] = {{0, 0, ColourWhite, ColourWhite}, {20, 40, FaceColour(2, 0), ColourWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        random.Push(0.3f);
        FrmMain& f = Main();
        f.TMC.SetEnabled(true);
        f.SetMenusLocked(0);
        f.CharArea(2).Image = FaceSheet(c.width, c.height);
        std::vector<Colour> openRight;
        toolkit.OnPendingEvents = [&](int) {
            if (openRight.size() < 3) openRight.push_back(FaceAt(100, 64));
        };
        f.barInfo(2).RaiseClick();
        toolkit.OnPendingEvents = nullptr;
        EXPECT_EQ(f.InfoMode, InfoVoice);
        EXPECT_EQ(FaceAt(64, 64), c.closedTop);
        EXPECT_EQ(FaceAt(64, 100), ColourWhite);  // the missing bottom half shows the page
        ASSERT_EQ(openRight.size(), 3u);
        EXPECT_EQ(openRight[0], c.openRight);
        EXPECT_EQ(openRight[2], c.openRight);  // not the closed frame left from step 2
    }
}

}  // namespace

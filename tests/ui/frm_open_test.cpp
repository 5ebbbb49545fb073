#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/toolkit.h"
#include "platform/clock.h"
#include "support/scripted_toolkit.h"
#include "ui/frm_open.h"

namespace {

constexpr Colour ScreenColour = RGB(10, 20, 30);

// The colour a picture row has during a pass: the test repaints the picture after every pass,
// so a row shows the pass that copied it.
Colour RowColour(int row, int pass, int x) { return RGB(row, pass * 10 + 1, x & 0xFF); }

struct SleepRecord {
    uint32_t ms;
    std::vector<int> passOfRow;  // per window row: the pass it was copied in, or -1 for the screen
};

}  // namespace

TEST(Splash, RevealsEveryRowExactlyOnceInPassRowModTen) {
    ScriptedToolkit toolkit;
    toolkit.Screen = Surface(1280, 1024, ScreenColour);
    toolkit.ClientX = 510;
    toolkit.ClientY = 445;

    FrmOpen splash;
    EXPECT_EQ(splash.ClientWidth(), 260);
    EXPECT_EQ(splash.ClientHeight(), 133);
    EXPECT_EQ(splash.BorderStyle(), FormBorder::None);
    EXPECT_EQ(splash.StartUpPosition(), StartUpPosition::CenterScreen);
    EXPECT_FALSE(splash.ShowInTaskbar());

    auto paintPicture = [&](int pass) {
        Surface s(261, 133);
        for (int r = 0; r < 133; ++r)
            for (int x = 0; x < 261; ++x) s.SetPixel(x, r, RowColour(r, pass, x));
        splash.pic.SetPicture(std::move(s));
    };
    paintPicture(0);
    ASSERT_EQ(splash.pic.ScaleWidth(), 261);

    std::vector<SleepRecord> sleeps;
    int pass = 0;
    SetSleepHandler([&](uint32_t ms) {
        SleepRecord rec{ms, {}};
        for (int r = 0; r < 133; ++r) {
            int shown = -2;  // a mixed row
            Colour first = splash.Image.Pixel(0, r);
            if (first == ScreenColour) shown = -1;
            for (int p = 0; p < 10; ++p)
                if (first == RowColour(r, p, 0)) shown = p;
            for (int x = 0; x < 260; ++x) {
                Colour expected = shown == -1 ? ScreenColour : RowColour(r, shown, x);
                if (shown == -2 || splash.Image.Pixel(x, r) != expected) shown = -2;
            }
            rec.passOfRow.push_back(shown);
        }
        sleeps.push_back(rec);
        paintPicture(++pass);
    });
    splash.ShowModal();
    SetSleepHandler(nullptr);

    ASSERT_EQ(toolkit.Grabs.size(), 1u);
    EXPECT_EQ(toolkit.Grabs[0].X, 510);
    EXPECT_EQ(toolkit.Grabs[0].Y, 445);
    EXPECT_EQ(toolkit.Grabs[0].Width, 260);
    EXPECT_EQ(toolkit.Grabs[0].Height, 133);

    ASSERT_EQ(sleeps.size(), 11u);
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(sleeps[p].ms, 60u);
        for (int r = 0; r < 133; ++r) EXPECT_EQ(sleeps[p].passOfRow[r], r % 10 <= p ? r % 10 : -1) << "row " << r;
    }
    EXPECT_EQ(sleeps[2].passOfRow[132], 2);
    EXPECT_EQ(sleeps[1].passOfRow[132], -1);
    // Before the hold: the whole picture less its rightmost column, none of the screen.
    EXPECT_EQ(sleeps[10].ms, 500u);
    for (int r = 0; r < 133; ++r) EXPECT_EQ(sleeps[10].passOfRow[r], r % 10);

    EXPECT_EQ(toolkit.Refreshes(splash), 11);  // after the capture and after each pass
    EXPECT_FALSE(splash.Loaded());
    EXPECT_EQ(toolkit.Log.back(), "detach frmOPEN");
}

TEST(Splash, ClickClosesIt) {
    ScriptedToolkit toolkit;
    FrmOpen splash;
    splash.Load();
    splash.RaiseClick();
    EXPECT_FALSE(splash.Loaded());
}

TEST(Splash, LiesCentredOnItsScreen) {
    FrmOpen splash;
    struct Case {
        int32_t left, top, width, height;  // the screen
        int32_t x, y;                      // the splash's top-left corner
    };
    for (Case c : {Case{0, 0, 1280, 1024, 510, 445}, Case{0, 0, 1279, 1023, 509, 445}, Case{0, 0, 1281, 768, 510, 317},
                   Case{1280, 0, 1920, 1080, 1280 + 830, 473}, Case{0, 0, 259, 132, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        int32_t x = CentredStart(c.left, c.width, splash.ClientWidth());
        int32_t y = CentredStart(c.top, c.height, splash.ClientHeight());
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        // As much screen on either side, or one pixel more after the window.
        int32_t before = x - c.left, after = c.left + c.width - (x + splash.ClientWidth());
        EXPECT_TRUE(after == before || after == before + 1) << before << " " << after;
    }
}

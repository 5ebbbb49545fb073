/*
 * Puts town values into G, calls RefreshStatusPanel or RefreshSpecialMenu, and reads the result
 * back from the controls of frmMain and the caption of frmSMap. The panel tests cover texts, text
 * colours and the padding of the month. The menu test refreshes one window several times in a row,
 * so each step starts from the visibility and enabled states the step before left.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "clock/clock_fixture.h"
#include "ui/status_panel.h"
#include "view/frm_smap.h"

using namespace clock_test;

namespace {

constexpr Colour Red = RGB(255, 0, 0);
constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Untouched = RGB(1, 2, 3);

class StatusPanelTest : public ClockTest {
protected:
    static FrmMain& F() { return frmMain(); }
    // Marks the five indicator labels, so that a colour left unset shows.
    void MarkIndicators() {
        for (int16_t i = 4; i <= 8; ++i) F().DSP(i).SetForeColor(Untouched);
    }
};

}  // namespace

TEST_F(StatusPanelTest, RowsTextsAndCaption) {
    G.PlayerName = " 山田 ";
    G.Years = 12;
    G.Month = 3;
    G.Population = 1234;
    G.Budget = 1000000;
    G.Culture = 7;
    G.Technology = 0;
    G.Crime = 12;
    G.FireRisk = -4;
    G.Pollution = 30000;
    MarkIndicators();
    RefreshStatusPanel();
    // The blanks around the name matter: the leading one survives, and exactly one stands before
    // 市長.
    EXPECT_EQ(F().DSP(99).Caption(), " 山田 市長");
    EXPECT_EQ(F().DSP(1).Caption(), "12年目 3月");
    EXPECT_EQ(F().DSP(2).Caption(), "1234人");
    // 100億 is 10,000,000,000 yen, so one unit of Budget stands for 10,000 yen.
    EXPECT_EQ(F().DSP(3).Caption(), "100億円");
    EXPECT_EQ(F().DSP(4).Caption(), "7Pt");
    EXPECT_EQ(F().DSP(5).Caption(), "0Pt");
    // Crime, fire risk and pollution are shown with the sign turned round: 12 becomes -12, -4
    // becomes 4, and 30000 becomes -3万.
    EXPECT_EQ(F().DSP(6).Caption(), "-12Pt");
    EXPECT_EQ(F().DSP(7).Caption(), "4Pt");
    EXPECT_EQ(F().DSP(8).Caption(), "-3万Pt");
    EXPECT_EQ(frmSMap().Caption(), "12年目3月 1234人");
    // Entry 0 belongs to DSP(4), hence the i - 4 below. The red entries are DSP(6) and DSP(8), the
    // two that show a negative number.
    const std::array<Colour, 5> colours = {Black, Black, Red, Black, Red};
    for (int16_t i = 4; i <= 8; ++i) EXPECT_EQ(F().DSP(i).ForeColor(), colours[static_cast<size_t>(i - 4)]) << i;
    // The four plain rows keep the colour the window gave them.
    for (int16_t i : {99, 1, 2, 3}) EXPECT_EQ(F().DSP(i).ForeColor(), ColourWindowText) << i;
}

TEST_F(StatusPanelTest, IndicatorIsRedExactlyWhenItShowsBelowZero) {
    struct Case {
        double Culture, Technology, Crime;
        Colour CultureColour, TechnologyColour, CrimeColour;
    };
    // The signs are mixed so that a label coloured by another indicator's value fails. Crime of -1
    // shows as 1 and stays black, and zero is black too.
    for (Case c : {Case{-3, 5, 12, Red, Black, Red}, Case{5, -3, 0, Black, Red, Black},
                   Case{-3, 5, -1, Red, Black, Black}, Case{0, 0, 1, Black, Black, Red}}) {
        SCOPED_TRACE(testing::Message() << c.Culture << " " << c.Technology << " " << c.Crime);
        G.Culture = c.Culture;
        G.Technology = c.Technology;
        G.Crime = c.Crime;
        MarkIndicators();  // set on every call, changed or not
        RefreshStatusPanel();
        EXPECT_EQ(F().DSP(4).ForeColor(), c.CultureColour);
        EXPECT_EQ(F().DSP(5).ForeColor(), c.TechnologyColour);
        EXPECT_EQ(F().DSP(6).ForeColor(), c.CrimeColour);
        EXPECT_EQ(F().DSP(7).ForeColor(), Black);
        EXPECT_EQ(F().DSP(8).ForeColor(), Black);
    }
}

TEST_F(StatusPanelTest, MonthPaddedInThePanelButNotInTheCaption) {
    struct Case {
        int16_t Years, Month;
        const char* Term;
        const char* Caption;
    };
    // The panel gives the month two columns, so 9 gets a leading blank and 10 does not; the
    // caption never pads. 32767 is the largest year an int16_t holds.
    for (Case c : {Case{0, 0, "0年目 0月", "0年目0月 0人"}, Case{1, 9, "1年目 9月", "1年目9月 0人"},
                   Case{31, 10, "31年目10月", "31年目10月 0人"}, Case{32767, 12, "32767年目12月", "32767年目12月 0人"}}) {
        G.Years = c.Years;
        G.Month = c.Month;
        RefreshStatusPanel();
        EXPECT_EQ(F().DSP(1).Caption(), c.Term);
        EXPECT_EQ(frmSMap().Caption(), c.Caption);
    }
}

TEST_F(StatusPanelTest, SpecialMenuFollowsTheRewardFlags) {
    auto flags = [](std::array<int16_t, 5> v) {
        // RewardFlags is used from slot 1, while v starts at 0.
        for (int k = 1; k <= 5; ++k) G.RewardFlags[static_cast<size_t>(k)] = v[static_cast<size_t>(k - 1)];
    };
    // "v" shown and enabled, "d" shown and disabled, "-" hidden.
    auto items = [this] {
        std::string s;
        for (int16_t k = 0; k <= 5; ++k) {
            const MenuItem& item = F().barSpecial(k);
            s += !item.Visible() ? '-' : item.Enabled() ? 'v' : 'd';
        }
        return s;
    };

    flags({0, 0, 0, 0, 0});
    RefreshSpecialMenu(0);
    EXPECT_EQ(items(), "v-----");

    // Flag 2 shows the item disabled, 1 shows it enabled and 0 hides it. One nonzero flag is
    // enough to hide item 0.
    flags({2, 1, 0, 0, 0});
    RefreshSpecialMenu(0);
    EXPECT_EQ(items(), "-dv---");

    // A hidden item keeps its enabled state: slot 1 goes back to locked after it was disabled.
    flags({0, 1, 0, 0, 0});
    RefreshSpecialMenu(0);
    EXPECT_EQ(items(), "--v---");
    EXPECT_FALSE(F().barSpecial(1).Enabled());

    // One slot: only that item and "なし", which follows that slot alone.
    flags({0, 1, 1, 0, 7});
    // Shown by hand, so that the next call has something to hide.
    F().barSpecial(0).SetVisible(true);
    RefreshSpecialMenu(3);
    EXPECT_EQ(items(), "--vv--");
    // Flag 7 gives the same shown but disabled item as 2.
    RefreshSpecialMenu(5);
    EXPECT_EQ(items(), "--vv-d");
    RefreshSpecialMenu(4);
    // Slot 4 has flag 0, so item 0 comes back although items 2, 3 and 5 are still showing.
    EXPECT_EQ(items(), "v-vv-d");

    // A slot outside the menu changes nothing.
    RefreshSpecialMenu(6);
    RefreshSpecialMenu(-1);
    EXPECT_EQ(items(), "v-vv-d");
}

/*
 * Checks the main window's starting state and menu locking, what loading and closing do to the map
 * area, the font and the overview window, and the texts of the about box and the message line. The
 * expected menus stand in a table that is compared with the window's menu bar and its control
 * arrays. The game state and the window are shared, so the fixture resets both before and after
 * each of its tests. Message boxes and window detaching are recorded by a scripted toolkit, whose
 * lists the tests read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "view/overview.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        G.ViewCellsX = G.ViewCellsY = 17;
        ResetMainWindow();
    }
    void TearDown() override {
        ResetMainWindow();
        G = ModuleState{};
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it outlives both
    // window resets.
    ScriptedToolkit toolkit;
};

// Splits at CR LF and keeps empty pieces, so n breaks give n + 1 lines: "a", two breaks and "b"
// give "a", "" and "b". An empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find("\r\n", start);
        // Without a further break the rest of the text is taken. After a break at the very end,
        // start equals the text's size, which substr accepts and answers with an empty last line.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// The index is the item's number in its control array, which has gaps, and not its position in the
// menu.
struct ItemRow {
    int16_t index;
    const char* caption;
    bool visible;
};
struct MenuRow {
    int16_t menu;
    const char* caption;
    bool enabled;
    bool visible;
    // A pointer to a member names the array in the class, not in one window, so the static table
    // stays usable after the window is reset.
    ControlArray<MenuItem> FrmMain::*items;  // nullptr: a menu without items
    std::vector<ItemRow> rows;
};

// Rows stand in menu-bar order with menu equal to the row's position, and items stand in the order
// the menu shows them. The test relies on both when it compares addresses.
const std::vector<MenuRow>& MenuTable() {
    static const std::vector<MenuRow> table = {
        {0, "ｼｽﾃﾑ(&F)", true, true, &FrmMain::barSystem,
         {{0, "フリーマップ開始", true}, {1, "シナリオ読み込み", false}, {10, "-", true}, {11, "続きから", true},
          {12, "名前をつけて保存", true}, {13, "上書き保存", true}, {80, "-", true}, {81, "マップ表示", true},
          {90, "-", true}, {91, "閉じる", true}}},
        {1, "区画整備(&E)", false, true, &FrmMain::barPlane,
         {{1, "取り壊し", true}, {10, "-", true}, {11, "商業用地開発", true}, {12, "宅地開発", true},
          {13, "埋め立て", true}, {14, "植林", true}, {15, "貯水池", true}}},
        {2, "道路整備(&R)", false, true, &FrmMain::barRoad, {{1, "道路", true}, {2, "高速道路", true}}},
        {3, "建設(&B)", false, true, &FrmMain::barBuild,
         {{1, "学校-1", true}, {2, "学校-2", true}, {11, "交番", true}, {12, "警察署", false},
          {13, "消防団", true}, {15, "消防署", false}, {20, "-", true}, {21, "個人研究所", true},
          {22, "研究所", true}, {23, "総合研究所", false}, {30, "-", true}, {31, "町工場", true},
          {32, "工場", true}, {33, "ハイテク工場", false}, {40, "-", true}, {41, "町公園", true},
          {42, "市立公園", false}, {43, "国立公園", false}}},
        {4, "特殊(&S)", false, true, &FrmMain::barSpecial,
         {{0, "なし", true}, {1, "市長の家", false}, {2, "市長の別荘", false}, {3, "女神像", false},
          {4, "シンボルタワー", false}, {5, "お城", false}}},
        {5, "設定(&P)", false, false, nullptr, {}},
        {6, "情報(&V)", false, true, &FrmMain::barInfo, {{1, "得点", true}, {2, "街の声", true}}},
        {7, "銀行(&A)", false, false, nullptr, {}},
        {8, "ﾍﾙﾌﾟ(&H)", true, true, &FrmMain::barHelp, {{1, "ﾊﾞｰｼﾞｮﾝ", true}}},
    };
    return table;
}

}  // namespace

TEST_F(MainWindowTest, MenusAndItemsAsTheyStart) {
    FrmMain& f = frmMain();
    // Has to stop the test on a mismatch, because the loop indexes Menus() by the table's menu
    // numbers.
    ASSERT_EQ(f.Menus().size(), 9u);
    for (const MenuRow& row : MenuTable()) {
        SCOPED_TRACE(row.caption);
        Menu& menu = f.barMenu(row.menu);
        EXPECT_EQ(f.Menus()[static_cast<size_t>(row.menu)], &menu);  // menu-bar order
        EXPECT_EQ(menu.Caption(), row.caption);
        EXPECT_EQ(menu.Enabled(), row.enabled);
        EXPECT_EQ(menu.Visible(), row.visible);
        // Comes before the skip below, so that menus 5 and 7, which have no control array, are
        // still checked to be empty. It also guards the indexing of Items() in the loop.
        ASSERT_EQ(menu.Items().size(), row.rows.size());
        if (!row.items) continue;
        ControlArray<MenuItem>& group = f.*row.items;
        EXPECT_EQ(group.Count(), row.rows.size());  // only the listed indexes exist
        for (size_t i = 0; i < row.rows.size(); ++i) {
            const ItemRow& item = row.rows[i];
            SCOPED_TRACE(item.caption);
            // Checked before the array is called with this index, as the lines below use the item
            // directly.
            ASSERT_TRUE(group.Exists(item.index));
            EXPECT_EQ(menu.Items()[i], &group(item.index));  // menu order
            EXPECT_EQ(group(item.index).Caption(), item.caption);
            EXPECT_EQ(group(item.index).Visible(), item.visible);
            EXPECT_TRUE(group(item.index).Enabled());
            EXPECT_EQ(group(item.index).IsSeparator(), std::string(item.caption) == "-");
        }
    }
}

TEST_F(MainWindowTest, SetMenusLockedLocksOnEveryNonZeroValue) {
    FrmMain& f = frmMain();
    struct Case {
        int16_t locked;
        bool enabled;
    };
    // The zeros unlock the menus in between, so that 1 and 2 each have to lock them anew instead
    // of finding them still locked by the case before.
    for (Case c : {Case{-1, false}, Case{0, true}, Case{1, false}, Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.locked);
        f.SetMenusLocked(c.locked);
        for (int16_t i = 0; i <= 8; ++i) EXPECT_EQ(f.barMenu(i).Enabled(), c.enabled) << "menu " << i;
    }
    // The last case above left the menus locked.
    f.SetMenusLocked(0);
    // The hidden menus are enabled with the others and stay hidden and empty.
    for (int16_t i : {5, 7}) {
        EXPECT_TRUE(f.barMenu(i).Enabled());
        EXPECT_FALSE(f.barMenu(i).Visible());
        EXPECT_TRUE(f.barMenu(i).Items().empty());
    }
}

TEST_F(MainWindowTest, LabelsTimerAndFieldsAsTheyStart) {
    FrmMain& f = frmMain();
    EXPECT_EQ(f.Caption(), "Velbo  ～Ashvale～");
    EXPECT_EQ(f.ClientWidth(), 789);
    EXPECT_EQ(f.ClientHeight(), 502);
    EXPECT_TRUE(f.KeyPreview());
    EXPECT_EQ(f.BorderStyle(), FormBorder::Sizable);

    EXPECT_EQ(f.DSP.Indexes(), (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 30, 31, 32, 33, 98, 99}));
    EXPECT_EQ(f.LBL.Indexes(), (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 30, 31, 32, 33}));
    EXPECT_EQ(f.DSP(0).Caption(), "フリータウン");
    EXPECT_EQ(f.DSP(0).Alignment(), Alignment::Center);
    EXPECT_EQ(f.DSP(0).BorderStyle(), BorderStyle::Single);
    const char* const rows[] = {"就任期間", "人　口", "予　算", "文　化", "技　術", "防　犯", "火　災", "公　害"};
    for (int16_t i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.DSP(i).Caption(), "*");
        EXPECT_EQ(f.DSP(i).Alignment(), Alignment::Right);
        // The rows are 24 apart starting at 160, so row 1 is at 160 and row 8 at 160 + 24 * 7 =
        // 328.
        EXPECT_EQ(f.DSP(i).Top(), 160 + 24 * (i - 1));
        // Labels count from 1 and the array from 0: label 1 is compared with rows[0].
        EXPECT_EQ(f.LBL(i).Caption(), rows[i - 1]);
        EXPECT_EQ(f.LBL(i).ForeColor(), RGB(0, 0, 128));
        EXPECT_EQ(f.LBL(i).Top(), f.DSP(i).Top());
    }
    for (int16_t i : {20, 21, 30, 31, 32, 33, 98, 99}) EXPECT_EQ(f.DSP(i).Caption(), "") << i;
    EXPECT_EQ(f.LBL(0).Caption(), "タウン名");
    EXPECT_EQ(f.LBL(33).Caption(), "ｺﾒﾝﾄ");
    EXPECT_EQ(f.LBL(33).Font(), f.FBOX(1).Font());  // the frame's font
    EXPECT_EQ(f.FBOX(0).Caption(), "建物");
    EXPECT_EQ(f.FBOX(1).Caption(), "コマンド");
    EXPECT_EQ(f.FBOX(2).Caption(), "");
    // The message line sits in the assistant frame, above the balloon.
    EXPECT_EQ(f.DSP(98).Container(), &f.FBOX(2));
    EXPECT_EQ(f.Shape1.Type(), ShapeType::RoundedRectangle);

    EXPECT_EQ(f.TMC.Interval(), 10);
    EXPECT_FALSE(f.TMC.Enabled());
    EXPECT_EQ(f.DragTool, 0);
    EXPECT_EQ(f.InfoMode, InfoNone);
    EXPECT_EQ(f.LastMouseX + f.LastMouseY + f.TalkLen + f.TalkPos + f.TalkDelaySec + f.FaceFrame + f.FaceTick + f.FaceNextTime, 0);

    // The hidden pictures, with the sheets' sizes.
    EXPECT_FALSE(f.MapWork.Visible());
    struct Sheet {
        int16_t index;
        int32_t width, height;
    };
    for (Sheet s : {Sheet{0, 576, 496}, Sheet{1, 576, 496}, Sheet{2, 32, 208}, Sheet{3, 64, 128}}) {
        EXPECT_FALSE(f.CharArea(s.index).Visible());
        EXPECT_EQ(f.CharArea(s.index).Width(), s.width) << s.index;
        EXPECT_EQ(f.CharArea(s.index).Height(), s.height) << s.index;
    }
    EXPECT_EQ(f.FaceArea.ScaleWidth(), 64);  // the face fits inside the border
}

TEST_F(MainWindowTest, LoadSizesTheMapAndDrawsTheBanner) {
    FrmMain& f = frmMain();
    // Values other than 0, so that the zeros expected below prove that loading moves the view
    // back.
    G.ViewX = 5;
    G.ViewY = 6;
    f.Load();
    EXPECT_EQ(f.MapArea.Width(), 546);
    EXPECT_EQ(f.MapArea.Height(), 306);
    EXPECT_EQ(G.OriginX, 258);
    EXPECT_EQ(G.OriginY, 161);
    EXPECT_EQ(G.ViewX, 0);
    EXPECT_EQ(G.ViewY, 0);
    ASSERT_NE(G.TextFont, 0);
    // The banner's letters and their shadow, on black, and nothing else.
    int text = 0, shadow = 0, other = 0;
    // Only the two exact colours and black are accepted, so a smoothed letter edge would count as
    // other. The text and shadow counts have just a lower bound, because the exact numbers depend
    // on the shapes of the letters.
    for (Colour c : f.MapArea.Image.Pixels) {
        if (c == RGB(255, 127, 63))
            ++text;
        else if (c == RGB(191, 63, 31))
            ++shadow;
        else if (c != ColourBlack)
            ++other;
    }
    EXPECT_GT(text, 1000);
    EXPECT_GT(shadow, 100);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(f.TMC.Enabled());
}

TEST_F(MainWindowTest, ClosingDeletesTheFontAndIsNeverCancelled) {
    FrmMain& f = frmMain();
    f.Show();
    int32_t font = G.TextFont;
    ASSERT_NE(font, 0);
    // Taken as a baseline, since the check is on the difference: closing has to release exactly
    // one font, however many are alive.
    int fonts = LiveFontCount();
    int16_t cancel = 0;
    // The handler gets cancel by reference and could refuse the close through it; the 0 passed in
    // has to come back unchanged.
    f.Form_QueryUnload(cancel, UnloadFromCloseBox);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(LiveFontCount(), fonts - 1);
    EXPECT_EQ(G.TextFont, font);  // keeps its old value
    // The close box closes the window without a question.
    toolkit.Log.clear();
    EXPECT_TRUE(f.RequestClose());
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(toolkit.Messages.empty());
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"detach frmMain"}));
}

TEST_F(MainWindowTest, ClosingUnloadsTheOverviewWindowFirst) {
    FrmMain& f = frmMain();
    f.Show();
    DrawOverviewCell(3, 4);  // the first reference makes the overview window, hidden
    ASSERT_TRUE(OverviewWindowExists());
    toolkit.Log.clear();
    EXPECT_TRUE(f.RequestClose());
    EXPECT_FALSE(OverviewWindowExists());
    // The log keeps the order of the calls, so this also proves that the overview window goes
    // before the main window.
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"detach frmSMap", "detach frmMain"}));
}

TEST_F(MainWindowTest, ClosingWithoutAFontDeletesNothing) {
    FrmMain& f = frmMain();
    // Zero stands for no font. The window is not shown here, and the handler is called directly.
    G.TextFont = 0;
    int fonts = LiveFontCount();
    int16_t cancel = 0;
    f.Form_QueryUnload(cancel, UnloadFromCloseBox);
    EXPECT_EQ(LiveFontCount(), fonts);
    EXPECT_EQ(cancel, 0);
}

TEST(AboutBox, TextLinesWithTheVersionInPlainDecimal) {
    std::vector<std::string> lines = Lines(AboutBoxText(1, 12, 0));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Velbo Version 1.12.0");
    EXPECT_EQ(lines[1], "");
    EXPECT_FALSE(lines[2].empty());
    EXPECT_EQ(lines[3], "");
    EXPECT_FALSE(lines[4].empty());
    // A zero in the middle is kept and nothing is padded: 2, 0, 7 reads 2.0.7.
    EXPECT_EQ(Lines(AboutBoxText(2, 0, 7))[0], "Velbo Version 2.0.7");
}

TEST_F(MainWindowTest, HelpItemShowsTheAboutBox) {
    FrmMain& f = frmMain();
    f.barHelp(1).RaiseClick();
    ASSERT_EQ(toolkit.Messages.size(), 1u);
    const auto& box = toolkit.Messages[0];
    EXPECT_EQ(box.Buttons, MsgButtons::Ok);
    EXPECT_EQ(box.Icon, MsgIcon::None);
    EXPECT_EQ(box.Caption, "VELBO");
    // Built from the same version constants as the program, so a new version number needs no
    // change here.
    EXPECT_EQ(box.Text, AboutBoxText(VELBO_VERSION_MAJOR, VELBO_VERSION_MINOR, VELBO_VERSION_PATCH));
}

TEST_F(MainWindowTest, MessagesSetTheLineEmptyThenToTheText) {
    FrmMain& f = frmMain();
    std::vector<std::string> seen;
    // The hook runs only when the caption really changes. The first message empties a line that is
    // already empty, which records nothing, then sets the text; the second records the emptying
    // and the text again. That makes three entries, not four.
    f.DSP(98).OnChange = [&] { seen.push_back(f.DSP(98).Caption()); };
    ShowMessage("費用が足りません。");
    ShowMessage("費用が足りません。");
    EXPECT_EQ(seen, (std::vector<std::string>{"費用が足りません。", "", "費用が足りません。"}));
    EXPECT_EQ(MessageLineText(), "費用が足りません。");
}

/*
 * Drives the System menu's click handler with scripted dialog answers and checks what a new game
 * resets, what a refused one leaves as it was, and how the map, close, load and save entries
 * respond. The state under test is the global G and the main window, so the fixture rebuilds both
 * before each test and clears them afterwards. A test queues its answers first, then clicks, then
 * reads G, the captions, the settings file and the toolkit's record. PlayForAWhile moves the state
 * away from its starting values, so that a reset that misses something shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/scripted_random.h"
#include "support/scripted_toolkit.h"
#include "support/temp_folder.h"
#include "ui/frm_main.h"
#include "ui/new_game.h"
#include "ui/save_load.h"
#include "ui/status_panel.h"
#include "view/frm_smap.h"
#include "view/overview.h"

namespace {

const std::string Prompt = "ようこそ、フリータウンの町へ！！\r\n\r\nまずは、市長さんのお名前をお聞かせください。";
// Holds an earlier mayor's name, so a started game has a value to replace and a refused one has
// bytes to preserve. SetUp converts it to the code page before writing, and tests must compare
// with converted text.
const std::string SettingsBefore = "[Setting]\r\nDebugMode=0\r\n[Player]\r\nName=前の市長\r\n";

std::string Welcome(const std::string& name) {
    return name + "市長\r\n１００万人都市を目指して頑張ってください。\r\nワタシは、アシスタントを務める、zadと申します。";
}

// The count goes up before the slot is taken, so records are numbered from 1 and slot 0 stays
// unused. Culture varies with the sub type, from -2 for sub 0 to 3 for sub 5, which makes the
// culture total depend on which cells the map really holds.
void AddRecord(int16_t type, int16_t sub, int16_t population, int16_t cost = 0) {
    ++G.CharCount;
    MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
    r.Type = type;
    r.Sub = sub;
    r.Population = population;
    r.Culture = static_cast<int16_t>(sub - 2);
    r.Cost = cost;
}

// What a new game must leave alone when it is refused.
struct GameSnapshot {
    std::string PlayerName;
    double Population, Budget, Rating;
    int16_t Years, Month, MonthTick, ViewX, ViewY, ToolId, ScrollDirection;
    float GrowthGate;
    std::array<int16_t, 51> RewardFlags;
    // Both layers are kept at full array size, so a change in cells beyond the map in use counts
    // as a difference too.
    std::array<int16_t, MapArraySize * MapArraySize> CellType, CellSub;
    bool Running, SystemEnabled, PlaneEnabled;
    std::string Message, Tool;
    int16_t InfoMode;
    int32_t TalkDelaySec;
    // Compares member by member, so a new field takes part as soon as it is declared. Snapshot()
    // must then supply it in the same position.
    bool operator==(const GameSnapshot&) const = default;
};

class NewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        // Sizes are the last index in use: 80 means cells 0 to 80, which is 81 each way.
        G.MapSizeX = G.MapSizeY = 80;
        G.ViewCellsX = G.ViewCellsY = 17;
        G.IniPath = folder.Write("Velbo.ini", Utf8ToAnsi(SettingsBefore));
        for (int16_t s = 0; s <= 5; ++s) AddRecord(Land, s, 0);
        AddRecord(Woodland, Forest, 0);
        AddRecord(Woodland, DenseForest, 0);
        AddRecord(Railway, RailwaySub, 0);
        // The cost of 5 is what ExpectFreshGame later looks for in DSP(32), once the road tool is
        // selected.
        AddRecord(Road, 0, 0, 5);
        // The one record here with a population. The others have 0, so a new map without a
        // Monument must total exactly 0.
        AddRecord(Monument, 0, 3);
        BuildCharIndexTable();
        ResetMainWindow();
        frmMain().Load();
        // A fixed seed keeps the generated map the same from run to run.
        RandomizeWith(7);
    }
    // Runs while the toolkit member is still alive, so the windows go before the toolkit they were
    // used with. Without the reset, G and the windows would carry over into the next test.
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        G = ModuleState{};
    }

    GameSnapshot Snapshot() {
        FrmMain& f = frmMain();
        // The values are matched to the fields of GameSnapshot by position alone. Swapping two of
        // the same type would still compile and would mix up what is compared.
        return {G.PlayerName,   G.Population,   G.Budget,      G.Rating,          G.Years,
                G.Month,        G.MonthTick,    G.ViewX,       G.ViewY,           G.ToolId,
                G.ScrollDirection, G.GrowthGate, G.RewardFlags, G.CellType.Cells, G.CellSub.Cells,
                f.TMC.Enabled(), f.barMenu(0).Enabled(), f.barMenu(1).Enabled(), f.DSP(98).Caption(),
                f.DSP(30).Caption(), f.InfoMode, f.TalkDelaySec};
    }
    std::string Settings() { return folder.Read("Velbo.ini"); }

    // A game some years in, with special buildings unlocked and built, an info screen open and
    // the view scrolling.
    void PlayForAWhile() {
        FrmMain& f = frmMain();
        G.Population = 4321;
        G.Culture = -7;
        G.Budget = 5;
        G.Rating = 12.5;
        G.Years = 3;
        G.Month = 4;
        G.MonthTick = 77;
        G.RewardFlags[RewardMayorsHouse] = RewardBuilt;
        G.RewardFlags[RewardMayorsVilla] = RewardAvailable;
        G.RewardFlags[TutorialStep] = 2;
        G.RewardFlags[50] = 9;
        // Comes after the flags are set, so the menu shows the unlocked buildings that a new game
        // has to hide again.
        RefreshSpecialMenu(0);
        G.CellType(10, 10) = Monument;
        G.ViewX = 3;
        G.ViewY = 70;
        G.ScrollDirection = ScrollEast;
        G.ToolId = 52;
        G.GrowthGate = 0.5f;
        // Locked menus and a stopped timer are states a new game must undo. A test that needs a
        // running game has to enable the timer again after this call.
        f.SetMenusLocked(1);
        f.TMC.SetEnabled(false);
        f.InfoMode = InfoScore;
        f.TalkDelaySec = 30;
    }

    void ExpectFreshGame(const std::string& name, const std::string& previousName) {
        FrmMain& f = frmMain();
        // Guards the back() calls below, which are undefined on an empty list. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_FALSE(toolkit.Inputs.empty());
        EXPECT_EQ(toolkit.Inputs.back().Prompt, Prompt);
        EXPECT_EQ(toolkit.Inputs.back().Title, "市長の名前");
        EXPECT_EQ(toolkit.Inputs.back().DefaultText, previousName);

        EXPECT_EQ(G.PlayerName, name);
        EXPECT_NE(Settings().find(Utf8ToAnsi("Name=" + name + "\r\n")), std::string::npos);
        // A new map, and the totals are its own.
        for (int x = 0; x <= 80; ++x) ASSERT_EQ(G.CellType(x, 32), Railway) << x;
        EXPECT_NE(G.CellType(10, 10), Monument);
        // The culture total depends on the generated map, so no fixed number is expected. The
        // stored totals are copied, recounted from the cells and compared, which catches totals
        // left over from the previous game.
        double population = G.Population, culture = G.Culture;
        RecountTotals();
        EXPECT_EQ(G.Population, population);
        EXPECT_EQ(G.Culture, culture);
        EXPECT_EQ(G.Population, 0);
        EXPECT_EQ(G.Budget, 1000000);
        EXPECT_EQ(G.Rating, 0);
        EXPECT_EQ(G.Years, 0);
        EXPECT_EQ(G.Month, 0);
        EXPECT_EQ(G.MonthTick, 0);
        EXPECT_TRUE(std::all_of(G.RewardFlags.begin(), G.RewardFlags.end(), [](int16_t v) { return v == 0; }));
        // Entry 0 is the one shown while no special building is unlocked.
        EXPECT_TRUE(f.barSpecial(0).Visible());
        for (int16_t k = 1; k <= 5; ++k) EXPECT_FALSE(f.barSpecial(k).Visible()) << k;
        EXPECT_EQ(G.ViewX, 32);
        EXPECT_EQ(G.ViewY, 37);
        EXPECT_EQ(G.ScrollDirection, 0);
        EXPECT_EQ(G.ToolId, 7);
        EXPECT_EQ(f.DSP(30).Caption(), "道路整備");
        EXPECT_EQ(f.DSP(32).Caption(), "5");
        // The literal has to be a float: 0.1 as a double is not equal to the nearest float, and
        // the exact comparison would fail.
        EXPECT_EQ(G.GrowthGate, 0.1f);
        for (int16_t i = 0; i <= 8; ++i) EXPECT_TRUE(f.barMenu(i).Enabled()) << i;
        EXPECT_TRUE(f.TMC.Enabled());
        EXPECT_EQ(f.InfoMode, InfoNone);
        EXPECT_EQ(f.DSP(98).Caption(), Welcome(name));
        EXPECT_EQ(f.TalkDelaySec, 0);
    }

    TempFolder folder;
    ScriptedToolkit toolkit;
};

}  // namespace

TEST_F(NewGameTest, NewGameResetsTheWholeGameAndASecondOneToo) {
    FrmMain& f = frmMain();
    G.PlayerName = "前の市長";
    toolkit.QueueInput("太郎");
    f.barSystem_Click(0);
    {
        SCOPED_TRACE("first game");
        ExpectFreshGame("太郎", "前の市長");
    }

    PlayForAWhile();
    // Confirms that the menu really changed, so finding the entry hidden after the second game
    // proves a reset.
    EXPECT_TRUE(f.barSpecial(1).Visible());
    toolkit.QueueInput(" 花子　 ");  // blanks around the name are kept
    f.barSystem_Click(0);
    {
        SCOPED_TRACE("second game");
        ExpectFreshGame(" 花子　 ", "太郎");
    }

    // The first tick shows the name as typed and year 1, month 1.
    f.TMC_Timer();
    EXPECT_EQ(f.DSP(99).Caption(), " 花子　 市長");
    EXPECT_EQ(f.DSP(1).Caption(), "1年目 1月");
}

// Cells beyond the map in use that a loaded file filled do not survive into a new game's saves.
TEST_F(NewGameTest, NewGameClearsTheCellsBeyondTheMapInUse) {
    // Five header lines: version, name, calendar, budget and flags. The 101 map lines follow, one
    // for each x.
    std::string text = "v1.00\r\nname\r\n1,2,3\r\n100\r\n00\r\n";
    std::string column;
    // Each cell takes four hex digits, two for the type and two for the sub type: 0A0B is type 10,
    // sub 11. A column of 101 cells is 404 characters.
    for (int y = 0; y <= 100; ++y) column += "0A0B";
    for (int x = 0; x <= 100; ++x) text += column + "\r\n";
    folder.Write("full.QfN", text);
    toolkit.QueueOpenFile(folder.File("full.QfN"));
    LoadGame();
    // Makes sure the load reached the far corner. Otherwise the zeros checked below would prove
    // nothing.
    ASSERT_EQ(G.CellType(100, 100), 10);

    toolkit.QueueInput("太郎");
    frmMain().barSystem_Click(0);
    toolkit.QueueSaveFile(folder.File("new.QfN"));
    SaveGame(0);
    std::string saved = folder.Read("new.QfN");
    size_t line = 0;
    // Steps past the five header lines, leaving the offset at the first map line.
    for (int skip = 0; skip < 5; ++skip) line = saved.find("\r\n", line) + 2;
    for (int x = 0; x <= 100; ++x) {
        // A map line is 404 characters plus CR LF, so lines start 406 bytes apart: x = 2 begins
        // 812 bytes after the first. Within a line, cell y starts at 4 * y, so y = 81 is at 324.
        std::string_view cells(saved.data() + line + 406 * static_cast<size_t>(x), 404);
        for (int y = 0; y <= 100; ++y) {
            if (x > 80 || y > 80) {
                ASSERT_EQ(cells.substr(4 * static_cast<size_t>(y), 4), "0000") << x << "," << y;
            }
        }
    }
    // The last cell in use belongs to the new map: it must hold generated land, neither the loaded
    // 10 nor the 0 of a cleared cell.
    EXPECT_EQ(G.CellType(80, 80), Land);
}

TEST_F(NewGameTest, CancelledOrBlankAnswerChangesNothing) {
    FrmMain& f = frmMain();
    G.PlayerName = "前の市長";
    // Once on the title screen, once in a running game.
    for (bool running : {false, true}) {
        if (running) {
            toolkit.QueueInput("太郎");
            f.barSystem_Click(0);
            PlayForAWhile();
            // PlayForAWhile stopped the timer. It is started again so that these refusals are
            // tried with a game actually running.
            f.TMC.SetEnabled(true);
        }
        // The full-width space U+3000 counts as a blank just like the ASCII one, alone or mixed
        // with it.
        for (const char* answer : {"", " ", "   ", "\u3000", " \u3000 \u3000"}) {
            SCOPED_TRACE(testing::Message() << (running ? "running, " : "title, ") << "[" << answer << "]");
            const GameSnapshot before = Snapshot();
            const std::string settings = Settings();
            toolkit.QueueInput(answer);
            ScriptedRandom noDraws;  // any draw fails the test
            f.barSystem_Click(0);
            EXPECT_TRUE(Snapshot() == before);
            EXPECT_EQ(Settings(), settings);
            EXPECT_EQ(noDraws.Draws(), 0);
        }
    }
    // An input box that is simply cancelled (nothing queued) is the same.
    const GameSnapshot before = Snapshot();
    f.barSystem_Click(0);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(NewGameTest, NameTheFilesCannotKeepIsRefusedWithAMessage) {
    FrmMain& f = frmMain();
    toolkit.QueueInput("太郎");
    f.barSystem_Click(0);
    PlayForAWhile();
    struct Case {
        std::string Name;
        std::string Said;  // a part of the assistant's message
    };
    // A character the code page lacks is quoted in the message, while line breaks and tabs get a
    // general one. The 255 letters are one more than the longest accepted name, which is tried
    // with 254 further down.
    const std::vector<Case> cases = {
        {"𠮷野", "「𠮷」は市長の名前に使えない文字です。"},
        {"市長😀", "「😀」は市長の名前に使えない文字です。"},
        {"太\r\n郎", "市長の名前に使えない文字が入っています。"},
        {"太\t郎", "市長の名前に使えない文字が入っています。"},
        {std::string(255, 'a'), "市長の名前が長すぎます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const GameSnapshot before = Snapshot();
        const std::string settings = Settings();
        toolkit.QueueInput(c.Name);
        ScriptedRandom noDraws;
        f.barSystem_Click(0);
        EXPECT_NE(f.DSP(98).Caption().find(c.Said), std::string::npos) << f.DSP(98).Caption();
        GameSnapshot after = Snapshot();
        // The message is the one thing a refusal may change. Copying the old text over it lets a
        // single comparison cover the rest, including the talk delay and the tool caption.
        after.Message = before.Message;
        EXPECT_TRUE(after == before);
        EXPECT_EQ(Settings(), settings);
    }
    // Characters of the code page's extensions and the longest name the settings file keeps
    // are fine.
    for (const std::string& name : {std::string("髙橋～"), std::string(254, 'a')}) {
        SCOPED_TRACE(name);
        toolkit.QueueInput(name);
        f.barSystem_Click(0);
        EXPECT_EQ(G.PlayerName, name);
        EXPECT_EQ(f.DSP(98).Caption(), Welcome(name));
    }
}

TEST_F(NewGameTest, MapDisplayOpensThePaintedOverviewOnlyDuringAGame) {
    FrmMain& f = frmMain();
    // Counts afresh at each call, so the same lambda serves before and after the window is opened.
    auto shown = [this] { return std::count(toolkit.Log.begin(), toolkit.Log.end(), "show frmSMap"); };
    f.barSystem_Click(81);
    EXPECT_EQ(shown(), 0);
    // The existence check must come first: merely referring to frmSMap() creates the window, and
    // && skips that when there is none.
    EXPECT_FALSE(OverviewWindowExists() && frmSMap().Visible());

    toolkit.QueueInput("太郎");
    f.barSystem_Click(0);
    // Throws away anything the new game may have painted, so the right pixels below can come only
    // from the menu click.
    UnloadOverviewWindow();  // the next reference makes a blank window
    f.barSystem_Click(81);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(frmSMap().Visible());
    const Surface& image = frmSMap().Image;
    // Cells lie three pixels apart, and the sample is one pixel in from each cell's start: x = 0
    // reads column 1 and x = 80 reads column 241.
    for (int x = 0; x <= 80; ++x)
        for (int y = 0; y <= 80; ++y)
            ASSERT_EQ(image.Pixel(3 * x + 1, 3 * y + 1), OverviewColour(G.CellType(x, y), G.CellSub(x, y))) << x << "," << y;
    EXPECT_GE(toolkit.Refreshes(frmSMap()), 1);
}

TEST_F(NewGameTest, CloseEndsTheProgramAtOnce) {
    FrmMain& f = frmMain();
    toolkit.QueueInput("太郎");
    f.barSystem_Click(0);
    // Opens a second window, so that there is something whose unloading would be noticed.
    f.barSystem_Click(81);
    const size_t logged = toolkit.Log.size();
    f.barSystem_Click(91);
    // The scripted toolkit counts the request and returns, which lets the test go on to check that
    // no question or save dialog came first.
    EXPECT_EQ(toolkit.EndProgramCalls, 1);
    EXPECT_TRUE(toolkit.Messages.empty());
    EXPECT_TRUE(toolkit.SaveDialogs.empty());
    EXPECT_EQ(toolkit.Log.size(), logged);  // nothing unloaded: the closing handler did not run
    EXPECT_TRUE(OverviewWindowExists());
}

TEST_F(NewGameTest, SystemMenuDispatchesLoadAndSave) {
    FrmMain& f = frmMain();
    // Items that carry out nothing.
    for (int16_t index : {1, 10, 80, 90, 5}) f.barSystem_Click(index);
    EXPECT_TRUE(toolkit.Inputs.empty());
    EXPECT_TRUE(toolkit.Messages.empty());
    EXPECT_TRUE(toolkit.OpenDialogs.empty());
    EXPECT_TRUE(toolkit.SaveDialogs.empty());
    EXPECT_EQ(toolkit.EndProgramCalls, 0);

    // Saving does nothing while no game runs, so one is started before the save entries are tried.
    toolkit.QueueInput("太郎");
    f.barSystem_Click(0);
    f.barSystem_Click(12);  // save under a new name: the dialog, cancelled
    EXPECT_EQ(toolkit.SaveDialogs.size(), 1u);
    // The cancelled dialog above left no current file, so overwriting falls back to asking for a
    // name and the count goes from 1 to 2.
    f.barSystem_Click(13);  // overwrite with no file yet: asks for a name too
    EXPECT_EQ(toolkit.SaveDialogs.size(), 2u);
    f.barSystem_Click(11);  // load over a running game: the question first (answered No)
    EXPECT_EQ(toolkit.Messages.size(), 1u);
    // The No given to the question must stop the load before its file dialog opens.
    EXPECT_TRUE(toolkit.OpenDialogs.empty());
}

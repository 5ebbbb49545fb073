#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "support/temp_folder.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/save_load.h"

namespace {

const std::string Crlf = "\r\n";
const std::string Saved = "今までのことは、ワタシが責任を持って、\r\n記録しておきました。";
const std::string Resting = "たまには、ゆっくり休んでください。";
const std::string Welcome = "市長\r\nおかえりなさい。ゆっくり、休むことはできましたか？";

// What a load may change, to tell "untouched" from "replaced".
struct GameSnapshot {
    std::string PlayerName, SaveFilePath;
    int16_t Years, Month, MonthTick, ViewX, ToolId;
    double Budget;
    std::array<int16_t, 51> RewardFlags;
    std::array<int16_t, MapArraySize * MapArraySize> CellType, CellSub;
    bool Running;
    bool operator==(const GameSnapshot&) const = default;
};
GameSnapshot Snapshot() {
    return {G.PlayerName, G.SaveFilePath, G.Years,  G.Month,          G.MonthTick,      G.ViewX, G.ToolId,
            G.Budget,     G.RewardFlags,  G.CellType.Cells, G.CellSub.Cells, frmMain().TMC.Enabled()};
}

// The 106 lines of a save file, each ended by CR LF, from a calendar, budget, flags and map
// line text; every map line the same.
std::string SaveText(const std::string& calendar, const std::string& budget, const std::string& mapLine = "",
                     int lines = 106) {
    std::vector<std::string> all = {"v1.00", "\x91\xbe\x98\x59", calendar, budget, "0001"};
    while (static_cast<int>(all.size()) < lines) all.push_back(mapLine);
    all.resize(static_cast<size_t>(lines));
    std::string text;
    for (const std::string& l : all) text += l + Crlf;
    return text;
}

class SaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        G.ViewCellsX = G.ViewCellsY = 17;
        G.MapSizeX = G.MapSizeY = 80;
        ResetMainWindow();
        SetProgramFolder(folder.Path());
    }
    void TearDown() override {
        SetProgramFolder("");
        ResetMainWindow();
        G = ModuleState{};
    }

    // A small running game: forest, dense forest and grass down column 0, a highway cell at
    // (3, 2), a house with a record at (5, 5), values that do not fit a byte at the far corner.
    void StartSmallGame() {
        G.PlayerName = "太郎";
        G.Years = 2;
        G.Month = 7;
        G.MonthTick = 350;
        G.Budget = 1000000;
        G.RewardFlags[1] = 2;
        G.RewardFlags[2] = 1;
        G.RewardFlags[30] = 3;
        G.CellType(0, 0) = 2;
        G.CellType(0, 1) = 2;
        G.CellSub(0, 1) = 1;
        G.CellType(0, 2) = 1;
        G.CellType(3, 2) = 10;
        G.CellSub(3, 2) = 11;
        G.CellType(5, 5) = 20;
        G.CellType(100, 100) = -1;
        G.CellSub(100, 100) = 300;
        G.CharCount = 1;
        G.MapChars[1].Type = 20;
        G.MapChars[1].Population = 5;
        frmMain().TMC.SetEnabled(true);
    }

    // Saves under a new name through the dialog; the file's bytes.
    std::string SaveAs(const std::string& name) {
        toolkit.QueueSaveFile(folder.File(name));
        SaveGame(0);
        return folder.Read(name);
    }

    ScriptedToolkit toolkit;
    TempFolder folder;
};

TEST_F(SaveLoadTest, KnownGameIsWrittenByteForByte) {
    StartSmallGame();
    std::string bytes = SaveAs("game1.QfN");

    std::string flags(102, '0');
    flags.replace(2, 2, "02");
    flags.replace(4, 2, "01");
    flags.replace(60, 2, "03");
    std::string expected = "v1.00\r\n\x91\xbe\x98\x59\r\n2,7,350\r\n1000000\r\n" + flags + Crlf;
    for (int x = 0; x <= 100; ++x) {
        std::string column(404, '0');
        if (x == 0) column.replace(0, 12, "020002010100");
        if (x == 3) column.replace(8, 4, "0A0B");
        if (x == 5) column.replace(20, 4, "1400");
        if (x == 100) column.replace(400, 4, "FF2C");
        expected += column + Crlf;
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(G.SaveFilePath, folder.File("game1.QfN"));
    EXPECT_EQ(MessageLineText(), Saved);
}

TEST_F(SaveLoadTest, LoadReplacesTheGameAndSavingAgainGivesTheSameBytes) {
    StartSmallGame();
    G.Budget = 987654321.0;
    std::string first = SaveAs("round.QfN");

    // A fresh program on the title screen: no question before the dialog.
    G = ModuleState{};
    G.ViewCellsX = G.ViewCellsY = 17;
    G.MapSizeX = G.MapSizeY = 80;
    G.CharCount = 1;
    G.MapChars[1].Type = 20;
    G.MapChars[1].Population = 5;
    G.Rating = 3;
    G.ToolId = 12;
    ResetMainWindow();
    toolkit.QueueOpenFile(folder.File("round"));  // the extension rule finds round.QfN
    LoadGame();

    EXPECT_TRUE(toolkit.Messages.empty());
    ASSERT_EQ(toolkit.OpenDialogs.size(), 1u);
    EXPECT_EQ(G.PlayerName, "太郎");
    EXPECT_EQ(G.Years, 2);
    EXPECT_EQ(G.Month, 7);
    EXPECT_EQ(G.MonthTick, 350);
    EXPECT_EQ(G.Budget, 987654321.0);
    EXPECT_EQ(G.RewardFlags[30], 3);
    EXPECT_EQ(G.CellSub(3, 2), 11);
    EXPECT_EQ(G.CellType(100, 100), 255);  // only the low byte survives
    EXPECT_EQ(G.CellSub(100, 100), 44);
    EXPECT_EQ(G.SaveFilePath, folder.File("round.QfN"));
    // What the file does not hold starts afresh; the totals come from the loaded cells.
    EXPECT_EQ(G.Population, 5);
    EXPECT_EQ(G.Rating, 0);
    EXPECT_EQ(G.ViewX, 32);
    EXPECT_EQ(G.ViewY, 37);
    EXPECT_EQ(G.ToolId, 7);
    EXPECT_FLOAT_EQ(G.GrowthGate, 0.1f);
    EXPECT_TRUE(frmMain().TMC.Enabled());
    EXPECT_TRUE(frmMain().barMenu(3).Enabled());
    EXPECT_TRUE(frmMain().barSpecial(1).Visible());
    EXPECT_FALSE(frmMain().barSpecial(1).Enabled());
    EXPECT_TRUE(frmMain().barSpecial(2).Enabled());
    EXPECT_FALSE(frmMain().barSpecial(0).Visible());
    EXPECT_EQ(MessageLineText(), "太郎" + Welcome);

    EXPECT_EQ(SaveAs("again.QfN"), first);
}

// A comma, quotes and blanks at the ends, and the longest name a save takes (1 MiB of bytes).
TEST_F(SaveLoadTest, MayorsNameComesBackUnchanged) {
    StartSmallGame();
    for (const std::string& name : {std::string("  山田,\"太郎\" "), std::string(1u << 20, 'a')}) {
        SCOPED_TRACE(name.size());
        G.PlayerName = name;
        SaveAs("name.QfN");
        G.PlayerName = "other";
        toolkit.QueueMessageAnswer(MsgResult::Yes);
        toolkit.QueueOpenFile(folder.File("name.QfN"));
        LoadGame();
        EXPECT_TRUE(G.PlayerName == name);  // not EXPECT_EQ: a failure would print the long name
        EXPECT_TRUE(MessageLineText() == name + Welcome);
    }
}

TEST_F(SaveLoadTest, ExtensionIsAddedUnlessThePathEndsInItInAnyCase) {
    StartSmallGame();
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case& c : {Case{"game1", "game1.QfN"}, Case{"game1.QFN", "game1.QFN"},
                          Case{"a.qfn.txt", "a.qfn.txt.QfN"}, Case{"b.qfn", "b.qfn"}}) {
        SCOPED_TRACE(c.chosen);
        SaveAs(c.chosen);
        EXPECT_EQ(G.SaveFilePath, folder.File(c.written));
        EXPECT_EQ(folder.Read(c.written).substr(0, 5), "v1.00");
        EXPECT_EQ(FileExists(folder.File(c.chosen)), std::string(c.chosen) == c.written);
    }
}

TEST_F(SaveLoadTest, DialogsAreSetUpForGameFiles) {
    StartSmallGame();
    SaveGame(0);  // cancelled
    toolkit.QueueMessageAnswer(MsgResult::Yes);
    LoadGame();  // cancelled
    ASSERT_EQ(toolkit.SaveDialogs.size(), 1u);
    ASSERT_EQ(toolkit.OpenDialogs.size(), 1u);
    const FileDialogRequest& save = toolkit.SaveDialogs[0];
    const FileDialogRequest& open = toolkit.OpenDialogs[0];
    EXPECT_EQ(save.Title, "ヴェルボ：データ保存");
    EXPECT_EQ(open.Title, "ヴェルボ：続きから");
    for (const FileDialogRequest* r : {&save, &open}) {
        EXPECT_EQ(r->StartFolder, folder.Path());
        ASSERT_EQ(r->Filters.size(), 1u);
        EXPECT_EQ(r->Filters[0].Description, "ヴェルボゲームデータ(*.QfN)");
        EXPECT_EQ(r->Filters[0].Pattern, "*.QfN");
        EXPECT_FALSE(r->FileMustExist);
    }
    EXPECT_TRUE(save.OverwritePrompt);
    EXPECT_FALSE(open.OverwritePrompt);
    // Cancelling either dialog leaves the game running as it was.
    EXPECT_TRUE(frmMain().TMC.Enabled());
    EXPECT_EQ(G.SaveFilePath, "");
    EXPECT_EQ(MessageLineText(), Resting);
}

TEST_F(SaveLoadTest, QuestionBeforeLoadingOverARunningGame) {
    StartSmallGame();
    GameSnapshot before = Snapshot();
    LoadGame();  // the unanswered box says No
    ASSERT_EQ(toolkit.Messages.size(), 1u);
    EXPECT_EQ(toolkit.Messages[0].Text, "今までゲームを中止します。");
    EXPECT_EQ(toolkit.Messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(toolkit.Messages[0].Icon, MsgIcon::Information);
    EXPECT_EQ(toolkit.Messages[0].Caption, "VELBO");
    EXPECT_TRUE(toolkit.OpenDialogs.empty());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SaveLoadTest, SavingWhileNoGameRunsDoesNothing) {
    frmMain().DSP(98).SetCaption("title");
    SaveGame(0);
    SaveGame(1);
    EXPECT_TRUE(toolkit.SaveDialogs.empty());
    EXPECT_TRUE(toolkit.Messages.empty());
    EXPECT_EQ(MessageLineText(), "title");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SaveLoadTest, OverwriteWithNoCurrentFileAsksForAName) {
    StartSmallGame();
    toolkit.QueueSaveFile(folder.File("first"));
    SaveGame(1);
    EXPECT_TRUE(toolkit.Messages.empty());
    EXPECT_EQ(toolkit.SaveDialogs.size(), 1u);
    EXPECT_EQ(G.SaveFilePath, folder.File("first.QfN"));
    EXPECT_FALSE(folder.Read("first.QfN").empty());
}

TEST_F(SaveLoadTest, OverwriteAfterALoadAsksWithTheLoadedFilesName) {
    StartSmallGame();
    SaveAs("town.QfN");
    toolkit.QueueMessageAnswer(MsgResult::Yes);
    toolkit.QueueOpenFile(folder.File("town.QfN"));
    LoadGame();
    toolkit.Messages.clear();

    G.Years = 9;
    SaveGame(1);  // No: nothing written, the resting message stays
    ASSERT_EQ(toolkit.Messages.size(), 1u);
    EXPECT_EQ(toolkit.Messages[0].Text, "town.QfN\r\nデータを上書きしますか？\r\n今までのデータは消えてしまいます。");
    EXPECT_EQ(toolkit.Messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(toolkit.Messages[0].Icon, MsgIcon::Question);
    EXPECT_EQ(toolkit.Messages[0].Caption, "データの上書き確認");
    EXPECT_EQ(folder.Read("town.QfN").substr(0, 17), "v1.00\r\n\x91\xbe\x98\x59\r\n2,7,");
    EXPECT_EQ(MessageLineText(), Resting);

    toolkit.QueueMessageAnswer(MsgResult::Yes);
    SaveGame(1);
    EXPECT_TRUE(toolkit.SaveDialogs.size() == 1u);  // only the first save asked for a name
    EXPECT_EQ(folder.Read("town.QfN").substr(0, 17), "v1.00\r\n\x91\xbe\x98\x59\r\n9,7,");
    EXPECT_EQ(MessageLineText(), Saved);
}

TEST_F(SaveLoadTest, LengthenedNameOfAnExistingFileIsAskedAbout) {
    StartSmallGame();
    folder.Write("game1.QfN", "old");
    SaveAs("game1");  // No
    ASSERT_EQ(toolkit.Messages.size(), 1u);
    EXPECT_EQ(toolkit.Messages[0].Text.substr(0, 11), "game1.QfN\r\n");
    EXPECT_EQ(folder.Read("game1.QfN"), "old");
    EXPECT_EQ(G.SaveFilePath, "");

    toolkit.QueueMessageAnswer(MsgResult::Yes);
    SaveAs("game1");
    EXPECT_EQ(folder.Read("game1.QfN").substr(0, 5), "v1.00");
    EXPECT_EQ(G.SaveFilePath, folder.File("game1.QfN"));

    // A name chosen with its extension was already asked about by the dialog.
    SaveAs("game1.QfN");
    EXPECT_EQ(toolkit.Messages.size(), 2u);
}

TEST_F(SaveLoadTest, FailedWriteIsReportedAndTheOldFileStaysWhole) {
    StartSmallGame();
    std::string old = SaveAs("keep.QfN");
    G.Years = 5;
    toolkit.QueueSaveFile(folder.File("missing/new"));
    SaveGame(0);
    EXPECT_EQ(MessageLineText(), "new.QfN\r\nデータを保存できませんでした。");
    EXPECT_EQ(G.SaveFilePath, folder.File("keep.QfN"));
    EXPECT_EQ(folder.Read("keep.QfN"), old);

    // A file that cannot be replaced (a folder of that name) is left as it is too.
    std::filesystem::create_directory(folder.File("dir.QfN"));
    toolkit.QueueSaveFile(folder.File("dir.QfN"));
    SaveGame(0);
    EXPECT_EQ(MessageLineText(), "dir.QfN\r\nデータを保存できませんでした。");
    EXPECT_TRUE(IsDirectory(folder.File("dir.QfN")));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator{}), 2);
}

TEST_F(SaveLoadTest, NameThatCannotBeWrittenWholeRefusesTheSave) {
    StartSmallGame();
    for (const char* name : {"太郎\xF0\x9F\x98\x80", "太\r\n郎"}) {
        G.PlayerName = name;
        toolkit.QueueSaveFile(folder.File("lossy.QfN"));
        SaveGame(0);
        EXPECT_EQ(MessageLineText(), "市長さんのお名前に保存できない文字があるため、\r\nデータを保存できませんでした。");
        EXPECT_TRUE(toolkit.SaveDialogs.empty());
        EXPECT_FALSE(FileExists(folder.File("lossy.QfN")));
    }
}

// Malformed files: refused with the running game untouched, or read by the lenient rules.
TEST_F(SaveLoadTest, MalformedFilesAreRefusedAndTheGameIsUntouched) {
    const std::string cannotOpen = "\r\nこのファイルを開けませんでした。";
    const std::string notGameData = "\r\nゲームデータとして読めませんでした。";
    std::filesystem::create_directory(folder.File("folder.QfN"));
    struct Case {
        const char* name;
        std::string bytes;  // not written when empty and the name is "missing" or "folder"
        std::string message;
    };
    // Binary junk in few lines, and in many lines that fail at the calendar.
    std::string junk, junkLines;
    for (int i = 0; i < 3000; ++i) junk.push_back(static_cast<char>((i * 37 + 11) % 256));
    for (int i = 0; i < 200 * 50; ++i) {
        char c = static_cast<char>((i * 91 + 7) % 256);
        junkLines.push_back(i % 50 == 49 ? '\n' : c == '\n' ? '\0' : c);
    }
    const std::vector<Case> cases = {
        {"missing", "", cannotOpen},
        {"folder", "", cannotOpen},
        {"empty", "", notGameData},
        {"short", SaveText("2,7,350", "100", "", 105), notGameData},
        {"calendar_word", SaveText("two,7,350", "100"), notGameData},
        {"calendar_two", SaveText("2,7", "100"), notGameData},
        {"calendar_four", SaveText("2,7,350,1", "100"), notGameData},
        {"calendar_empty", SaveText("2,,350", "100"), notGameData},
        {"calendar_big", SaveText("2,7,70000", "100"), notGameData},
        {"calendar_inf", SaveText("inf,7,350", "100"), notGameData},
        {"budget_word", SaveText("2,7,350", "abc"), notGameData},
        {"budget_huge", SaveText("2,7,350", "1e999"), notGameData},
        {"budget_nan", SaveText("2,7,350", "nan"), notGameData},
        {"budget_tail", SaveText("2,7,350", "100yen"), notGameData},
        {"budget_empty", SaveText("2,7,350", ""), notGameData},
        {"junk", junk, notGameData},
        {"junk_lines", junkLines, notGameData},
        {"one_huge_line", std::string(2 << 20, '\0'), notGameData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMainWindow();
        G = ModuleState{};
        G.ViewCellsX = G.ViewCellsY = 17;
        StartSmallGame();
        G.SaveFilePath = "/earlier/file.QfN";
        std::string file = std::string(c.name) + ".QfN";
        if (std::string(c.name) != "missing" && std::string(c.name) != "folder") folder.Write(file, c.bytes);
        GameSnapshot before = Snapshot();
        toolkit.QueueMessageAnswer(MsgResult::Yes);
        toolkit.QueueOpenFile(folder.File(c.name));
        LoadGame();
        EXPECT_EQ(MessageLineText(), file + c.message);
        EXPECT_TRUE(Snapshot() == before);
    }

    // On the title screen a refusal leaves the title screen: no game starts.
    ResetMainWindow();
    G = ModuleState{};
    toolkit.QueueOpenFile(folder.File("empty.QfN"));
    LoadGame();
    EXPECT_FALSE(frmMain().TMC.Enabled());
    EXPECT_EQ(G.SaveFilePath, "");
}

// What a folder may hold under a save file's name besides a save: a pipe, a link to an endless
// device, a file far larger than any save. Each is refused at once and the game goes on.
TEST_F(SaveLoadTest, FilesThatAreNoSaveFilesAreNotReadAtAll) {
    ::alarm(20);  // a load that waits on the pipe ends the run instead of hanging it
    ASSERT_EQ(::mkfifo(folder.File("pipe.QfN").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.QfN"));
    std::string oversized = SaveText("2,7,350", "100");
    oversized += std::string((8u << 20) + 1 - oversized.size(), ' ');
    folder.Write("oversized.QfN", oversized);
    StartSmallGame();
    for (const char* name : {"pipe.QfN", "zero.QfN", "oversized.QfN"}) {
        SCOPED_TRACE(name);
        GameSnapshot before = Snapshot();
        toolkit.QueueMessageAnswer(MsgResult::Yes);
        toolkit.QueueOpenFile(folder.File(name));
        LoadGame();
        EXPECT_EQ(MessageLineText(), std::string(name) + "\r\nこのファイルを開けませんでした。");
        EXPECT_TRUE(Snapshot() == before);
    }
    ::alarm(0);

    // One byte less is a save with blanks after its last line; a link to a save is read through.
    oversized.pop_back();
    folder.Write("largest.QfN", oversized);
    std::filesystem::create_symlink("largest.QfN", folder.File("link.QfN"));
    for (const char* name : {"largest.QfN", "link.QfN"}) {
        SCOPED_TRACE(name);
        G.Years = 9;
        toolkit.QueueMessageAnswer(MsgResult::Yes);
        toolkit.QueueOpenFile(folder.File(name));
        LoadGame();
        EXPECT_EQ(G.Years, 2);
    }
}

// Whoever runs the game, root included.
TEST_F(SaveLoadTest, ReadOnlySaveFileIsRefusedAndStaysAsItWas) {
    StartSmallGame();
    std::string old = SaveAs("kept.QfN");
    ::chmod(folder.File("kept.QfN").c_str(), 0444);
    G.Years = 5;
    toolkit.QueueMessageAnswer(MsgResult::Yes);
    SaveGame(1);
    EXPECT_EQ(MessageLineText(), "kept.QfN\r\nデータを保存できませんでした。");
    EXPECT_EQ(folder.Read("kept.QfN"), old);
    EXPECT_EQ(std::filesystem::status(folder.File("kept.QfN")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator{}), 1);
}

TEST_F(SaveLoadTest, LinkedSaveFileIsWrittenThroughAndKeepsItsMode) {
    TempFolder elsewhere;
    std::string real = elsewhere.Write("real.QfN", "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, folder.File("linked.QfN"));
    StartSmallGame();
    std::string bytes = SaveAs("linked.QfN");
    EXPECT_EQ(bytes.substr(0, 5), "v1.00");
    EXPECT_EQ(elsewhere.Read("real.QfN"), bytes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("linked.QfN")));
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    EXPECT_EQ(MessageLineText(), Saved);
}

// A CR left in the name line (a lone one, or one of two before the line's end) reads as a
// blank, so the loaded game can be saved again.
TEST_F(SaveLoadTest, LoadedNameWithALineBreakCanBeSaved) {
    for (auto [line, name] : {std::pair<std::string, std::string>{"\x91\xbe\r\x98\x59", "太 郎"}, {"ab\r", "ab "}}) {
        SCOPED_TRACE(name);
        std::string text = SaveText("2,7,350", "100");
        text.replace(text.find("\x91\xbe\x98\x59"), 4, line);
        folder.Write("cr.QfN", text);
        ResetMainWindow();
        toolkit.QueueOpenFile(folder.File("cr.QfN"));
        LoadGame();
        ASSERT_TRUE(frmMain().TMC.Enabled());
        EXPECT_EQ(G.PlayerName, name);
        std::string saved = SaveAs("again.QfN");
        EXPECT_EQ(MessageLineText(), Saved);
        EXPECT_EQ(saved.substr(0, saved.find("\r\n2,7,350")), "v1.00\r\n" + Utf8ToAnsi(name));
    }
}

TEST_F(SaveLoadTest, LenientPartsOfAFileReadByTheRules) {
    struct Case {
        const char* name;
        std::string bytes;
        int16_t years;
        double budget;
        std::vector<int16_t> column;  // the first pairs of every map line, type and sub alternating
    };
    std::string lf = SaveText("2,7,350", "100", "0A0B");
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.replace(at, 2, "\n");
    std::string noFinalEnd = SaveText("2,7,350", "100", "0A0B");
    noFinalEnd.resize(noFinalEnd.size() - 2);
    const std::vector<Case> cases = {
        {"lf_ends", lf, 2, 100, {10, 11, 0}},
        {"no_final_line_end", noFinalEnd, 2, 100, {10, 11, 0}},
        {"lines_after_106", SaveText("2,7,350", "100", "0A0B", 106) + "junk\r\nmore\r\n", 2, 100, {10, 11, 0}},
        {"short_map_lines", SaveText("2,7,350", "100", "0A0BF"), 2, 100, {10, 11, 15, 0}},
        {"empty_map_lines", SaveText("2,7,350", "100", ""), 2, 100, {0, 0}},
        {"lower_case", SaveText("2,7,350", "100", "0a0bff"), 2, 100, {10, 11, 255, 0}},
        {"not_hex", SaveText("2,7,350", "100", "1ZZ1 A\xFF\x01"), 2, 100, {1, 0, 0, 0}},
        {"blanks_and_signs", SaveText(" 2 , -7 ,+350 ", "  1.5e6 ", "00"), 2, 1500000, {0}},
        {"fraction_rounds_half_even", SaveText("2.5,7,350", "-0.25", "00"), 2, -0.25, {0}},
        {"calendar_edges", SaveText("-32768,7,350", "100", "00"), -32768, 100, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMainWindow();
        G = ModuleState{};
        G.ViewCellsX = G.ViewCellsY = 17;
        G.CellType(50, 50) = 33;  // the old game's cells go
        std::string file = std::string(c.name) + ".QfN";
        folder.Write(file, c.bytes);
        toolkit.QueueOpenFile(folder.File(file));
        LoadGame();
        ASSERT_TRUE(frmMain().TMC.Enabled());
        EXPECT_EQ(G.PlayerName, "太郎");
        EXPECT_EQ(G.Years, c.years);
        EXPECT_EQ(G.Budget, c.budget);
        EXPECT_EQ(G.RewardFlags[1], 1);
        EXPECT_EQ(G.RewardFlags[2], 0);
        EXPECT_EQ(G.CellType(50, 50), 0);
        for (int x : {0, 100})
            for (size_t i = 0; i < c.column.size(); ++i) {
                const MapLayer& layer = i % 2 == 0 ? G.CellType : G.CellSub;
                EXPECT_EQ(layer(x, static_cast<int>(i / 2)), c.column[i]) << "x " << x << " pair " << i;
            }
    }
}

}  // namespace

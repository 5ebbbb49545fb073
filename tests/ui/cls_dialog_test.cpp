/*
 * Checks how clsDialog turns its fields into toolkit requests, and the toolkit's answers into
 * return values and fields. Tests queue answers on a scripted toolkit, or queue nothing, which
 * acts as a cancel, then call the dialog with the main window as owner and look at the result or
 * the recorded request. Toolkit, folder and dialog are new for each test, while the shared main
 * window is reset afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/form.h"
#include "support/scripted_toolkit.h"
#include "support/temp_folder.h"
#include "ui/cls_dialog.h"
#include "ui/frm_main.h"

namespace {

using namespace std::string_literals;

class ClsDialogTest : public ::testing::Test {
protected:
    void TearDown() override { ResetMainWindow(); }
    ScriptedToolkit toolkit;
    TempFolder folder;
    clsDialog dialog;
};

TEST_F(ClsDialogTest, SaveFileSetsTheFilterIndexAndOpenFileLeavesIt) {
    // 5 is a marker that no queued answer uses: a cancelled save replaces it with 0, while opening
    // leaves it alone.
    dialog.FilterIndex = 5;
    EXPECT_EQ(dialog.SaveFile(frmMain()), "");
    EXPECT_EQ(dialog.FilterIndex, 0);

    toolkit.QueueSaveFile("/g/a.qfn", 1);
    EXPECT_EQ(dialog.SaveFile(frmMain()), "/g/a.qfn");
    EXPECT_EQ(dialog.FilterIndex, 1);
    // The s suffix keeps the embedded NUL and what follows it in the string, so the dialog itself
    // has to cut the path there.
    toolkit.QueueSaveFile("/g/b.txt\0junk"s, 2);
    EXPECT_EQ(dialog.SaveFile(frmMain()), "/g/b.txt");
    EXPECT_EQ(dialog.FilterIndex, 2);

    dialog.FilterIndex = 5;
    EXPECT_EQ(dialog.OpenFile(frmMain()), "");
    toolkit.QueueOpenFile("/g/a.qfn\0junk"s, 3);
    EXPECT_EQ(dialog.OpenFile(frmMain()), "/g/a.qfn");
    EXPECT_EQ(dialog.FilterIndex, 5);
}

TEST_F(ClsDialogTest, FieldsBecomeTheToolkitsRequest) {
    dialog.SelectTitle = "title";
    dialog.DefaultFolder = "/start";
    dialog.FilterPattern = "Game(*.QfN)\0*.QfN\0All\0*\0\0Ignored\0*.x"s;
    struct Case {
        const char* flags;
        bool overwrite, mustExist, writable;
    };
    // The flags are decimal text read as bits: 2588678 is 2588676 plus 2, and that 2 turns the
    // overwrite prompt on. 4096 asks for an existing file, 32768 for a writable one, and text that
    // is no number sets none of the three.
    for (const Case& c : {Case{"2588676", false, false, true}, Case{"2588678", true, false, true},
                          Case{"4096", false, true, false}, Case{"32768", false, false, true},
                          Case{"not a number", false, false, false}}) {
        dialog.SelectFlags = c.flags;
        dialog.OpenFile(frmMain());
        const FileDialogRequest& r = toolkit.OpenDialogs.back();
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(r.Title, "title");
        EXPECT_EQ(r.StartFolder, "/start");
        EXPECT_EQ(r.OverwritePrompt, c.overwrite);
        EXPECT_EQ(r.FileMustExist, c.mustExist);
        EXPECT_EQ(r.MustBeWritable, c.writable);
        ASSERT_EQ(r.Filters.size(), 2u);  // the list ends at the empty pair
        EXPECT_EQ(r.Filters[1].Description, "All");
        EXPECT_EQ(r.Filters[1].Pattern, "*");
    }
    // A description with no pattern after it gives no filter, so Lonely is dropped and only Game
    // remains.
    dialog.FilterPattern = "Game\0*.QfN\0Lonely"s;
    dialog.SaveFile(frmMain());
    ASSERT_EQ(toolkit.SaveDialogs.back().Filters.size(), 1u);
    EXPECT_EQ(toolkit.SaveDialogs.back().Filters[0].Pattern, "*.QfN");
}

TEST_F(ClsDialogTest, MultipleSelectionComesBackAsFullPathsJoinedByBlanks) {
    const std::string& g = folder.Path();
    // A multiple selection arrives as the folder, then the bare names, each ended by a NUL; the
    // folder must exist to be taken as one.
    toolkit.QueueOpenFile(g + "\0a.qfn\0b.qfn\0\0"s);
    EXPECT_EQ(dialog.OpenFile(frmMain()), g + "/a.qfn " + g + "/b.qfn");
    toolkit.QueueOpenFile(g + "\0\0"s);
    EXPECT_EQ(dialog.OpenFile(frmMain()), g + "/");
    // A typed name of no existing file is returned as typed.
    toolkit.QueueOpenFile(g + "/none\0x\0"s);
    EXPECT_EQ(dialog.OpenFile(frmMain()), g + "/none");
}

TEST_F(ClsDialogTest, ChosenColourIsStoredAndACancelLeavesTheColour) {
    dialog.SelectColor = 0x123456;
    toolkit.QueueColour(RGB(0x0A, 0x0B, 0x0C));
    EXPECT_EQ(dialog.ColorCode(frmMain()), 0);
    EXPECT_EQ(dialog.SelectColor, 0x0C0B0A);  // red in the low byte, then green, then blue

    // Modal on the owner, with every custom colour white.
    ASSERT_EQ(toolkit.ColorDialogs.size(), 1u);
    const ColorDialogRequest& r = toolkit.ColorDialogs[0];
    EXPECT_EQ(r.Owner, &frmMain());
    for (Colour c : r.CustomColours) EXPECT_EQ(c, RGB(255, 255, 255));

    toolkit.QueueColourCancel();
    EXPECT_EQ(dialog.ColorCode(frmMain()), -1);
    EXPECT_EQ(dialog.SelectColor, 0x0C0B0A);
    // With no toolkit answer (a dialog that failed to open) it is a cancel too.
    EXPECT_EQ(dialog.ColorCode(frmMain()), -1);
    EXPECT_EQ(dialog.SelectColor, 0x0C0B0A);
    EXPECT_EQ(toolkit.ColorDialogs.size(), 3u);
}

}  // namespace

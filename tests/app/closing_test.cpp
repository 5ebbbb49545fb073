// The whole program on the Qt backend, played from its menus as Qt delivers their commands, with
// its windows closed in the middle of every place where the game lets events run inside a
// handler: the citizen's typing, the about box, the mayor's input box, the load question and the
// open dialog, the save dialog and the overwrite question, the overview's double click. Every
// close ends the event loop normally, with nothing written that the player did not ask for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "app/start_up.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "qt/form_window.h"
#include "qt/qt_app.h"
#include "qt/qt_toolkit.h"
#include "state/module_state.h"
#include "support/qt_player.h"
#include "support/temp_folder.h"
#include "ui/frm_main.h"
#include "view/frm_smap.h"
#include "view/overview.h"

namespace {

// Without VELBO_SOURCE_DIR the path is taken from the current directory, so the tests then have to
// be run from the source root.
std::string SourceFile(const std::string& relative) {
    const char* root = std::getenv("VELBO_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

// Gives null both when no modal widget is open and when the open one is of another type, so the
// same call serves as a step's wait condition and, once that holds, as the way to reach the
// dialog.
template <typename T>
T* OpenModal() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// A test first queues its steps on the player, in the order they must happen, and only then calls
// Run, which plays them while the game's own event loop runs. Each step waits for its condition,
// so nothing in a step may be looked up before Run: the lambdas fetch windows, menu items and
// dialogs when they are called.
class ClosingTest : public ::testing::Test {
protected:
    // The temporary folder becomes the program folder before the game starts, so settings and
    // saves land there and not in the source tree. The step queued here comes ahead of every step
    // of the test and keeps the settings as start-up left them.
    void SetUp() override {
        G = ModuleState{};
        ResetMainWindow();
        std::string chars;
        ReadFileBytes(SourceFile("assets/VelboChr.dat"), chars);
        folder.Write("VelboChr.dat", chars);
        SetProgramFolder(folder.Path());
        player.Then("start-up done", [this] { return Main() && Main()->isVisible(); },
                    [this] { settingsAfterStart = folder.Read("Velbo.ini"); });
    }
    // The game state, the windows and the program folder are global and would carry over into the
    // next test. The windows go while the fixture's toolkit still exists, since members are
    // destroyed only after TearDown.
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        SetProgramFolder("");
        G = ModuleState{};
    }

    FormWindow* Main() const { return toolkit.WindowOf(frmMain()); }
    // Asks for existence first because a mere reference through frmSMap() creates the window;
    // polling without this check would bring the overview to life by itself.
    FormWindow* Overview() const { return OverviewWindowExists() ? toolkit.WindowOf(frmSMap()) : nullptr; }
    // Takes a plain function pointer, so the lambdas passed in must capture nothing. The item is
    // resolved on each call and is null as long as there is no main window.
    std::function<QAction*()> Item(MenuItem& (*item)()) const {
        return [this, item]() -> QAction* { return Main() ? Main()->ActionOf(item()) : nullptr; };
    }
    std::function<QWidget*()> MainWidget() const {
        return [this]() -> QWidget* { return Main(); };
    }
    // The ready condition holds the choice back until something more is true; the default adds no
    // wait of its own.
    void Choose(const std::string& what, MenuItem& (*item)(), std::function<bool()> ready = [] { return true; }) {
        ChooseFromMenu(player, what, Item(item), MainWidget(), std::move(ready));
    }
    // ｼｽﾃﾑ → フリーマップ開始, the mayor's name taken as it stands.
    void StartNewGame() {
        Choose("new game", []() -> MenuItem& { return frmMain().barSystem(0); });
        player.Then("the mayor's name", [] { return OpenModal<QInputDialog>() != nullptr; },
                    [] { OpenModal<QInputDialog>()->accept(); });
        // The empty action makes this a pure barrier: later steps wait until the game timer is
        // enabled.
        player.Then("the game runs", [] { return frmMain().TMC.Enabled(); }, [] {});
    }
    // Closes the main window as its close box does, remembering the files as they were.
    void CloseMain(const std::string& what, std::function<bool()> ready) {
        // The mode and the files are recorded before close(), so whatever the closing itself or an
        // interrupted handler writes shows up as a difference afterwards.
        player.Then("close the main window " + what, std::move(ready), [this] {
            closedIn = frmMain().InfoMode;
            filesAtClose = Files();
            Main()->close();
        });
    }
    // Runs the program as `main` does; the settings file after start-up is kept.
    int Run(const std::string& settings = "[Setting]\r\nDebugMode=10\r\n[Player]\r\nName=ハルモ\r\n") {
        folder.Write("Velbo.ini", Utf8ToAnsi(settings));
        player.Start();
        // The qualified name is needed because the fixture's own Main() hides the program's.
        int code = RunGame(toolkit, ::Main);
        player.Stop();
        return code;
    }
    // Each entry joins name and content, so comparing two lists reveals a created, deleted or
    // altered file, but only among the three names listed.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const char* name : {"Velbo.ini", "town1.QfN", "town2.QfN"})
            if (FileExists(folder.File(name))) names.push_back(name + std::string(":") + folder.Read(name));
        return names;
    }
    // An unfinished player means that some step never got its condition; the message names the one
    // it was waiting for.
    void ExpectEndedCleanly(int code) {
        EXPECT_FALSE(player.TimedOut()) << "waiting for: " << player.Waiting();
        EXPECT_TRUE(player.Finished()) << "waiting for: " << player.Waiting();
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(toolkit.Ending());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(Files(), filesAtClose) << "a file was written after the close";
    }

    // Declared first and so destroyed last, after the player and the toolkit.
    TempFolder folder;
    QtToolkit toolkit;
    TestPlayer player;
    int16_t closedIn = 0;
    std::vector<std::string> filesAtClose;
    std::string settingsAfterStart;
};

}  // namespace

TEST_F(ClosingTest, ClosedDuringTheCitizensTypingTheProgramEndsAtOnce) {
    StartNewGame();
    Choose("街の声", []() -> MenuItem& { return frmMain().barInfo(2); });
    CloseMain("during the typing", [] { return frmMain().InfoMode == InfoVoiceTyping; });
    ExpectEndedCleanly(Run());
    // Proves that the close really fell within the typing and not before or after it.
    EXPECT_EQ(closedIn, InfoVoiceTyping);
}

TEST_F(ClosingTest, AfterTheSplashClosedDuringTheTypingTheProgramEndsAtOnce) {
    StartNewGame();
    Choose("街の声", []() -> MenuItem& { return frmMain().barInfo(2); });
    CloseMain("during the typing", [] { return frmMain().InfoMode == InfoVoiceTyping; });
    // Differs from Run's default settings only in DebugMode, 0 instead of 10.
    ExpectEndedCleanly(Run("[Setting]\r\nDebugMode=0\r\n[Player]\r\nName=ハルモ\r\n"));
    EXPECT_EQ(closedIn, InfoVoiceTyping);
}

TEST_F(ClosingTest, OverviewClosedDuringTheTypingLetsItFinish) {
    StartNewGame();
    Choose("マップ表示", []() -> MenuItem& { return frmMain().barSystem(81); });
    Choose("街の声", []() -> MenuItem& { return frmMain().barInfo(2); },
           [this] { return Overview() && Overview()->isVisible(); });
    player.Then("close the overview during the typing", [] { return frmMain().InfoMode == InfoVoiceTyping; },
                [this] { Overview()->close(); });
    // Reaching InfoVoice shows that the typing ran to its end although the overview was closed in
    // the middle of it.
    CloseMain("once the typing is over", [] { return frmMain().InfoMode == InfoVoice; });
    ExpectEndedCleanly(Run());
    EXPECT_FALSE(OverviewWindowExists());
}

TEST_F(ClosingTest, ACommandChosenWithTheTypingsOwnRunsOnlyAfterItAndOnlyIfItsMenuIsOpenThen) {
    StartNewGame();
    // 街の声 and, in the same batch of events, 得点: the second waits for the typing, and then the
    // Info menu is locked.
    player.Then("open the Info menu", [this] { return Main() && frmMain().TMC.Enabled(); },
                [this] { OpenMenuOf(Main()->ActionOf(frmMain().barInfo(2)), Main()); });
    player.Then("街の声 and 得点", [this] { return MenuOpen(Main()->ActionOf(frmMain().barInfo(2))); },
                [this] {
                    ClickInMenu(Main()->ActionOf(frmMain().barInfo(2)));
                    Main()->ActionOf(frmMain().barInfo(1))->trigger();
                });
    // The queued step holds this local by reference, which is sound because Run returns before the
    // test body ends.
    bool scoreInside = false;
    player.Then("the typing", [] { return frmMain().InfoMode == InfoVoiceTyping; }, [] {});
    // The condition does the watching: each time it is polled it notes whether the score screen is
    // showing, and once seen that sticks.
    player.Then("the typing goes on", [&] {
        scoreInside = scoreInside || frmMain().InfoMode == InfoScore;
        return frmMain().InfoMode == InfoVoice;
    }, [] {});
    // Lets events run for 50 ms so that a command still waiting could come through before the
    // close; closedIn being InfoVoice then shows that none changed the screen.
    player.Then("a while after", [] { return true; }, [] { QTest::qWait(50); });
    CloseMain("with the citizen's screen shown", [] { return true; });
    ExpectEndedCleanly(Run());
    EXPECT_FALSE(scoreInside);
    EXPECT_EQ(closedIn, InfoVoice);
}

TEST_F(ClosingTest, ClosedWhileTheAboutBoxIsOpen) {
    Choose("ﾊﾞｰｼﾞｮﾝ", []() -> MenuItem& { return frmMain().barHelp(1); });
    CloseMain("under the about box", [] { return OpenModal<QMessageBox>() != nullptr; });
    ExpectEndedCleanly(Run());
}

TEST_F(ClosingTest, ClosedWhileTheMayorsNameIsAskedNoGameStartsAndNothingIsWritten) {
    // StartNewGame is not used, since it would accept the input box that has to stay open here.
    Choose("new game", []() -> MenuItem& { return frmMain().barSystem(0); });
    CloseMain("under the input box", [] { return OpenModal<QInputDialog>() != nullptr; });
    ExpectEndedCleanly(Run());
    EXPECT_FALSE(frmMain().TMC.Enabled());
    // Compared with the snapshot and not with the text given to Run, so that whatever start-up
    // itself writes does not count.
    EXPECT_EQ(folder.Read("Velbo.ini"), settingsAfterStart);
}

TEST_F(ClosingTest, ClosedAtTheLoadQuestionTheGameStaysAsItWas) {
    StartNewGame();
    Choose("続きから", []() -> MenuItem& { return frmMain().barSystem(11); });
    CloseMain("under the question", [] { return OpenModal<QMessageBox>() != nullptr; });
    ExpectEndedCleanly(Run());
    EXPECT_EQ(G.PlayerName, "ハルモ");
}

TEST_F(ClosingTest, ClosedInTheOpenDialogTheGameStaysAsItWas) {
    StartNewGame();
    Choose("続きから", []() -> MenuItem& { return frmMain().barSystem(11); });
    player.Then("yes, stop the game", [] { return OpenModal<QMessageBox>() != nullptr; },
                [] { OpenModal<QMessageBox>()->button(QMessageBox::Yes)->click(); });
    CloseMain("under the open dialog", [] { return OpenModal<QFileDialog>() != nullptr; });
    ExpectEndedCleanly(Run());
    EXPECT_EQ(G.PlayerName, "ハルモ");
}

TEST_F(ClosingTest, ClosedInTheSaveDialogNothingIsSaved) {
    StartNewGame();
    Choose("名前をつけて保存", []() -> MenuItem& { return frmMain().barSystem(12); });
    CloseMain("under the save dialog", [] { return OpenModal<QFileDialog>() != nullptr; });
    ExpectEndedCleanly(Run());
    // The comparison of files covers only the time after the close; this also rules out a save
    // made before it.
    EXPECT_FALSE(FileExists(folder.File("town1.QfN")));
}

TEST_F(ClosingTest, ClosedAtTheOverwriteQuestionTheSaveStaysAsItWas) {
    StartNewGame();
    Choose("名前をつけて保存", []() -> MenuItem& { return frmMain().barSystem(12); });
    // Fills in the dialog's name field and accepts through the meta-object, because QFileDialog
    // keeps accept() protected.
    player.Then("town1", [] { return OpenModal<QFileDialog>() != nullptr; }, [] {
        QFileDialog* d = OpenModal<QFileDialog>();
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("town1.QfN"));
        QMetaObject::invokeMethod(d, "accept");
    });
    // Waits until the first save is on disk and its dialog is gone; only with the file present is
    // there something to overwrite.
    Choose("上書き保存", []() -> MenuItem& { return frmMain().barSystem(13); },
           [this] { return FileExists(folder.File("town1.QfN")) && !QApplication::activeModalWidget(); });
    CloseMain("under the overwrite question", [] { return OpenModal<QMessageBox>() != nullptr; });
    // The unchanged content of town1.QfN is checked here, as Files() includes it.
    ExpectEndedCleanly(Run());
    EXPECT_TRUE(FileExists(folder.File("town1.QfN")));
}

TEST_F(ClosingTest, ClosedAfterTheOverviewsDoubleClickMinimizedIt) {
    StartNewGame();
    Choose("マップ表示", []() -> MenuItem& { return frmMain().barSystem(81); });
    player.Then("double click on the overview", [this] { return Overview() && Overview()->isVisible(); }, [this] {
        // Sent to the native window handle, so the click takes Qt's usual path from window to
        // widget.
        QTest::mouseDClick(Overview()->windowHandle(), Qt::LeftButton, {}, QPoint(120, 140));
    });
    // The double click minimizes the main window and brings it back, so waiting for the minimized
    // state places the close between the two.
    CloseMain("minimized", [] { return frmMain().WindowState() == WindowState::Minimized; });
    ExpectEndedCleanly(Run());
}

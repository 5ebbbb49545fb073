// Handlers that let events run inside themselves (a wait with events, a modal box, the input box,
// the file dialogs, the colour dialog), run from a menu as Qt delivers its commands: closing the
// window in the middle of one ends the program's event loop normally, the handler gets the answer
// of a cancel, and no other command runs inside it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "platform/events.h"
#include "qt/form_window.h"
#include "qt/qt_app.h"
#include "qt/qt_toolkit.h"
#include "support/qt_player.h"

namespace {

enum class Loop { WaitWithEvents, MessageBox, InputBox, OpenDialog, SaveDialog, ColorDialog };

// A window whose menu item 1 runs one inner loop and item 2 only records that it ran.
struct LoopForm : Form {
    LoopForm() : Form("frmLoop") {
        SetCaption("ループ");
        SetClientSize(240, 120);
        menu.SetCaption("ﾙｰﾌﾟ(&L)");
        for (int16_t i : {1, 2}) {
            MenuItem& item = items.Add(i);
            item.SetCaption("項目" + std::to_string(i));
            menu.AddItem(item);
        }
        AddMenu(menu);
        items(1).OnClick = [this] { RunLoop(); };
        items(2).OnClick = [this] { secondRan = true; };
        OnQueryUnload = [this](int16_t&, int16_t) { queryUnloads++; };
    }

    void RunLoop() {
        inLoop = true;
        Toolkit& t = CurrentToolkit();
        switch (loop) {
        case Loop::WaitWithEvents:
            // Two seconds at most, the way the typing waits between its characters.
            for (int i = 0; i < 200 && !EventsEnded(); ++i) {
                QTest::qSleep(10);
                DoEvents();
                ++waits;
            }
            answer = EventsEnded() ? "ended" : "waited";
            break;
        case Loop::MessageBox:
            answer = t.MessageBox("今までゲームを中止します。", MsgButtons::YesNo, MsgIcon::Information, "VELBO") ==
                             MsgResult::Yes
                         ? "yes"
                         : "no";
            break;
        case Loop::InputBox: answer = "[" + t.InputBox("お名前は？", "市長の名前", "ハルモ") + "]"; break;
        case Loop::OpenDialog: answer = "[" + t.OpenFileDialog({"開く", "/", {}}).Path + "]"; break;
        case Loop::SaveDialog: answer = "[" + t.SaveFileDialog({"保存", "/", {}}).Path + "]"; break;
        case Loop::ColorDialog: answer = t.ColorDialog({}).Chosen ? "chosen" : "cancelled"; break;
        }
        inLoop = false;
        handlerReturned = true;
    }

    Menu menu;
    ControlArray<MenuItem> items;
    Loop loop = Loop::WaitWithEvents;
    bool inLoop = false;
    bool handlerReturned = false;
    bool secondRan = false;
    int waits = 0;
    int queryUnloads = 0;
    std::string answer;
};

// The program's start for these tests: both windows shown.
LoopForm* shownMain = nullptr;
Form* shownOther = nullptr;
void ShowTestWindows() {
    shownOther->SetCaption("ほか");
    shownOther->SetClientSize(100, 80);
    shownOther->Show();
    shownMain->Show();
}

struct LoopCase {
    const char* name;
    Loop loop;
    bool modal;       // a modal window is open while the handler runs
    const char* cancelled;  // what the handler got back when the program ended inside it
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class InnerLoopsTest : public ::testing::TestWithParam<LoopCase> {};

}  // namespace

TEST_P(InnerLoopsTest, ClosingTheWindowsInsideEndsTheEventLoopNormallyAndNoOtherCommandRunsThere) {
    const LoopCase& c = GetParam();
    QtToolkit toolkit;
    LoopForm form;
    Form other("frmOther");
    form.loop = c.loop;
    shownMain = &form;
    shownOther = &other;

    TestPlayer player;
    auto window = [&] { return toolkit.WindowOf(form); };
    auto inside = [&] { return form.inLoop && (!c.modal || QApplication::activeModalWidget()); };
    ChooseFromMenu(
        player, "item 1", [&]() -> QAction* { return window() ? window()->ActionOf(form.items(1)) : nullptr; },
        [&]() -> QWidget* { return window(); });
    // Inside the loop: a second command, then the other window's close (the program goes on), then
    // the main window's close.
    player.Then("second command", inside, [&] { window()->ActionOf(form.items(2))->trigger(); });
    QPointer<FormWindow> otherWindow;
    player.Then("close the other window", inside, [&] {
        otherWindow = toolkit.WindowOf(other);
        otherWindow->close();
    });
    bool otherGoneInside = false;
    player.Then("close the main window", [&] { return inside() && !other.Loaded(); },
                [&] {
                    otherGoneInside = !other.Loaded() && !toolkit.Ending();
                    window()->close();
                });
    player.Start();
    int code = RunGame(toolkit, ShowTestWindows);
    player.Stop();

    EXPECT_FALSE(player.TimedOut()) << "waiting for: " << player.Waiting();
    EXPECT_TRUE(player.Finished()) << "waiting for: " << player.Waiting();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(otherGoneInside) << "the other window's close ended the program";
    EXPECT_TRUE(form.handlerReturned);
    EXPECT_EQ(form.answer, c.cancelled);
    EXPECT_FALSE(form.secondRan);
    EXPECT_EQ(form.queryUnloads, 1);
    EXPECT_TRUE(otherWindow.isNull()) << "a window outlived the program";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachLoop, InnerLoopsTest,
                         ::testing::Values(LoopCase{"WaitWithEvents", Loop::WaitWithEvents, false, "ended"},
                                           LoopCase{"MessageBox", Loop::MessageBox, true, "no"},
                                           LoopCase{"InputBox", Loop::InputBox, true, "[]"},
                                           LoopCase{"OpenDialog", Loop::OpenDialog, true, "[]"},
                                           LoopCase{"SaveDialog", Loop::SaveDialog, true, "[]"},
                                           LoopCase{"ColorDialog", Loop::ColorDialog, true, "cancelled"}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

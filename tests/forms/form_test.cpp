/*
 * Checks the life of a form from load to unload, and what reaches the toolkit on the way. A form
 * that records its events is driven against a scripted toolkit that logs its calls, so the two
 * orders can be compared. Further tests run with the do-nothing toolkit, where the same events
 * must come although no window exists. A scripted toolkit is in force while its object lives, so
 * it is declared before the form is loaded.
 */
#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/timer.h"
#include "support/scripted_toolkit.h"

namespace {

// A form recording its events in order.
struct RecordingForm : Form {
    // The handlers capture this, so a copy of the form would still record into the original.
    RecordingForm() : Form("frmTest") {
        OnLoad = [this] { events.push_back("load"); };
        OnActivate = [this] { events.push_back("activate"); };
        OnQueryUnload = [this](int16_t& cancel, int16_t mode) {
            events.push_back("query " + std::to_string(mode));
            // Any value but 0 keeps the form loaded; the tests use -1.
            cancel = cancelNext;
        };
    }
    std::vector<std::string> events;
    int16_t cancelNext = 0;
};

}  // namespace

TEST(Form, LoadShowAndUnloadInOrderThroughTheToolkit) {
    ScriptedToolkit toolkit;
    RecordingForm f;
    f.Show();
    f.Show();  // already shown: no second activation
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.events, (std::vector<std::string>{"load", "activate", "query 1"}));
    // The second Show still reaches the toolkit, although it raised no second activation in the
    // events above.
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"attach frmTest", "show frmTest", "show frmTest", "detach frmTest"}));
    EXPECT_FALSE(toolkit.Attached(f));
    // Unloading an unloaded form does nothing.
    EXPECT_TRUE(f.Unload());
    EXPECT_EQ(f.events.size(), 3u);
}

TEST(Form, QueryUnloadCanKeepTheFormAndTellsTheCloseBoxFromCode) {
    ScriptedToolkit toolkit;
    RecordingForm f;
    f.Load();
    f.cancelNext = -1;
    // A refused close leaves both the form and its window in place, so the next request asks again
    // without a second load.
    EXPECT_FALSE(f.RequestClose());
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(toolkit.Attached(f));
    f.cancelNext = 0;
    EXPECT_TRUE(f.RequestClose());
    EXPECT_FALSE(f.Loaded());
    // RequestClose reports mode 0, where Unload called from code reports 1 in the test before.
    EXPECT_EQ(f.events, (std::vector<std::string>{"load", "query 0", "query 0"}));
}

TEST(Form, ModalShowReturnsOnceTheFormUnloadsItselfInItsActivation) {
    ScriptedToolkit toolkit;
    RecordingForm f;
    // Replaces the recording handler, so the form is gone before ShowModal would start to wait; a
    // ShowModal that missed this would never return.
    f.OnActivate = [&] { f.Unload(); };
    f.ShowModal();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(toolkit.Log, (std::vector<std::string>{"attach frmTest", "show frmTest modal", "detach frmTest"}));
}

TEST(Form, WithoutABackendTheLifecycleStillRuns) {
    RecordingForm f;  // the do-nothing toolkit makes no window
    f.Show();
    f.Hide();
    f.Show();
    EXPECT_TRUE(f.Unload());
    // Showing after Hide activates again but does not load again, unlike a second Show of a
    // visible form.
    EXPECT_EQ(f.events, (std::vector<std::string>{"load", "activate", "activate", "query 1"}));
    // Starting from -1 shows that the call writes both values even without a window.
    int32_t x = -1, y = -1;
    f.ClientScreenPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(Form, AutoRedrawImageFollowsTheClientArea) {
    Form f("frmTest");
    f.SetBackColor(ColourWindow);
    f.SetClientSize(260, 133);
    EXPECT_EQ(f.Image.Width, 0);  // no persistent image without AutoRedraw
    f.SetAutoRedraw(true);
    // Switching AutoRedraw on makes the image at once, at the client size set earlier and filled
    // with the back colour.
    EXPECT_EQ(f.Image.Width, 260);
    EXPECT_EQ(f.Image.Height, 133);
    EXPECT_EQ(f.Image.Pixel(259, 132), ColourWindow);
}

TEST(Form, RefreshesReachTheWindowOfTheirForm) {
    ScriptedToolkit toolkit;
    Form f("frmTest");
    Picture p;
    f.Add(p);
    p.Refresh();  // not loaded: no window to tell
    f.Load();
    p.Refresh();
    p.Refresh();
    f.Refresh();
    // Of the three refreshes of the picture only the two after Load count, and they are not
    // counted for the form itself.
    EXPECT_EQ(toolkit.Refreshes(p), 2);
    EXPECT_EQ(toolkit.Refreshes(f), 1);
}

TEST(Form, DestroyedToolkitLeavesNoDanglingWindow) {
    RecordingForm f;
    {
        // The inner scope destroys the toolkit while the form is still loaded, so the form must
        // drop its view then.
        ScriptedToolkit toolkit;
        f.Load();
        EXPECT_NE(f.View(), nullptr);
    }
    EXPECT_EQ(f.View(), nullptr);
    EXPECT_TRUE(f.Unload());  // no window to destroy any more
}

TEST(Toolkit, DoNothingToolkitAnswersSafely) {
    // With nobody to ask, a Yes/No question is answered No, so nothing that needs a Yes goes
    // ahead.
    EXPECT_EQ(MsgBox("?", MsgButtons::YesNo, MsgIcon::Question, "VELBO"), MsgResult::No);
    EXPECT_EQ(MsgBox("!", MsgButtons::Ok, MsgIcon::None, "VELBO"), MsgResult::Ok);
    // The answer is empty, not the name passed as the third argument.
    EXPECT_EQ(InputBox("name?", "市長の名前", "ハルモ"), "");
    EXPECT_TRUE(CurrentToolkit().OpenFileDialog({}).Path.empty());
    // The surface still has the size asked for, so a caller can read its pixels without a special
    // case.
    Surface s = CurrentToolkit().GrabScreen(10, 10, 3, 2);
    EXPECT_EQ(s.Width, 3);
    EXPECT_EQ(s.Height, 2);
}

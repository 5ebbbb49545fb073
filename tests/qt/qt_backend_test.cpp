/*
 * Drives a small form through the Qt backend and checks both directions: Qt input must arrive at
 * the form's handlers, and changes to the form's model must show in the widgets. TestForm writes
 * what its handlers receive into lists, which the tests compare whole, so order and repeats count
 * as well. Tests get the real window from ShownWindow() and find widgets and menu actions through
 * it. Menu commands are delivered later from the event loop, so those tests must process events
 * before they look; mouse and key tests can look straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/timer.h"
#include "qt/form_window.h"
#include "qt/key_codes.h"
#include "qt/qt_toolkit.h"
#include "shown_form.h"

namespace {

// A small form: a menu with an indexed item group, a bordered picture, a label and a timer.
struct TestForm : Form {
    // The item numbers have gaps so that an index cannot be mistaken for a position: the third
    // item must report 7, not 2 or 3.
    TestForm() : Form("frmTest") {
        SetCaption("テスト");
        SetClientSize(200, 120);
        menu.SetCaption("ﾃｽﾄ(&T)");
        for (int16_t i : {3, 5, 7}) {
            MenuItem& item = items.Add(i);
            // A caption of "-" makes the item a separator, which the menu test checks on item 5.
            item.SetCaption(i == 5 ? "-" : "項目" + std::to_string(i));
            item.OnClick = [this, i] { clicked.push_back(i); };
            menu.AddItem(item);
        }
        AddMenu(menu);
        // With the one-pixel border on each side, 52 by 42 leaves an image of 50 by 40, whose last
        // pixel is (49, 39).
        pic.Move(10, 10, 52, 42);
        pic.SetBorderStyle(BorderStyle::Single);
        pic.SetBackColor(ColourBlack);
        pic.Cls();
        pic.OnMouseDown = [this](int16_t b, int16_t, float x, float y) { Record("down", b, x, y); };
        pic.OnMouseMove = [this](int16_t b, int16_t, float x, float y) { Record("move", b, x, y); };
        pic.OnMouseUp = [this](int16_t b, int16_t, float x, float y) { Record("up", b, x, y); };
        pic.OnClick = [this] { mouse.push_back("click"); };
        pic.OnDblClick = [this] { mouse.push_back("dblclick"); };
        Add(pic);
        label.Move(80, 10, 100, 17);
        label.OnChange = [this] { ++changes; };
        Add(label);
        OnKeyDown = [this](int16_t key, int16_t) { keys.push_back(key); };
        // Releases are stored negated, so one list holds both kinds of event in order: pressing
        // and releasing Up gives 38, -38.
        OnKeyUp = [this](int16_t key, int16_t) { keys.push_back(-key); };
    }
    // Gives entries such as "down 1 5,6": the event, the button and the position, with fractions
    // cut off.
    void Record(const char* what, int16_t button, float x, float y) {
        mouse.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(static_cast<int>(x)) +
                        "," + std::to_string(static_cast<int>(y)));
    }

    Menu menu;
    ControlArray<MenuItem> items;
    Picture pic;
    Label label;
    std::vector<int16_t> clicked;
    std::vector<std::string> mouse;
    std::vector<int16_t> keys;
    int changes = 0;
};

class QtBackendTest : public ShownFormTest<TestForm> {
protected:
    // A point of the picture's inner area in the window's coordinates.
    QPoint InWindow(FormWindow& w, QPoint inner) {
        // Inner (5, 6) is (6, 7) in the widget once the border is added; mapTo then adds the
        // widget's own place in the window.
        return w.WidgetOf(form.pic)->mapTo(&w, inner + QPoint(form.pic.BorderWidth(), form.pic.BorderWidth()));
    }
};

}  // namespace

TEST_F(QtBackendTest, MenuItemClickReachesItsHandlerWithItsIndex) {
    FormWindow& w = ShownWindow();
    QAction* item7 = w.ActionOf(form.items(7));
    ASSERT_NE(item7, nullptr);
    EXPECT_EQ(item7->text(), QString::fromUtf8("項目7"));
    EXPECT_TRUE(w.ActionOf(form.items(5))->isSeparator());
    // Chosen as 7 and then 3, against the menu's order, so the list below shows the order of
    // choice and not of position.
    item7->trigger();
    w.ActionOf(form.items(3))->trigger();
    // A command reaches the game once Qt's menu code has returned, in the order chosen.
    EXPECT_TRUE(form.clicked.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.clicked, (std::vector<int16_t>{7, 3}));

    // The model's flags reach the menu; a hidden item keeps its own enabled flag.
    form.items(3).SetVisible(false);
    EXPECT_FALSE(w.ActionOf(form.items(3))->isVisible());
    EXPECT_TRUE(form.items(3).Enabled());
    form.menu.SetEnabled(false);
    // The menu has no lookup of its own here, so it is reached as the parent of one of its
    // actions.
    auto* menu = qobject_cast<QMenu*>(item7->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    EXPECT_EQ(menu->title(), QString::fromUtf8("ﾃｽﾄ(&T)"));
}

TEST_F(QtBackendTest, PressedPictureKeepsGettingTheMouseOutsideIt) {
    FormWindow& w = ShownWindow();
    QWindow* window = w.windowHandle();
    QTest::mouseMove(window, InWindow(w, QPoint(5, 6)));  // the pointer arrives first
    // Drops whatever the arrival of the pointer recorded, so the list starts with the press.
    form.mouse.clear();
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(w, QPoint(5, 6)));
    // (120, 90) lies beyond the 50 by 40 image. The move and the release must still go to the
    // pressed picture, with positions counted from its own corner.
    QTest::mouseMove(window, InWindow(w, QPoint(120, 90)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(w, QPoint(120, 90)));
    // Released outside: no click.
    EXPECT_EQ(form.mouse, (std::vector<std::string>{"down 1 5,6", "move 1 120,90", "up 1 120,90"}));

    QTest::mouseMove(window, InWindow(w, QPoint(20, 20)));
    form.mouse.clear();
    QTest::mouseClick(window, Qt::RightButton, {}, InWindow(w, QPoint(20, 20)));
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(w, QPoint(20, 20)));
    // The right button gives a press and a release as button 2 but no click; only the left one
    // ends in "click".
    EXPECT_EQ(form.mouse, (std::vector<std::string>{"down 2 20,20", "up 2 20,20", "down 1 20,20", "up 1 20,20", "click"}));
}

TEST_F(QtBackendTest, DoubleClickArrivesAsDownUpDoubleClickUp) {
    FormWindow& w = ShownWindow();
    // A press left by an earlier test within the interval would pair with the first one here and
    // change the sequence.
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // no double click with earlier clicks
    QTest::mouseMove(w.windowHandle(), InWindow(w, QPoint(8, 8)));
    form.mouse.clear();
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(8, 8)));
    // The second press arrives as "dblclick" in place of a second "down", and its release brings
    // no second "click".
    EXPECT_EQ(form.mouse, (std::vector<std::string>{"down 1 8,8", "up 1 8,8", "click", "dblclick", "up 1 8,8"}));
}

TEST_F(QtBackendTest, LabelCaptionChangeFiresOncePerChangeAndIsDrawn) {
    FormWindow& w = ShownWindow();
    QWidget* label = w.WidgetOf(form.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(80, 10, 100, 17));
    QImage blank = label->grab().toImage();
    form.label.SetCaption("フリータウン");
    // Setting the same caption again is no change, so the count stays at 1. Clearing it and
    // setting it again further down are two more, which makes 3.
    form.label.SetCaption("フリータウン");
    EXPECT_EQ(form.changes, 1);
    QImage drawn = label->grab().toImage();
    EXPECT_NE(blank, drawn);
    form.label.SetCaption("");
    form.label.SetCaption("フリータウン");
    EXPECT_EQ(form.changes, 3);
}

TEST_F(QtBackendTest, LabelLinesStandOneCharacterCellApart) {
    // The assistant's balloon: four lines of the 12-pixel window font in a label 49 pixels high.
    form.label.Move(0, 60, 150, 49);
    FormWindow& w = ShownWindow();
    QWidget* label = w.WidgetOf(form.label);
    form.label.SetCaption("■■■\r\n■■■\r\n■■■\r\n■■■");
    QImage shot = label->grab().toImage();
    shot.setDevicePixelRatio(1);
    // Tells whether any pixel in rows `top` up to but not including `bottom` is darker than
    // mid-grey.
    auto inked = [&shot](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128) return true;
        return false;
    };
    for (int line = 0; line < 4; ++line) EXPECT_TRUE(inked(12 * line + 1, 12 * line + 11)) << "line " << line;
    EXPECT_FALSE(inked(48, 49));  // nothing of a fourth line is cut off below the label
}

TEST_F(QtBackendTest, PictureShowsItsImageInsideTheBorderPixelForPixel) {
    FormWindow& w = ShownWindow();
    form.pic.Image.SetPixel(0, 0, RGB(255, 0, 0));
    // The far corner of the image. The border shifts it by one to (50, 40) in the widget, so
    // scaling or a wrong offset would miss it.
    form.pic.Image.SetPixel(49, 39, RGB(0, 0, 255));
    form.pic.Refresh();
    QImage shot = w.WidgetOf(form.pic)->grab().toImage();
    shot.setDevicePixelRatio(1);
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(0, 0, 255));
    // The neighbour of the red pixel keeps the black background, so the red was neither smeared
    // nor enlarged.
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 0, 0));
}

namespace {
struct PaintCounter : QObject {
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not prevent the
    // painting.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
}  // namespace

TEST_F(QtBackendTest, RefreshPaintsOnlyAnImageThatChanged) {
    FormWindow& w = ShownWindow();
    QWidget* widget = w.WidgetOf(form.pic);
    form.pic.Refresh();  // shown whole at least once
    PaintCounter counter;
    widget->installEventFilter(&counter);
    form.pic.Refresh();
    form.pic.Refresh();
    EXPECT_EQ(counter.paints, 0);
    form.pic.Image.SetPixel(3, 3, RGB(0, 255, 0));
    form.pic.Refresh();
    // No events are processed after the Refresh, so the paint has to happen within that call and
    // not be left for the event loop.
    EXPECT_EQ(counter.paints, 1);
    // Comes after the count is checked, because grabbing paints the widget too and would raise it.
    QImage shot = widget->grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(0, 255, 0));
    widget->removeEventFilter(&counter);
}

TEST_F(QtBackendTest, KeysReachTheFormAsVirtualKeyNumbers) {
    FormWindow& w = ShownWindow();
    QTest::keyClick(w.windowHandle(), Qt::Key_Up);
    QTest::keyClick(w.windowHandle(), Qt::Key_8, Qt::KeypadModifier);
    // Tab must arrive as a key like the others instead of being used up by moving the focus.
    QTest::keyClick(w.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(form.keys, (std::vector<int16_t>{38, -38, 104, -104, 9, -9}));

    struct Case {
        int key;
        bool keypad;
        int16_t code;
    };
    // The keypad flag matters only for some keys: the digit 1 is 49 on the main row and 97 on the
    // keypad, while Down is 40 even with the flag set. A key without a number, such as é, gives 0.
    for (Case c : {Case{Qt::Key_Left, false, 37}, Case{Qt::Key_Down, true, 40}, Case{Qt::Key_1, true, 97},
                   Case{Qt::Key_9, true, 105}, Case{Qt::Key_1, false, 49}, Case{Qt::Key_A, false, 65},
                   Case{Qt::Key_F1, false, 112}, Case{Qt::Key_Escape, false, 27}, Case{Qt::Key_Eacute, false, 0}})
        EXPECT_EQ(VirtualKeyCode(c.key, c.keypad), c.code) << c.key;
}

TEST_F(QtBackendTest, TimerTicksWhileEnabled) {
    Timer timer;
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&] { ++ticks; };
    form.AddTimer(timer);
    ShownWindow();
    QTest::qWait(120);
    // About 12 ticks fit into the 120 ms. Asking for only three leaves room for a slow machine.
    EXPECT_GT(ticks, 2);
    timer.SetEnabled(false);
    int stopped = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
    form.Unload();  // before the timer goes
}

TEST_F(QtBackendTest, ModalBoxAnsweredByThePlayerReturnsTheAnswer) {
    QString yesText, noText, title;
    // Set before the blocking call below, so it fires inside the box's own event loop.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        yesText = box->button(QMessageBox::Yes)->text();
        noText = box->button(QMessageBox::No)->text();
        title = box->windowTitle();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(toolkit.MessageBox("今までゲームを中止します。", MsgButtons::YesNo, MsgIcon::Information, "VELBO"),
              MsgResult::Yes);
    EXPECT_EQ(title, QStringLiteral("VELBO"));
    EXPECT_TRUE(yesText.contains(QString::fromUtf8("はい"))) << yesText.toStdString();
    EXPECT_TRUE(noText.contains(QString::fromUtf8("いいえ"))) << noText.toStdString();

    QTimer::singleShot(50, [] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The spaces around the name must come back untrimmed.
        box->findChild<QLineEdit*>()->setText(QString::fromUtf8("  ハルモ  "));
        box->accept();
    });
    EXPECT_EQ(toolkit.InputBox("お名前は？", "市長の名前", "ハルモ"), "  ハルモ  ");
    // Closing the box counts as a cancel and gives an empty string, although the default text is
    // still in its field.
    QTimer::singleShot(50, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(toolkit.InputBox("お名前は？", "市長の名前", "ハルモ"), "");
}

TEST_F(QtBackendTest, FormUnloadingItselfFromItsOwnClickIsSafe) {
    FormWindow& w = ShownWindow();
    form.OnClick = [this] { form.Unload(); };
    // The point is clear of both the picture and the label, so the click belongs to the form
    // itself.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(toolkit.AnyFormVisible());
    // Deferred deletions normally wait for the event loop. Sending them by hand lets a window that
    // was put off this way go now, after its click has been fully handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(toolkit.WindowOf(form), nullptr);
}

TEST_F(QtBackendTest, MenuCommandWaitsForTheHandlerThatLetsEventsRunAndForItsItemStillEnabled) {
    FormWindow& w = ShownWindow();
    // Item 3's handler lets events run; a command chosen meanwhile runs after it has returned.
    std::vector<std::string> order;
    form.items(3).OnClick = [&] {
        order.push_back("3 begins");
        // Chosen while item 3's handler is still running. The rounds of event processing that
        // follow give the command every chance to break in, and "3 ends" must still come before
        // "7".
        w.ActionOf(form.items(7))->trigger();
        for (int i = 0; i < 5; ++i) toolkit.ProcessPendingEvents();
        order.push_back("3 ends");
    };
    form.items(7).OnClick = [&] { order.push_back("7"); };
    w.ActionOf(form.items(3))->trigger();
    QCoreApplication::processEvents();
    // The first pass runs item 3; this one gives the held-back item 7 its turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<std::string>{"3 begins", "3 ends", "7"}));

    // An item disabled, hidden, or in a menu disabled before the command runs does not run it.
    order.clear();
    struct Case {
        const char* what;
        void (*change)(TestForm&, bool);
    } cases[] = {
        {"item disabled", [](TestForm& f, bool on) { f.items(7).SetEnabled(on); }},
        {"item hidden", [](TestForm& f, bool on) { f.items(7).SetVisible(on); }},
        {"menu disabled", [](TestForm& f, bool on) { f.menu.SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        // Triggered while the item can still be chosen, then changed before events run, so the
        // check has to be made when the command is delivered and not only when it is chosen.
        w.ActionOf(form.items(7))->trigger();
        c.change(form, false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(order.empty()) << c.what;
        // Restores the state for the next case and also shows that the command was dropped rather
        // than kept until the item could be used again.
        c.change(form, true);
        QCoreApplication::processEvents();
        EXPECT_TRUE(order.empty()) << c.what << ": the dropped command came back";
    }
}

TEST_F(QtBackendTest, WindowUnloadedInsideAHandlerThatLetsEventsRunLivesUntilItReturns) {
    FormWindow& w = ShownWindow();
    // Becomes null by itself when the window is destroyed, so it can be asked after the reference
    // `w` is no longer valid.
    QPointer<FormWindow> window(&w);
    bool aliveAfterUnload = false;
    form.items(3).OnClick = [&] {
        // The unload comes from the event loop, so it happens inside one of the
        // ProcessPendingEvents calls below, with this handler still on the stack.
        QTimer::singleShot(0, [&] { form.Unload(); });
        // Ends as soon as the form is unloaded; the limit of 20 rounds keeps a failure from
        // hanging the test.
        for (int i = 0; i < 20 && form.Loaded(); ++i) {
            toolkit.ProcessPendingEvents();
            QTest::qSleep(5);
        }
        // Unloaded and hidden, but the window and its menus are still there for the code beneath.
        toolkit.ProcessPendingEvents();
        aliveAfterUnload = !form.Loaded() && window && !window->isVisible();
    };
    w.ActionOf(form.items(3))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(aliveAfterUnload);
    QCoreApplication::processEvents();
    // Checked only after the handler has returned and events have run once more, as the window may
    // not go earlier but must not stay either.
    EXPECT_TRUE(window.isNull());
}

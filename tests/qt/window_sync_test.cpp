// A shown window follows its form without being hidden and shown again, keeps its normal size
// through the window states, and a centred window lies in the middle of its screen.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "forms/form.h"
#include "forms/toolkit.h"
#include "qt/form_window.h"
#include "qt/qt_toolkit.h"
#include "shown_form.h"

namespace {

// Counts the times the program hides and shows a window (not the platform's own hide and show
// events, which a real desktop sends for minimizing and restoring).
struct VisibilityCounter : QObject {
    int hides = 0;
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && !e->spontaneous()) ++hides;
        if (e->type() == QEvent::Show && !e->spontaneous()) ++shows;
        return false;
    }
};

struct SyncForm : Form {
    SyncForm() : Form("frmSync") {}
};
using WindowSyncTest = ShownFormTest<SyncForm>;

}  // namespace

TEST_F(WindowSyncTest, ChangesOfAShownFormNeverHideItsWindow) {
    form.SetCaption("マップ");
    form.SetClientSize(243, 243);
    FormWindow& w = ShownWindow();
    VisibilityCounter counter;
    w.installEventFilter(&counter);
    for (int i = 1; i <= 5; ++i) {
        std::string caption = std::to_string(i) + "年目1月 0人";
        form.SetCaption(caption);
        form.SetIcon(Surface(16, 16, RGB(40 * i, 0, 0)));
        form.SetBackColor(RGB(0, 40 * i, 0));
        form.SetClientSize(243 + i, 243 + 2 * i);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), caption);
        EXPECT_EQ(w.Client()->size(), QSize(243 + i, 243 + 2 * i));
    }
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowIcon().isNull());
    w.removeEventFilter(&counter);
}

TEST_F(WindowSyncTest, RestoringAMinimizedMaximizedWindowGivesItsNormalSize) {
    form.SetClientSize(320, 200);
    FormWindow& w = ShownWindow();
    const QSize normal = w.size();
    VisibilityCounter counter;
    w.installEventFilter(&counter);

    // The player maximizes the window; the form hears of it.
    w.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() != normal; }));
    EXPECT_EQ(form.WindowState(), WindowState::Maximized);

    // The overview's double click: minimize, and on the next one back to normal, shown and in front.
    form.SetWindowState(WindowState::Minimized);
    QTest::qWait(50);
    EXPECT_TRUE(w.isMinimized());
    form.SetWindowState(WindowState::Normal);
    form.Show();
    form.ZOrder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == normal; }));
    EXPECT_FALSE(w.isMinimized());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(form.WindowState(), WindowState::Normal);
    EXPECT_EQ(w.Client()->size(), QSize(320, 200));
    // A desktop places a window that is shown again afresh, and forgets its normal size.
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(counter.shows, 0);
    w.removeEventFilter(&counter);
}

TEST_F(WindowSyncTest, CentredWindowLiesInTheMiddleOfItsScreen) {
    // The splash: borderless, 260 x 133.
    form.SetBorderStyle(FormBorder::None);
    form.SetShowInTaskbar(false);
    form.SetStartUpPosition(StartUpPosition::CenterScreen);
    form.SetClientSize(260, 133);
    FormWindow& w = ShownWindow();
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect window = w.frameGeometry();
    int left = window.left() - screen.left(), right = screen.right() - window.right();
    int top = window.top() - screen.top(), bottom = screen.bottom() - window.bottom();
    EXPECT_TRUE(right == left || right == left + 1) << left << " " << right;
    EXPECT_TRUE(bottom == top || bottom == top + 1) << top << " " << bottom;
    EXPECT_EQ(window.size(), QSize(260, 133));
}

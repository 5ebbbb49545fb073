// A player for tests of the Qt backend that run a real event loop: steps, each waiting for its
// moment and then acting, the way a person at the screen would. The steps are watched by a timer
// of their own, so a step can act inside whatever loop the game is running at that moment (a
// wait with events, a modal box, a file dialog).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TestPlayer {
public:
    TestPlayer() {
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] { Check(); });
        // A run that stops making progress ends the loop instead of hanging the test.
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, [this] {
            timedOut_ = true;
            QCoreApplication::exit(99);
        });
    }

    // Adds a step: once `ready` holds, `act` runs from an event of its own.
    void Then(std::string what, std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    }

    // Starts watching; the steps run while the code under test runs its event loops.
    void Start(int deadlineMs = 60000) {
        next_ = 0;
        watch_.start();
        deadline_.start(deadlineMs);
    }
    void Stop() {
        watch_.stop();
        deadline_.stop();
    }

    bool Finished() const { return next_ == steps_.size(); }
    bool TimedOut() const { return timedOut_; }
    // The step the player waits for, or "" when all have run.
    std::string Waiting() const { return Finished() ? std::string() : steps_[next_].What; }

private:
    struct Step {
        std::string What;
        std::function<bool()> Ready;
        std::function<void()> Act;
    };

    void Check() {
        if (Finished() || acting_ || !steps_[next_].Ready()) return;
        acting_ = true;
        std::function<void()> act = steps_[next_].Act;
        QTimer::singleShot(0, [this, act] {
            ++next_;
            acting_ = false;
            act();
        });
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool acting_ = false;
    bool timedOut_ = false;
    QTimer watch_;
    QTimer deadline_;
};

// The menu of an action, open on the screen.
inline bool MenuOpen(QAction* action) {
    auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    return menu && menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed();
}

// Opens the menu an action belongs to, near `owner`'s top left corner.
inline void OpenMenuOf(QAction* action, QWidget* owner) {
    auto* menu = qobject_cast<QMenu*>(action->parent());
    menu->popup(owner->mapToGlobal(QPoint(20, 20)));
}

// Clicks the action in its open menu: Qt's menu code delivers the command, as for a player.
inline void ClickInMenu(QAction* action) {
    auto* menu = qobject_cast<QMenu*>(action->parent());
    QPoint at = menu->actionGeometry(action).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}

// Adds the two steps of choosing an action from its menu.
inline void ChooseFromMenu(TestPlayer& player, const std::string& what, std::function<QAction*()> action,
                           std::function<QWidget*()> owner, std::function<bool()> ready = [] { return true; }) {
    player.Then(
        what + ": open its menu", [action, owner, ready] { return action() && owner() && owner()->isVisible() && ready(); },
        [action, owner] { OpenMenuOf(action(), owner()); });
    player.Then(
        what + ": click it", [action] { return MenuOpen(action()); }, [action] { ClickInMenu(action()); });
}

// The toolkit behind the running program: Qt's own message box, input box, file and colour
// dialogs, the screen grab, the event processing, and a FormWindow for every loaded form.
//
// The game's handlers run from Qt's events, and some of them let events run inside themselves
// (a wait that processes events, a modal box or dialog, a window waiting until it is on the
// screen). Whatever those inner events do, no Qt object that the code beneath them still uses
// goes away, and no menu command runs inside another handler:
// - menu commands reach the game through a queued call, after Qt's menu code has returned, and
//   only once every such inner loop has unwound;
// - a window whose form unloads is hidden and cut from its form at once, and destroyed once
//   every inner loop has unwound.
#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "forms/toolkit.h"

class FormWindow;
class MenuItem;
class QObject;
class QWidget;

class QtToolkit : public Toolkit {
public:
    QtToolkit() = default;
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    void ProcessPendingEvents() override;
    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& caption) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    FileDialogResult OpenFileDialog(const FileDialogRequest& request) override;
    FileDialogResult SaveFileDialog(const FileDialogRequest& request) override;
    ColorDialogResult ColorDialog(const ColorDialogRequest& request) override;
    Surface GrabScreen(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void EndProgram() override;
    bool Ending() const override { return ending_; }
    FormView* AttachForm(Form& form) override;
    void DetachForm(Form& form, FormView* view) override;

    // While the application's main event loop runs, unloading the last visible form ends it.
    void SetEventLoopRunning(bool running) { loopRunning_ = running; }
    bool AnyFormVisible() const;
    // The window of a loaded form, or nullptr.
    FormWindow* WindowOf(const Form& form) const;
    // Forgets every form and deletes every window; run before the QApplication goes.
    void Shutdown();

    // Marks a loop that lets events run inside a game handler, for as long as it exists.
    class InnerLoop {
    public:
        explicit InnerLoop(QtToolkit& toolkit);
        ~InnerLoop();
        InnerLoop(const InnerLoop&) = delete;
        InnerLoop& operator=(const InnerLoop&) = delete;

    private:
        QtToolkit& toolkit_;
    };

    // The player chose a menu item of the window: its click runs once Qt's menu code has
    // returned and no inner loop runs, if the window still shows its form and the item and its
    // menu are still shown and enabled then.
    void PostMenuCommand(FormWindow* window, const MenuItem* item);
    // Called by a window whose form unloaded: it is destroyed once no inner loop runs.
    void RetireWindow(FormWindow* window);
    // Called by a window as it is destroyed.
    void WindowGone(FormWindow* window);

private:
    QWidget* DialogParent() const;
    // Posts one Settle when there is something to settle and no inner loop runs.
    void ScheduleSettle();
    // From the event loop, with no inner loop running: destroys retired windows and runs the
    // menu commands that wait.
    void Settle();

    struct MenuCommand {
        QPointer<FormWindow> Window;
        const MenuItem* Item;
    };

    std::vector<FormWindow*> windows_;
    std::vector<FormWindow*> retired_;
    std::vector<MenuCommand> commands_;
    std::unique_ptr<QObject> poster_;
    int innerLoops_ = 0;
    bool settlePosted_ = false;
    bool loopRunning_ = false;
    bool ending_ = false;
};

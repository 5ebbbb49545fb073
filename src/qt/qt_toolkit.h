// The toolkit behind the running program: Qt's own message box, input box, file and colour
// dialogs, the screen grab, the event processing, and a FormWindow for every loaded form.
#pragma once

#include <vector>

#include "forms/toolkit.h"

class FormWindow;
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
    FormView* AttachForm(Form& form) override;
    void DetachForm(Form& form, FormView* view) override;

    // While the application's main event loop runs, unloading the last visible form ends it.
    void SetEventLoopRunning(bool running) { loopRunning_ = running; }
    bool Ending() const { return ending_; }
    bool AnyFormVisible() const;
    // The window of a loaded form, or nullptr.
    FormWindow* WindowOf(const Form& form) const;
    // Forgets every form and deletes every window; run before the QApplication goes.
    void Shutdown();

    // Called by a window as it is destroyed.
    void WindowGone(FormWindow* window);

private:
    QWidget* DialogParent() const;

    std::vector<FormWindow*> windows_;
    bool loopRunning_ = false;
    bool ending_ = false;
};

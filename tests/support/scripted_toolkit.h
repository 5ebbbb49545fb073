// A toolkit for tests: answers queued in advance, every call recorded, and a recording window
// for every loaded form. It installs itself for its lifetime.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/toolkit.h"

class Picture;

class ScriptedToolkit : public Toolkit {
public:
    ScriptedToolkit();
    // Forgets the windows of every form still loaded and restores the do-nothing toolkit.
    ~ScriptedToolkit() override;
    ScriptedToolkit(const ScriptedToolkit&) = delete;
    ScriptedToolkit& operator=(const ScriptedToolkit&) = delete;

    // --- Answers, used in the order queued. With none queued a box answers OK or No, and an
    // input box or a file dialog is cancelled.
    void QueueMessageAnswer(MsgResult answer) { messageAnswers_.push_back(answer); }
    void QueueInput(std::string answer) { inputs_.push_back(std::move(answer)); }
    void QueueOpenFile(std::string path, int32_t filterIndex = 1) { opens_.push_back({std::move(path), filterIndex}); }
    void QueueSaveFile(std::string path, int32_t filterIndex = 1) { saves_.push_back({std::move(path), filterIndex}); }
    // The colour dialog: a colour chosen (OK), or cancelled. With none queued it is cancelled.
    void QueueColour(Colour chosen) { colours_.push_back({true, chosen}); }
    void QueueColourCancel() { colours_.push_back({}); }
    // Runs while a message box is open, before it answers (a test can act "during" the box).
    std::function<void(const std::string& text)> WhileMessageOpen;

    // The screen GrabScreen reads (black beyond it), and where every form's client area lies.
    Surface Screen;
    int32_t ClientX = 0;
    int32_t ClientY = 0;

    // --- What was asked.
    struct MessageCall {
        std::string Text;
        MsgButtons Buttons;
        MsgIcon Icon;
        std::string Caption;
    };
    struct InputCall {
        std::string Prompt;
        std::string Title;
        std::string DefaultText;
    };
    struct GrabCall {
        int32_t X, Y, Width, Height;
    };
    std::vector<MessageCall> Messages;
    std::vector<InputCall> Inputs;
    std::vector<FileDialogRequest> OpenDialogs;
    std::vector<FileDialogRequest> SaveDialogs;
    std::vector<ColorDialogRequest> ColorDialogs;
    std::vector<GrabCall> Grabs;
    int PendingEventCalls = 0;
    int EndProgramCalls = 0;
    // What the windows were asked, one line each: "attach frmMain", "show frmOPEN modal",
    // "hide frmSMap", "front frmMain", "detach frmOPEN".
    std::vector<std::string> Log;
    // How often a form's own image or a picture was refreshed.
    int Refreshes(const Form& form) const;
    int Refreshes(const Picture& picture) const;
    // Whether the form has a window now.
    bool Attached(const Form& form) const;

    // Toolkit
    void ProcessPendingEvents() override { ++PendingEventCalls; }
    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) override;
    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    FileDialogResult OpenFileDialog(const FileDialogRequest& request) override;
    FileDialogResult SaveFileDialog(const FileDialogRequest& request) override;
    ColorDialogResult ColorDialog(const ColorDialogRequest& request) override;
    Surface GrabScreen(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void EndProgram() override { ++EndProgramCalls; }
    FormView* AttachForm(Form& form) override;
    void DetachForm(Form& form, FormView* view) override;

private:
    class View;
    friend class View;

    std::deque<MsgResult> messageAnswers_;
    std::deque<std::string> inputs_;
    std::deque<FileDialogResult> opens_;
    std::deque<FileDialogResult> saves_;
    std::deque<ColorDialogResult> colours_;
    std::vector<std::unique_ptr<View>> views_;
    std::map<const void*, int> refreshes_;
};

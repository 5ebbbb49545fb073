/*
 * Plays the user and the screen for tests: a dialog call records its request, then takes the next
 * queued answer or a default. Each attached form gets a View that writes to the shared Log and
 * counts refreshes. A View stays in views_ after its form is detached, only without a form, and is
 * destroyed with the toolkit.
 */
#include "support/scripted_toolkit.h"

#include <algorithm>

#include "forms/picture.h"

// A window that only records: showing raises the activate event as a real window does once it
// is on screen; a modal show returns at once.
class ScriptedToolkit::View : public FormView {
public:
    View(ScriptedToolkit& owner, Form& form) : owner_(owner), form_(&form) {}
    Form* Model() const { return form_; }
    // Show, Hide and BringToFront use the form without a check, so they must not be called after
    // this.
    void Forget() { form_ = nullptr; }

    void Show(bool modal) override {
        owner_.Log.push_back("show " + form_->Name() + (modal ? " modal" : ""));
        // A repeated show is logged but activates nothing. The flag is set before the event is
        // raised, so a Show from inside the activate handler stops here too; Hide clears it, and
        // the next show activates again.
        if (shown_) return;
        shown_ = true;
        form_->RaiseActivate();
    }
    void Hide() override {
        shown_ = false;
        owner_.Log.push_back("hide " + form_->Name());
    }
    void FormChanged() override {}
    void ControlChanged(Control&) override {}
    void MenuChanged(Menu&) override {}
    void MenuItemChanged(MenuItem&) override {}
    void TimerChanged(Timer&) override {}
    void Refresh(Picture* picture) override {
        // Counts are kept by address: the picture's if one is given, otherwise the form's. Both
        // Refreshes overloads look up the same addresses.
        ++owner_.refreshes_[picture ? static_cast<const void*>(picture) : static_cast<const void*>(form_)];
    }
    void BringToFront() override { owner_.Log.push_back("front " + form_->Name()); }
    bool ClientScreenPosition(int32_t& x, int32_t& y) override {
        x = owner_.ClientX;
        y = owner_.ClientY;
        return true;
    }

private:
    ScriptedToolkit& owner_;
    Form* form_;
    bool shown_ = false;
};

ScriptedToolkit::ScriptedToolkit() { SetToolkit(this); }

ScriptedToolkit::~ScriptedToolkit() {
    // Forms still attached let go of their views here, before views_ destroys them.
    for (auto& v : views_)
        if (Form* f = v->Model()) f->DropView();
    SetToolkit(nullptr);
}

MsgResult ScriptedToolkit::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) {
    Messages.push_back({text, buttons, icon, caption});
    // The call is already in Messages, and the answer is not yet taken, so the callback can
    // inspect the one and still queue the other.
    if (WhileMessageOpen) WhileMessageOpen(text);
    if (buttons == MsgButtons::Ok) {
        // An OK box uses up a queued answer although its result is fixed, so a queue with one
        // entry for each box stays in step.
        if (!messageAnswers_.empty()) messageAnswers_.pop_front();
        return MsgResult::Ok;
    }
    if (messageAnswers_.empty()) return MsgResult::No;
    MsgResult answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

std::string ScriptedToolkit::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    Inputs.push_back({prompt, title, defaultText});
    if (inputs_.empty()) return {};
    std::string answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

FileDialogResult ScriptedToolkit::OpenFileDialog(const FileDialogRequest& request) {
    OpenDialogs.push_back(request);
    if (opens_.empty()) return {};
    FileDialogResult r = opens_.front();
    opens_.pop_front();
    return r;
}

FileDialogResult ScriptedToolkit::SaveFileDialog(const FileDialogRequest& request) {
    SaveDialogs.push_back(request);
    if (saves_.empty()) return {};
    FileDialogResult r = saves_.front();
    saves_.pop_front();
    return r;
}

ColorDialogResult ScriptedToolkit::ColorDialog(const ColorDialogRequest& request) {
    ColorDialogs.push_back(request);
    if (colours_.empty()) return {};
    ColorDialogResult r = colours_.front();
    colours_.pop_front();
    return r;
}

Surface ScriptedToolkit::GrabScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
    Grabs.push_back({x, y, width, height});
    // Starts out black, so whatever the copy does not cover stays black.
    Surface out(width, height, ColourBlack);
    BitBlt(out, 0, 0, width, height, Screen, x, y, SRCCOPY);
    return out;
}

FormView* ScriptedToolkit::AttachForm(Form& form) {
    Log.push_back("attach " + form.Name());
    // Held by pointer, so the address handed out stays valid when the vector grows.
    views_.push_back(std::make_unique<View>(*this, form));
    return views_.back().get();
}

void ScriptedToolkit::DetachForm(Form& form, FormView* view) {
    Log.push_back("detach " + form.Name());
    // The cast holds because AttachForm hands out nothing but View objects.
    static_cast<View*>(view)->Forget();
}

int ScriptedToolkit::Refreshes(const Form& form) const {
    // Looked up with find, so asking about a form never refreshed gives 0 and adds no entry.
    auto it = refreshes_.find(&form);
    return it == refreshes_.end() ? 0 : it->second;
}

int ScriptedToolkit::Refreshes(const Picture& picture) const {
    auto it = refreshes_.find(&picture);
    return it == refreshes_.end() ? 0 : it->second;
}

bool ScriptedToolkit::Attached(const Form& form) const {
    // A detached view has a null model and so matches no form.
    return std::any_of(views_.begin(), views_.end(), [&](const auto& v) { return v->Model() == &form; });
}

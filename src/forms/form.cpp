// A form's lifecycle and properties; what a window shows reaches the backend through its view.
#include "forms/form.h"

#include <algorithm>
#include <utility>

#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/timer.h"
#include "forms/toolkit.h"

// Keeps a form's state and mirrors it to a view that a toolkit attaches in Load and detaches in
// DestroyView. A setter that notifies the view stores its value first, because the view reads the
// properties back from the form. Without a view the notifications do nothing, so a form can be
// filled before loading or run with no backend.
Form::Form(std::string name) : name_(std::move(name)) {}

// Detaches the view directly: the query-unload event does not run here, so nothing can cancel.
Form::~Form() { DestroyView(); }

void Form::Add(Control& control, Frame* frame) {
    control.form_ = this;
    control.container_ = frame;
    controls_.push_back(&control);
    NotifyControl(control);
}

void Form::AddMenu(Menu& menu) {
    menu.form_ = this;
    menus_.push_back(&menu);
    NotifyMenu(menu);
}

void Form::AddTimer(Timer& timer) {
    timer.form_ = this;
    timers_.push_back(&timer);
    NotifyTimer(timer);
}

void Form::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    FormChanged();
}

void Form::SetClientSize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    ResizeImage();
    FormChanged();
}

void Form::SetIcon(Surface icon) {
    icon_ = std::move(icon);
    FormChanged();
}

void Form::SetBorderStyle(FormBorder border) {
    if (border == border_) return;
    border_ = border;
    FormChanged();
}

void Form::SetShowInTaskbar(bool show) {
    if (show == showInTaskbar_) return;
    showInTaskbar_ = show;
    FormChanged();
}

void Form::SetStartUpPosition(::StartUpPosition p) { startUp_ = p; }

void Form::SetKeyPreview(bool on) {
    if (on == keyPreview_) return;
    keyPreview_ = on;
    FormChanged();
}

void Form::SetBackColor(Colour c) {
    if (c == backColor_) return;
    backColor_ = c;
    FormChanged();
}

void Form::SetAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    ResizeImage();
    FormChanged();
}

void Form::ResizeImage() {
    if (!autoRedraw_) {
        Image = Surface();
        return;
    }
    if (Image.Width == clientWidth_ && Image.Height == clientHeight_) return;
    // Growing from 100 x 80 to 120 x 80 keeps the old pixels at the top left and gives 20 new
    // columns in the back colour.
    Surface grown(clientWidth_, clientHeight_, backColor_);
    BitBlt(grown, 0, 0, Image.Width, Image.Height, Image, 0, 0, SRCCOPY);
    Image = std::move(grown);
}

void Form::Cls() { Image.Clear(backColor_); }

void Form::Refresh() { NotifyRefresh(nullptr); }

void Form::SetWindowState(::WindowState s) {
    if (s == state_) return;
    state_ = s;
    FormChanged();
}

void Form::ZOrder() {
    if (view_) view_->BringToFront();
}

void Form::ClientScreenPosition(int32_t& x, int32_t& y) const {
    x = 0;
    y = 0;
    // A view that returns false may have written to x or y already, so both are reset.
    if (view_ && !view_->ClientScreenPosition(x, y)) x = y = 0;
}

void Form::Load() {
    if (loaded_) return;
    // Set before the load event runs, so a Load or Show from its handler does not load again.
    loaded_ = true;
    viewOwner_ = &CurrentToolkit();
    view_ = viewOwner_->AttachForm(*this);
    if (!view_) viewOwner_ = nullptr;
    if (OnLoad) OnLoad();
}

void Form::Show() { ShowWindow(false); }

void Form::ShowModal() { ShowWindow(true); }

void Form::ShowWindow(bool modal) {
    Load();
    if (!loaded_) return;  // the load event unloaded it
    // A view raises the activate event itself; without one it is raised below, and only if the
    // form was hidden, so repeated Show calls do not repeat it.
    bool wasVisible = visible_;
    visible_ = true;
    if (view_)
        view_->Show(modal);
    else if (!wasVisible)
        RaiseActivate();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (view_) view_->Hide();
}

namespace {
bool QueryUnload(const Form& form, int16_t mode) {
    // Starts at 0, so a form with no handler unloads; a non-zero value left by the handler keeps
    // it loaded.
    int16_t cancel = 0;
    if (form.OnQueryUnload) form.OnQueryUnload(cancel, mode);
    return cancel == 0;
}
}  // namespace

bool Form::Unload() {
    if (!loaded_) return true;
    if (!QueryUnload(*this, UnloadFromCode)) return false;
    loaded_ = false;
    visible_ = false;
    DestroyView();
    return true;
}

bool Form::RequestClose() {
    if (!loaded_) return true;
    if (!QueryUnload(*this, UnloadFromCloseBox)) return false;
    loaded_ = false;
    visible_ = false;
    DestroyView();
    return true;
}

void Form::DestroyView() {
    // Both members are cleared before DetachForm, so a notification during that call finds no
    // view, and a second DestroyView does nothing.
    FormView* view = view_;
    Toolkit* owner = viewOwner_;
    view_ = nullptr;
    viewOwner_ = nullptr;
    if (view && owner) owner->DetachForm(*this, view);
}

// A window of the game: its properties, its controls, menus and timers, its lifecycle and its
// events, in plain C++. The backend (the Qt one in src/qt, or a scripted one in tests) follows a
// loaded form through the FormView it attached to it.
//
// Lifecycle:
//   constructed   the form object exists with its controls; no window, no event has run.
//   Load()        the toolkit attaches a view (a hidden window), then the load event runs.
//   Show()        loads if needed and shows the window; ShowModal() also waits until the form
//                 is hidden or unloaded. The activate event runs once the window is on screen,
//                 before anything of it has been painted (with no backend: at once).
//   Hide()        hides the window; the form stays loaded.
//   Unload()      runs the query-unload event (a non-zero Cancel keeps the form), then the
//                 window is destroyed. The object keeps its properties and can be loaded again;
//                 a window that must come back blank is made as a new object.
// The player's close box arrives as RequestClose(), which does the same as Unload with the
// unload mode UnloadFromCloseBox.
//
// Events are std::function members named On<Event>; the form class sets them (usually to its
// own handler members, such as Form_Load). Raise<Event> runs one; backends call those, and so do
// tests standing in for the player.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "platform/surface.h"

class Menu;
class MenuItem;
class Picture;
class Timer;
class Toolkit;

enum class FormBorder {
    Sizable,          // the system's sizable frame with minimize and maximize boxes
    FixedToolWindow,  // a small caption bar with a close box only; fixed size
    None,             // no border and no caption bar
};
enum class WindowState { Normal, Minimized, Maximized };
enum class StartUpPosition { Default, CenterScreen };

// Unload modes the query-unload event receives.
constexpr int16_t UnloadFromCloseBox = 0;  // the player (or the system) closes the window
constexpr int16_t UnloadFromCode = 1;      // the game unloads the form

// What a backend attaches to a loaded form to bring it to the screen. The form calls it for
// every change; the view reads the form's properties itself.
class FormView {
public:
    virtual ~FormView() = default;
    // Shows the window. Raises the form's activate event once the window is on screen. With
    // `modal`, returns only once the form is hidden or unloaded.
    virtual void Show(bool modal) = 0;
    virtual void Hide() = 0;
    // The caption, icon, border, client size, back colour, key preview or window state changed.
    virtual void FormChanged() = 0;
    // A control was added after the form was loaded, or one of its properties changed.
    virtual void ControlChanged(Control& control) = 0;
    // A menu or an item changed (caption, visible, enabled) or was added.
    virtual void MenuChanged(Menu& menu) = 0;
    virtual void MenuItemChanged(MenuItem& item) = 0;
    // The timer's interval or enabled state changed, or it was added.
    virtual void TimerChanged(Timer& timer) = 0;
    // Show the image now: the form's own (nullptr) or a picture's.
    virtual void Refresh(Picture* picture) = 0;
    // Raise the window above the others.
    virtual void BringToFront() = 0;
    // The screen position of the top-left corner of the client area; false when not known.
    virtual bool ClientScreenPosition(int32_t& x, int32_t& y) = 0;
};

class Form : public MouseEvents {
public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    // The form's name ("frmMain"), for backends' logs and tests.
    const std::string& Name() const { return name_; }

    // --- Building the form (before it is loaded) -------------------------------------------
    // Adds a control on the form, or inside `frame` (a frame added to this form before).
    // Controls added later lie above those added earlier.
    void Add(Control& control, Frame* frame = nullptr);
    // Appends a top-level menu to the menu bar.
    void AddMenu(Menu& menu);
    void AddTimer(Timer& timer);

    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<Menu*>& Menus() const { return menus_; }
    const std::vector<Timer*>& Timers() const { return timers_; }

    // --- Properties ------------------------------------------------------------------------
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }
    void SetClientSize(int32_t width, int32_t height);
    const Surface& Icon() const { return icon_; }
    void SetIcon(Surface icon);
    FormBorder BorderStyle() const { return border_; }
    void SetBorderStyle(FormBorder border);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool show);
    ::StartUpPosition StartUpPosition() const { return startUp_; }
    void SetStartUpPosition(::StartUpPosition p);
    // With key preview on, the form's key events see every key before its controls do.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour c);

    // A form with AutoRedraw has a persistent image of its client area (`Image`, in the back
    // colour when made or resized); without it the client area shows the back colour.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);
    Surface Image;
    void Cls();
    void Refresh();

    ::WindowState WindowState() const { return state_; }
    void SetWindowState(::WindowState s);
    // The player minimized, maximized or restored the window: the backend records it here
    // without being told back.
    void WindowStateChangedByUser(::WindowState s) { state_ = s; }
    // Brings the window to the front (z-order).
    void ZOrder();
    // Screen position of the client area's top-left corner; (0, 0) when no backend knows it.
    void ClientScreenPosition(int32_t& x, int32_t& y) const;

    // --- Lifecycle -------------------------------------------------------------------------
    bool Loaded() const { return loaded_; }
    bool Visible() const { return visible_; }
    void Load();
    void Show();
    void ShowModal();
    void Hide();
    // Returns false when the query-unload event cancelled.
    bool Unload();
    bool RequestClose();

    // --- Events ----------------------------------------------------------------------------
    std::function<void()> OnLoad;
    std::function<void()> OnActivate;
    std::function<void(int16_t& Cancel, int16_t UnloadMode)> OnQueryUnload;
    // KeyCode is the platform's virtual-key number (arrows 37-40, keypad 0-9 96-105).
    std::function<void(int16_t KeyCode, int16_t Shift)> OnKeyDown;
    std::function<void(int16_t KeyCode, int16_t Shift)> OnKeyUp;

    void RaiseActivate() const {
        if (OnActivate) OnActivate();
    }
    void RaiseKeyDown(int16_t keyCode, int16_t shift) const {
        if (OnKeyDown) OnKeyDown(keyCode, shift);
    }
    void RaiseKeyUp(int16_t keyCode, int16_t shift) const {
        if (OnKeyUp) OnKeyUp(keyCode, shift);
    }

    // --- For backends ----------------------------------------------------------------------
    FormView* View() const { return view_; }
    // The toolkit that attached the view forgets it (the toolkit is going away).
    void DropView() {
        view_ = nullptr;
        viewOwner_ = nullptr;
    }

    // Called by the controls, menus and timers of this form when they changed.
    void NotifyControl(Control& c) {
        if (view_) view_->ControlChanged(c);
    }
    void NotifyMenu(Menu& m) {
        if (view_) view_->MenuChanged(m);
    }
    void NotifyMenuItem(MenuItem& i) {
        if (view_) view_->MenuItemChanged(i);
    }
    void NotifyTimer(Timer& t) {
        if (view_) view_->TimerChanged(t);
    }
    void NotifyRefresh(Picture* p) {
        if (view_) view_->Refresh(p);
    }

private:
    void FormChanged() {
        if (view_) view_->FormChanged();
    }
    void ShowWindow(bool modal);
    void ResizeImage();
    void DestroyView();

    std::string name_;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
    std::vector<Timer*> timers_;

    std::string caption_;
    int32_t clientWidth_ = 0;
    int32_t clientHeight_ = 0;
    Surface icon_;
    FormBorder border_ = FormBorder::Sizable;
    bool showInTaskbar_ = true;
    ::StartUpPosition startUp_ = ::StartUpPosition::Default;
    bool keyPreview_ = false;
    Colour backColor_ = ColourButtonFace;
    bool autoRedraw_ = false;
    ::WindowState state_ = ::WindowState::Normal;

    bool loaded_ = false;
    bool visible_ = false;
    FormView* view_ = nullptr;
    Toolkit* viewOwner_ = nullptr;
};

// The window of one loaded form: a top-level widget with the form's menu bar, its client area
// of the form's fixed size, a widget per control and a QTimer per timer, all following the
// form through the FormView calls.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include <QMainWindow>

#include "forms/form.h"
#include "qt/control_widgets.h"

class QAction;
class QEventLoop;
class QMenu;
class QTimer;
class QtToolkit;

// The client area: the form's image or back colour, and the form's own mouse events.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent) : QWidget(parent) {}
    void SetForm(Form* form) { form_ = form; }
    // The version of the form's image the whole client area last showed (0: unknown).
    uint64_t ShownVersion() const { return shownVersion_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Form* form_ = nullptr;
    MouseBridge mouse_;
    uint64_t shownVersion_ = 0;
};

class FormWindow : public QMainWindow, public FormView {
public:
    FormWindow(Form& form, QtToolkit& toolkit);
    ~FormWindow() override;

    // The form unloads: hide, stop, cut every widget from its control, and hand the window to
    // the toolkit, which destroys it once no handler beneath can still use it.
    void Detach();
    Form* Model() const { return form_; }
    // Whether a command of the item may run now: the window still shows its form, and the item
    // and its menu are shown and enabled.
    bool MayChoose(const MenuItem& item) const;

    // FormView
    void Show(bool modal) override;
    void Hide() override;
    void FormChanged() override;
    void ControlChanged(Control& control) override;
    void MenuChanged(Menu& menu) override;
    void MenuItemChanged(MenuItem& item) override;
    void TimerChanged(Timer& timer) override;
    void Refresh(Picture* picture) override;
    void BringToFront() override;
    bool ClientScreenPosition(int32_t& x, int32_t& y) override;

    // For tests and tools: the widget of a control, the action of a menu item.
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const MenuItem& item) const;
    QWidget* Client() const { return client_; }

    // Ending the program: the timers stop at once.
    void StopTimers();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    void BuildMenuBar();
    void SyncForm();
    void SyncMenu(Menu& menu);
    void SyncItem(MenuItem& item);
    void SyncTimer(Timer& timer);
    ControlWidget* EnsureWidget(Control& control);
    // The window's state bits for a form state, the form state the window is in, and showing
    // a hidden window in the form's state.
    Qt::WindowStates StatesFor(WindowState state) const;
    WindowState ShownState() const;
    void ShowInState();
    void FitToClient();

    Form* form_;
    QtToolkit& toolkit_;
    ClientWidget* client_;
    QWidget* container_;
    std::unordered_map<const Control*, ControlWidget*> widgets_;
    std::unordered_map<const Menu*, QMenu*> menus_;
    std::unordered_map<const MenuItem*, QAction*> actions_;
    std::unordered_map<const Timer*, QTimer*> timers_;
    QEventLoop* modalLoop_ = nullptr;
    bool shownBefore_ = false;
    bool fitted_ = false;
    FormBorder fittedBorder_ = FormBorder::Sizable;
    // What the window was last given, so that a change of one property sets that one alone.
    Qt::WindowFlags givenFlags_;
    std::optional<std::string> givenCaption_;
    uint64_t givenIconVersion_ = 0;
    std::optional<Colour> givenBack_;
};

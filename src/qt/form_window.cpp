// A loaded form on the screen.
#include "qt/form_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/timer.h"
#include "qt/key_codes.h"
#include "qt/qt_toolkit.h"

namespace {

Qt::WindowFlags FlagsFor(const Form& form) {
    Qt::WindowFlags type = form.ShowInTaskbar() ? Qt::Window : Qt::Tool;
    switch (form.BorderStyle()) {
        case FormBorder::Sizable: return type;
        case FormBorder::FixedToolWindow:
            return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        case FormBorder::None: return type | Qt::FramelessWindowHint;
    }
    return type;
}

int16_t KeyShift(Qt::KeyboardModifiers m) {
    int16_t bits = 0;
    if (m & Qt::ShiftModifier) bits |= ShiftKeyMask;
    if (m & Qt::ControlModifier) bits |= CtrlKeyMask;
    if (m & Qt::AltModifier) bits |= AltKeyMask;
    return bits;
}

QString MenuText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// --- Client area -----------------------------------------------------------------------------

void ClientWidget::paintEvent(QPaintEvent* e) {
    if (!form_) return;
    QPainter p(this);
    p.fillRect(rect(), ToQColor(form_->BackColor()));
    if (form_->AutoRedraw()) DrawSurface(p, QPoint(0, 0), form_->Image);
    shownVersion_ = PaintedWhole(e, rect()) ? form_->Image.Version() : 0;
}

void ClientWidget::mousePressEvent(QMouseEvent* e) {
    if (form_) mouse_.Press(*form_, e, 0);
}
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (form_) mouse_.DoubleClick(*form_, e);
}
void ClientWidget::mouseMoveEvent(QMouseEvent* e) {
    if (form_) mouse_.Move(*form_, e, 0);
}
void ClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The release may unload the form; then no click follows.
    if (form_ && mouse_.Release(*form_, e, 0, rect()) && form_) form_->RaiseClick();
}

// --- The window ------------------------------------------------------------------------------

FormWindow::FormWindow(Form& form, QtToolkit& toolkit)
    : QMainWindow(nullptr, FlagsFor(form)), form_(&form), toolkit_(toolkit), givenFlags_(FlagsFor(form)) {
    container_ = new QWidget(this);
    container_->setAutoFillBackground(true);
    setCentralWidget(container_);
    client_ = new ClientWidget(container_);
    client_->SetForm(&form);
    client_->setMouseTracking(true);
    client_->setFocusPolicy(Qt::NoFocus);
    for (Control* c : form.Controls()) EnsureWidget(*c);
    BuildMenuBar();
    for (Timer* t : form.Timers()) SyncTimer(*t);
    SyncForm();
}

FormWindow::~FormWindow() { toolkit_.WindowGone(this); }

void FormWindow::Detach() {
    form_ = nullptr;
    client_->SetForm(nullptr);
    for (auto& [control, widget] : widgets_) widget->Forget();
    for (auto& [item, action] : actions_) action->disconnect();
    StopTimers();
    if (modalLoop_) modalLoop_->quit();
    hide();
    // Qt code beneath a running handler may still use this window (a menu, a dialog it owns):
    // the toolkit destroys it once that has all returned.
    toolkit_.RetireWindow(this);
}

bool FormWindow::MayChoose(const MenuItem& item) const {
    if (!form_ || !actions_.count(&item) || item.IsSeparator() || !item.Visible() || !item.Enabled()) return false;
    const Menu* menu = item.OwnerMenu();
    return !menu || (menu->Visible() && menu->Enabled());
}

void FormWindow::StopTimers() {
    for (auto& [timer, qtimer] : timers_) {
        qtimer->stop();
        qtimer->disconnect();
    }
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::ActionOf(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

ControlWidget* FormWindow::EnsureWidget(Control& control) {
    auto it = widgets_.find(&control);
    if (it != widgets_.end()) return it->second;
    QWidget* parent = client_;
    if (Frame* frame = control.Container()) {
        auto f = widgets_.find(frame);
        if (f != widgets_.end()) parent = f->second;
    }
    ControlWidget* w = MakeControlWidget(control, parent);
    widgets_[&control] = w;
    w->raise();  // a control added later lies above the others
    return w;
}

void FormWindow::BuildMenuBar() {
    if (form_->Menus().empty()) return;
    for (Menu* m : form_->Menus()) SyncMenu(*m);
}

void FormWindow::SyncMenu(Menu& menu) {
    QMenu*& qmenu = menus_[&menu];
    if (!qmenu) qmenu = menuBar()->addMenu(MenuText(menu.Caption()));
    qmenu->setTitle(MenuText(menu.Caption()));
    qmenu->menuAction()->setVisible(menu.Visible());
    qmenu->menuAction()->setEnabled(menu.Enabled());
    // Items added since: appended in menu order.
    for (MenuItem* item : menu.Items()) {
        if (actions_.count(item)) continue;
        auto* action = new QAction(qmenu);
        qmenu->addAction(action);
        actions_[item] = action;
        connect(action, &QAction::triggered, this, [this, item] { toolkit_.PostMenuCommand(this, item); });
        SyncItem(*item);
    }
}

void FormWindow::SyncItem(MenuItem& item) {
    auto it = actions_.find(&item);
    if (it == actions_.end()) return;
    QAction* a = it->second;
    a->setSeparator(item.IsSeparator());
    // A separator with a text would show the text as a heading.
    a->setText(item.IsSeparator() ? QString() : MenuText(item.Caption()));
    // Our own flags decide: a hidden action would report itself disabled.
    a->setVisible(item.Visible());
    a->setEnabled(item.Enabled());
}

void FormWindow::SyncTimer(Timer& timer) {
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer(this);
        qtimer->setTimerType(Qt::PreciseTimer);
        connect(qtimer, &QTimer::timeout, this, [this, &timer] {
            if (form_) timer.RaiseTimer();
        });
    }
    int interval = std::max(timer.Interval(), 0);
    if (qtimer->interval() != interval) qtimer->setInterval(interval);
    if (timer.Enabled() && interval > 0) {
        if (!qtimer->isActive()) qtimer->start();
    } else {
        qtimer->stop();
    }
}

void FormWindow::FitToClient() {
    int menuHeight = form_->Menus().empty() ? 0 : menuBar()->sizeHint().height();
    QSize size(form_->ClientWidth(), form_->ClientHeight() + menuHeight);
    if (form_->BorderStyle() == FormBorder::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void FormWindow::SyncForm() {
    // Each property reaches the window only when it differs from what this window last gave
    // Qt. The flags are compared with our own record, never with windowFlags(): Qt reports more
    // hint bits than it was given, and setting them hides the window, which a desktop then
    // places afresh.
    Qt::WindowFlags flags = FlagsFor(*form_);
    if (flags != givenFlags_) {
        givenFlags_ = flags;
        bool wasVisible = isVisible();
        setWindowFlags(flags);  // hides the window
        if (wasVisible) show();
    }
    if (givenCaption_ != form_->Caption()) {
        givenCaption_ = form_->Caption();
        setWindowTitle(QString::fromStdString(*givenCaption_));
    }
    const Surface& icon = form_->Icon();
    if (icon.Version() != givenIconVersion_) {
        givenIconVersion_ = icon.Version();
        QImage image = WrapSurface(icon);
        if (!image.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(image.copy())));
    }
    // The window is fitted to the client area only when that changes: a size the player gave
    // the window stays.
    QSize client(form_->ClientWidth(), form_->ClientHeight());
    bool repaint = false;
    if (client != client_->size() || !fitted_ || fittedBorder_ != form_->BorderStyle()) {
        client_->setFixedSize(client);
        FitToClient();
        fitted_ = true;
        fittedBorder_ = form_->BorderStyle();
        repaint = true;
    }
    if (givenBack_ != form_->BackColor()) {
        givenBack_ = form_->BackColor();
        QPalette palette = container_->palette();
        palette.setColor(QPalette::Window, ToQColor(*givenBack_));
        container_->setPalette(palette);
        repaint = true;
    }
    if (repaint) client_->update();
}

Qt::WindowStates FormWindow::StatesFor(WindowState state) const {
    // The window's other state bits stay as they are; minimizing keeps a maximized window's
    // maximized bit, as the desktop does, and only the normal state clears it.
    constexpr Qt::WindowStates sizes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    Qt::WindowStates now = windowState() & ~Qt::WindowActive;
    switch (state) {
        case WindowState::Minimized: return now | Qt::WindowMinimized;
        case WindowState::Maximized: return (now & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized;
        case WindowState::Normal: break;
    }
    return now & ~sizes;
}

WindowState FormWindow::ShownState() const {
    Qt::WindowStates s = windowState();
    return (s & Qt::WindowMinimized) ? WindowState::Minimized : (s & Qt::WindowMaximized) ? WindowState::Maximized : WindowState::Normal;
}

void FormWindow::ShowInState() {
    switch (form_->WindowState()) {
        case WindowState::Minimized: showMinimized(); break;
        case WindowState::Maximized: showMaximized(); break;
        case WindowState::Normal: showNormal(); break;
    }
}

void FormWindow::Show(bool modal) {
    if (!form_) return;
    QPointer<FormWindow> self(this);
    if (isVisible()) {
        raise();
        activateWindow();
        if (!modal) return;
    } else {
        if (!shownBefore_ && form_->StartUpPosition() == StartUpPosition::CenterScreen) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect area = screen->geometry();
                move(CentredStart(area.x(), area.width(), width()), CentredStart(area.y(), area.height(), height()));
            }
        }
        shownBefore_ = true;
        setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // Nothing is painted until the activate event has run: a window that copies the
        // screen beneath itself in that event finds the screen as it was.
        setUpdatesEnabled(false);
        ShowInState();
        QElapsedTimer waited;
        waited.start();
        {
            QtToolkit::InnerLoop inner(toolkit_);
            while (self && form_ && form_->WindowState() != WindowState::Minimized && windowHandle() &&
                   !windowHandle()->isExposed() && waited.elapsed() < 1000) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
                QThread::msleep(1);
            }
        }
        if (!self) return;
        setUpdatesEnabled(true);
        if (!form_) return;
        form_->RaiseActivate();
        if (!self || !form_) return;
    }
    if (!modal || !form_->Visible()) return;
    QtToolkit::InnerLoop inner(toolkit_);
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    if (self) modalLoop_ = nullptr;
}

void FormWindow::Hide() {
    if (modalLoop_) modalLoop_->quit();
    hide();
}

void FormWindow::FormChanged() {
    if (!form_) return;
    SyncForm();
    // A shown window changes its state through its own state, which keeps its normal size for
    // the way back; a hidden one takes the form's state when it is shown.
    if (isVisible() && ShownState() != form_->WindowState()) setWindowState(StatesFor(form_->WindowState()));
}

void FormWindow::ControlChanged(Control& control) {
    if (!form_) return;
    EnsureWidget(control)->Sync();
}

void FormWindow::MenuChanged(Menu& menu) {
    if (form_) SyncMenu(menu);
}

void FormWindow::MenuItemChanged(MenuItem& item) {
    if (form_) SyncItem(item);
}

void FormWindow::TimerChanged(Timer& timer) {
    if (form_) SyncTimer(timer);
}

void FormWindow::Refresh(Picture* picture) {
    if (!form_) return;
    QWidget* w = picture ? WidgetOf(*picture) : client_;
    if (!w || !w->isVisible()) return;
    // The tick refreshes the map a hundred times a second; an image that has not changed since
    // it was last shown whole needs no painting, which keeps the processor nearly idle.
    if (picture) {
        auto* pw = dynamic_cast<PictureWidget*>(w);
        if (pw && pw->ShownVersion() != 0 && pw->ShownVersion() == picture->Image.Version()) return;
    } else if (client_->ShownVersion() != 0 && client_->ShownVersion() == form_->Image.Version()) {
        return;
    }
    w->repaint();
}

void FormWindow::BringToFront() {
    raise();
    activateWindow();
}

bool FormWindow::ClientScreenPosition(int32_t& x, int32_t& y) {
    QPoint p = client_->mapToGlobal(QPoint(0, 0));
    x = p.x();
    y = p.y();
    return true;
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (!form_) {
        e->accept();
        return;
    }
    if (form_->RequestClose())
        e->accept();
    else
        e->ignore();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (!form_) return;
    form_->RaiseKeyDown(VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier), KeyShift(e->modifiers()));
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats its key-down only, as the game expects.
    if (!form_ || e->isAutoRepeat()) return;
    form_->RaiseKeyUp(VirtualKeyCode(e->key(), e->modifiers() & Qt::KeypadModifier), KeyShift(e->modifiers()));
}

bool FormWindow::event(QEvent* e) {
    // Tab is a key like any other here, not a move between controls.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QMainWindow::event(e);
}

void FormWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && form_) {
        form_->WindowStateChangedByUser(ShownState());
    }
    QMainWindow::changeEvent(e);
}

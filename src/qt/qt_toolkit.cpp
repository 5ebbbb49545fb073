// Qt behind the toolkit: its own dialogs (never the desktop's native ones, which tests cannot
// drive), the screen grab, the windows of the forms, and when a window may go and a menu command
// may run.
#include "qt/qt_toolkit.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QApplication>
#include <QColorDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPixmap>
#include <QScreen>

#include "forms/form.h"
#include "forms/menu.h"
#include "qt/control_widgets.h"
#include "qt/file_dialogs.h"
#include "qt/form_window.h"

namespace {

// Turns CR LF pairs into the bare LF Qt breaks lines at: "a\r\nb" becomes "a\nb". A CR on its own
// stays.
QString Text(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

}  // namespace

// After RunGame this second Shutdown finds empty lists and does nothing more.
QtToolkit::~QtToolkit() { Shutdown(); }

void QtToolkit::ProcessPendingEvents() {
    InnerLoop inner(*this);
    QCoreApplication::processEvents();
}

QWidget* QtToolkit::DialogParent() const {
    QWidget* active = QApplication::activeWindow();
    // A form window without a Model() has lost its form and must not own a dialog. An active
    // window of another class, such as an open dialog, is accepted, so nested dialogs stack.
    auto* activeForm = dynamic_cast<FormWindow*>(active);
    if (active && (!activeForm || activeForm->Model())) return active;
    for (FormWindow* w : windows_)
        if (w->Model() && w->isVisible()) return w;
    return nullptr;
}

MsgResult QtToolkit::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) {
    QMessageBox::Icon qicon = icon == MsgIcon::Information ? QMessageBox::Information
                              : icon == MsgIcon::Question  ? QMessageBox::Question
                                                           : QMessageBox::NoIcon;
    QMessageBox::StandardButtons qbuttons =
        buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok;
    QMessageBox box(qicon, QString::fromStdString(caption), Text(text), qbuttons, DialogParent());
    // Qt would otherwise guess the format and could render text that looks like markup as HTML.
    box.setTextFormat(Qt::PlainText);
    // Held while the box runs, so Settle cannot delete the parent window beneath it; Qt deletes
    // children with their parent, and this box lives on the stack.
    InnerLoop inner(*this);
    int answer = box.exec();
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    // Anything but Yes, such as a box closed without an answer, counts as No.
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

std::string QtToolkit::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    QInputDialog dialog(DialogParent());
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput, false);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(Text(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    InnerLoop inner(*this);
    // Cancelling and accepting an empty field both return an empty string, so callers cannot tell
    // them apart.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

FileDialogResult QtToolkit::OpenFileDialog(const FileDialogRequest& request) {
    InnerLoop inner(*this);
    return RunFileDialog(DialogParent(), request, false);
}

FileDialogResult QtToolkit::SaveFileDialog(const FileDialogRequest& request) {
    InnerLoop inner(*this);
    return RunFileDialog(DialogParent(), request, true);
}

ColorDialogResult QtToolkit::ColorDialog(const ColorDialogRequest& request) {
    // An owner with no window, or a hidden one, falls back to the usual parent.
    QWidget* owner = request.Owner ? WindowOf(*request.Owner) : nullptr;
    if (!owner || !owner->isVisible()) owner = DialogParent();
    // The custom colours belong to every colour dialog of the application: set them each time.
    for (int i = 0; i < QColorDialog::customCount() && i < static_cast<int>(request.CustomColours.size()); ++i)
        QColorDialog::setCustomColor(i, ToQColor(request.CustomColours[static_cast<size_t>(i)]));
    // Black, where the platform's colour dialog starts when it is given no colour.
    QColorDialog dialog(QColor(Qt::black), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    ColorDialogResult result;
    InnerLoop inner(*this);
    if (dialog.exec() != QDialog::Accepted) return result;
    QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return result;
    result.Chosen = true;
    result.Color = RGB(chosen.red(), chosen.green(), chosen.blue());
    return result;
}

Surface QtToolkit::GrabScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
    Surface out(width, height, ColourBlack);
    if (width <= 0 || height <= 0) return out;
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return out;
    // Only the part on the screen is grabbed; the rest stays black.
    QRect wanted(x, y, width, height);
    // With x = -10, width = 100 and a screen starting at 0, the part begins at 0 and is 90 wide;
    // its pixels go to columns 10 to 99 of the result.
    QRect part = wanted.intersected(screen->geometry());
    if (part.isEmpty()) return out;
    QPoint origin = screen->geometry().topLeft();
    // The grab takes coordinates relative to the screen, while x and y are desktop coordinates,
    // hence the subtracted origin.
    QPixmap shot = screen->grabWindow(0, part.x() - origin.x(), part.y() - origin.y(), part.width(), part.height());
    if (shot.isNull()) return out;
    QImage img = shot.toImage().convertToFormat(QImage::Format_RGBX8888);
    // On a scaled display the grab can hold more pixels than asked for; without this the row
    // copies would run past the surface.
    if (img.size() != part.size()) img = img.scaled(part.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int row = 0; row < img.height(); ++row) {
        Colour* dst = out.Row(part.y() - y + row) + (part.x() - x);
        std::memcpy(dst, img.constScanLine(row), static_cast<size_t>(img.width()) * 4);
        // The format fills the fourth byte with 0xFF. Red reads as 0xFF0000FF and becomes
        // 0x000000FF.
        for (int i = 0; i < img.width(); ++i) dst[i] &= 0x00FFFFFF;
    }
    return out;
}

void QtToolkit::EndProgram() {
    // Set first, so no new menu command is queued. If no event loop runs yet, exit does nothing,
    // and RunGame reads this flag to skip starting one.
    ending_ = true;
    commands_.clear();
    for (FormWindow* w : windows_) w->StopTimers();
    QCoreApplication::exit(0);
}

FormView* QtToolkit::AttachForm(Form& form) {
    auto* window = new FormWindow(form, *this);
    windows_.push_back(window);
    return window;
}

void QtToolkit::DetachForm(Form&, FormView* view) {
    static_cast<FormWindow*>(view)->Detach();
    // Detach has already cut this form off, so only the others count. Loaded but hidden forms do
    // not keep the program running.
    if (loopRunning_ && !AnyFormVisible()) {
        // The last window went: the program ends once the handlers still running return.
        ending_ = true;
        commands_.clear();
        QCoreApplication::quit();
    }
}

bool QtToolkit::AnyFormVisible() const {
    return std::any_of(windows_.begin(), windows_.end(), [](FormWindow* w) { return w->Model() && w->Model()->Visible(); });
}

FormWindow* QtToolkit::WindowOf(const Form& form) const {
    for (FormWindow* w : windows_)
        if (w->Model() == &form) return w;
    return nullptr;
}

QtToolkit::InnerLoop::InnerLoop(QtToolkit& toolkit) : toolkit_(toolkit) { ++toolkit_.innerLoops_; }

QtToolkit::InnerLoop::~InnerLoop() {
    // Only the outermost loop settles: a box opened during ProcessPendingEvents takes the count 1,
    // 2, 1, 0, and just the last step posts.
    if (--toolkit_.innerLoops_ == 0) toolkit_.ScheduleSettle();
}

void QtToolkit::PostMenuCommand(FormWindow* window, const MenuItem* item) {
    if (ending_) return;
    commands_.push_back({QPointer<FormWindow>(window), item});
    ScheduleSettle();
}

void QtToolkit::RetireWindow(FormWindow* window) {
    // A window listed twice would be deleted twice.
    if (std::find(retired_.begin(), retired_.end(), window) == retired_.end()) retired_.push_back(window);
    ScheduleSettle();
}

void QtToolkit::WindowGone(FormWindow* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    retired_.erase(std::remove(retired_.begin(), retired_.end(), window), retired_.end());
}

void QtToolkit::ScheduleSettle() {
    // One queued call serves all waiting work, so a second is not posted.
    if (settlePosted_ || innerLoops_ > 0 || (retired_.empty() && commands_.empty())) return;
    if (!QCoreApplication::instance()) return;
    if (!poster_) poster_ = std::make_unique<QObject>();
    settlePosted_ = true;
    QMetaObject::invokeMethod(
        poster_.get(),
        [this] {
            // Cleared before settling, so that work arising during Settle can post again.
            settlePosted_ = false;
            Settle();
        },
        Qt::QueuedConnection);
}

void QtToolkit::Settle() {
    // An inner loop that started since the post settles again once it has unwound; so does one
    // that a command below starts.
    while (innerLoops_ == 0) {
        // Each destructor edits retired_ through WindowGone, so the loop walks a separate list.
        std::vector<FormWindow*> doomed = std::move(retired_);
        retired_.clear();
        for (FormWindow* w : doomed) delete w;  // its destructor takes it off the lists
        if (commands_.empty()) return;
        MenuCommand command = commands_.front();
        // Removed before it runs, because the click may itself change commands_, for example
        // through EndProgram.
        commands_.erase(commands_.begin());
        // The window pointer turns null when the window is destroyed, so it is tested before the
        // item is touched.
        if (command.Window && command.Window->MayChoose(*command.Item)) command.Item->RaiseClick();
    }
}

void QtToolkit::Shutdown() {
    commands_.clear();
    // Ends only because each destructor calls WindowGone, which shortens the list. Retired windows
    // are still listed here, so they go too.
    while (!windows_.empty()) {
        FormWindow* w = windows_.back();
        if (Form* f = w->Model()) f->DropView();
        delete w;  // its destructor takes it off the list
    }
    retired_.clear();
    // Destroying the poster discards a queued Settle, which would otherwise run on this toolkit
    // later. That call can then no longer clear settlePosted_, so it is reset here.
    poster_.reset();
    settlePosted_ = false;
}

// Widgets of the controls: painting from the model, mouse back to the model.
#include "qt/control_widgets.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include "forms/picture.h"

// Paints each control from its model and hands the mouse back to that model. MakeControlWidget
// pairs a control's kind with a widget class, the base constructor takes over place and visibility
// through Sync, and from then on each paint reads the control afresh. Pictures alone here handle
// the mouse, through a MouseBridge whose two flags carry state from press to release. Forget()
// nulls control_, so each handler tests it before touching the model.
QImage WrapSurface(const Surface& s) {
    if (s.Width <= 0 || s.Height <= 0) return QImage();
    // The rows are packed without padding, so the stride is Width * 4: a surface 10 pixels wide
    // has rows of 40 bytes.
    return QImage(reinterpret_cast<const uchar*>(s.Pixels.data()), s.Width, s.Height,
                  static_cast<qsizetype>(s.Width) * 4, QImage::Format_RGBX8888);
}

void DrawSurface(QPainter& p, QPoint at, const Surface& s) {
    QImage img = WrapSurface(s);
    if (img.isNull()) return;
    // The mode and hint set here must not leak: PictureWidget draws its border with the same
    // painter right afterwards.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // pixel art stays crisp when scaled
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, img);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    // Black adds nothing to the colour channels and only fills the missing alpha; another colour
    // would tint pixels whose alpha is 0.
    p.fillRect(QRect(at, img.size()), Qt::black);
    p.restore();
}

QFont ToQFont(const FontSpec& font) {
    QFont f(QString::fromStdString(font.Name));
    // LabelWidget reads pixelSize() back as its line height, and Qt returns -1 there for a font
    // sized in points.
    f.setPixelSize(FontPixelSize(font.Size));
    f.setBold(font.Bold);
    return f;
}

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

namespace {

// The one button that changed, for press and release; other buttons give 0, yet the event is still
// raised.
int16_t ButtonBit(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return MouseLeft;
        case Qt::RightButton: return MouseRight;
        case Qt::MiddleButton: return MouseMiddle;
        default: return 0;
    }
}

// A mask of the buttons held during a move, 0 when none is: left and right together give MouseLeft
// | MouseRight.
int16_t ButtonBits(Qt::MouseButtons b) {
    int16_t bits = 0;
    if (b & Qt::LeftButton) bits |= MouseLeft;
    if (b & Qt::RightButton) bits |= MouseRight;
    if (b & Qt::MiddleButton) bits |= MouseMiddle;
    return bits;
}

int16_t ShiftBits(Qt::KeyboardModifiers m) {
    int16_t bits = 0;
    if (m & Qt::ShiftModifier) bits |= ShiftKeyMask;
    if (m & Qt::ControlModifier) bits |= CtrlKeyMask;
    if (m & Qt::AltModifier) bits |= AltKeyMask;
    return bits;
}

// A one-pixel sunken edge just inside the rectangle.
void DrawSunkenEdge(QPainter& p, const QRect& r) {
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(QColor(255, 255, 255));
    // Starting one pixel in leaves the bottom-left corner dark; the right edge likewise leaves the
    // top-right one.
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
}

QString DisplayText(const std::string& s) {
    QString t = QString::fromStdString(s);
    // Pairs go first: if lone returns were replaced before them, "a\r\nb" would become "a\n\nb"
    // and show an extra empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

void MouseBridge::Press(const MouseEvents& target, QMouseEvent* e, int offset) {
    pressedInside_ = true;
    secondRelease_ = false;
    // With a border of 1, a press at 12 is reported as 11, and one on the border itself as -1.
    QPointF p = e->position() - QPointF(offset, offset);
    target.RaiseMouseDown(ButtonBit(e->button()), ShiftBits(e->modifiers()), static_cast<float>(p.x()),
                          static_cast<float>(p.y()));
}

void MouseBridge::DoubleClick(const MouseEvents& target, QMouseEvent*) {
    // Qt gives press, release, double click, release; the second press is the double click.
    secondRelease_ = true;
    target.RaiseDblClick();
}

void MouseBridge::Move(const MouseEvents& target, QMouseEvent* e, int offset) {
    QPointF p = e->position() - QPointF(offset, offset);
    target.RaiseMouseMove(ButtonBits(e->buttons()), ShiftBits(e->modifiers()), static_cast<float>(p.x()),
                          static_cast<float>(p.y()));
}

bool MouseBridge::Release(const MouseEvents& target, QMouseEvent* e, int offset, const QRect& inside) {
    QPointF p = e->position() - QPointF(offset, offset);
    // Decided before the release is raised, from the flags as the press left them. The raw
    // position is tested, not p, because `inside` is the whole widget's rectangle: a release on
    // the border still counts as a click.
    bool click = pressedInside_ && !secondRelease_ && e->button() == Qt::LeftButton &&
                 inside.contains(e->position().toPoint());
    pressedInside_ = false;
    secondRelease_ = false;
    target.RaiseMouseUp(ButtonBit(e->button()), ShiftBits(e->modifiers()), static_cast<float>(p.x()),
                        static_cast<float>(p.y()));
    // Only the local is used after the handler has run, since that handler may unload the form.
    return click;
}

ControlWidget::ControlWidget(Control& control, QWidget* parent) : QWidget(parent), control_(&control) {
    // Keys must stay with the form window, which raises the form's key events.
    setFocusPolicy(Qt::NoFocus);
    Sync();
}

void ControlWidget::Sync() {
    if (!control_) return;
    setGeometry(control_->Left(), control_->Top(), control_->Width(), control_->Height());
    setVisible(control_->Visible());
    // Setting an unchanged geometry paints nothing, so a change of colour or caption alone needs
    // this request.
    update();
}

// --- Picture ---------------------------------------------------------------------------------

bool PaintedWhole(const QPaintEvent* e, const QRect& rect) { return QRegion(rect).subtracted(e->region()).isEmpty(); }

void PictureWidget::paintEvent(QPaintEvent* e) {
    auto* pic = static_cast<Picture*>(control_);
    if (!pic) return;
    QPainter p(this);
    int b = pic->BorderWidth();
    p.fillRect(rect(), ToQColor(pic->BackColor()));
    DrawSurface(p, QPoint(b, b), pic->Image);
    if (b) DrawSunkenEdge(p, rect());
    // A partial paint records 0, which makes FormWindow::Refresh repaint. If version 8 were
    // recorded after painting only a corner, Refresh would skip the rest, still showing version 7.
    shownVersion_ = PaintedWhole(e, rect()) ? pic->Image.Version() : 0;
}

void PictureWidget::mousePressEvent(QMouseEvent* e) {
    if (auto* pic = static_cast<Picture*>(control_)) mouse_.Press(*pic, e, pic->BorderWidth());
}
void PictureWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (auto* pic = static_cast<Picture*>(control_)) mouse_.DoubleClick(*pic, e);
}
void PictureWidget::mouseMoveEvent(QMouseEvent* e) {
    if (auto* pic = static_cast<Picture*>(control_)) mouse_.Move(*pic, e, pic->BorderWidth());
}
void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The release may unload the form; then no click follows.
    auto* pic = static_cast<Picture*>(control_);
    // `pic` was read before the release and keeps its old value; control_ is what Forget() clears,
    // so it is tested again.
    if (pic && mouse_.Release(*pic, e, pic->BorderWidth(), rect()) && control_) pic->RaiseClick();
}

// --- Label -----------------------------------------------------------------------------------

void LabelWidget::paintEvent(QPaintEvent*) {
    auto* label = static_cast<Label*>(control_);
    if (!label) return;
    QPainter p(this);
    // Without the fill, the parent's pixels show through behind the text.
    if (!label->Transparent()) p.fillRect(rect(), ToQColor(label->BackColor()));
    QRect text = rect();
    if (label->BorderStyle() == BorderStyle::Single) {
        DrawSunkenEdge(p, rect());
        text.adjust(1, 1, -1, -1);
    }
    Qt::Alignment align = Qt::AlignLeft;
    switch (label->Alignment()) {
        case Alignment::Left: align = Qt::AlignLeft; break;
        case Alignment::Right: align = Qt::AlignRight; break;
        case Alignment::Center: align = Qt::AlignHCenter; break;
    }
    QFont font = ToQFont(label->Font());
    p.setFont(font);
    p.setPen(ToQColor(label->ForeColor()));
    // Lines follow one another a character cell apart (the font's pixel size), as the game's
    // labels were laid out: the Japanese faces' own line spacing is larger, and the assistant's
    // four-line texts would no longer fit the balloon.
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int lineHeight = font.pixelSize();
    qreal y = text.top();
    for (const QString& paragraph : DisplayText(label->Caption()).split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
            // The width decides how much text this line takes, so it must be set before the next
            // createLine().
            line.setLineWidth(text.width());
            // Positions count from the layout's origin, which draw() places at text.top() for each
            // paragraph, while y runs on through all of them. With top 1 and height 12, the second
            // line has y 13, position 12, and is drawn at 13.
            line.setPosition(QPointF(0, y - text.top()));
            y += lineHeight;
        }
        layout.endLayout();
        if (lines == 0) y += lineHeight;  // an empty line still takes its place
        layout.draw(&p, QPointF(text.left(), text.top()));
        if (y >= text.bottom()) break;
    }
}

// --- Frame -----------------------------------------------------------------------------------

void FrameWidget::paintEvent(QPaintEvent*) {
    auto* frame = static_cast<Frame*>(control_);
    if (!frame) return;
    QPainter p(this);
    p.fillRect(rect(), ToQColor(frame->BackColor()));
    QFont font = ToQFont(frame->Font());
    QFontMetrics metrics(font);
    // The box's top edge runs through the middle of the caption: a 16-pixel text height puts it at
    // 8.
    int lineY = metrics.height() / 2;
    QRect box(0, lineY, width() - 1, height() - lineY - 1);
    // An etched edge: a dark line with a light one beside it.
    p.setPen(QColor(128, 128, 128));
    // A one-pixel pen covers one pixel more than the rectangle's width. In a frame 100 wide, the
    // dark box spans columns 0 to 98 and the light one 1 to 99.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    QString caption = DisplayText(frame->Caption());
    if (!caption.isEmpty()) {
        int w = metrics.horizontalAdvance(caption);
        QRect captionBox(6, 0, w + 4, metrics.height());
        // Painted after the edge so that it breaks the line behind the caption, with about 2
        // pixels spare on each side.
        p.fillRect(captionBox, ToQColor(frame->BackColor()));
        p.setFont(font);
        p.setPen(ToQColor(ColourWindowText));
        p.drawText(captionBox, Qt::AlignCenter, caption);
    }
}

// --- Shape -----------------------------------------------------------------------------------

void ShapeWidget::paintEvent(QPaintEvent*) {
    auto* shape = static_cast<Shape*>(control_);
    if (!shape) return;
    QPainter p(this);
    p.setPen(ToQColor(shape->BorderColor()));
    if (shape->Filled())
        p.setBrush(ToQColor(shape->FillColor()));
    else
        p.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the rectangle's size, so the right and bottom edges would
    // otherwise be clipped.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (shape->Type() == ShapeType::RoundedRectangle) {
        p.setRenderHint(QPainter::Antialiasing, true);
        // A sixth of the shorter side: a 60 by 30 shape gets a radius of 5.
        qreal radius = std::min(width(), height()) / 6.0;
        // Moving all sides by half a pixel keeps the size and centres the antialiased pen on whole
        // pixels, so straight edges stay sharp.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5), radius, radius);
    } else {
        p.drawRect(r);
    }
}

// --- Image -----------------------------------------------------------------------------------

void ImageWidget::paintEvent(QPaintEvent*) {
    auto* image = static_cast<ImageBox*>(control_);
    if (!image) return;
    QPainter p(this);
    DrawSurface(p, QPoint(0, 0), image->Image());
}

// The paint handlers cast control_ without a check, so each kind must be paired here with the
// widget that casts to its class.
ControlWidget* MakeControlWidget(Control& control, QWidget* parent) {
    ControlWidget* w = nullptr;
    switch (control.Kind()) {
        case ControlKind::Picture:
            w = new PictureWidget(control, parent);
            // Without tracking, Qt sends moves only while a button is held.
            w->setMouseTracking(true);
            break;
        case ControlKind::Label: w = new LabelWidget(control, parent); break;
        case ControlKind::Frame: w = new FrameWidget(control, parent); break;
        case ControlKind::Shape: w = new ShapeWidget(control, parent); break;
        case ControlKind::ImageBox: w = new ImageWidget(control, parent); break;
    }
    // Labels, shapes and images let the mouse through to what lies beneath.
    if (control.Kind() == ControlKind::Label || control.Kind() == ControlKind::Shape ||
        control.Kind() == ControlKind::ImageBox)
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

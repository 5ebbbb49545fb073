// One widget per control of a form, painting the control from its model and passing the
// mouse back to it. The widgets know the controls only through forms/; they hold no game state.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include "forms/control.h"
#include "platform/surface.h"

class QMouseEvent;
class QPainter;

// A QImage over a surface's pixels without copying them: RGB(r, g, b) = r + 256 g + 65536 b is,
// byte by byte on a little-endian machine, exactly Format_RGBX8888. Valid while the surface is.
QImage WrapSurface(const Surface& s);
// Draws a wrapped surface at `at`. The surface's fourth byte is 0, which Qt copies into the
// alpha channel of a target that has one; the pass after the copy makes those pixels opaque
// again without touching their colours.
void DrawSurface(QPainter& p, QPoint at, const Surface& s);
QFont ToQFont(const FontSpec& font);
QColor ToQColor(Colour c);

// Turns a widget's mouse events into a form's or a picture's events, in the order the game
// expects: down, up, click; and for a double click down, up, click, double click, up.
class MouseBridge {
public:
    // `offset` is the border width: event positions count from the inner area.
    void Press(const MouseEvents& target, QMouseEvent* e, int offset);
    void DoubleClick(const MouseEvents& target, QMouseEvent* e);
    void Move(const MouseEvents& target, QMouseEvent* e, int offset);
    // Raises the release; true when a click follows it, which the caller raises if the target
    // is still there.
    bool Release(const MouseEvents& target, QMouseEvent* e, int offset, const QRect& inside);

private:
    bool pressedInside_ = false;
    bool secondRelease_ = false;
};

// The base of every control's widget. Forget() cuts it from its control when the form unloads:
// the widget then paints nothing and passes nothing on until it is destroyed.
class ControlWidget : public QWidget {
public:
    ControlWidget(Control& control, QWidget* parent);
    Control* Model() const { return control_; }
    void Forget() { control_ = nullptr; }
    // Takes place, size and visibility from the control.
    void Sync();

protected:
    Control* control_;
};

// True when the paint event covers the whole of `rect`.
bool PaintedWhole(const QPaintEvent* e, const QRect& rect);

class PictureWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;
    // The version of the picture's image the whole widget last showed (0: unknown).
    uint64_t ShownVersion() const { return shownVersion_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MouseBridge mouse_;
    uint64_t shownVersion_ = 0;
};

class LabelWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

class FrameWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

class ShapeWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

class ImageWidget : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Makes the widget for a control of any kind.
ControlWidget* MakeControlWidget(Control& control, QWidget* parent);

// The controls a form is built from, and what they have in common.
//
// A control sits at a pixel place inside its form's client area or inside a frame, and every
// property a window shows (place, size, visibility, caption, colours, font) changes through a
// setter, which tells the form's backend (forms/form.h, FormView) that the control must be shown
// anew. Setting a property to the value it already has tells nobody and fires no event.
//
// Controls work whether their form is loaded or not: nothing loads a form implicitly. A control
// is made by its form class (usually inside a ControlArray, forms/control_array.h) and handed to
// Form::Add before the form is loaded; it lives as long as its form object.
//
// The picture control is in forms/picture.h, menus in forms/menu.h, the timer in forms/timer.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/surface.h"

class Form;
class Frame;

// The system colours the game's windows are drawn with.
constexpr Colour ColourWindow = RGB(255, 255, 255);      // inside of windows, balloons, panels
constexpr Colour ColourWindowText = RGB(0, 0, 0);        // text and outlines on them
constexpr Colour ColourButtonFace = RGB(192, 192, 192);  // the 3-D face of windows and frames

// A font as a control asks for it. Sizes are in points: the backend draws 9 pt as 12 pixels and
// 12 pt as 16 (a 96 dpi screen).
struct FontSpec {
    std::string Name = "ＭＳ Ｐゴシック";
    float Size = 9.0f;
    bool Bold = false;
    bool operator==(const FontSpec&) const = default;
};

// The window font: what a control shows text with when its form gives it no font of its own.
inline FontSpec WindowFont() { return FontSpec{}; }

// Pixel size of a font of `points` on the screen the game is drawn for (rounded half up).
inline int32_t FontPixelSize(float points) { return static_cast<int32_t>(points * 96.0f / 72.0f + 0.5f); }

enum class BorderStyle { None, Single };
enum class Alignment { Left, Right, Center };

// Mouse buttons and shift keys as the mouse and key events give them (bit sets).
constexpr int16_t MouseLeft = 1;
constexpr int16_t MouseRight = 2;
constexpr int16_t MouseMiddle = 4;
constexpr int16_t ShiftKeyMask = 1;
constexpr int16_t CtrlKeyMask = 2;
constexpr int16_t AltKeyMask = 4;

// The mouse events of a form or a picture. X and Y are pixels from the top-left corner of the
// inner area (inside the border); while a button is held the events keep coming even when the
// pointer is outside, with positions beyond the edges. A double click arrives as down, up,
// double click, up; a click (down and up inside) fires after the up.
struct MouseEvents {
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> OnMouseDown;
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> OnMouseMove;
    std::function<void(int16_t Button, int16_t Shift, float X, float Y)> OnMouseUp;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    // What the backend (and a test standing in for the player) calls.
    void RaiseMouseDown(int16_t button, int16_t shift, float x, float y) const {
        if (OnMouseDown) OnMouseDown(button, shift, x, y);
    }
    void RaiseMouseMove(int16_t button, int16_t shift, float x, float y) const {
        if (OnMouseMove) OnMouseMove(button, shift, x, y);
    }
    void RaiseMouseUp(int16_t button, int16_t shift, float x, float y) const {
        if (OnMouseUp) OnMouseUp(button, shift, x, y);
    }
    void RaiseClick() const {
        if (OnClick) OnClick();
    }
    void RaiseDblClick() const {
        if (OnDblClick) OnDblClick();
    }
};

enum class ControlKind { Picture, Label, Frame, Shape, ImageBox };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual ControlKind Kind() const = 0;

    // The place, in pixels of the container (the form's client area or the frame). Width and
    // Height are the outer size, a border included.
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void Move(int32_t left, int32_t top);
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    void SetSize(int32_t width, int32_t height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The index within its indexed group; -1 for a control of its own.
    int16_t Index() const { return index_; }
    // The form it was added to (nullptr before Form::Add) and the frame it sits in (nullptr
    // when it sits on the form itself).
    Form* OwnerForm() const { return form_; }
    Frame* Container() const { return container_; }

protected:
    Control() = default;
    // Tells the form's backend that this control must be shown anew.
    void Changed();
    // Called when the size changed, before the backend hears of it (pictures resize their image).
    virtual void SizeChanged() {}

private:
    friend class Form;
    template <typename T>
    friend class ControlArray;

    int32_t left_ = 0;
    int32_t top_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool visible_ = true;
    int16_t index_ = -1;
    Form* form_ = nullptr;
    Frame* container_ = nullptr;
};

// A text on the form. Its change event fires once for every change of the caption (setting the
// caption it already has fires nothing), after the caption has changed.
class Label : public Control {
public:
    Label() = default;
    ControlKind Kind() const override { return ControlKind::Label; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour c);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour c);
    // A transparent label draws no background: what lies under it shows through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    ::Alignment Alignment() const { return alignment_; }
    void SetAlignment(::Alignment a);
    ::BorderStyle BorderStyle() const { return border_; }
    void SetBorderStyle(::BorderStyle b);
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);

    std::function<void()> OnChange;

private:
    std::string caption_;
    Colour foreColor_ = ColourWindowText;
    Colour backColor_ = ColourButtonFace;
    bool transparent_ = false;
    ::Alignment alignment_ = ::Alignment::Left;
    ::BorderStyle border_ = ::BorderStyle::None;
    FontSpec font_;
};

// A frame with a caption: a container other controls sit inside (Form::Add with the frame).
class Frame : public Control {
public:
    Frame() = default;
    ControlKind Kind() const override { return ControlKind::Frame; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour c);

private:
    std::string caption_;
    FontSpec font_;
    Colour backColor_ = ColourButtonFace;
};

enum class ShapeType { Rectangle, RoundedRectangle };

// A rectangle or rounded rectangle, outlined in its border colour, filled or see-through.
class Shape : public Control {
public:
    Shape() = default;
    ControlKind Kind() const override { return ControlKind::Shape; }

    ShapeType Type() const { return type_; }
    void SetType(ShapeType t);
    // Filled: the inside in FillColor; otherwise the inside is transparent.
    bool Filled() const { return filled_; }
    void SetFilled(bool filled);
    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour c);
    Colour BorderColor() const { return borderColor_; }
    void SetBorderColor(Colour c);

private:
    ShapeType type_ = ShapeType::Rectangle;
    bool filled_ = false;
    Colour fillColor_ = ColourBlack;
    Colour borderColor_ = ColourWindowText;
};

// A picture shown at its own size (no drawing surface, no events).
class ImageBox : public Control {
public:
    ImageBox() = default;
    ControlKind Kind() const override { return ControlKind::ImageBox; }

    const Surface& Image() const { return picture_; }
    // Shows `picture`; the control takes the picture's size.
    void SetPicture(Surface picture);

private:
    Surface picture_;
};

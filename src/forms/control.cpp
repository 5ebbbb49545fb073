// Controls: every setter that changes what a window shows tells the form's backend.
#include "forms/control.h"

#include <algorithm>
#include <utility>

#include "forms/form.h"

// A control not yet handed to Form::Add has no form, so setters called while it is being built
// just store their values.
void Control::Changed() {
    if (form_) form_->NotifyControl(*this);
}

void Control::Move(int32_t left, int32_t top) { Move(left, top, width_, height_); }

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Clamped before the comparison: a width of -5 on a control already 0 wide counts as no
    // change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Runs once all four fields are stored, so an override sees the new size, and before the
    // backend is told.
    if (resized) SizeChanged();
    Changed();
}

void Control::SetSize(int32_t width, int32_t height) { Move(left_, top_, width, height); }

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Changed();
}

namespace {
// Sets a property and reports whether it changed.
template <typename T>
bool Assign(T& property, const T& value) {
    if (property == value) return false;
    property = value;
    return true;
}
}  // namespace

void Label::SetCaption(const std::string& caption) {
    // Repeating the same text fires nothing, which is why ShowMessage sets an empty caption first.
    if (!Assign(caption_, caption)) return;
    Changed();
    // Comes last, so a handler reads the new caption; one that sets the same caption again stops
    // at the check above.
    if (OnChange) OnChange();
}
void Label::SetForeColor(Colour c) {
    if (Assign(foreColor_, c)) Changed();
}
void Label::SetBackColor(Colour c) {
    if (Assign(backColor_, c)) Changed();
}
void Label::SetTransparent(bool transparent) {
    if (Assign(transparent_, transparent)) Changed();
}
void Label::SetAlignment(::Alignment a) {
    if (Assign(alignment_, a)) Changed();
}
void Label::SetBorderStyle(::BorderStyle b) {
    if (Assign(border_, b)) Changed();
}
void Label::SetFont(const FontSpec& font) {
    if (Assign(font_, font)) Changed();
}

void Frame::SetCaption(const std::string& caption) {
    if (Assign(caption_, caption)) Changed();
}
void Frame::SetFont(const FontSpec& font) {
    if (Assign(font_, font)) Changed();
}
void Frame::SetBackColor(Colour c) {
    if (Assign(backColor_, c)) Changed();
}

void Shape::SetType(ShapeType t) {
    if (Assign(type_, t)) Changed();
}
void Shape::SetFilled(bool filled) {
    if (Assign(filled_, filled)) Changed();
}
void Shape::SetFillColor(Colour c) {
    if (Assign(fillColor_, c)) Changed();
}
void Shape::SetBorderColor(Colour c) {
    if (Assign(borderColor_, c)) Changed();
}

void ImageBox::SetPicture(Surface picture) {
    // The old picture is not compared, so setting an equal one still notifies. The size is read
    // from the member because the parameter has been moved from.
    picture_ = std::move(picture);
    int32_t w = picture_.Width, h = picture_.Height;
    // Replacing a 32x32 picture with another 32x32 one would make Move return early, so that case
    // must call Changed itself.
    if (w != Width() || h != Height())
        SetSize(w, h);  // tells the backend
    else
        Changed();
}

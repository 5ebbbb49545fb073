// A picture control: a persistent image (the back buffer that reaches the screen when the
// picture is refreshed), a foreground colour and a device context on the image.
//
// The image is the picture's inner area: the control's size less its border (one pixel on each
// side for BorderStyle::Single), so a 546 x 306 picture with a border draws on 544 x 304 pixels
// and a 66 x 66 one on 64 x 64. Draw on `Image` freely (BitBlt, FillBox, text through hDC());
// change its size only through the control (SetSize, Move, SetPicture), which keeps what was
// drawn where it still fits and fills the rest with the back colour.
//
// Drawing does not reach the screen by itself: Refresh() shows the image now. The backend also
// shows it whenever the window needs repainting, so whatever was drawn stays on screen.
#pragma once

#include "forms/control.h"
#include "platform/device_context.h"
#include "platform/surface.h"

class Picture : public Control, public MouseEvents {
public:
    Picture() { dc_.Target = &Image; }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() override = default;

    ControlKind Kind() const override { return ControlKind::Picture; }

    // The persistent image.
    Surface Image;

    // The foreground colour, which is also the text colour of the device context.
    Colour ForeColor() const { return dc_.TextColor; }
    void SetForeColor(Colour c) { dc_.TextColor = c; }

    // The device context on the image.
    HDC hDC() { return &dc_; }

    // The colour Cls clears to and a new or grown image is filled with.
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour c);
    ::BorderStyle BorderStyle() const { return border_; }
    void SetBorderStyle(::BorderStyle b);
    // With AutoSize on, SetPicture makes the control the picture's size (plus its border).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    // The inner size: the size of the image.
    int32_t ScaleWidth() const { return Image.Width; }
    int32_t ScaleHeight() const { return Image.Height; }
    // Width of the border on each side, in pixels.
    int32_t BorderWidth() const { return border_ == ::BorderStyle::Single ? 1 : 0; }

    // Loads a picture into the image: with AutoSize the control takes its size; otherwise it is
    // copied to the top-left corner of a cleared image of the control's size.
    void SetPicture(Surface picture);
    // Clears the image to the back colour (not shown until the next refresh).
    void Cls();
    // Shows the image on screen now.
    void Refresh();

private:
    void SizeChanged() override;

    DeviceContext dc_;
    Colour backColor_ = ColourButtonFace;
    ::BorderStyle border_ = ::BorderStyle::None;
    bool autoSize_ = false;
};

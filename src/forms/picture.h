// A picture control: a persistent image (the back buffer that reaches the screen when the
// picture is refreshed), a foreground colour and a device context on the image.
#pragma once

#include "platform/device_context.h"
#include "platform/surface.h"

class Picture {
public:
    Picture() { dc_.Target = &Image; }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    // The persistent image.
    Surface Image;

    // The foreground colour, which is also the text colour of the device context.
    Colour ForeColor() const { return dc_.TextColor; }
    void SetForeColor(Colour c) { dc_.TextColor = c; }

    // The device context on the image.
    HDC hDC() { return &dc_; }

private:
    DeviceContext dc_;
};

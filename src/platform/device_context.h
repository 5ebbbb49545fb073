// A device context: what text and drawing calls draw into, with the font selected into it and
// its text colour. Every picture owns one for its persistent image.
#pragma once

#include <cstdint>

#include "platform/surface.h"

struct DeviceContext {
    Surface* Target = nullptr;  // the image drawn on
    int32_t Font = 0;           // handle of the selected font; 0 is the context's own font
    Colour TextColor = ColourBlack;
};

using HDC = DeviceContext*;

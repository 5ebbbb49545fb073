// The pictures besides the two sheets: faces, scroll buttons, title logo, splash and icon.
#pragma once

#include "canvas.h"
#include "sheet.h"

namespace art {

Canvas FaceSheet();                      // 32 x 208, shared palette
Canvas ScrollButtonSheet();              // 64 x 128, shared palette
Canvas Logo(const SheetSet& sheets);     // 224 x 120, shared palette
Canvas Icon(const SheetSet& sheets);     // 32 x 32, shared palette
Canvas Splash(const SheetSet& sheets);   // 261 x 133, indices into SplashColours()
const Rgb* SplashColours();              // the splash picture's eight colours

}  // namespace art

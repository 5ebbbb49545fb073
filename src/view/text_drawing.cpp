#include "view/text_drawing.h"

void CreateTextFont(int32_t, int32_t, int32_t, int32_t, const std::string&) {}
void DrawSpacedText(Picture&, int32_t, int32_t, const std::string&, int16_t, Colour) {}
void DrawShadowText(Picture&, int32_t, int32_t, const std::string&, Colour, Colour, int16_t) {}
void DrawWrappedText(Picture&, int32_t, int32_t, int32_t, int32_t, const std::string&, Colour) {}

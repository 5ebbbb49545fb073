// Texts drawn on pictures: the game's one text font, spaced text, shadowed text and
// word-wrapped text.
#pragma once

#include <cstdint>
#include <string>

#include "forms/picture.h"
#include "platform/text.h"

// Replaces the game's text font (G.TextFont) with a new one of the given size and angle
// (escapement in tenths of a degree). G.TextFont is 0 when the font cannot be made, and texts
// then draw with the picture's own font.
void CreateTextFont(int32_t FontWidth, int32_t FontHeight, int32_t Escapement, int32_t Italic,
                    const std::string& FaceName);

// Draws the text character by character at (X, Y) in the text font, each advance scaled by
// SpacingPercent, in TextColor (which becomes the picture's foreground colour).
void DrawSpacedText(Picture& Target, int32_t X, int32_t Y, const std::string& Text,
                    int16_t SpacingPercent, Colour TextColor);

// The spaced text with a shadow one pixel to the right, below and both.
void DrawShadowText(Picture& Target, int32_t X, int32_t Y, const std::string& Text,
                    Colour TextColor, Colour ShadowColor, int16_t SpacingPercent);

// Draws the text word-wrapped inside the rectangle in the text font.
void DrawWrappedText(Picture& Target, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                     const std::string& Text, Colour TextColor);

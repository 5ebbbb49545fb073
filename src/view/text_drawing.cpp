// Texts drawn onto pictures: the one text font (G.TextFont), spaced and shadowed texts and
// word-wrapped text. The drawing calls use whatever font the caller has selected into the
// picture's device context.
#include "view/text_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"
#include "state/lenient_number.h"
#include "state/module_state.h"

namespace {

// X + offset for the drawing calls, held within 32 bits (no caller comes near the limits).
int32_t Offset(int32_t x, int64_t offset) {
    return static_cast<int32_t>(std::clamp<int64_t>(x + offset, INT32_MIN, INT32_MAX));
}

}  // namespace

void CreateTextFont(int32_t FontWidth, int32_t FontHeight, int32_t Escapement, int32_t Italic,
                    const std::string& FaceName) {
    if (G.TextFont != 0) DeleteObject(G.TextFont);
    LOGFONTA font;
    font.lfHeight = FontHeight;
    font.lfWidth = FontWidth;
    font.lfEscapement = Escapement;
    font.lfOrientation = 1000;
    font.lfWeight = 0;
    // The record holds the italic flag in a byte; a magnitude beyond it still asks for italic.
    font.lfItalic = static_cast<uint8_t>(std::min<int64_t>(std::llabs(static_cast<int64_t>(Italic)), 255));
    font.lfUnderline = 0;
    font.lfStrikeOut = 0;
    font.lfCharSet = 1;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = 0;
    font.lfQuality = 0;
    font.lfPitchAndFamily = 0;
    font.lfFaceName = Utf8ToAnsi(FaceName);
    G.TextFont = CreateFontIndirectA(font);
}

void DrawSpacedText(Picture& Target, int32_t X, int32_t Y, const std::string& Text, int16_t SpacingPercent,
                    Colour TextColor) {
    Target.SetForeColor(TextColor);
    HDC dc = Target.hDC();
    const double spacing = SpacingPercent / 100.0;
    int32_t a = 0;
    // A font without widths for a character moves on by the last widths it gave.
    ABC widths{};
    for (size_t pos = 0; pos < Text.size();) {
        size_t length = Utf8CharLength(Text, pos);
        std::string bytes = Utf8ToAnsi(std::string_view(Text).substr(pos, length));
        pos += length;
        if (bytes.empty()) continue;
        TextOutA(dc, Offset(X, a), Y, bytes.data(), static_cast<int32_t>(bytes.size()));
        uint32_t code = static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 2) code = code << 8 | static_cast<unsigned char>(bytes[1]);
        ABC measured;
        if (GetCharABCWidthsA(dc, code, code, &measured)) widths = measured;
        a = ToInt32(spacing * (static_cast<double>(widths.abcA) + static_cast<double>(widths.abcB)) + a);
        a = ToInt32(spacing * widths.abcC + a);
    }
}

void DrawShadowText(Picture& Target, int32_t X, int32_t Y, const std::string& Text, Colour TextColor,
                    Colour ShadowColor, int16_t SpacingPercent) {
    DrawSpacedText(Target, Offset(X, 1), Y, Text, SpacingPercent, ShadowColor);
    DrawSpacedText(Target, X, Offset(Y, 1), Text, SpacingPercent, ShadowColor);
    DrawSpacedText(Target, Offset(X, 1), Offset(Y, 1), Text, SpacingPercent, ShadowColor);
    DrawSpacedText(Target, X, Y, Text, SpacingPercent, TextColor);
}

void DrawWrappedText(Picture& Target, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                     const std::string& Text, Colour TextColor) {
    Target.SetForeColor(TextColor);
    std::string bytes = Utf8ToAnsi(Text);
    RECT rect{Left, Top, Right, Bottom};
    DrawTextA(Target.hDC(), bytes.data(), static_cast<int32_t>(bytes.size()), rect, DT_WORDBREAK);
}

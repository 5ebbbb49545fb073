// The text half of the drawing layer: font objects, drawing CP932 characters onto a device
// context's surface, character widths and word-wrapped text.
//
// Fonts are rendered with FreeType, monochrome: every pixel is either a glyph pixel painted in
// the context's text colour or left untouched. Faces are looked up through our own fontconfig
// configuration over the system font folders, so user aliases cannot change which face is used.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device_context.h"

// A font as the drawing code asks for it. Sizes are in pixels.
struct LOGFONTA {
    int32_t lfHeight = 0;       // > 0: cell height (ascent + descent); < 0: em height; 0: default
    int32_t lfWidth = 0;        // average character width; 0: the face's own proportions
    int32_t lfEscapement = 0;   // angle of the base line, tenths of a degree counter-clockwise
    int32_t lfOrientation = 0;  // kept for completeness; characters turn with the escapement
    int32_t lfWeight = 0;       // 0 or 400: regular; 700 and above: emboldened
    uint8_t lfItalic = 0;       // not 0: slanted
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;  // CP932 bytes
};

// Character widths: A before the glyph, B the glyph's own, C after it (A + B + C = advance).
struct ABC {
    int32_t abcA = 0;
    uint32_t abcB = 0;
    int32_t abcC = 0;
};

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

constexpr uint32_t DT_WORDBREAK = 0x10;

// A new font object; 0 when no font can be made from the record.
int32_t CreateFontIndirectA(const LOGFONTA& font);
// Deletes a font object; false for 0 or a handle that is not a live font.
bool DeleteObject(int32_t handle);
// Selects a font into the context and returns the one selected before (0 is the context's own
// font). A handle that is not a live font is not selected and 0 is returned.
int32_t SelectObject(HDC dc, int32_t font);
// Font objects alive now.
int32_t LiveFontCount();

// Draws the CP932 bytes, the top-left corner of the first character cell at (x, y).
bool TextOutA(HDC dc, int32_t x, int32_t y, const char* text, int32_t count);
// A, B, C widths of the characters first..last, each named by its CP932 code (lead byte high
// for a double-byte character). False when the font has no glyph for one of them.
bool GetCharABCWidthsA(HDC dc, uint32_t first, uint32_t last, ABC* widths);
// Draws the CP932 text left-aligned from the top of the rectangle; with DT_WORDBREAK a line
// breaks where the next word would pass the right edge. Returns the height drawn.
int32_t DrawTextA(HDC dc, const char* text, int32_t count, const RECT& rect, uint32_t format);

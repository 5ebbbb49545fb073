// The text half of the drawing layer: font objects, drawing CP932 characters onto a device
// context's surface, character widths and word-wrapped text.
//
// Fonts are rendered with FreeType, monochrome: every pixel is either a glyph pixel painted in
// the context's text colour or left untouched. Faces are looked up through our own fontconfig
// configuration over the system font folders, so user aliases cannot change which face is used.
// Like all drawing, these calls belong to the one user-interface thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device_context.h"

// A font as the drawing code asks for it. Sizes are in pixels.
struct LOGFONTA {
    int32_t lfHeight = 0;       // > 0: cell height (ascent + descent); < 0: em height; 0: 12
    int32_t lfWidth = 0;        // average character width; 0: the face's own proportions
    int32_t lfEscapement = 0;   // angle of the base line, tenths of a degree counter-clockwise
    int32_t lfOrientation = 0;  // not used: each character turns with the escapement
    int32_t lfWeight = 0;       // below 600: regular; 600 and above: emboldened
    uint8_t lfItalic = 0;       // not 0: slanted
    uint8_t lfUnderline = 0;    // not drawn
    uint8_t lfStrikeOut = 0;    // not drawn
    uint8_t lfCharSet = 0;      // any: texts are CP932 and faces found for Japanese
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

// The handle SelectObject gives back for a context's own font (DeviceContext::Font 0), so
// that selecting it again restores that font. It is never a created font.
constexpr int32_t OwnFontHandle = 0x7FFFFFFF;

// A new font object; 0 when no font can be made from the record: a face name longer than 31
// bytes, a height or width beyond 2048 pixels, or no scalable font installed at all. A face
// that is not installed is replaced by the best Japanese font there is.
int32_t CreateFontIndirectA(const LOGFONTA& font);
// Deletes a font object; false for 0 or a handle that is not a live font. A context that still
// has the font selected draws with its own font from then on.
bool DeleteObject(int32_t handle);
// Selects a font into the context and returns the one selected before (OwnFontHandle for the
// context's own font). A handle that is neither a live font nor OwnFontHandle, 0 among them,
// leaves the context as it was and gives 0.
int32_t SelectObject(HDC dc, int32_t font);
// The record a live font was made from; false for any other handle.
bool GetObjectA(int32_t font, LOGFONTA& record);
// Font objects alive now.
int32_t LiveFontCount();

// The calls below draw and measure with the font selected into the context. A context's own
// font, used while it has none selected (or its font was deleted), is IPAGothic with a
// 12-pixel cell.

// Draws the CP932 bytes, the top-left corner of the first character cell at (x, y), the
// characters following one another along the base line (turned by the font's escapement,
// each character turned about its own drawing point). Only glyph pixels are painted, in the
// context's text colour, clipped to the surface. Characters the font has no glyph for and
// control characters draw nothing.
bool TextOutA(HDC dc, int32_t x, int32_t y, const char* text, int32_t count);
// A, B, C widths of the characters first..last, each named by its CP932 code (lead byte high
// for a double-byte character), from the upright glyph whatever the escapement; a glyph with
// no ink has A and B 0 and its advance in C. False when the font has no glyph for one of them
// (its widths are then 0).
bool GetCharABCWidthsA(HDC dc, uint32_t first, uint32_t last, ABC* widths);
// Draws the CP932 text left-aligned from the top of the rectangle (right and bottom exclusive),
// one cell height per line, clipped to the rectangle. A CR LF, a lone CR or a lone LF starts a
// new line; with DT_WORDBREAK a line also breaks where the next word would pass the right edge.
// Breaks fall at blanks and between any two Japanese characters, punctuation included. A word
// wider than the rectangle stays whole and is clipped. Other format flags are not known and are ignored.
// Returns the height of the lines laid out.
int32_t DrawTextA(HDC dc, const char* text, int32_t count, const RECT& rect, uint32_t format);

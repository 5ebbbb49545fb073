// Inside the text layer: the font objects behind the 32-bit font handles, shared by the font
// registry (fonts.cpp) and the glyph drawing (text.cpp). Not for use outside src/platform.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

#include "platform/device_context.h"
#include "platform/text.h"

struct FontObject {
    LOGFONTA Record;
    FT_Face Face = nullptr;  // shared with every font of the same face file; owned by the cache
    FT_Size Size = nullptr;  // this font's own scale of the face
    int32_t Ascent = 0;      // pixels from the top of the character cell to the base line
    int32_t Descent = 0;     // pixels from the base line to the bottom of the cell
    double Cos = 1, Sin = 0;  // the escapement's angle, counter-clockwise
    bool Bold = false;
    bool Italic = false;

    FontObject() = default;
    FontObject(const FontObject&) = delete;
    FontObject& operator=(const FontObject&) = delete;
    ~FontObject();

    int32_t CellHeight() const { return Ascent + Descent; }
    // Makes this font's scale the face's current one; call before loading glyphs.
    void Activate() const;
};

// The font a context draws with: its selected font, or the default font when it has none (0)
// or its font was deleted. nullptr only when no font at all can be opened.
const FontObject* FontOf(HDC dc);

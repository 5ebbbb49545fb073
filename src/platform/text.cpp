// Drawing CP932 text with the font objects of fonts.cpp: single characters at a point, their
// A, B and C widths, and word-wrapped text in a rectangle.
//
// Glyphs are hinted and rendered monochrome, so a pixel is either painted in the text colour or
// left alone: two drawings of the same character one pixel apart differ by exactly that shift.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/font_objects.h"

namespace {

// One character of a CP932 text.
struct AnsiChar {
    size_t Pos = 0;
    size_t Len = 0;
    char32_t Code = 0;      // Unicode; 0 for a byte sequence CP932 does not define
    bool Japanese = false;  // a double-byte character or a half-width katakana
};

// The one code point a UTF-8 text holds; 0 when it holds none or more than one.
char32_t SingleCodePoint(std::string_view s) {
    if (s.empty() || Utf8CharLength(s, 0) != s.size()) return 0;
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
    case 1: return b(0) < 0x80 ? b(0) : 0;
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

char32_t DecodeAnsi(std::string_view bytes) {
    bool ok = true;
    std::string utf8 = AnsiToUtf8(bytes, &ok);
    return ok ? SingleCodePoint(utf8) : 0;
}

std::vector<AnsiChar> SplitAnsi(std::string_view text) {
    std::vector<AnsiChar> chars;
    for (size_t pos = 0; pos < text.size();) {
        auto lead = static_cast<unsigned char>(text[pos]);
        AnsiChar c;
        c.Pos = pos;
        c.Len = IsAnsiLeadByte(lead) && pos + 1 < text.size() ? 2 : 1;
        c.Code = DecodeAnsi(text.substr(pos, c.Len));
        c.Japanese = c.Len == 2 || (lead >= 0xA1 && lead <= 0xDF);
        chars.push_back(c);
        pos += c.Len;
    }
    return chars;
}

FT_UInt GlyphIndex(const FontObject& font, char32_t code) {
    if (code < 0x20 || code == 0x7F) return 0;
    return FT_Get_Char_Index(font.Face, code);
}

// Loads the glyph upright into the face's slot, hinted for monochrome, emboldened and slanted
// as the font asks. The slot then holds the outline and the advance.
bool LoadGlyph(const FontObject& font, FT_UInt index) {
    font.Activate();
    FT_Set_Transform(font.Face, nullptr, nullptr);
    if (FT_Load_Glyph(font.Face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = font.Face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (font.Bold) FT_GlyphSlot_Embolden(slot);
    if (font.Italic) FT_GlyphSlot_Oblique(slot);
    return true;
}

int32_t LoadedAdvance(const FontObject& font) { return static_cast<int32_t>((font.Face->glyph->advance.x + 32) >> 6); }

// The upright advance of a character; 0 for one without a glyph.
int32_t AdvanceOf(const FontObject& font, char32_t code) {
    FT_UInt index = GlyphIndex(font, code);
    return index != 0 && LoadGlyph(font, index) ? LoadedAdvance(font) : 0;
}

struct Clip {
    int64_t Left, Top, Right, Bottom;  // right and bottom exclusive
};

// Draws one glyph with its base-line origin at (originX, originY) in surface pixels, turned by
// the font's escapement, painting its pixels inside `clip` in `colour`.
void DrawGlyph(Surface& surface, const FontObject& font, FT_UInt index, double originX, double originY,
               Colour colour, const Clip& clip) {
    // Far outside any surface nothing can show; the bound also keeps the pixel sums in range.
    constexpr double Far = 1e9;
    if (!(std::fabs(originX) < Far && std::fabs(originY) < Far)) return;
    if (!LoadGlyph(font, index)) return;
    FT_GlyphSlot slot = font.Face->glyph;
    if (font.Sin != 0 || font.Cos != 1) {
        auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536)); };
        FT_Matrix turn{fixed(font.Cos), fixed(-font.Sin), fixed(font.Sin), fixed(font.Cos)};
        FT_Outline_Transform(&slot->outline, &turn);
    }
    double wholeX = std::floor(originX), wholeY = std::floor(originY);
    // The outline's y axis points up, the surface's down.
    FT_Outline_Translate(&slot->outline, std::lround((originX - wholeX) * 64), -std::lround((originY - wholeY) * 64));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || !bitmap.buffer) return;

    Clip box{std::max<int64_t>(clip.Left, 0), std::max<int64_t>(clip.Top, 0),
             std::min<int64_t>(clip.Right, surface.Width), std::min<int64_t>(clip.Bottom, surface.Height)};
    int64_t left = static_cast<int64_t>(wholeX) + slot->bitmap_left;
    int64_t top = static_cast<int64_t>(wholeY) - slot->bitmap_top;
    int64_t rows = bitmap.rows, columns = bitmap.width, pitch = bitmap.pitch;
    for (int64_t r = 0; r < rows; ++r) {
        int64_t y = top + r;
        if (y < box.Top || y >= box.Bottom) continue;
        // A negative pitch stores the rows from the bottom up.
        const unsigned char* bits = bitmap.buffer + (pitch >= 0 ? r * pitch : (rows - 1 - r) * -pitch);
        Colour* row = surface.Row(static_cast<int32_t>(y));
        for (int64_t c = 0; c < columns; ++c) {
            int64_t x = left + c;
            if (x < box.Left || x >= box.Right) continue;
            if (bits[c >> 3] & (0x80 >> (c & 7))) row[x] = colour;
        }
    }
}

// Draws characters along the font's base line from the top-left corner of the first cell.
void DrawRun(Surface& surface, const FontObject& font, const std::vector<AnsiChar>& chars, size_t begin, size_t end,
             double x, double y, Colour colour, const Clip& clip) {
    double pen = 0;
    for (size_t i = begin; i < end; ++i) {
        FT_UInt index = GlyphIndex(font, chars[i].Code);
        if (index == 0) continue;
        double originX = x + pen * font.Cos + font.Ascent * font.Sin;
        double originY = y - pen * font.Sin + font.Ascent * font.Cos;
        DrawGlyph(surface, font, index, originX, originY, colour, clip);
        pen += LoadedAdvance(font);  // the slot still holds the glyph's upright advance
    }
}

// A piece of a line that is never broken: a word, one Japanese character, or a run of blanks.
// A line may break between any two Japanese characters, punctuation included: the game types its
// texts out a character at a time over what it drew before, and a rule that pulled a character
// down to the next line once the following mark arrived would leave it drawn twice.
struct Unit {
    size_t Begin, End;
    int64_t Width;
    bool Blank;
};

std::vector<Unit> SplitUnits(const std::vector<AnsiChar>& chars, const std::vector<int32_t>& widths, size_t begin,
                             size_t end) {
    std::vector<Unit> units;
    for (size_t i = begin; i < end; ++i) {
        const AnsiChar& c = chars[i];
        bool blank = c.Code == U' ';
        bool extend = false;
        if (!units.empty()) {
            const Unit& last = units.back();
            const AnsiChar& previous = chars[last.End - 1];
            if (blank) extend = last.Blank;
            else if (!last.Blank)
                extend = !c.Japanese && !previous.Japanese;
        }
        if (extend) {
            units.back().End = i + 1;
            units.back().Width += widths[i];
        } else {
            units.push_back(Unit{i, i + 1, widths[i], blank});
        }
    }
    return units;
}

}  // namespace

bool TextOutA(HDC dc, int32_t x, int32_t y, const char* text, int32_t count) {
    if (!dc || !dc->Target || !text || count < 0) return false;
    const FontObject* font = FontOf(dc);
    if (!font) return false;
    std::string_view bytes(text, static_cast<size_t>(count));
    std::vector<AnsiChar> chars = SplitAnsi(bytes);
    Surface& surface = *dc->Target;
    DrawRun(surface, *font, chars, 0, chars.size(), x, y, dc->TextColor, Clip{0, 0, surface.Width, surface.Height});
    return true;
}

bool GetCharABCWidthsA(HDC dc, uint32_t first, uint32_t last, ABC* widths) {
    if (!dc || !widths || last < first) return false;
    const FontObject* font = FontOf(dc);
    bool all = true;
    for (uint64_t code = first; code <= last; ++code) {
        ABC& w = widths[code - first];
        w = ABC{};
        char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        char32_t unicode = code > 0xFFFF ? 0 : code > 0xFF ? DecodeAnsi(std::string_view(bytes, 2)) : DecodeAnsi(std::string_view(bytes + 1, 1));
        FT_UInt index = font && unicode ? GlyphIndex(*font, unicode) : 0;
        if (index == 0 || !LoadGlyph(*font, index)) {
            all = false;
            continue;
        }
        const FT_Outline& outline = font->Face->glyph->outline;
        int32_t advance = LoadedAdvance(*font);
        if (outline.n_points == 0) {
            w.abcC = advance;
            continue;
        }
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        // The black box in whole pixels, as monochrome rendering fills it.
        auto left = static_cast<int32_t>(std::floor(box.xMin / 64.0));
        auto right = static_cast<int32_t>(std::ceil(box.xMax / 64.0));
        w.abcA = left;
        w.abcB = static_cast<uint32_t>(right - left);
        w.abcC = advance - right;
    }
    return all;
}

int32_t DrawTextA(HDC dc, const char* text, int32_t count, const RECT& rect, uint32_t format) {
    if (!dc || !dc->Target || !text || count < 0) return 0;
    const FontObject* font = FontOf(dc);
    if (!font) return 0;
    std::string_view bytes(text, static_cast<size_t>(count));
    std::vector<AnsiChar> chars = SplitAnsi(bytes);
    if (chars.empty()) return 0;
    std::vector<int32_t> widths(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) widths[i] = AdvanceOf(*font, chars[i].Code);

    // Lines as ranges of characters: first the paragraphs between line breaks, then, with word
    // breaks, each paragraph cut where the next unit would pass the right edge.
    struct Line {
        size_t Begin, End;
    };
    std::vector<Line> lines;
    const int64_t width = static_cast<int64_t>(rect.right) - rect.left;
    for (size_t begin = 0;;) {
        size_t end = begin;
        while (end < chars.size() && chars[end].Code != U'\r' && chars[end].Code != U'\n') ++end;
        if (format & DT_WORDBREAK) {
            size_t lineBegin = begin;
            int64_t x = 0;
            bool hasInk = false;  // the line holds more than blanks
            for (const Unit& unit : SplitUnits(chars, widths, begin, end)) {
                if (!unit.Blank && hasInk && x + unit.Width > width) {
                    lines.push_back(Line{lineBegin, unit.Begin});
                    lineBegin = unit.Begin;
                    x = 0;
                }
                x += unit.Width;
                hasInk = hasInk || !unit.Blank;
            }
            lines.push_back(Line{lineBegin, end});
        } else {
            lines.push_back(Line{begin, end});
        }
        if (end >= chars.size()) break;
        // CR LF is one break; a lone CR or LF is one too.
        begin = end + (chars[end].Code == U'\r' && end + 1 < chars.size() && chars[end + 1].Code == U'\n' ? 2 : 1);
    }

    Surface& surface = *dc->Target;
    Clip clip{rect.left, rect.top, rect.right, rect.bottom};
    const int64_t cell = font->CellHeight();
    for (size_t i = 0; i < lines.size(); ++i) {
        int64_t y = rect.top + static_cast<int64_t>(i) * cell;
        if (y >= rect.bottom || y >= surface.Height) break;
        DrawRun(surface, *font, chars, lines[i].Begin, lines[i].End, rect.left, static_cast<double>(y),
                dc->TextColor, clip);
    }
    return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(lines.size()) * cell, INT32_MAX));
}

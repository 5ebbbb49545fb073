// Font objects: the registry behind the 32-bit font handles, face lookup through fontconfig and
// the FreeType faces they share.
//
// Faces are found through a fontconfig configuration of our own over the system font folders,
// never the user's: a user alias or rule can't redirect the faces the game asks for. The face
// names the game uses are mapped by the table below; a name that finds no face falls back to the
// best installed Japanese font, then to any scalable font.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/font_objects.h"

namespace {

// Faces of the old platform the game names, and the installed faces drawn in their place.
struct FaceSubstitute {
    const char* asked;
    const char* family;
};
constexpr FaceSubstitute FaceSubstitutes[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

// The font a context without a font of its own draws with.
constexpr const char* DefaultFace = "IPAGothic";
constexpr int32_t DefaultCellHeight = 12;

// The face name field holds 32 bytes with its NUL.
constexpr size_t FaceNameBytes = 31;
// Sizes beyond this are refused rather than rendered into enormous glyph bitmaps.
constexpr int64_t LargestFontPixels = 2048;

constexpr const char* FontConfigXml =
    "<?xml version=\"1.0\"?>"
    "<fontconfig>"
    "<dir>/usr/share/fonts</dir>"
    "<dir>/usr/local/share/fonts</dir>"
    "<cachedir>/var/cache/fontconfig</cachedir>"
    "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
    "</fontconfig>";

// Family names compared as fontconfig compares them: ignoring ASCII case and blanks.
bool SameFamily(const char* a, const char* b) {
    auto next = [](const char*& p) {
        while (*p == ' ') ++p;
        char c = *p;
        if (c) ++p;
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (;;) {
        char ca = next(a), cb = next(b);
        if (ca != cb) return false;
        if (!ca) return true;
    }
}

struct TextSystem {
    FT_Library Library = nullptr;
    FcConfig* Config = nullptr;
    bool Started = false;
    std::map<std::pair<std::string, int>, FT_Face> Faces;
    std::map<std::string, FT_Face> FacesByFamily;  // what each asked family was found as
    std::map<int32_t, std::unique_ptr<FontObject>> Fonts;
    std::unique_ptr<FontObject> DefaultFont;
    bool DefaultTried = false;
    int32_t NextHandle = 0x00F00001;

    TextSystem() = default;
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;
    // Fonts hold sizes of the faces: they go first, then the faces, then the library.
    ~TextSystem() {
        Fonts.clear();
        DefaultFont.reset();
        for (auto& [key, face] : Faces) FT_Done_Face(face);
        if (Library) FT_Done_FreeType(Library);
        if (Config) FcConfigDestroy(Config);
    }

    bool Start() {
        if (Started) return Library != nullptr;
        Started = true;
        if (FT_Init_FreeType(&Library) != 0) {
            Library = nullptr;
            return false;
        }
        Config = FcConfigCreate();
        if (Config && (!FcConfigParseAndLoadFromMemory(Config, reinterpret_cast<const FcChar8*>(FontConfigXml), FcFalse) ||
                       !FcConfigBuildFonts(Config))) {
            FcConfigDestroy(Config);
            Config = nullptr;
        }
        return true;
    }

    FT_Face OpenFace(const std::string& file, int index) {
        auto key = std::make_pair(file, index);
        if (auto it = Faces.find(key); it != Faces.end()) return it->second;
        FT_Face face = nullptr;
        if (FT_New_Face(Library, file.c_str(), index, &face) != 0) return nullptr;
        if (!FT_IS_SCALABLE(face)) {
            FT_Done_Face(face);
            return nullptr;
        }
        Faces.emplace(key, face);
        return face;
    }

    // The face for a family name: the family itself when installed, else the best Japanese
    // font, else the best scalable font of any kind.
    FT_Face FindFace(const std::string& family) {
        if (!Config) return nullptr;
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) return nullptr;
        if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(Config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* sorted = FcFontSort(Config, pattern, FcFalse, nullptr, &result);
        FcPatternDestroy(pattern);
        if (!sorted) return nullptr;

        struct Candidate {
            std::string file;
            int index;
            bool family, japanese;
        };
        std::vector<Candidate> candidates;
        for (int i = 0; i < sorted->nfont; ++i) {
            FcPattern* font = sorted->fonts[i];
            FcChar8* file = nullptr;
            int index = 0;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            Candidate c{reinterpret_cast<const char*>(file), index, false, false};
            FcChar8* name = nullptr;
            for (int n = 0; !family.empty() && FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n)
                if (SameFamily(reinterpret_cast<const char*>(name), family.c_str())) c.family = true;
            FcLangSet* langs = nullptr;
            if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch)
                c.japanese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
            candidates.push_back(std::move(c));
        }
        FcFontSetDestroy(sorted);

        for (int pass = 0; pass < 3; ++pass)
            for (const Candidate& c : candidates) {
                if (pass == 0 && !c.family) continue;
                if (pass == 1 && !c.japanese) continue;
                if (FT_Face face = OpenFace(c.file, c.index)) return face;
            }
        return nullptr;
    }

    std::unique_ptr<FontObject> MakeFont(const LOGFONTA& record) {
        if (!Start()) return nullptr;
        std::string faceName = record.lfFaceName.substr(0, record.lfFaceName.find('\0'));
        if (faceName.size() > FaceNameBytes) return nullptr;
        int64_t height = record.lfHeight, width = record.lfWidth;
        if (std::llabs(height) > LargestFontPixels || std::llabs(width) > LargestFontPixels) return nullptr;

        std::string family = AnsiToUtf8(faceName);
        for (const FaceSubstitute& s : FaceSubstitutes)
            if (family == s.asked) family = s.family;
        auto found = FacesByFamily.find(family);
        if (found == FacesByFamily.end()) found = FacesByFamily.emplace(family, FindFace(family)).first;
        FT_Face face = found->second;
        if (!face) return nullptr;

        // Vertical metrics as the game's fonts were measured: the cell is the OS/2 table's
        // usWinAscent plus usWinDescent; a positive height asks for that cell, a negative one for
        // the em. The width is the average character width, which scales the em horizontally.
        double unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
        double ascentUnits = face->ascender, descentUnits = -face->descender, averageUnits = unitsPerEm / 2;
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
            if (os2->usWinAscent + os2->usWinDescent > 0) {
                ascentUnits = os2->usWinAscent;
                descentUnits = os2->usWinDescent;
            }
            if (os2->xAvgCharWidth > 0) averageUnits = os2->xAvgCharWidth;
        }
        if (ascentUnits + descentUnits <= 0) {
            ascentUnits = unitsPerEm * 0.88;
            descentUnits = unitsPerEm * 0.12;
        }
        double cellUnits = ascentUnits + descentUnits;
        if (height == 0) height = DefaultCellHeight;
        double emY = height > 0 ? static_cast<double>(height) * unitsPerEm / cellUnits : static_cast<double>(-height);
        double emX = width != 0 ? static_cast<double>(std::llabs(width)) * unitsPerEm / averageUnits : emY;

        auto font = std::make_unique<FontObject>();
        font->Record = record;
        font->Face = face;
        if (FT_New_Size(face, &font->Size) != 0) {
            font->Size = nullptr;
            return nullptr;
        }
        font->Activate();
        auto to26_6 = [](double px) { return static_cast<FT_F26Dot6>(std::max(64.0, std::round(px * 64))); };
        if (FT_Set_Char_Size(face, to26_6(emX), to26_6(emY), 72, 72) != 0) return nullptr;
        font->Ascent = static_cast<int32_t>(std::lround(ascentUnits * emY / unitsPerEm));
        font->Descent = height > 0 ? static_cast<int32_t>(height) - font->Ascent
                                   : static_cast<int32_t>(std::lround(descentUnits * emY / unitsPerEm));
        double angle = std::fmod(static_cast<double>(record.lfEscapement), 3600.0) / 1800.0 * std::numbers::pi;
        font->Cos = record.lfEscapement % 3600 == 0 ? 1.0 : std::cos(angle);
        font->Sin = record.lfEscapement % 3600 == 0 ? 0.0 : std::sin(angle);
        font->Bold = record.lfWeight >= 600;
        font->Italic = record.lfItalic != 0;
        return font;
    }

    const FontObject* Default() {
        if (!DefaultTried) {
            DefaultTried = true;
            LOGFONTA record;
            record.lfHeight = DefaultCellHeight;
            record.lfFaceName = DefaultFace;
            DefaultFont = MakeFont(record);
        }
        return DefaultFont.get();
    }

    int32_t NewHandle() {
        for (;;) {
            int32_t h = NextHandle;
            NextHandle = NextHandle == 0x7FFFFFFE ? 1 : NextHandle + 1;
            if (h != 0 && h != OwnFontHandle && !Fonts.count(h)) return h;
        }
    }
};

TextSystem& System() {
    static TextSystem system;
    return system;
}

}  // namespace

FontObject::~FontObject() {
    if (Size) FT_Done_Size(Size);
}

void FontObject::Activate() const { FT_Activate_Size(Size); }

const FontObject* FontOf(HDC dc) {
    TextSystem& s = System();
    if (dc && dc->Font != 0)
        if (auto it = s.Fonts.find(dc->Font); it != s.Fonts.end()) return it->second.get();
    return s.Default();
}

int32_t CreateFontIndirectA(const LOGFONTA& font) {
    TextSystem& s = System();
    std::unique_ptr<FontObject> object = s.MakeFont(font);
    if (!object) return 0;
    int32_t handle = s.NewHandle();
    s.Fonts.emplace(handle, std::move(object));
    return handle;
}

bool DeleteObject(int32_t handle) { return System().Fonts.erase(handle) != 0; }

int32_t SelectObject(HDC dc, int32_t font) {
    if (!dc) return 0;
    if (font != OwnFontHandle && !System().Fonts.count(font)) return 0;
    int32_t previous = dc->Font == 0 ? OwnFontHandle : dc->Font;
    dc->Font = font == OwnFontHandle ? 0 : font;
    return previous;
}

bool GetObjectA(int32_t font, LOGFONTA& record) {
    TextSystem& s = System();
    auto it = s.Fonts.find(font);
    if (it == s.Fonts.end()) return false;
    record = it->second->Record;
    return true;
}

int32_t LiveFontCount() { return static_cast<int32_t>(System().Fonts.size()); }

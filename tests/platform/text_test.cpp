/*
 * Draws Japanese and Latin text with the GDI-style text functions and checks the resulting pixels,
 * the measured widths and the lifetime of font handles. Most tests create a font, select it into
 * the context of a fresh canvas, draw or measure, and then inspect the ink against the paper
 * colour or against a second canvas drawn another way. Strings are written in UTF-8 and converted
 * to the ANSI bytes the functions take. A misleading font configuration is installed during static
 * initialisation, before any test runs, so the whole suite proves itself under it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/codepage.h"
#include "platform/text.h"

namespace {

// A user font configuration that would draw every face as DejaVu Sans, installed before the
// text layer starts in this process: the game's faces must not follow it.
const std::filesystem::path UserConfiguration =
    std::filesystem::temp_directory_path() / ("velbo-user-fonts-" + std::to_string(getpid()) + ".conf");
// Initialising this constant runs the setup before main, and the environment variable must be in
// place before the font library first reads its configuration.
const bool UserConfigurationInstalled = [] {
    const auto& path = UserConfiguration;
    // Registered after UserConfiguration was constructed, so at exit it runs before that path is
    // destroyed. The error_code overload keeps a failed removal from throwing during shutdown.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(UserConfiguration, ignored);
    });
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the variable points to it.
    std::ofstream(path) << "<?xml version=\"1.0\"?><fontconfig>"
                           "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                           "<match target=\"pattern\"><edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
                           "<string>DejaVu Sans</string></edit></match>"
                           "<alias binding=\"strong\"><family>IPAGothic</family><prefer><family>DejaVu Sans</family>"
                           "</prefer></alias></fontconfig>";
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
    return true;
}();

const Colour Paper = RGB(10, 20, 30);
const Colour Ink = RGB(200, 100, 50);

// A drawing surface filled with Paper and a context that draws on it in Ink. The context holds a
// pointer to Image in the same object, so a Canvas has to stay where it was constructed.
struct Canvas {
    Surface Image;
    DeviceContext Dc;
    explicit Canvas(int32_t w = 200, int32_t h = 200) : Image(w, h, Paper) {
        Dc.Target = &Image;
        Dc.TextColor = Ink;
    }
    HDC dc() { return &Dc; }
};

// A font object for one test, deleted at its end.
struct TestFont {
    // 0 if the record made no font; the destructor may still pass that on, since deleting 0 just
    // reports failure. Copying is disabled because two owners would delete one handle twice.
    int32_t Handle;
    explicit TestFont(int32_t height, int32_t width = 0, int32_t escapement = 0, const char* face = "ＭＳ ゴシック") {
        LOGFONTA record;
        record.lfHeight = height;
        record.lfWidth = width;
        record.lfEscapement = escapement;
        record.lfFaceName = Utf8ToAnsi(face);
        Handle = CreateFontIndirectA(record);
    }
    ~TestFont() { DeleteObject(Handle); }
    TestFont(const TestFont&) = delete;
    TestFont& operator=(const TestFont&) = delete;
};

// The length handed over is in bytes, not characters: a kanji counts as two.
void Text(HDC dc, int32_t x, int32_t y, const std::string& utf8) {
    std::string bytes = Utf8ToAnsi(utf8);
    TextOutA(dc, x, y, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// With no ink the edges keep their inverted start values, and subtracting them would overflow, so
// check Count first.
struct Box {
    int32_t Left = INT32_MAX, Top = INT32_MAX, Right = INT32_MIN, Bottom = INT32_MIN;  // inclusive
    int32_t Count = 0;
};
// Whatever differs from Paper counts as ink, which also catches a blended or wrong colour.
Box InkBox(const Surface& s) {
    Box b;
    for (int32_t y = 0; y < s.Height; ++y)
        for (int32_t x = 0; x < s.Width; ++x)
            if (s.Pixel(x, y) != Paper) {
                b.Left = std::min(b.Left, x), b.Right = std::max(b.Right, x);
                b.Top = std::min(b.Top, y), b.Bottom = std::max(b.Bottom, y);
                ++b.Count;
            }
    return b;
}

// Packs a double-byte character with its lead byte high, so bytes 8A BF become 0x8ABF. The casts
// to unsigned char stop bytes above 7F from being sign-extended into the code.
uint32_t AnsiCode(const std::string& utf8) {
    std::string bytes = Utf8ToAnsi(utf8);
    return bytes.size() == 2 ? (static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]))
                             : static_cast<unsigned char>(bytes[0]);
}

// Adds the space before the glyph, its black box and the space after it. The box width is
// unsigned, so it is cast to keep the sum signed when either space is negative.
int32_t Advance(HDC dc, const std::string& utf8) {
    ABC w;
    EXPECT_TRUE(GetCharABCWidthsA(dc, AnsiCode(utf8), AnsiCode(utf8), &w)) << utf8;
    return w.abcA + static_cast<int32_t>(w.abcB) + w.abcC;
}

}  // namespace

TEST(TextOut, CharacterLandsInItsCellPaintingOnlyGlyphPixels) {
    ASSERT_TRUE(UserConfigurationInstalled);
    TestFont font(64, 32);
    Canvas canvas;
    SelectObject(canvas.dc(), font.Handle);
    Text(canvas.dc(), 40, 50, "H");
    ABC w;
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'H', 'H', &w));

    Box ink = InkBox(canvas.Image);
    ASSERT_GT(ink.Count, 0);
    // The drawing point plus the leading space gives the first inked column. Right is inclusive,
    // hence the - 1 after adding the box width.
    EXPECT_EQ(ink.Left, 40 + w.abcA);
    EXPECT_EQ(ink.Right, 40 + w.abcA + static_cast<int32_t>(w.abcB) - 1);
    EXPECT_GE(ink.Top, 50);
    EXPECT_LT(ink.Bottom, 50 + 64);
    // Monochrome and transparent: the text colour or the untouched paper, nothing between,
    // and the paper shows between the stems.
    for (Colour c : canvas.Image.Pixels) ASSERT_TRUE(c == Paper || c == Ink);
    // Strokes cover less than half of their bounding box here, which a solid block in place of the
    // glyph would not.
    EXPECT_LT(ink.Count, (ink.Right - ink.Left + 1) * (ink.Bottom - ink.Top + 1) / 2);

    // The same character drawn elsewhere is the same pixels, moved.
    Canvas moved;
    SelectObject(moved.dc(), font.Handle);
    Text(moved.dc(), 47, 55, "H");
    // The limits leave room for the shift of 7 and 5, so neither read leaves the canvas. Blank
    // pixels are compared as well, which would reveal stray ink.
    for (int32_t y = 0; y < 200 - 5; ++y)
        for (int32_t x = 0; x < 200 - 7; ++x) ASSERT_EQ(moved.Image.Pixel(x + 7, y + 5), canvas.Image.Pixel(x, y)) << x << "," << y;
}

TEST(TextOut, HeightIsTheCellAndWidthTheAverageCharacterWidth) {
    struct Case {
        int32_t height, width, halfWidth, fullWidth;
    } cases[] = {{64, 32, 32, 64}, {128, 64, 64, 128}, {12, 12, 12, 24}, {32, 38, 38, 76}};
    for (const Case& c : cases) {
        // Width does not follow from height: at 12 by 12 a half-width character already fills 12
        // pixels and a kanji takes 24.
        TestFont font(c.height, c.width);
        Canvas canvas(300, 300);
        SelectObject(canvas.dc(), font.Handle);
        EXPECT_EQ(Advance(canvas.dc(), "A"), c.halfWidth) << c.height;
        EXPECT_EQ(Advance(canvas.dc(), "漢"), c.fullWidth) << c.height;
        EXPECT_EQ(Advance(canvas.dc(), "ｱ"), c.halfWidth) << c.height;
        // Lines of text are one cell apart.
        std::string two = Utf8ToAnsi("H\r\nH");
        RECT all{0, 0, 300, 300};
        EXPECT_EQ(DrawTextA(canvas.dc(), two.data(), static_cast<int32_t>(two.size()), all, DT_WORDBREAK), 2 * c.height);
        Canvas one(300, 300);
        SelectObject(one.dc(), font.Handle);
        // The lines are drawn bottom first to match DrawTextA's picture, which works because
        // glyphs are transparent and the cells do not overlap.
        Text(one.dc(), 0, c.height, "H");
        Text(one.dc(), 0, 0, "H");
        EXPECT_EQ(one.Image.Pixels, canvas.Image.Pixels) << c.height;
    }
}

TEST(TextOut, EscapementTurnsTheCharacterAboutItsDrawingPoint) {
    // Escapement counts tenths of a degree, so 900 is a quarter turn.
    TestFont upright(64, 32), turned(64, 32, 900);
    Canvas a, b;
    SelectObject(a.dc(), upright.Handle);
    SelectObject(b.dc(), turned.Handle);
    Text(a.dc(), 100, 100, "L");
    Text(b.dc(), 100, 100, "L");
    Box u = InkBox(a.Image), r = InkBox(b.Image);
    ASSERT_GT(r.Count, 0);
    // A quarter turn counter-clockwise about (100, 100): right becomes up, down becomes right.
    EXPECT_NEAR(r.Left, 100 + (u.Top - 100), 1);
    // An offset (dx, dy) from the drawing point turns into (dy, -dx): upright pixel (110, 130)
    // lands near (130, 90). One pixel of slack allows for rounding.
    EXPECT_NEAR(r.Right, 100 + (u.Bottom - 100), 1);
    EXPECT_NEAR(r.Top, 100 - (u.Right - 100), 1);
    EXPECT_NEAR(r.Bottom, 100 - (u.Left - 100), 1);
    EXPECT_NEAR(r.Count, u.Count, u.Count / 20);
    // The L's foot, at the bottom of the upright glyph, is on the right of the turned one.
    auto column = [&](int32_t x) {
        int n = 0;
        for (int32_t y = 0; y < 200; ++y) n += b.Image.Pixel(x, y) == Ink;
        return n;
    };
    // Near the right edge a column runs along the whole foot, while in the middle it crosses just
    // the stem. A mirrored turn would fail here even if its bounding box matched. Right - 1 steps
    // in from a possibly ragged edge.
    EXPECT_GT(column(r.Right - 1), column(r.Left + (r.Right - r.Left) / 2));
}

TEST(TextOut, ClipsToTheSurface) {
    TestFont font(64, 32);
    struct Case {
        int32_t x, y;
        bool visible;
    } cases[] = {
        {-20, -20, true},  {170, 170, true},   {190, -40, true},        {-1000000, 5, false},
        {5, 1000000, false}, {INT32_MAX, 0, false}, {INT32_MIN, INT32_MIN, false}, {INT32_MAX, INT32_MAX, false},
    };
    // The text is 64 + 64 + 32 = 160 pixels wide. At (190, -40) 10 columns and the cell's lowest
    // 24 rows remain in view. At the integer limits, adding advances must not wrap round and bring
    // ink back onto the surface.
    for (const Case& c : cases) {
        Canvas canvas;
        SelectObject(canvas.dc(), font.Handle);
        Text(canvas.dc(), c.x, c.y, "漢字A");
        EXPECT_EQ(InkBox(canvas.Image).Count > 0, c.visible) << c.x << "," << c.y;
    }
    // A surface without pixels is still a valid target, so drawing succeeds and paints nothing; a
    // context without a target is a failure.
    Surface empty;
    DeviceContext onEmpty{&empty, font.Handle, Ink};
    EXPECT_TRUE(TextOutA(&onEmpty, 0, 0, "A", 1));
    DeviceContext nowhere{nullptr, font.Handle, Ink};
    EXPECT_FALSE(TextOutA(&nowhere, 0, 0, "A", 1));
    Canvas canvas;
    // A negative length is refused, whereas zero length is a successful draw of nothing.
    EXPECT_FALSE(TextOutA(canvas.dc(), 0, 0, "A", -1));
    EXPECT_TRUE(TextOutA(canvas.dc(), 0, 0, "", 0));
    EXPECT_EQ(InkBox(canvas.Image).Count, 0);
}

TEST(FontObjects, CreateSelectAndDelete) {
    // Counts are compared with this start value, so fonts alive elsewhere in the process do not
    // disturb the test.
    int32_t before = LiveFontCount();
    TestFont first(64, 32), second(12, 12);
    ASSERT_NE(first.Handle, 0);
    ASSERT_NE(second.Handle, 0);
    EXPECT_NE(first.Handle, second.Handle);
    EXPECT_EQ(LiveFontCount(), before + 2);

    Canvas canvas;
    // The return value is the previously selected font, which lets a caller restore it. A new
    // context reports OwnFontHandle, although its Font field holds 0 for that state, and a return
    // of 0 means that nothing was selected.
    EXPECT_EQ(SelectObject(canvas.dc(), first.Handle), OwnFontHandle);
    EXPECT_EQ(SelectObject(canvas.dc(), second.Handle), first.Handle);
    // 0 and handles that are no live font change nothing.
    EXPECT_EQ(SelectObject(canvas.dc(), 0), 0);
    EXPECT_EQ(SelectObject(canvas.dc(), 12345), 0);
    EXPECT_EQ(canvas.Dc.Font, second.Handle);
    EXPECT_EQ(SelectObject(canvas.dc(), OwnFontHandle), second.Handle);
    EXPECT_EQ(canvas.Dc.Font, 0);
    EXPECT_EQ(SelectObject(nullptr, first.Handle), 0);

    LOGFONTA record;
    ASSERT_TRUE(GetObjectA(first.Handle, record));
    EXPECT_EQ(record.lfHeight, 64);
    EXPECT_EQ(record.lfWidth, 32);
    EXPECT_EQ(record.lfFaceName, Utf8ToAnsi("ＭＳ ゴシック"));

    // The record read back is good enough to create a second font. Once deleted, its handle is
    // dead for both DeleteObject and GetObjectA, and the live count returns to the two fonts still
    // held.
    int32_t gone = CreateFontIndirectA(record);
    EXPECT_TRUE(DeleteObject(gone));
    EXPECT_FALSE(DeleteObject(gone));
    EXPECT_FALSE(DeleteObject(0));
    EXPECT_FALSE(GetObjectA(gone, record));
    EXPECT_EQ(LiveFontCount(), before + 2);
}

TEST(FontObjects, RecordsThatMakeNoFont) {
    // Sizes are accepted up to 2048 and refused at 2049. Negative sizes are allowed within the
    // limit, but INT32_MIN must be refused without negating it, as its magnitude does not fit in
    // 32 bits.
    struct Case {
        int32_t height, width;
        std::string face;
        bool made;
    } cases[] = {
        {64, 32, std::string(31, 'X'), true},  // no such face: another Japanese font stands in
        {64, 32, std::string(32, 'X'), false},  // longer than the record's face name field
        {64, 32, "", true},
        {2048, 2048, "IPAGothic", true},
        {2049, 32, "IPAGothic", false},
        {64, -4000, "IPAGothic", false},
        {INT32_MIN, 0, "IPAGothic", false},
        {-64, -32, "IPAGothic", true},
    };
    int32_t before = LiveFontCount();
    for (const Case& c : cases) {
        LOGFONTA record;
        record.lfHeight = c.height;
        record.lfWidth = c.width;
        record.lfFaceName = c.face;
        int32_t handle = CreateFontIndirectA(record);
        EXPECT_EQ(handle != 0, c.made) << c.height << " " << c.width << " " << c.face;
        // A refused record must not leave a font behind, so the count rises only for those that
        // were made.
        EXPECT_EQ(LiveFontCount(), before + (c.made ? 1 : 0));
        DeleteObject(handle);
    }
}

// Without a font of its own selected, a context draws in IPAGothic with a 12-pixel cell; so does
// one whose font was deleted under it.
TEST(FontObjects, ContextsOwnFontIsIPAGothicTwelvePixelsHigh) {
    TestFont twelve(12, 0, 0, "IPAGothic");
    Canvas expected, own, deleted;
    SelectObject(expected.dc(), twelve.Handle);
    Text(expected.dc(), 10, 10, "Aあ漢");
    Text(own.dc(), 10, 10, "Aあ漢");
    {
        // The font is deleted at the end of this block while the context still holds its handle,
        // so the drawing below has to cope with a stale handle.
        TestFont doomed(64, 32);
        SelectObject(deleted.dc(), doomed.Handle);
    }
    Text(deleted.dc(), 10, 10, "Aあ漢");
    // Without this check, three blank canvases would pass the comparisons.
    EXPECT_GT(InkBox(expected.Image).Count, 0);
    EXPECT_EQ(own.Image.Pixels, expected.Image.Pixels);
    EXPECT_EQ(deleted.Image.Pixels, expected.Image.Pixels);
}

// The game's faces are drawn with the IPA fonts, whatever the user's font configuration says.
TEST(FaceLookup, GameFacesAreTheIPAFonts) {
    // Returns the pixels of one sample line in the given face. Its narrow and wide letters make a
    // fixed-pitch and a proportional face place the later characters differently.
    auto draw = [](const char* face) {
        TestFont font(32, 16, 0, face);
        Canvas canvas(300, 60);
        SelectObject(canvas.dc(), font.Handle);
        Text(canvas.dc(), 0, 0, "Aiあ漢W");
        return canvas.Image.Pixels;
    };
    std::vector<Colour> gothic = draw("IPAGothic"), proportional = draw("IPAPGothic");
    EXPECT_EQ(draw("ＭＳ ゴシック"), gothic);
    EXPECT_EQ(draw("ＭＳ Ｐゴシック"), proportional);
    // If both names fell back to one font, the two comparisons above would hold without proving
    // anything.
    EXPECT_NE(gothic, proportional);

    // An unknown face still draws Japanese text.
    TestFont unknown(32, 16, 0, "NoSuchFace");
    Canvas canvas;
    SelectObject(canvas.dc(), unknown.Handle);
    Text(canvas.dc(), 0, 0, "漢");
    EXPECT_GT(InkBox(canvas.Image).Count, 20);
}

TEST(CharWidths, FromTheUprightGlyph) {
    // The second font is tilted by 3 degrees; widths are still measured as if it were upright.
    TestFont font(64, 32), turned(64, 32, -30);
    Canvas canvas, other;
    SelectObject(canvas.dc(), font.Handle);
    SelectObject(other.dc(), turned.Handle);
    // The call writes one entry per code from first to last, so the array must hold last - first +
    // 1 of them.
    ABC w[3];
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'A', 'C', w));
    for (const ABC& c : w) {
        EXPECT_EQ(c.abcA + static_cast<int32_t>(c.abcB) + c.abcC, 32);
        EXPECT_GT(c.abcB, 0u);
    }
    ABC t[3];
    ASSERT_TRUE(GetCharABCWidthsA(other.dc(), 'A', 'C', t));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].abcA, w[i].abcA);
        EXPECT_EQ(t[i].abcB, w[i].abcB);
    }
    // A blank has no black box: its whole advance follows it.
    ABC blank;
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), ' ', ' ', &blank));
    EXPECT_EQ(blank.abcA, 0);
    EXPECT_EQ(blank.abcB, 0u);
    EXPECT_EQ(blank.abcC, 32);
}

TEST(CharWidths, NoGlyphIsAFailure) {
    TestFont font(64, 32);
    Canvas canvas;
    SelectObject(canvas.dc(), font.Handle);
    struct Case {
        uint32_t code;
        const char* what;
    } cases[] = {
        {0x0D, "control character"}, {0x82, "lead byte alone"},     {0x8540, "undefined double-byte code"},
        {0x4142, "two single bytes"}, {0x10000, "beyond two bytes"}, {0xFFFFFFFF, "largest code"},
    };
    for (const Case& c : cases) {
        // Starting from ones shows that a failed character has its entry cleared: left untouched,
        // the sum would be 3.
        ABC w{1, 1, 1};
        EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), c.code, c.code, &w)) << c.what;
        EXPECT_EQ(w.abcA + static_cast<int32_t>(w.abcB) + w.abcC, 0) << c.what;
    }
    // A range with one gap fails but still measures the rest.
    ABC w[3];
    // 0x1F is a control character and makes the call return false, yet the entry for 0x21 is
    // filled in. A caller must not read false as a sign that nothing was measured.
    EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), 0x1F, 0x21, w));
    EXPECT_EQ(w[2].abcA + static_cast<int32_t>(w[2].abcB) + w[2].abcC, 32);
    EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), 'B', 'A', w));
    EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), 'A', 'A', nullptr));
}

// Word-wrapped text with a 16-pixel cell: half-width characters 8 pixels, full-width 16.
TEST(DrawText, BreaksLines) {
    // A line may fill the width exactly: "AAA BBB" takes 7 * 8 = 56 pixels and stays whole at 56,
    // but breaks at 40, where the blank at the break is dropped. Leading blanks are kept. Kana can
    // break between any two characters, even before a closing mark or after an opening bracket.
    struct Case {
        const char* text;
        int32_t width;
        std::vector<const char*> lines;
    } cases[] = {
        {"AAA BBB", 40, {"AAA", "BBB"}},
        {"AAA BBB", 56, {"AAA BBB"}},
        {"AAA  BBB", 48, {"AAA", "BBB"}},
        {"AB\r\nCD", 200, {"AB", "CD"}},
        {"AB\nCD\rEF", 200, {"AB", "CD", "EF"}},
        {"AB\r\n\r\nCD", 200, {"AB", "", "CD"}},
        {"  AB", 200, {"  AB"}},
        {"あいうえお", 48, {"あいう", "えお"}},
        {"あいう。", 48, {"あいう", "。"}},   // a growing typed text never moves what it drew
        {"あい「う", 48, {"あい「", "う"}},
        {"abcあいう", 48, {"abcあ", "いう"}},
        {"AB あい", 40, {"AB あ", "い"}},
        {"ABCDEFGHIJ KL", 40, {"ABCDEFGHIJ", "KL"}},  // a word wider than the line stays whole
        {"", 40, {}},
    };
    TestFont font(16, 8);
    for (const Case& c : cases) {
        const RECT rect{10, 20, 10 + c.width, 190};
        Canvas actual(300, 200), expected(300, 200);
        SelectObject(actual.dc(), font.Handle);
        SelectObject(expected.dc(), font.Handle);
        std::string bytes = Utf8ToAnsi(c.text);
        int32_t height = DrawTextA(actual.dc(), bytes.data(), static_cast<int32_t>(bytes.size()), rect, DT_WORDBREAK);
        // The height counts lines, not ink: the blank line between two breaks adds 16, and empty
        // text gives 0.
        EXPECT_EQ(height, 16 * static_cast<int32_t>(c.lines.size())) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) Text(expected.dc(), rect.left, rect.top + 16 * static_cast<int32_t>(i), c.lines[i]);
        // TextOutA does not know the rectangle, so what it drew past the right edge is erased
        // here. The ten-letter word needs this: it runs from 10 to 90 while the rectangle ends at
        // 50.
        for (int32_t y = 0; y < 200; ++y)
            for (int32_t x = 0; x < 300; ++x)
                if (x >= rect.right) expected.Image.SetPixel(x, y, Paper);
        EXPECT_EQ(actual.Image.Pixels, expected.Image.Pixels) << c.text;
    }
}

TEST(DrawText, ClipsToTheRectangle) {
    TestFont font(16, 8);
    // Fifteen kana at three to a 48-pixel line make five lines, covering rows 30 to 109.
    std::string bytes = Utf8ToAnsi("あいうえおかきくけこさしすせそ");
    Canvas whole, cut;
    SelectObject(whole.dc(), font.Handle);
    SelectObject(cut.dc(), font.Handle);
    DrawTextA(whole.dc(), bytes.data(), static_cast<int32_t>(bytes.size()), RECT{20, 30, 68, 200}, DT_WORDBREAK);
    // Bottom exclusive: the third line is cut after its first 5 rows, the lines below it vanish.
    const int32_t bottom = 30 + 2 * 16 + 5;
    DrawTextA(cut.dc(), bytes.data(), static_cast<int32_t>(bytes.size()), RECT{20, 30, 68, bottom}, DT_WORDBREAK);
    // These guard against an empty proof: there must be ink in the rows kept from the third line,
    // and ink further down that the shorter rectangle really had to remove.
    int inkInCutLine = 0, inkBelow = 0;
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 200; ++x) {
            Colour w = whole.Image.Pixel(x, y);
            if (y < bottom) ASSERT_EQ(cut.Image.Pixel(x, y), w) << x << "," << y;
            else ASSERT_EQ(cut.Image.Pixel(x, y), Paper) << x << "," << y;
            if (y >= 30 + 32 && y < bottom) inkInCutLine += w == Ink;
            if (y >= bottom) inkBelow += w == Ink;
        }
    EXPECT_GT(inkInCutLine, 0);
    EXPECT_GT(inkBelow, 0);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "forms/picture.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "state/module_state.h"
#include "view/text_drawing.h"

namespace {

const Colour Paper = RGB(0, 0, 0);
const Colour Ink = RGB(255, 127, 63);
const Colour Shade = RGB(191, 63, 31);

class TextDrawing : public ::testing::Test {
protected:
    void SetUp() override { G = ModuleState{}; }
    void TearDown() override {
        if (G.TextFont != 0) DeleteObject(G.TextFont);
        G = ModuleState{};
    }
};

struct Page : Picture {
    explicit Page(int32_t w = 300, int32_t h = 200) { Image.Resize(w, h, Paper); }
};

// The text font selected into a picture for the life of one drawing, as the game's screens do.
struct Selected {
    Picture& Target;
    int32_t Previous;
    Selected(Picture& target, int32_t font) : Target(target), Previous(SelectObject(target.hDC(), font)) {}
    ~Selected() { SelectObject(Target.hDC(), Previous); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
};

void Text(Picture& target, int32_t x, int32_t y, const std::string& utf8, Colour colour) {
    target.SetForeColor(colour);
    std::string bytes = Utf8ToAnsi(utf8);
    TextOutA(target.hDC(), x, y, bytes.data(), static_cast<int32_t>(bytes.size()));
}

ABC Widths(Picture& target, const std::string& utf8) {
    std::string bytes = Utf8ToAnsi(utf8);
    uint32_t code = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2) code = code << 8 | static_cast<unsigned char>(bytes[1]);
    ABC w;
    EXPECT_TRUE(GetCharABCWidthsA(target.hDC(), code, code, &w)) << utf8;
    return w;
}

int InkCount(const Surface& s) {
    int n = 0;
    for (Colour c : s.Pixels) n += c != Paper;
    return n;
}

}  // namespace

TEST_F(TextDrawing, EmptyTextsDrawNothingAndSetTheColour) {
    CreateTextFont(32, 64, 0, 0, "ＭＳ ゴシック");
    Page page;
    Selected font(page, G.TextFont);
    DrawShadowText(page, 10, 10, "", Ink, Shade, 120);
    EXPECT_EQ(page.ForeColor(), Ink);
    DrawWrappedText(page, 10, 10, 200, 200, "", Shade);
    EXPECT_EQ(page.ForeColor(), Shade);
    EXPECT_EQ(InkCount(page.Image), 0);
}

TEST_F(TextDrawing, FontRecordAndOnlyOneFontAlive) {
    int32_t before = LiveFontCount();
    CreateTextFont(64, 128, -30, 0, "ＭＳ ゴシック");
    int32_t first = G.TextFont;
    ASSERT_NE(first, 0);
    CreateTextFont(32, 64, 0, -1, "ＭＳ ゴシック");
    EXPECT_EQ(LiveFontCount(), before + 1);
    LOGFONTA record;
    EXPECT_FALSE(GetObjectA(first, record));
    ASSERT_TRUE(GetObjectA(G.TextFont, record));
    EXPECT_EQ(record.lfHeight, 64);
    EXPECT_EQ(record.lfWidth, 32);
    EXPECT_EQ(record.lfEscapement, 0);
    EXPECT_EQ(record.lfOrientation, 1000);
    EXPECT_EQ(record.lfWeight, 0);
    EXPECT_EQ(record.lfItalic, 1);
    EXPECT_EQ(record.lfUnderline, 0);
    EXPECT_EQ(record.lfStrikeOut, 0);
    EXPECT_EQ(record.lfCharSet, 1);
    EXPECT_EQ(record.lfFaceName, Utf8ToAnsi("ＭＳ ゴシック"));
    EXPECT_EQ(record.lfFaceName.size(), 13u);

    // The italic byte holds at its largest rather than wrapping to upright.
    CreateTextFont(12, 12, 0, -300, "ＭＳ ゴシック");
    ASSERT_TRUE(GetObjectA(G.TextFont, record));
    EXPECT_EQ(record.lfItalic, 255);
    EXPECT_EQ(LiveFontCount(), before + 1);
}

// With 50 per cent, the A + B of 33 of "H" adds 16 and the A + B of 35 of "O" adds 18, each
// sum rounded half to even before C is added.
TEST_F(TextDrawing, SpacingRoundsEachStepHalfToEven) {
    CreateTextFont(38, 32, 0, 0, "ＭＳ ゴシック");
    Page actual, expected;
    Selected a(actual, G.TextFont), e(expected, G.TextFont);
    ABC h = Widths(actual, "H"), o = Widths(actual, "O");
    ASSERT_EQ(h.abcA + static_cast<int32_t>(h.abcB), 33);
    ASSERT_EQ(h.abcC, 5);
    ASSERT_EQ(o.abcA + static_cast<int32_t>(o.abcB), 35);
    ASSERT_EQ(o.abcC, 3);

    DrawSpacedText(actual, 20, 30, "HOH", 50, Ink);
    // H: 16.5 -> 16, then 16 + 2.5 = 18.5 -> 18. O: 18 + 17.5 = 35.5 -> 36, then 36 + 1.5 -> 38.
    Text(expected, 20, 30, "H", Ink);
    Text(expected, 20 + 18, 30, "O", Ink);
    Text(expected, 20 + 38, 30, "H", Ink);
    EXPECT_EQ(actual.Image.Pixels, expected.Image.Pixels);
    EXPECT_EQ(actual.ForeColor(), Ink);
}

// Each character is measured with its own code, the lead byte high for a double-byte one: with
// 100 per cent every character moves on by its own advance, 32 for half-width, 64 for full-width.
TEST_F(TextDrawing, MixedTextsAreSpacedCharacterByCharacter) {
    CreateTextFont(32, 64, 0, 0, "ＭＳ ゴシック");
    struct Char {
        const char* text;
        int32_t x;
    } chars[] = {{"A", 0}, {"漢", 32}, {"b", 96}, {"ｱ", 128}, {"。", 160}, {"字", 224}, {"1", 288}};
    Page actual(400, 200), expected(400, 200);
    Selected a(actual, G.TextFont), e(expected, G.TextFont);
    std::string text;
    for (const Char& c : chars) {
        text += c.text;
        Text(expected, 5 + c.x, 40, c.text, Ink);
    }
    DrawSpacedText(actual, 5, 40, text, 100, Ink);
    EXPECT_EQ(actual.Image.Pixels, expected.Image.Pixels);
}

// A character the font has no widths for moves on by the widths last measured, or by nothing
// before the first.
TEST_F(TextDrawing, MissingWidthsReuseTheLastOnes) {
    CreateTextFont(32, 64, 0, 0, "ＭＳ ゴシック");
    Page actual, expected;
    Selected a(actual, G.TextFont), e(expected, G.TextFont);
    DrawSpacedText(actual, 10, 10, "\x01" "A\x01" "A", 100, Ink);
    Text(expected, 10, 10, "A", Ink);
    Text(expected, 10 + 64, 10, "A", Ink);
    EXPECT_EQ(actual.Image.Pixels, expected.Image.Pixels);
}

// Every pixel of the top pass is in the text colour; each of its right, lower and lower-right
// neighbours is in the shadow colour unless the top pass covers it; nothing else is painted.
TEST_F(TextDrawing, ShadowShowsRightBelowAndDiagonally) {
    CreateTextFont(64, 128, -30, 0, "ＭＳ ゴシック");
    Page shadowed(546, 306), top(546, 306);
    {
        Selected a(shadowed, G.TextFont), b(top, G.TextFont);
        DrawShadowText(shadowed, 48, 96, "VELBO", Ink, Shade, 120);
        DrawSpacedText(top, 48, 96, "VELBO", 120, Ink);
    }
    EXPECT_EQ(shadowed.ForeColor(), Ink);
    ASSERT_GT(InkCount(top.Image), 1000);
    int shadowPixels = 0;
    for (int32_t y = 0; y < 306; ++y)
        for (int32_t x = 0; x < 546; ++x) {
            bool inTop = top.Image.Pixel(x, y) == Ink;
            bool underTop = top.Image.Pixel(x - 1, y) == Ink || top.Image.Pixel(x, y - 1) == Ink ||
                            top.Image.Pixel(x - 1, y - 1) == Ink;
            Colour want = inTop ? Ink : underTop ? Shade : Paper;
            ASSERT_EQ(shadowed.Image.Pixel(x, y), want) << x << "," << y;
            shadowPixels += want == Shade;
        }
    EXPECT_GT(shadowPixels, 100);
}

// A face name the font record cannot hold makes no font: TextFont stays 0, the old font is gone
// all the same, and the text is drawn with the picture's own font.
TEST_F(TextDrawing, WithoutAFontTextIsDrawnInThePicturesOwnFont) {
    CreateTextFont(32, 64, 0, 0, "ＭＳ ゴシック");
    int32_t before = LiveFontCount();
    CreateTextFont(32, 64, 0, 0, "ＭＳ ゴシックＭＳ ゴシックＭＳ ゴシック");
    EXPECT_EQ(G.TextFont, 0);
    EXPECT_EQ(LiveFontCount(), before - 1);

    Page actual, expected;
    {
        Selected a(actual, G.TextFont);
        DrawShadowText(actual, 10, 10, "得点", Ink, Shade, 100);
    }
    LOGFONTA own;
    own.lfHeight = 12;
    own.lfFaceName = "IPAGothic";
    int32_t font = CreateFontIndirectA(own);
    {
        Selected e(expected, font);
        DrawShadowText(expected, 10, 10, "得点", Ink, Shade, 100);
    }
    DeleteObject(font);
    EXPECT_GT(InkCount(actual.Image), 0);
    EXPECT_EQ(actual.Image.Pixels, expected.Image.Pixels);
}

// The citizen's-voice box: a CR LF starts a new line, and the text stops at the bottom edge.
TEST_F(TextDrawing, WrappedTextBreaksAtCrLfAndIsCutAtTheBottom) {
    CreateTextFont(12, 12, 0, 0, "ＭＳ ゴシック");
    const Colour voice = RGB(32, 0, 64);
    Page wrapped, expected;
    Selected a(wrapped, G.TextFont), e(expected, G.TextFont);
    // Full-width characters are 24 pixels here: seven to a 168-pixel line.
    DrawWrappedText(wrapped, 32, 128, 200, 194, "市長、\r\nこんにちは。いい町になりましたね。ずっとここに住みたいです。", voice);
    EXPECT_EQ(wrapped.ForeColor(), voice);
    const char* lines[] = {"市長、", "こんにちは。い", "い町になりまし", "たね。ずっとこ", "こに住みたいで", "す。"};
    for (int i = 0; i < 6; ++i) Text(expected, 32, 128 + 12 * i, lines[i], voice);
    for (int32_t y = 0; y < 200; ++y)
        for (int32_t x = 0; x < 300; ++x)
            if (y >= 194) expected.Image.SetPixel(x, y, Paper);
    EXPECT_EQ(wrapped.Image.Pixels, expected.Image.Pixels);
}

// Writes the title banner as the main window draws it to the PNG file named by
// VELBO_BANNER_PNG, to be looked at.
TEST_F(TextDrawing, TitleBannerPicture) {
    const char* path = std::getenv("VELBO_BANNER_PNG");
    if (!path || !*path) GTEST_SKIP() << "VELBO_BANNER_PNG not set";
    Page map(546, 306);
    CreateTextFont(64, 128, -30, 0, "ＭＳ ゴシック");
    {
        Selected font(map, G.TextFont);
        DrawShadowText(map, 48, 96, "VELBO", RGB(255, 127, 63), RGB(191, 63, 31), 120);
    }
    std::vector<unsigned char> rgb;
    for (Colour c : map.Image.Pixels) {
        rgb.push_back(static_cast<unsigned char>(RedOf(c)));
        rgb.push_back(static_cast<unsigned char>(GreenOf(c)));
        rgb.push_back(static_cast<unsigned char>(BlueOf(c)));
    }
    ASSERT_NE(stbi_write_png(path, map.Image.Width, map.Image.Height, 3, rgb.data(), map.Image.Width * 3), 0);
}

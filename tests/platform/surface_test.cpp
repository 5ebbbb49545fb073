/*
 * Checks the pixel buffer and the block copies on it by comparing results with values worked out
 * independently, mostly one pixel at a time. Source surfaces are filled with position-dependent
 * colours, a copy runs on a destination of known content, and the result is read back both inside
 * and outside the target rectangle. The faster or trickier copy paths are compared with simpler
 * ones: grouped rows with single pixels, the combined mask and sprite draw with two copies, and
 * overlapping copies with a copy from a snapshot.
 */
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

// Red holds the column and green the row, so a wrong pixel tells where it came from. The constant
// blue keeps even the pixel at (0, 0) different from black. Coordinates must stay below 256 to fit
// their bytes.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, RGB(x, y, 7));
    return s;
}

}  // namespace

TEST(Surface, RgbPutsRedInTheLowestByte) {
    EXPECT_EQ(RGB(255, 0, 0), 255u);
    EXPECT_EQ(RGB(0, 0, 128), 128u * 65536u);
    EXPECT_EQ(RGB(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
}

TEST(Surface, CopiesCombineWithTheirRasterOperation) {
    // Each of the first three pixels takes one operation and the fourth stays untouched. Per
    // channel, AND gives F0 & 3C = 30 and 0F & 3C = 0C; XOR gives F0 ^ 3C = CC and 0F ^ 3C = 33,
    // while FF ^ 00 keeps FF.
    Surface dst(4, 1, RGB(0xF0, 0x0F, 0xFF));
    Surface src(4, 1, RGB(0x3C, 0x3C, 0x00));
    BitBlt(dst, 0, 0, 1, 1, src, 0, 0, SRCCOPY);
    BitBlt(dst, 1, 0, 1, 1, src, 1, 0, SRCAND);
    BitBlt(dst, 2, 0, 1, 1, src, 2, 0, SRCINVERT);
    EXPECT_EQ(dst.Pixel(0, 0), RGB(0x3C, 0x3C, 0x00));
    EXPECT_EQ(dst.Pixel(1, 0), RGB(0x30, 0x0C, 0x00));
    EXPECT_EQ(dst.Pixel(2, 0), RGB(0xCC, 0x33, 0xFF));
    EXPECT_EQ(dst.Pixel(3, 0), RGB(0xF0, 0x0F, 0xFF));
}

TEST(Surface, MaskThenSpriteShowsTheSpriteOverTheBackground) {
    // The sheets' convention: the mask is black inside the shape and white around it, the sprite
    // black around the shape.
    Surface background(2, 1, RGB(10, 20, 30));
    Surface mask(2, 1, ColourWhite);
    Surface sprite(2, 1, ColourBlack);
    mask.SetPixel(0, 0, ColourBlack);
    sprite.SetPixel(0, 0, RGB(200, 100, 50));
    BitBlt(background, 0, 0, 2, 1, mask, 0, 0, SRCAND);
    BitBlt(background, 0, 0, 2, 1, sprite, 0, 0, SRCINVERT);
    // Inside the shape, AND with black clears 10, 20, 30 to zero and XOR then writes 200, 100, 50.
    // Beside it, AND with white and XOR with black both leave the background as it was, so the
    // mask has to be applied before the sprite.
    EXPECT_EQ(background.Pixel(0, 0), RGB(200, 100, 50));
    EXPECT_EQ(background.Pixel(1, 0), RGB(10, 20, 30));
}

TEST(Surface, CombinedRowsOfEveryLengthMatchThePixelByPixelResult) {
    // Rows are combined several pixels at a time: lengths on both sides of a group, offset starts.
    for (int w = 1; w <= 11; ++w) {
        Surface src = Numbered(14, 2);
        for (uint32_t rop : {SRCAND, SRCINVERT}) {
            Surface dst(16, 3, RGB(0x5A, 0xC3, 0x96));
            BitBlt(dst, 3, 1, w, 2, src, 1, 0, rop);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 16; ++x) {
                    Colour was = RGB(0x5A, 0xC3, 0x96);
                    bool inside = x >= 3 && x < 3 + w && y >= 1;
                    // The copy starts at column 3 from source column 1, hence x - 2. Left of the
                    // rectangle this reads outside the source, which yields black and does not
                    // matter because those pixels are expected to keep their old colour.
                    Colour s = src.Pixel(x - 2, y - 1);
                    Colour want = !inside ? was : rop == SRCAND ? (was & s) : (was ^ s);
                    ASSERT_EQ(dst.Pixel(x, y), want) << "width " << w << " at " << x << "," << y;
                }
        }
    }
}

// Destination corner, size and source corner of one copy, shared by the clipping, masked and
// overlapping tests.
struct ClipCase {
    int x, y, w, h, sx, sy;
};

class SurfaceClip : public ::testing::TestWithParam<ClipCase> {};

// Every pixel that lands must come from the matching source pixel, and nothing else may change,
// whatever part of the rectangles lies outside the surfaces.
TEST_P(SurfaceClip, CopiesOnlyWhatLiesInsideBothSurfaces) {
    ClipCase c = GetParam();
    Surface src = Numbered(5, 4);
    Surface dst(6, 3, RGB(1, 1, 1));
    BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
    for (int y = 0; y < dst.Height; ++y)
        for (int x = 0; x < dst.Width; ++x) {
            // i and j are offsets within the unclipped rectangle. Clipping at the left or top must
            // advance the source by the same amount: with x = -2 and sx = 0, destination column 0
            // shows source column 2.
            int i = x - c.x, j = y - c.y;
            bool inside = i >= 0 && j >= 0 && i < c.w && j < c.h && src.Contains(c.sx + i, c.sy + j);
            Colour expected = inside ? src.Pixel(c.sx + i, c.sy + j) : RGB(1, 1, 1);
            EXPECT_EQ(dst.Pixel(x, y), expected) << "at " << x << "," << y;
        }
}

// The negative width copies nothing. The very wide case also lands nothing, since destination
// column 0 maps to source column 50000. In the last case a single pixel survives, source (4, 3) at
// destination (2, 1).
INSTANTIATE_TEST_SUITE_P(Rectangles, SurfaceClip,
                         ::testing::Values(ClipCase{0, 0, 5, 4, 0, 0}, ClipCase{-2, -1, 5, 4, 0, 0}, ClipCase{4, 2, 5, 4, 0, 0},
                                           ClipCase{1, 0, 3, 3, -2, -1}, ClipCase{0, 0, 9, 9, 3, 2}, ClipCase{0, 0, -3, 2, 0, 0},
                                           ClipCase{-100000, 0, 200000, 1, -50000, 0}, ClipCase{2, 1, 2, 2, 4, 3}));

TEST(Surface, StretchScalesByNearestNeighbourAndClips) {
    Surface src = Numbered(2, 2);
    Surface dst(8, 8);
    // Each source pixel becomes a 4x4 block, so the colour changes between columns 3 and 4.
    StretchBlt(dst, 0, 0, 8, 8, src, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(dst.Pixel(3, 3), src.Pixel(0, 0));
    EXPECT_EQ(dst.Pixel(4, 3), src.Pixel(1, 0));
    EXPECT_EQ(dst.Pixel(7, 7), src.Pixel(1, 1));
    Surface edge(4, 4, RGB(9, 9, 9));
    // Column 0 is offset 2 of 8 and maps to source column 1 + 2 * 2 / 8 = 1. Column 3 is offset 5
    // and maps to 1 + 5 * 2 / 8 = 2, past the source's last column, so it keeps its old colour.
    StretchBlt(edge, -2, -2, 8, 8, src, 1, 1, 2, 2, SRCCOPY);  // half the source lies outside
    EXPECT_EQ(edge.Pixel(0, 0), src.Pixel(1, 1));
    EXPECT_EQ(edge.Pixel(3, 3), RGB(9, 9, 9));
}

TEST(Surface, FillBoxClipsAndPixelReadsOutsideGiveBlack) {
    Surface s(3, 3);
    FillBox(s, -1, 1, 10, 1, ColourWhite);
    EXPECT_EQ(s.Pixel(0, 1), ColourWhite);
    EXPECT_EQ(s.Pixel(2, 1), ColourWhite);
    EXPECT_EQ(s.Pixel(0, 0), ColourBlack);
    EXPECT_EQ(s.Pixel(-1, 1), ColourBlack);
    s.SetPixel(5, 5, ColourWhite);  // ignored
}

TEST(Surface, VersionChangesWithEveryWriteAndOnlyThen) {
    Surface a(4, 4), b(4, 4);
    uint64_t v = a.Version();
    // Reports whether the version moved since the previous call and takes the current one as the
    // new baseline, so each expectation covers just the writes made since the one before it.
    auto changed = [&a, &v] {
        bool c = a.Version() != v;
        v = a.Version();
        return c;
    };
    (void)a.Pixel(1, 1);
    BitBlt(b, 0, 0, 4, 4, a, 0, 0, SRCCOPY);  // a only read
    EXPECT_FALSE(changed());
    BitBlt(a, 0, 0, 2, 2, b, 0, 0, SRCINVERT);
    EXPECT_TRUE(changed());
    FillBox(a, 1, 1, 1, 1, ColourWhite);
    EXPECT_TRUE(changed());
    StretchBlt(a, 0, 0, 4, 4, b, 0, 0, 2, 2, SRCCOPY);
    EXPECT_TRUE(changed());
    a.SetPixel(0, 0, ColourWhite);
    EXPECT_TRUE(changed());
    a.Clear(ColourBlack);
    EXPECT_TRUE(changed());
    // This write goes through the row instead of a setter and must still move the version, or
    // anything cached by version would go stale.
    a.Row(2)[1] = ColourWhite;
    EXPECT_TRUE(changed());
    Surface copy = a;  // the same pixels: the same version
    EXPECT_EQ(copy.Version(), a.Version());
    a = b;
    EXPECT_TRUE(changed());
}

TEST(Surface, MaskedSpriteBltEqualsTheMaskCopyThenTheSpriteCopy) {
    // Unsigned multiplication wraps by definition, which scatters the colours, and the final mask
    // keeps the top byte zero. The sheets made this way ignore the black and white convention, so
    // equality has to hold for arbitrary colours.
    auto pattern = [](int w, int h, uint32_t seed) {
        Surface s(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.SetPixel(x, y, (static_cast<uint32_t>(x * 2654435761u + y * 40503u) ^ seed) & 0xFFFFFF);
        return s;
    };
    const Surface dstStart = pattern(23, 17, 0x1234);
    // Sheets of one size take the one-pass path, sheets of different sizes the two copies.
    for (auto [maskW, maskH] : {std::pair{30, 20}, std::pair{9, 25}}) {
        // The 9-column mask ends before the sprite does. For the first rectangle the mask reaches
        // destination columns 0 to 6, while columns 7 to 12 get the sprite's XOR alone.
        Surface mask = pattern(maskW, maskH, 0xFF00FF), sprite = pattern(30, 20, 0x00FF00);
        for (ClipCase c : {ClipCase{0, 0, 13, 9, 2, 3}, ClipCase{-5, -3, 40, 30, -4, 1}, ClipCase{20, 15, 9, 9, 25, 17}}) {
            Surface fused = dstStart, twice = dstStart;
            MaskedSpriteBlt(fused, c.x, c.y, c.w, c.h, mask, sprite, c.sx, c.sy);
            BitBlt(twice, c.x, c.y, c.w, c.h, mask, c.sx, c.sy, SRCAND);
            BitBlt(twice, c.x, c.y, c.w, c.h, sprite, c.sx, c.sy, SRCINVERT);
            EXPECT_EQ(fused.Pixels, twice.Pixels) << maskW << " " << c.x << "," << c.y;
        }
    }
}

TEST(Surface, CopiesWithinOneSurfaceReadEverySourcePixelBeforeWritingOverIt) {
    // Overlapping rectangles of one surface give what a copy from a snapshot of it gives.
    for (uint32_t rop : {SRCCOPY, SRCAND, SRCINVERT})
        for (ClipCase c : {ClipCase{2, 0, 5, 3, 0, 0}, ClipCase{0, 0, 5, 3, 2, 0}, ClipCase{1, 1, 6, 2, 0, 0},
                           ClipCase{0, 0, 6, 2, 1, 1}}) {
            // The rectangles shift right, left, down-right and up-left, so no single fixed scan
            // order suits them all. Moving columns 0 to 4 onto 2 to 6 from left to right would
            // overwrite column 2 before it is read for column 4.
            Surface s = Numbered(8, 3), snapshot = s, want = s;
            BitBlt(want, c.x, c.y, c.w, c.h, snapshot, c.sx, c.sy, rop);
            BitBlt(s, c.x, c.y, c.w, c.h, s, c.sx, c.sy, rop);
            EXPECT_EQ(s.Pixels, want.Pixels) << std::hex << rop << std::dec << " to " << c.x << "," << c.y;
        }
}

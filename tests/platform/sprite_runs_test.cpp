// Sprites drawn from kept runs must give, pixel for pixel, what the mask copy (AND) followed by the
// sprite copy (XOR) gives: for sheets that keep the convention and for sheets that break it, for
// rectangles clipped by the destination or by either sheet, and after a sheet or a rectangle
// changed under the kept runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/sprite_runs.h"

namespace {

struct Rect {
    int32_t x, y, w, h, sx, sy;
};

std::string Describe(const Rect& r) {
    return "to " + std::to_string(r.x) + "," + std::to_string(r.y) + " size " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + " from " + std::to_string(r.sx) + "," + std::to_string(r.sy);
}

void TwoCopies(Surface& dst, const Rect& r, const Surface& mask, const Surface& sprite) {
    BitBlt(dst, r.x, r.y, r.w, r.h, mask, r.sx, r.sy, SRCAND);
    BitBlt(dst, r.x, r.y, r.w, r.h, sprite, r.sx, r.sy, SRCINVERT);
}

// Draws through the cache and through the two copies on the same start and compares every pixel.
void ExpectSameAsTwoCopies(SpriteRunCache& cache, const Surface& start, const Rect& r, const Surface& mask,
                           const Surface& sprite) {
    Surface fast = start, twice = start;
    cache.Draw(fast, r.x, r.y, r.w, r.h, mask, sprite, r.sx, r.sy);
    TwoCopies(twice, r, mask, sprite);
    ASSERT_EQ(fast.Pixels, twice.Pixels) << Describe(r);
}

// A destination of every colour (top byte 0, as on every surface).
Surface Noise(int32_t w, int32_t h, std::mt19937& random) {
    Surface s(w, h);
    for (Colour& c : s.Pixels) c = random() & 0xFFFFFF;
    s.Touch();
    return s;
}

// Sheets that keep the convention: shapes of random runs, black on white in the mask; in the
// sprite random colours inside the shape (black ones among them) and black around it.
struct Sheets {
    Surface Mask, Sprite;
};
Sheets Conventional(int32_t w, int32_t h, std::mt19937& random) {
    Sheets s{Surface(w, h, ColourWhite), Surface(w, h, ColourBlack)};
    for (int32_t y = 0; y < h; ++y) {
        bool inside = random() % 2 == 0;
        for (int32_t x = 0; x < w; ++x) {
            if (random() % 5 == 0) inside = !inside;
            if (!inside) continue;
            s.Mask.SetPixel(x, y, ColourBlack);
            s.Sprite.SetPixel(x, y, random() % 4 == 0 ? ColourBlack : random() & 0xFFFFFF);
        }
    }
    return s;
}

// The ways a sheet can break the convention (or keep it in an unusual way), each put into a few
// places of conventional sheets.
enum class Breach { None, GreyMask, ColourOutsideShape, MaskTopByte, SpriteTopByteInside, MaskBlackWithTopByte };

void Apply(Breach b, Sheets& s, std::mt19937& random) {
    for (int i = 0; i < 6; ++i) {
        int32_t x = static_cast<int32_t>(random() % static_cast<uint32_t>(s.Mask.Width));
        int32_t y = static_cast<int32_t>(random() % static_cast<uint32_t>(s.Mask.Height));
        switch (b) {
            case Breach::None: return;
            case Breach::GreyMask: s.Mask.SetPixel(x, y, RGB(128, 128, 128)); break;
            case Breach::ColourOutsideShape:
                s.Mask.SetPixel(x, y, ColourWhite);
                s.Sprite.SetPixel(x, y, RGB(200, 10, 90));
                break;
            // White with the top byte set still leaves every surface pixel whole.
            case Breach::MaskTopByte:
                s.Mask.SetPixel(x, y, 0xFFFFFFFF);
                s.Sprite.SetPixel(x, y, ColourBlack);
                break;
            // Copied as it is, top byte and all.
            case Breach::SpriteTopByteInside:
                s.Mask.SetPixel(x, y, ColourBlack);
                s.Sprite.SetPixel(x, y, 0xAB123456);
                break;
            // Black in the colour bits only.
            case Breach::MaskBlackWithTopByte:
                s.Mask.SetPixel(x, y, 0x01000000);
                s.Sprite.SetPixel(x, y, RGB(5, 6, 7));
                break;
        }
    }
}

TEST(SpriteRuns, RandomRectanglesGiveExactlyTheTwoCopies) {
    struct SheetSizes {
        int32_t maskW, maskH, spriteW, spriteH;
    };
    // Sheets of one size, and sheets that clip the rectangle differently.
    const SheetSizes sizes[] = {{40, 30, 40, 30}, {25, 30, 40, 18}, {40, 14, 21, 30}};
    const Breach breaches[] = {Breach::None,        Breach::GreyMask,           Breach::ColourOutsideShape,
                               Breach::MaskTopByte, Breach::SpriteTopByteInside, Breach::MaskBlackWithTopByte};
    std::mt19937 random(20240613);
    for (SheetSizes z : sizes)
        for (Breach b : breaches) {
            SCOPED_TRACE("mask " + std::to_string(z.maskW) + "x" + std::to_string(z.maskH) + ", breach " +
                         std::to_string(static_cast<int>(b)));
            Sheets s = Conventional(std::max(z.maskW, z.spriteW), std::max(z.maskH, z.spriteH), random);
            Apply(b, s, random);
            // Cut the sheets to their sizes: the same pixels where both reach.
            Surface mask(z.maskW, z.maskH), sprite(z.spriteW, z.spriteH);
            BitBlt(mask, 0, 0, z.maskW, z.maskH, s.Mask, 0, 0, SRCCOPY);
            BitBlt(sprite, 0, 0, z.spriteW, z.spriteH, s.Sprite, 0, 0, SRCCOPY);
            Surface start = Noise(23, 19, random);
            // One cache for all: kept rectangles are drawn again at other places.
            SpriteRunCache cache;
            auto between = [&random](int32_t lo, int32_t hi) {
                return lo + static_cast<int32_t>(random() % static_cast<uint32_t>(hi - lo + 1));
            };
            for (int i = 0; i < 400; ++i) {
                // A few rectangles come back, most are new; all edges of the destination and of
                // both sheets are crossed now and then.
                Rect r{between(-12, 30), between(-12, 25), between(-1, 22), between(-1, 22), between(-8, 44),
                       between(-8, 34)};
                if (i % 3 == 0) r = Rect{between(-12, 30), between(-12, 25), 9, 7, 3, 2};
                ExpectSameAsTwoCopies(cache, start, r, mask, sprite);
            }
            EXPECT_GT(cache.RectanglesKept(), 0u);
        }
}

TEST(SpriteRuns, EveryEdgeOfTheDestinationAndOfEachSheetClipsAsTheCopiesDo) {
    std::mt19937 random(7);
    // Conventional sheets, and an opaque shape (all mask black): past a sheet's edge the fast
    // path would have nothing to tell it apart from a plain copy.
    Sheets opaque{Surface(16, 12, ColourBlack), Noise(16, 12, random)};
    for (const Sheets& s : {Conventional(16, 12, random), opaque}) {
        // A narrow and a short cut of each sheet.
        auto cut = [](const Surface& from, int32_t w, int32_t h) {
            Surface c(w, h);
            BitBlt(c, 0, 0, w, h, from, 0, 0, SRCCOPY);
            return c;
        };
        const Surface narrowMask = cut(s.Mask, 10, 12), shortMask = cut(s.Mask, 16, 7);
        const Surface narrowSprite = cut(s.Sprite, 9, 12), shortSprite = cut(s.Sprite, 16, 8);
        Surface start = Noise(12, 10, random);
        struct Case {
            std::string name;
            Rect r;
            const Surface& mask;
            const Surface& sprite;
        };
        const std::vector<Case> cases = {
            {"inside everything", {2, 1, 8, 6, 3, 2}, s.Mask, s.Sprite},
            {"past the destination's left", {-3, 1, 8, 6, 3, 2}, s.Mask, s.Sprite},
            {"past the destination's top", {2, -4, 8, 6, 3, 2}, s.Mask, s.Sprite},
            {"past the destination's right", {7, 1, 8, 6, 3, 2}, s.Mask, s.Sprite},
            {"past the destination's bottom", {2, 6, 8, 6, 3, 2}, s.Mask, s.Sprite},
            {"past every edge of the destination", {-2, -2, 16, 14, 0, 0}, s.Mask, s.Sprite},
            {"past the sheets' left", {2, 1, 8, 6, -3, 2}, s.Mask, s.Sprite},
            {"past the sheets' top", {2, 1, 8, 6, 3, -2}, s.Mask, s.Sprite},
            {"past the sheets' right", {2, 1, 8, 6, 11, 2}, s.Mask, s.Sprite},
            {"past the sheets' bottom", {2, 1, 8, 6, 3, 9}, s.Mask, s.Sprite},
            {"past the narrow mask's right", {1, 1, 9, 6, 4, 2}, narrowMask, s.Sprite},
            {"past the short mask's bottom", {1, 1, 8, 7, 3, 3}, shortMask, s.Sprite},
            {"past the narrow sprite's right", {1, 1, 9, 6, 4, 2}, s.Mask, narrowSprite},
            {"past the short sprite's bottom", {1, 1, 8, 7, 3, 4}, s.Mask, shortSprite},
            {"past both sheets, each its own edge", {0, 0, 12, 10, 4, 3}, narrowMask, shortSprite},
            {"outside the destination altogether", {12, 0, 4, 4, 0, 0}, s.Mask, s.Sprite},
            {"outside the sheets altogether", {0, 0, 4, 4, 16, 12}, s.Mask, s.Sprite},
            {"empty", {2, 2, 0, 5, 0, 0}, s.Mask, s.Sprite},
        };
        SpriteRunCache cache;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ExpectSameAsTwoCopies(cache, start, c.r, c.mask, c.sprite);
        }
    }
}

TEST(SpriteRuns, ADestinationThatIsOneOfTheSheetsGivesTheTwoCopies) {
    std::mt19937 random(11);
    Sheets s = Conventional(20, 10, random);
    Rect r{3, 2, 8, 5, 9, 4};
    for (bool intoMask : {true, false}) {
        SpriteRunCache cache;
        Sheets fast = s, twice = s;
        Surface& fastDst = intoMask ? fast.Mask : fast.Sprite;
        Surface& twiceDst = intoMask ? twice.Mask : twice.Sprite;
        cache.Draw(fastDst, r.x, r.y, r.w, r.h, fast.Mask, fast.Sprite, r.sx, r.sy);
        TwoCopies(twiceDst, r, twice.Mask, twice.Sprite);
        EXPECT_EQ(fastDst.Pixels, twiceDst.Pixels) << (intoMask ? "into the mask" : "into the sprite");
    }
}

TEST(SpriteRuns, ChangedSheetsAndMovedRectanglesAreNeverDrawnFromOldRuns) {
    std::mt19937 random(3);
    Sheets s = Conventional(24, 16, random);
    Surface start = Noise(20, 20, random);
    SpriteRunCache cache;
    Rect r{4, 3, 10, 8, 5, 4};
    ExpectSameAsTwoCopies(cache, start, r, s.Mask, s.Sprite);
    ASSERT_EQ(cache.RectanglesKept(), 1u);

    struct Change {
        std::string name;
        void (*apply)(Sheets&);
    };
    const std::vector<Change> changes = {
        {"a sprite pixel inside the shape", [](Sheets& t) {
             t.Mask.SetPixel(7, 6, ColourBlack);
             t.Sprite.SetPixel(7, 6, RGB(1, 2, 3));
         }},
        {"the shape grows", [](Sheets& t) { FillBox(t.Mask, 5, 4, 3, 3, ColourBlack); }},
        {"the shape shrinks", [](Sheets& t) {
             FillBox(t.Mask, 8, 5, 4, 2, ColourWhite);
             FillBox(t.Sprite, 8, 5, 4, 2, ColourBlack);
         }},
        {"a grey mask pixel", [](Sheets& t) { t.Mask.SetPixel(9, 7, RGB(90, 90, 90)); }},
        {"back to the convention", [](Sheets& t) {
             t.Mask.SetPixel(9, 7, ColourWhite);
             t.Sprite.SetPixel(9, 7, ColourBlack);
         }},
        {"through a row written directly", [](Sheets& t) { t.Sprite.Row(6)[8] = RGB(250, 0, 0); }},
        {"a whole new picture", [](Sheets& t) {
             std::mt19937 other(99);
             t = Conventional(24, 16, other);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(s);
        ExpectSameAsTwoCopies(cache, start, r, s.Mask, s.Sprite);
    }

    // Other sheets of the same size and the same rectangle: their own runs.
    std::mt19937 other(5);
    Sheets t = Conventional(24, 16, other);
    ExpectSameAsTwoCopies(cache, start, r, t.Mask, t.Sprite);
    ExpectSameAsTwoCopies(cache, start, r, s.Mask, s.Sprite);

    // A record moved or resized: each rectangle its own runs.
    for (Rect moved : {Rect{4, 3, 10, 8, 6, 4}, Rect{4, 3, 10, 8, 5, 5}, Rect{4, 3, 11, 8, 5, 4}, Rect{4, 3, 10, 7, 5, 4}}) {
        ExpectSameAsTwoCopies(cache, start, moved, s.Mask, s.Sprite);
        ExpectSameAsTwoCopies(cache, start, r, s.Mask, s.Sprite);
    }
}

TEST(SpriteRuns, MemoryStaysWithinTheBudget) {
    std::mt19937 random(17);
    Sheets s = Conventional(300, 260, random);
    Surface start = Noise(64, 64, random);
    struct Case {
        std::string name;
        size_t budget;
    };
    const std::vector<Case> cases = {
        {"the default", SpriteRunCache::DefaultBudgetBytes},
        {"room for a few rectangles", SpriteRunCache::TableSlots * 32 + 20000},
        {"not even room for the table", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRunCache cache(c.budget);
        for (int i = 0; i < 1500; ++i) {
            // Many rectangles, a few larger than any kept one, all of them new or coming back.
            int32_t w = 1 + static_cast<int32_t>(random() % 48), h = 1 + static_cast<int32_t>(random() % 48);
            if (i % 200 == 0) w = h = 257;
            Rect r{static_cast<int32_t>(random() % 40) - 8, static_cast<int32_t>(random() % 40) - 8, w, h,
                   static_cast<int32_t>(random() % 40), static_cast<int32_t>(random() % 40)};
            ExpectSameAsTwoCopies(cache, start, r, s.Mask, s.Sprite);
            ASSERT_LE(cache.BytesKept(), c.budget) << i;
            ASSERT_LE(cache.RectanglesKept(), SpriteRunCache::MostRectangles) << i;
        }
    }
}

}  // namespace

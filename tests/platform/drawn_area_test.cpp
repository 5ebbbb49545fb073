// A work surface cleared through DrawnArea must come out exactly as a whole clear leaves it,
// whatever was drawn on it, noted or not, and whatever happened to it in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/drawn_area.h"

namespace {

int PixelsOtherThan(const Surface& s, Colour c) {
    int n = 0;
    for (Colour p : s.Pixels) n += p != c;
    return n;
}

TEST(DrawnArea, ClearsWhatWasNotedAndFallsBackToAWholeClearWhenItCannotKnow) {
    const Colour back = RGB(0, 0, 0), paint = RGB(200, 100, 50);
    struct Case {
        std::string name;
        // Draws on the surface after a clear through `area`, noting what it should.
        std::function<void(Surface&, DrawnArea&)> draw;
        Colour nextFill;
    };
    const std::vector<Case> cases = {
        {"noted rectangles, overlapping, past the edges",
         [&](Surface& s, DrawnArea& a) {
             FillBox(s, 3, 2, 5, 4, paint);
             a.Note(s, 3, 2, 5, 4);
             FillBox(s, 12, 4, 3, 3, paint);  // rows shared with the one before, apart from it
             a.Note(s, 12, 4, 3, 3);
             FillBox(s, -4, 7, 9, 20, paint);
             a.Note(s, -4, 7, 9, 20);
             FillBox(s, 20, -3, 30, 5, paint);
             a.Note(s, 20, -3, 30, 5);
         },
         back},
        {"an empty and a negative rectangle noted",
         [&](Surface& s, DrawnArea& a) {
             a.Note(s, 5, 5, 0, 4);
             a.Note(s, 5, 5, -3, -3);
             FillBox(s, 1, 1, 2, 2, paint);
             a.Note(s, 1, 1, 2, 2);
         },
         back},
        {"drawn after the last note", [&](Surface& s, DrawnArea& a) {
             a.Note(s, 1, 1, 2, 2);
             s.SetPixel(15, 15, paint);
         },
         back},
        {"resized", [&](Surface& s, DrawnArea&) { s.Resize(30, 10, paint); }, back},
        {"replaced by another picture of the same size",
         [&](Surface& s, DrawnArea&) { s = Surface(24, 18, paint); },
         back},
        {"cleared to another colour", [&](Surface& s, DrawnArea& a) {
             FillBox(s, 3, 2, 5, 4, paint);
             a.Note(s, 3, 2, 5, 4);
         },
         RGB(9, 9, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(24, 18, paint);
        DrawnArea area;
        area.Clear(s, back);
        ASSERT_EQ(PixelsOtherThan(s, back), 0);
        c.draw(s, area);
        uint64_t before = s.Version();
        area.Clear(s, c.nextFill);
        EXPECT_EQ(PixelsOtherThan(s, c.nextFill), 0);
        EXPECT_NE(s.Version(), before);
        // And once more, after a noted drawing of the new state.
        FillBox(s, 2, 2, 3, 3, paint);
        area.Note(s, 2, 2, 3, 3);
        area.Clear(s, c.nextFill);
        EXPECT_EQ(PixelsOtherThan(s, c.nextFill), 0);
    }
}

TEST(DrawnArea, ASurfaceClearedThroughAnotherObjectOrNotedWithoutAClearIsClearedWhole) {
    Surface a(8, 8, ColourWhite), b(8, 8, ColourWhite);
    DrawnArea area;
    area.Clear(a, ColourBlack);
    FillBox(b, 0, 0, 8, 8, RGB(1, 2, 3));
    area.Note(b, 0, 0, 1, 1);  // b was never cleared through `area`: nothing is known of it
    area.Clear(b, ColourBlack);
    EXPECT_EQ(PixelsOtherThan(b, ColourBlack), 0);
    FillBox(a, 0, 0, 8, 8, RGB(1, 2, 3));  // a changed since `area` last saw it
    area.Clear(a, ColourBlack);
    EXPECT_EQ(PixelsOtherThan(a, ColourBlack), 0);
}

}  // namespace

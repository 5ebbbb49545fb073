// The isometric map view: geometry, the back-to-front full redraw, cells outside the map and
// the one-cell redraw through the work picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "map_view_fixture.h"

using namespace mapview;

namespace {

class MapDrawing : public MapViewTest {};

int PixelsOtherThan(const Surface& s, Colour c) {
    return static_cast<int>(std::count_if(s.Pixels.begin(), s.Pixels.end(), [c](Colour p) { return p != c; }));
}

TEST_F(MapDrawing, ViewSizeOriginAndCentreDiamond) {
    FrmMain& f = frmMain();
    EXPECT_EQ(f.MapArea.Width(), 546);
    EXPECT_EQ(f.MapArea.Height(), 306);
    EXPECT_EQ(f.MapWork.Width(), 546);
    EXPECT_EQ(f.MapWork.Height(), 306);
    EXPECT_EQ(G.OriginX, 258);
    EXPECT_EQ(G.OriginY, 161);

    G.ViewX = 40;
    G.ViewY = 40;
    SetKind(40, 40, Ground);
    DrawMapAll();
    // The centre's ground tile fills its diamond's box (258, 161) to (290, 177), end excluded.
    EXPECT_EQ(At(258, 161), GroundGreen);
    EXPECT_EQ(At(289, 176), GroundGreen);
    EXPECT_EQ(At(257, 161), ColourBlack);
    EXPECT_EQ(At(290, 161), ColourBlack);
    EXPECT_EQ(At(258, 160), ColourBlack);
    EXPECT_EQ(At(258, 177), ColourBlack);
}

TEST_F(MapDrawing, FullRedrawPutsFrontSpritesOverBackOnesAndKeepsSeeThroughParts) {
    G.ViewX = 40;
    G.ViewY = 40;
    SetKind(40, 40, Tower);  // offset (0, 0)
    SetKind(41, 40, House);  // east neighbour, in front
    SetKind(40, 41, Water);  // south neighbour, in front, only its left half drawn
    SetKind(39, 40, House);  // west neighbour, behind
    DrawMapAll();

    // The tower stands 64 high on its diamond.
    EXPECT_EQ(At(Left(0, 0) + 1, Top(0, 0) + 16 - 64), TowerRed);
    EXPECT_EQ(At(Left(0, 0) + 1, Top(0, 0) + 16 - 65), ColourBlack);
    // The east house covers the tower where they overlap; right of the tower it lies on black.
    EXPECT_EQ(At(Left(1, 0) + 2, Top(0, 0) + 10), HouseYellow);
    EXPECT_EQ(At(Left(0, 0) + 31, Top(1, 0) + 15), HouseYellow);
    // The water's left half covers the tower, its see-through right half shows the tower.
    EXPECT_EQ(At(Left(0, 1) + 17, Top(0, 0) + 12), TowerRed);
    EXPECT_EQ(At(Left(0, 1) + 15, Top(0, 1) + 15), WaterBlue);
    // The house behind is covered by the tower in front of it where they overlap.
    EXPECT_EQ(At(Left(0, 0) + 5, Top(-1, 0)), TowerRed);
    EXPECT_EQ(At(Left(-1, 0) + 5, Top(-1, 0)), HouseYellow);
}

// The top edge of a cell's box is never covered by the cells in front of it: one pixel there
// tells which kind the cell was drawn as.
Colour TopPixel(const Surface& s, int a, int b) { return s.Pixel(Left(a, b) + 16, Top(a, b) + 2); }

TEST_F(MapDrawing, CellsOutsideTheMapAreDrawnAsTheKindZeroZero) {
    struct Case {
        std::string name;
        bool outsideRecord;
        int16_t mapSize, viewX, viewY;
        int expectedInside;  // view cells drawn as ground; the rest are outside
    };
    const std::vector<Case> cases = {
        {"centre at (0, 0), no record: black", false, 80, 0, 0, 81},
        {"centre at (0, 0), with a record: grey", true, 80, 0, 0, 81},
        {"centre far outside the map", true, 80, -500, 30000, 0},
        // A map size beyond the layers (a malformed setting) is held within them.
        {"map size past the layers", true, 150, 100, 100, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.outsideRecord) AddOutsideRecord();
        G.MapSizeX = G.MapSizeY = c.mapSize;
        G.ViewX = c.viewX;
        G.ViewY = c.viewY;
        FillMap(Ground);
        DrawMapAll();
        int inside = 0, outside = 0;
        for (int a = -8; a <= 8; ++a)
            for (int b = -8; b <= 8; ++b) {
                Colour p = TopPixel(MapImage(), a, b);
                if (p == GroundGreen) ++inside;
                if (p == (c.outsideRecord ? OutsideGrey : ColourBlack)) ++outside;
            }
        EXPECT_EQ(inside, c.expectedInside);
        EXPECT_EQ(outside, 289 - c.expectedInside);
    }
}

// The rectangle RedrawCell copies for the cell at view offset (a, b) whose record is `k`'s.
struct Rect {
    int X, Y, W, H;
    bool Contains(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
};
Rect CopiedRect(int a, int b, int height) {
    int h = std::max(height, 48);
    return {Left(a, b), Top(a, b) + 16 - h, 32, h};
}

TEST_F(MapDrawing, OneCellRedrawGivesTheFullRedrawsPixelsInItsRectangle) {
    struct Case {
        std::string name;
        int a, b;  // view offset of the changed cell
        std::function<void(int x, int y)> before;
        Kind after;
        int afterHeight;
    };
    // Tall sprites in front of, behind and beside the cell, some of them see-through in part.
    auto tallAround = [](int x, int y) {
        FillMap(Ground);
        struct Near {
            int dx, dy;
            Kind k;
        };
        for (Near n : {Near{1, 1, Spire}, Near{2, 2, Tower}, Near{3, 3, Spire}, Near{-1, -1, Tower},
                       Near{1, 0, Spire}, Near{0, 1, Tower}, Near{-1, 0, Spire}, Near{0, -1, House},
                       Near{2, 1, Spire}, Near{1, 2, Tower}, Near{-2, -1, House}, Near{1, -1, Spire},
                       Near{3, 2, Spire}, Near{-3, -2, Tower}})
            SetKind(x + n.dx, y + n.dy, n.k);
    };
    const std::vector<Case> cases = {
        {"in the open, ground to house", 2, 1, [](int, int) { FillMap(Ground); }, House, 48},
        {"house demolished to ground is wiped", -3, 2,
         [](int x, int y) {
             FillMap(Ground);
             SetKind(x, y, House);
         },
         Ground, 16},
        {"tall neighbours all round", 0, 0, tallAround, House, 48},
        {"a tower among towers", 1, -2, tallAround, Tower, 64},
        {"outermost ring, east corner", 8, 0, tallAround, Tower, 64},
        {"outermost ring, top corner", -8, -8, tallAround, House, 48},
        {"outermost ring, bottom edge", 3, 8, tallAround, Water, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G.ViewX = 40;
        G.ViewY = 40;
        int x = 40 + c.a, y = 40 + c.b;
        c.before(x, y);
        DrawMapAll();
        Surface old = MapImage();
        SetKind(x, y, c.after);
        RedrawCell(static_cast<int16_t>(x), static_cast<int16_t>(y));
        Surface redrawn = MapImage();
        DrawMapAll();
        const Surface& full = MapImage();
        Rect r = CopiedRect(c.a, c.b, c.afterHeight);
        int wrong = 0;
        for (int py = 0; py < full.Height; ++py)
            for (int px = 0; px < full.Width; ++px) {
                Colour want = r.Contains(px, py) ? full.Pixel(px, py) : old.Pixel(px, py);
                wrong += redrawn.Pixel(px, py) != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(MapDrawing, OneCellRedrawCopiesTheSpritesHeightButAtLeast48Rows) {
    struct Case {
        Kind kind;
        int height;
    };
    for (Case c : {Case{Tower, 64}, Case{Ground, 48}, Case{House, 48}}) {
        SCOPED_TRACE(c.height);
        G.ViewX = 40;
        G.ViewY = 40;
        SetKind(41, 42, c.kind);
        MapImage().Clear(Marker);
        RedrawCell(41, 42);
        int left = Left(1, 2), bottom = Top(1, 2) + 16;
        int copiedRows = 0;
        for (int y = 0; y < MapImage().Height; ++y) copiedRows += At(left, y) != Marker;
        EXPECT_EQ(copiedRows, c.height);
        EXPECT_NE(At(left, bottom - c.height), Marker);
        EXPECT_EQ(At(left, bottom), Marker);
        EXPECT_NE(At(left + 31, bottom - 1), Marker);
        EXPECT_EQ(At(left + 32, bottom - 1), Marker);
        EXPECT_EQ(At(left - 1, bottom - 1), Marker);
    }
}

TEST_F(MapDrawing, ACellOutOfViewLeavesTheMapPictureAlone) {
    FillMap(Ground);
    G.ViewX = 40;
    G.ViewY = 40;
    for (auto [x, y] : std::vector<std::pair<int16_t, int16_t>>{{49, 40}, {40, 31}, {31, 49}, {100, 100}, {-32768, 0}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        MapImage().Clear(Marker);
        frmMain().MapWork.Image.Clear(Marker);
        RedrawCell(x, y);
        EXPECT_EQ(PixelsOtherThan(MapImage(), Marker), 0);
        EXPECT_EQ(PixelsOtherThan(frmMain().MapWork.Image, ColourBlack), 0);
    }
}


// The full redraw as the two copies of every cell make it: the buttons on black (a view far off
// the map draws no cell), then each cell's mask with AND and its sprite with XOR, back to front.
Surface MaskAndSpriteCopiesOfTheView() {
    int16_t viewX = G.ViewX, viewY = G.ViewY;
    G.ViewX = G.ViewY = -1000;
    DrawMapAll();
    Surface want = frmMain().MapArea.Image;
    G.ViewX = viewX;
    G.ViewY = viewY;
    const Surface& sprites = frmMain().CharArea(0).Image;
    const Surface& masks = frmMain().CharArea(1).Image;
    for (int a = -8; a <= 8; ++a)
        for (int b = -8; b <= 8; ++b) {
            int x = viewX + a, y = viewY + b;
            bool inMap = x >= 0 && x <= G.MapSizeX && y >= 0 && y <= G.MapSizeY;
            const MapChar& r = G.MapChars[static_cast<size_t>(inMap ? CharIndex(G.CellType(x, y), G.CellSub(x, y)) : CharIndex(0, 0))];
            if (r.Width <= 0 || r.Height <= 0) continue;
            int top = Top(a, b) + 16 - r.Height;
            BitBlt(want, Left(a, b), top, r.Width, r.Height, masks, r.SrcX, r.SrcY, SRCAND);
            BitBlt(want, Left(a, b), top, r.Width, r.Height, sprites, r.SrcX, r.SrcY, SRCINVERT);
        }
    return want;
}

TEST_F(MapDrawing, FullRedrawGivesTheMaskAndSpriteCopiesWhateverTheSheetsAndRecordsHold) {
    // Tall, see-through and plain sprites all over the view, some reaching past its edges.
    FillMap(Ground);
    for (int y = 30; y <= 50; ++y)
        for (int x = 30; x <= 50; ++x) {
            const Kind kinds[] = {Ground, House, Tower, Water, Spire, Ground, Ground};
            SetKind(x, y, kinds[(x * 7 + y * 3) % 7]);
        }
    G.ViewX = 40;
    G.ViewY = 40;
    G.ScrollDirection = ScrollEast;
    struct Step {
        std::string name;
        std::function<void(Surface& sprites, Surface& masks)> sheets;
        std::function<void()> records;  // the sheets stay as they were
    };
    const std::vector<Step> steps = {
        {"the sheets as made", [](Surface&, Surface&) {}},
        {"a grey mask pixel inside the house", [](Surface&, Surface& masks) { masks.SetPixel(40, 10, RGB(128, 128, 128)); }},
        {"a coloured sprite pixel outside the water's shape",
         [](Surface& sprites, Surface&) { sprites.SetPixel(96 + 20, 5, RGB(250, 0, 250)); }},
        {"a grey mask pixel around the spire's shape", [](Surface&, Surface& masks) { masks.SetPixel(160 + 25, 30, RGB(200, 200, 200)); }},
        {"the convention back, in new colours",
         [](Surface& sprites, Surface& masks) {
             masks.SetPixel(40, 10, ColourBlack);
             sprites.SetPixel(96 + 20, 5, ColourBlack);
             masks.SetPixel(160 + 25, 30, ColourWhite);
             FillBox(sprites, 0, 0, 32, 16, RGB(1, 200, 3));
             FillBox(sprites, 64, 0, 32, 64, RGB(9, 8, 7));
         }},
        {"the tower's shape cut down", [](Surface& sprites, Surface& masks) {
             FillBox(masks, 64, 0, 32, 30, ColourWhite);
             FillBox(sprites, 64, 0, 32, 30, ColourBlack);
         }},
        {"the ground's record moved onto the house's sprite", nullptr, [] { G.MapChars[1].SrcX = 32; }},
        {"the house's record made shorter", nullptr, [] { G.MapChars[2].Height = 20; }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.sheets) {
            s.sheets(sprites_, masks_);
            frmMain().CharArea(0).SetPicture(sprites_);
            frmMain().CharArea(1).SetPicture(masks_);
        }
        if (s.records) s.records();
        Surface want = MaskAndSpriteCopiesOfTheView();
        DrawMapAll();
        EXPECT_EQ(MapImage().Pixels, want.Pixels);
    }
}

TEST_F(MapDrawing, TheWorkPictureHoldsOnlyTheLastRedrawsBlock) {
    FillMap(Ground);
    SetKind(42, 40, Tower);
    SetKind(35, 44, Spire);
    G.ViewX = 40;
    G.ViewY = 40;
    Surface& work = frmMain().MapWork.Image;
    // Each redraw alone, from a work picture nobody knows: the whole picture is cleared first.
    auto alone = [&work](int16_t x, int16_t y) {
        work.Clear(Marker);
        RedrawCell(x, y);
        return work;
    };
    const Surface towerBlock = alone(42, 40), spireBlock = alone(35, 44), edgeBlock = alone(48, 33);
    EXPECT_NE(towerBlock.Pixels, spireBlock.Pixels);
    // One after the other: each leaves nothing of the one before.
    RedrawCell(42, 40);
    EXPECT_EQ(work.Pixels, towerBlock.Pixels);
    RedrawCell(35, 44);
    EXPECT_EQ(work.Pixels, spireBlock.Pixels);
    RedrawCell(48, 33);
    EXPECT_EQ(work.Pixels, edgeBlock.Pixels);
    RedrawCell(60, 60);  // out of view: only the clear
    EXPECT_EQ(PixelsOtherThan(work, ColourBlack), 0);
    RedrawCell(42, 40);
    EXPECT_EQ(work.Pixels, towerBlock.Pixels);
    // Something else drew on the work picture in between: it is cleared whole again.
    work.SetPixel(5, 300, Marker);
    RedrawCell(35, 44);
    EXPECT_EQ(work.Pixels, spireBlock.Pixels);
}

}  // namespace

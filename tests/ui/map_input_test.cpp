// The mouse and the keys on the map: the pointer-to-cell conversion, the scroll buttons, pressing
// and dragging tools, the keys, the hover preview and the presses on an info screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_input_fixture.h"
#include "ui/track_pointer.h"
#include "view/scrolling.h"

using namespace mapinput;

namespace {

class MapInput : public MapInputTest {
protected:
    // What the game tick does for scrolling.
    static void ScrollTick() {
        if (G.ScrollDirection > 0) ScrollView(G.ScrollDirection);
    }
};

TEST(PointerToOffset, DiamondCentresEdgesAndCorners) {
    struct Case {
        double dx, dy;
        ViewOffset offset;
    };
    const Case cases[] = {
        // Centres of ground diamonds: (16 (a - b) + 16, 8 (a + b) + 8).
        {16, 8, {0, 0}},
        {96, 16, {3, -2}},
        {16, -120, {-8, -8}},
        {-112, 8, {-4, 4}},
        // Just inside either side of the north-east edge of (0, 0).
        {24, 4.5, {0, 0}},
        {24, 3.5, {0, -1}},
        // Edge midpoints and corners go by rounding half to even.
        {24, 4, {0, 0}},    // towards (0, -1)
        {24, 12, {0, 0}},   // towards (1, 0)
        {8, 12, {0, 0}},    // towards (0, 1)
        {8, 4, {0, 0}},     // towards (-1, 0)
        {40, 20, {2, 0}},   // between (1, 0) and (2, 0)
        {40, 12, {1, 0}},   // between (1, 0) and (1, -1)
        {16, 0, {0, 0}},    // the corner of (0, 0), (-1, -1), (0, -1), (-1, 0)
        {48, 16, {2, 0}},   // the corner of (1, 0), (2, 0), (1, -1), (2, -1)
        {0, 0, {-1, 0}},    // the reference point is the centre of (-1, 0)
        // Far away: held at the ends of the 16-bit range.
        {1e7, 0, {32767, -32768}},
        {-1e7, -1e7, {-32768, -32768}},
    };
    for (const Case& c : cases) {
        ViewOffset got = PointerToOffset(c.dx, c.dy);
        EXPECT_EQ(got, c.offset) << c.dx << ", " << c.dy << " gave " << got.A << ", " << got.B;
    }
}

TEST_F(MapInput, ALeftPressOnAButtonSetsItsDirectionAndDrawsItPressed) {
    struct Case {
        float x, y;
        int16_t direction;
    };
    const Case cases[] = {
        {32, 32, ScrollWest}, {64, 32, ScrollNorth}, {32, 64, ScrollSouth}, {64, 64, ScrollEast},
        {48, 32, ScrollWest},   // as far from west as from north: the earlier circle
        {32, 48, ScrollWest},   // between west and south
        {64, 48, ScrollNorth},  // between north and east
        {48, 64, ScrollSouth},  // between south and east
        {80, 32, ScrollNorth},  // on the north circle's edge
        {32, 80, ScrollSouth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        G.ScrollDirection = ScrollNone;
        frmMain().DragTool = 5;
        PressAt(c.x, c.y);
        EXPECT_EQ(G.ScrollDirection, c.direction);
        const ButtonPlace& p = ButtonPlaces[c.direction];
        EXPECT_EQ(MapPixel(p.X + 5, p.Y + 5), ButtonColour(c.direction, 1));
        EXPECT_EQ(frmMain().DragTool, 5);  // the press ends at the button

        Release();
        EXPECT_EQ(MapPixel(p.X + 5, p.Y + 5), ButtonColour(c.direction, 0));
        EXPECT_EQ(G.ScrollDirection, ScrollNone);
    }
}

TEST_F(MapInput, APressBetweenTheButtonsGoesOnToTheCell) {
    // (48, 48) lies sqrt(512) from every centre; its cell is outside the view's square.
    frmMain().MapArea.Image.Clear(Marker);
    frmMain().DragTool = 5;
    PressAt(48, 48);
    EXPECT_EQ(G.ScrollDirection, ScrollNone);
    EXPECT_EQ(frmMain().DragTool, 0);
    for (Colour c : frmMain().MapArea.Image.Pixels) ASSERT_EQ(c, Marker);
}

TEST_F(MapInput, ARightPressOnAButtonStopsAKeyboardScrollAndAppliesNothing) {
    G.ScrollDirection = ScrollEast;
    frmMain().MapArea.Image.Clear(Marker);
    for (float x : {32.0f, 64.0f}) {
        PressAt(x, 32, MouseRight);
        EXPECT_EQ(G.ScrollDirection, ScrollNone);
    }
    for (Colour c : frmMain().MapArea.Image.Pixels) ASSERT_EQ(c, Marker);
    ScrollTick();
    EXPECT_EQ(G.ViewX, 40);
    EXPECT_EQ(G.Budget, 1e6);
}

TEST_F(MapInput, APressOnTheMapDuringAKeyboardScrollHoldsItsButtonAndAppliesNothing) {
    frmMain().Form_KeyDown(40, 0);  // down arrow: south
    PressCell(40, 40);
    EXPECT_EQ(KindAt(40, 40), Commercial);
    EXPECT_EQ(G.ScrollDirection, ScrollSouth);
    EXPECT_EQ(MapPixel(16 + 5, 48 + 5), ButtonColour(ScrollSouth, 1));

    Release();
    EXPECT_EQ(MapPixel(16 + 5, 48 + 5), ButtonColour(ScrollSouth, 0));
    EXPECT_EQ(G.ScrollDirection, ScrollNone);

    // The next press on the map applies the tool.
    PressCell(40, 40);
    EXPECT_EQ(G.CellType(40, 40), Road);
}

TEST_F(MapInput, ACellOutsideTheMapTakesNoToolAndShowsNothing) {
    G.ViewX = 2;  // the offset -5 lies in the view, its cell at x -3
    G.ScrollDirection = ScrollNorth;
    frmMain().DragTool = 7;
    std::vector<int16_t> before(G.CellType.Cells.begin(), G.CellType.Cells.end());
    PressCell(-3, 40, MouseRight);
    EXPECT_EQ(G.ScrollDirection, ScrollNone);
    EXPECT_EQ(frmMain().DragTool, 0);
    EXPECT_EQ(std::vector<int16_t>(G.CellType.Cells.begin(), G.CellType.Cells.end()), before);

    // Hovering there: the preview is emptied and stays empty, and a keyboard scroll ends.
    MoveToCell(1, 40);
    ASSERT_NE(Caption(21), "");
    frmMain().Form_KeyDown(39, 0);
    MoveToCell(-3, 40);
    EXPECT_EQ(Caption(20), "");
    EXPECT_EQ(Caption(21), "");
    for (Colour c : frmMain().PicBoard.Image.Pixels) ASSERT_EQ(c, ColourBlack);
    EXPECT_EQ(G.ScrollDirection, ScrollNone);
}

TEST_F(MapInput, TheRoadToolDragsOverLandAndPassesOverRoads) {
    Put(42, 40, House);
    Put(44, 40, StraightRoad);
    RecountTotals();
    PressCell(40, 40);
    EXPECT_EQ(frmMain().DragTool, ToolRoad);
    for (int x = 41; x <= 46; ++x) MoveToCell(x, 40);
    EXPECT_EQ(frmMain().DragTool, ToolRoad);
    for (int x : {40, 41, 43, 44, 45, 46}) EXPECT_EQ(G.CellType(x, 40), Road) << x;
    EXPECT_EQ(KindAt(42, 40), House);
    EXPECT_LT(G.Budget, 1e6);

    // The release ends the drag.
    Release();
    MoveToCell(40, 41);
    EXPECT_EQ(KindAt(40, 41), Commercial);
}

TEST_F(MapInput, APressOnARoadStartsNoDrag) {
    Put(40, 40, StraightRoad);
    RecountTotals();
    PressCell(40, 40);
    EXPECT_EQ(frmMain().DragTool, 0);
    MoveToCell(41, 40);
    MoveToCell(42, 40);
    EXPECT_EQ(KindAt(41, 40), Commercial);
    EXPECT_EQ(KindAt(42, 40), Commercial);
}

TEST_F(MapInput, TheDemolishToolDragsFromACellItCannotChange) {
    G.ToolId = ToolDemolish;
    Put(41, 40, House);
    Put(42, 40, House);
    RecountTotals();
    PressCell(40, 40);
    EXPECT_EQ(frmMain().DragTool, ToolDemolish);
    MoveToCell(41, 40);
    MoveToCell(42, 40);
    EXPECT_EQ(KindAt(41, 40), Bare);
    EXPECT_EQ(KindAt(42, 40), Bare);
}

TEST_F(MapInput, PublicBuildingToolsNeverDrag) {
    G.ToolId = ToolSchool1;
    PressCell(40, 40);
    EXPECT_EQ(KindAt(40, 40), (Kind{School, 0}));
    EXPECT_EQ(frmMain().DragTool, 0);
    MoveToCell(44, 40);
    EXPECT_EQ(KindAt(44, 40), Commercial);

    // Refused: still no drag.
    G.ToolId = ToolFireBrigade;
    Put(46, 40, House);
    PressCell(46, 40);
    MoveToCell(47, 40);
    EXPECT_EQ(frmMain().DragTool, 0);
    EXPECT_EQ(KindAt(47, 40), Commercial);
}

TEST_F(MapInput, DragPaintingFollowsTheViewUnderARestingPointer) {
    MoveToCell(40, 40);
    PressCell(40, 40);
    ASSERT_EQ(frmMain().DragTool, ToolRoad);
    ScrollView(ScrollEast);  // the pointer now rests over (41, 40)
    ScrollView(ScrollEast);
    EXPECT_EQ(G.CellType(41, 40), Road);
    EXPECT_EQ(G.CellType(42, 40), Road);
    EXPECT_EQ(G.CellType(40, 41), Land);
}

TEST_F(MapInput, TheKeysSetAndClearTheScrollDirection) {
    struct Case {
        int16_t key;
        int16_t direction;
    };
    const Case cases[] = {
        {38, ScrollNorth}, {104, ScrollNorth}, {105, ScrollNorth},  // up, keypad 8 and 9
        {39, ScrollEast},  {102, ScrollEast},  {99, ScrollEast},    // right, keypad 6 and 3
        {40, ScrollSouth}, {98, ScrollSouth},  {97, ScrollSouth},   // down, keypad 2 and 1
        {37, ScrollWest},  {100, ScrollWest},  {103, ScrollWest},   // left, keypad 4 and 7
        {101, ScrollNone}, {96, ScrollNone},   {36, ScrollNone},    // keypad 5 and 0, Home
        {41, ScrollNone},  {65, ScrollNone},   {0, ScrollNone},  {-1, ScrollNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        G.ScrollDirection = c.direction == ScrollEast ? ScrollSouth : ScrollEast;
        frmMain().Form_KeyDown(c.key, 0);
        EXPECT_EQ(G.ScrollDirection, c.direction);
        G.ScrollDirection = ScrollWest;
        frmMain().Form_KeyUp(c.key, 0);
        EXPECT_EQ(G.ScrollDirection, ScrollNone);
    }
}

TEST_F(MapInput, AHeldKeyScrollsEveryTickUnlessThePointerRestsOverTheView) {
    // Before the pointer has moved over the map it counts as resting at (0, 0), off the view.
    frmMain().Form_KeyDown(39, 0);
    for (int tick = 0; tick < 3; ++tick) ScrollTick();
    EXPECT_EQ(G.ViewX, 43);
    EXPECT_EQ(G.ScrollDirection, ScrollEast);
    frmMain().Form_KeyUp(39, 0);

    MoveToCell(43, 40);
    frmMain().Form_KeyDown(39, 0);
    for (int tick = 0; tick < 3; ++tick) ScrollTick();
    EXPECT_EQ(G.ViewX, 44);
    EXPECT_EQ(G.ScrollDirection, ScrollNone);
}

TEST_F(MapInput, AHeldButtonScrollsUntilThePointerReachesTheView) {
    PressAt(64, 64);
    ScrollTick();
    ScrollTick();
    EXPECT_EQ(G.ViewX, 42);
    EXPECT_EQ(MapPixel(48 + 5, 48 + 5), ButtonColour(ScrollEast, 1));
    MoveTo(CentreX(42, 40), CentreY(42, 40));
    ScrollTick();
    EXPECT_EQ(G.ViewX, 42);
    EXPECT_EQ(G.CellType(42, 40), Land);  // the press at the button armed no drag
}

TEST_F(MapInput, BeforeTheFirstGameOnlyTheButtonsReact) {
    FrmMain& f = frmMain();
    f.TMC.SetEnabled(false);
    G.ToolId = ToolNone;
    PressAt(64, 32);
    EXPECT_EQ(MapPixel(48 + 5, 16 + 5), ButtonColour(ScrollNorth, 1));
    Release();
    EXPECT_EQ(MapPixel(48 + 5, 16 + 5), ButtonColour(ScrollNorth, 0));
    EXPECT_EQ(G.ScrollDirection, ScrollNone);
    EXPECT_EQ(G.ViewY, 40);

    std::vector<int16_t> before(G.CellType.Cells.begin(), G.CellType.Cells.end());
    PressCell(40, 40);
    EXPECT_EQ(std::vector<int16_t>(G.CellType.Cells.begin(), G.CellType.Cells.end()), before);
    EXPECT_EQ(f.DragTool, 0);

    // Moves are not followed at all.
    f.PicBoard.Image.Clear(Marker);
    f.DSP(20).SetCaption("x");
    MoveToCell(40, 40);
    EXPECT_EQ(f.LastMouseX, 0);
    EXPECT_EQ(f.LastMouseY, 0);
    EXPECT_EQ(Caption(20), "x");
    for (Colour c : f.PicBoard.Image.Pixels) ASSERT_EQ(c, Marker);
}

TEST_F(MapInput, TheLastPointerPositionIsRoundedHalfToEven) {
    struct Case {
        float x, y;
        int32_t lastX, lastY;
    };
    for (Case c : {Case{12.5f, 13.5f, 12, 14}, Case{-0.5f, -1.5f, 0, -2}, Case{100.25f, 99.75f, 100, 100}}) {
        MoveTo(c.x, c.y);
        EXPECT_EQ(frmMain().LastMouseX, c.lastX);
        EXPECT_EQ(frmMain().LastMouseY, c.lastY);
    }
}

class HoverPreview : public MapInput {
protected:
    // School-1 with its origin at (32, 35): 2 cells along x, 3 along y.
    void SetUp() override {
        MapInput::SetUp();
        for (int dy = 0; dy <= 2; ++dy)
            for (int dx = 0; dx <= 1; ++dx) Put(32 + dx, 35 + dy, {School, School1Sub(dx, dy)});
        RecountTotals();
        G.ViewX = 33;
        G.ViewY = 36;
    }
};

TEST_F(HoverPreview, AnyCellOfASchoolShowsTheWholeSchoolAndTheOriginsName) {
    std::vector<Colour> first;
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
            MoveToCell(32 + dx, 35 + dy);
            if (first.empty()) first = frmMain().PicBoard.Image.Pixels;
            EXPECT_EQ(frmMain().PicBoard.Image.Pixels, first);
            EXPECT_EQ(Caption(20), "学校-1");
        }

    // Parts at (35 + 16 (i - j), 16 + 8 (i + j)), 32 x 16, drawn i outer, j inner, each over the
    // ones before: a pixel that only one part reaches, and one where (1, 2) covers (1, 1).
    auto part = [](int i, int j) { return ColourOf({School, School1Sub(i, j)}); };
    EXPECT_EQ(BoardPixel(40, 20), part(0, 0));
    EXPECT_EQ(BoardPixel(25, 28), part(0, 1));
    EXPECT_EQ(BoardPixel(10, 40), part(0, 2));
    EXPECT_EQ(BoardPixel(67, 32), part(1, 0));
    EXPECT_EQ(BoardPixel(51, 40), part(1, 1));
    EXPECT_EQ(BoardPixel(35, 48), part(1, 2));
    EXPECT_EQ(BoardPixel(45, 44), part(1, 2));
    EXPECT_EQ(BoardPixel(34, 16), ColourBlack);
    EXPECT_EQ(BoardPixel(35, 15), ColourBlack);
    EXPECT_EQ(BoardPixel(83, 30), ColourBlack);
    EXPECT_EQ(BoardPixel(35, 56), ColourBlack);
}

TEST_F(HoverPreview, TheCellAndInDebugModeTheOriginsCodes) {
    MoveToCell(33, 37);
    EXPECT_EQ(Caption(21), "(33,37)");
    G.DebugMode = 1;
    MoveToCell(33, 37);
    EXPECT_EQ(Caption(21), "(33,37)42,0");
    MoveToCell(40, 38);
    EXPECT_EQ(Caption(21), "(40,38)1,4");
    EXPECT_EQ(Caption(20), "土地");
    G.DebugMode = 10;
    MoveToCell(33, 37);
    EXPECT_EQ(Caption(21), "(33,37)");
}

TEST_F(HoverPreview, OneCellSpritesStandOnTheBoxsMiddle) {
    struct Case {
        Kind kind;
        int top, height;  // a taller sprite is raised by half its extra height
    };
    for (Case c : {Case{Commercial, 28, 16}, Case{House, 12, 48}}) {
        SCOPED_TRACE(c.top);
        Put(40, 40, c.kind);
        MoveToCell(40, 40);
        Colour colour = ColourOf(c.kind);
        int bottom = c.top + c.height - 1;
        EXPECT_EQ(BoardPixel(27, c.top), colour);
        EXPECT_EQ(BoardPixel(58, bottom), colour);
        EXPECT_EQ(BoardPixel(26, c.top), ColourBlack);
        EXPECT_EQ(BoardPixel(27, c.top - 1), ColourBlack);
        EXPECT_EQ(BoardPixel(59, bottom), ColourBlack);
        EXPECT_EQ(BoardPixel(58, bottom + 1), ColourBlack);
    }
}

TEST_F(HoverPreview, MovingOffABuildingEmptiesTheBoxFirst) {
    MoveToCell(32, 35);
    MoveToCell(36, 40);  // one-cell commercial land
    EXPECT_EQ(BoardPixel(40, 20), ColourBlack);
    EXPECT_EQ(BoardPixel(27, 28), ColourOf(Commercial));
}

TEST_F(HoverPreview, AFootprintThatDoesNotFitTheMapIsShownSafely) {
    struct Case {
        int16_t spanX, spanY, partX, partY;
        int x, y;
        const char* name;  // of the origin, held inside the map
        const char* codes;
        bool drawsSomething;
    };
    const Case cases[] = {
        {32767, 32767, 0, 0, 79, 79, "家", "(79,79)20,0", false},  // parts far off the box
        {1, 1, -30, -30, 80, 80, "家", "(80,80)20,0", false},     // origin past the layers
        {1, 1, 200, 200, 33, 40, "土地", "(33,40)1,4", false},     // origin before them
        {1, 0, 1, 0, 0, 38, "家", "(0,38)20,0", true},             // one part inside, one outside
        {-5, -5, 0, 0, 40, 40, "家", "(40,40)20,0", false},        // no parts at all
        {2, 2, -32768, 32767, 40, 40, "土地", "(40,40)1,4", false},
        {100, 100, 100, 100, 80, 80, "土地", "(80,80)1,4", true},  // the whole map, origin held at (0, 0)
    };
    G.DebugMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        MapChar& house = G.MapChars[static_cast<size_t>(CharIndex(House.Type, House.Sub))];
        house.SpanX = c.spanX;
        house.SpanY = c.spanY;
        house.PartX = c.partX;
        house.PartY = c.partY;
        FillMap(Commercial);
        Put(c.x, c.y, House);
        G.ViewX = static_cast<int16_t>(c.x);
        G.ViewY = static_cast<int16_t>(c.y);
        MoveToCell(c.x, c.y);
        EXPECT_EQ(Caption(20), c.name);
        EXPECT_EQ(Caption(21), c.codes);
        bool drawn = false;
        for (Colour p : frmMain().PicBoard.Image.Pixels) drawn = drawn || p != ColourBlack;
        EXPECT_EQ(drawn, c.drawsSomething);
    }
}

TEST_F(MapInput, APressOnAnInfoScreenBelongsToTheScreen) {
    struct Case {
        int16_t mode, button;
        int16_t modeAfter;
        bool closed;
    };
    const Case cases[] = {
        {InfoScore, MouseLeft, InfoNone, true},
        {InfoScore, MouseRight, InfoNone, true},
        {InfoVoice, MouseLeft, InfoNone, true},
        {InfoVoiceSkip, MouseRight, InfoNone, true},
        {InfoVoiceTyping, MouseLeft, InfoVoiceSkip, false},
        {InfoVoiceTyping, MouseRight, InfoVoiceSkip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " button " + std::to_string(c.button));
        FrmMain& f = frmMain();
        f.TMC.SetEnabled(false);
        f.SetMenusLocked(-1);
        f.InfoMode = c.mode;
        f.MapArea.Image.Clear(ColourWhite);
        G.ScrollDirection = ScrollNone;
        PressAt(64, 32, c.button);  // on the north button, over the screen
        EXPECT_EQ(f.InfoMode, c.modeAfter);
        EXPECT_EQ(f.TMC.Enabled(), c.closed);
        EXPECT_EQ(G.ScrollDirection, ScrollNone);
        for (int16_t m = 0; m <= 8; ++m) EXPECT_EQ(f.barMenu(m).Enabled(), c.closed) << m;
        // Closing redraws the map, buttons included; skipping the typing draws nothing.
        EXPECT_EQ(MapPixel(48 + 5, 16 + 5), c.closed ? ButtonColour(ScrollNorth, 0) : ColourWhite);
        EXPECT_EQ(MapPixel(500, 5), c.closed ? ColourBlack : ColourWhite);
        EXPECT_EQ(KindAt(40, 40), Commercial);
    }
}

}  // namespace

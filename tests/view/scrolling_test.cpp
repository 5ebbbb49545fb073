// The scroll buttons on the map picture and the one-cell scroll step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_view_fixture.h"
#include "view/frm_smap.h"
#include "view/scrolling.h"

using namespace mapview;

namespace {

class Scrolling : public MapViewTest {};

// The button of each arrow on the map picture: a 32 x 32 square from (x, y).
struct Place {
    int arrow, x, y;
};
// The four squares form a 64 x 64 block from (16, 16), clockwise from the top right: 1 north, 2
// east, 3 south, 4 west. That is where those neighbours lie in the view, since one cell north is
// 16 pixels right and 8 up.
const Place Places[] = {{1, 48, 16}, {2, 48, 48}, {3, 16, 48}, {4, 16, 16}};

TEST_F(Scrolling, FullRedrawDrawsTheButtonsWithTheCurrentDirectionPressed) {
    for (int16_t dir = 0; dir <= 4; ++dir) {
        SCOPED_TRACE(dir);
        G.ScrollDirection = dir;
        DrawMapAll();
        for (const Place& p : Places) {
            Colour look = ButtonColour(p.arrow, p.arrow == dir);
            EXPECT_EQ(At(p.x, p.y), look) << p.arrow;
            EXPECT_EQ(At(p.x + 31, p.y + 31), look) << p.arrow;
        }
        // One pixel outside the block on either side. The map holds a kind without a record here,
        // so no cell colours the background.
        EXPECT_EQ(At(15, 16), ColourBlack);
        EXPECT_EQ(At(80, 80), ColourBlack);
    }
}

TEST_F(Scrolling, OneButtonAtATime) {
    struct Case {
        int16_t pressed, arrow, direction;
        int drawnArrow;  // 0: nothing drawn
    };
    // Arrow 0 stands for the current direction, so (1, 0) with direction 2 draws arrow 2 and with
    // direction 0 nothing. A given arrow wins over the direction, and 5 or -1 draws nothing.
    for (Case c : {Case{1, 0, 0, 0}, Case{1, 0, 2, 2}, Case{0, 0, 3, 3}, Case{1, 4, 0, 4}, Case{0, 1, 2, 1},
                   Case{1, 5, 0, 0}, Case{0, -1, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.pressed) + "," + std::to_string(c.arrow) + " dir " + std::to_string(c.direction));
        MapImage().Clear(Marker);
        G.ScrollDirection = c.direction;
        DrawScrollButton(c.pressed, c.arrow);
        int touched = 0;
        for (Colour p : MapImage().Pixels) touched += p != Marker;
        EXPECT_EQ(touched, c.drawnArrow == 0 ? 0 : 32 * 32);
        for (const Place& p : Places) {
            if (p.arrow == c.drawnArrow) {
                EXPECT_EQ(At(p.x, p.y), ButtonColour(p.arrow, c.pressed));
            }
        }
    }
}

TEST_F(Scrolling, StepsOnlyWithinTheMapAndRedrawsEveryTime) {
    struct Case {
        std::string name;
        int16_t x, y, dir, wantX, wantY;
    };
    // The edge ahead is what stops a step: from x = -1 a step west is refused but east leads to 0,
    // and y = 90 may go north to 89, still outside the map.
    const std::vector<Case> cases = {
        {"north at the top edge", 10, 0, 1, 10, 0},
        {"south from the top edge", 10, 0, 3, 10, 1},
        {"east at the east edge", 80, 5, 2, 80, 5},
        {"west from the east edge", 80, 5, 4, 79, 5},
        {"south at the bottom edge", 7, 80, 3, 7, 80},
        {"west from outside the map", -1, 5, 4, -1, 5},
        {"east from outside the map", -1, 5, 2, 0, 5},
        {"north from below the map", 3, 90, 1, 3, 89},
        {"not a direction", 10, 10, 7, 10, 10},
    };
    FillMap(Ground);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G.ViewX = c.x;
        G.ViewY = c.y;
        MapImage().Clear(Marker);
        ScrollView(c.dir);
        EXPECT_EQ(G.ViewX, c.wantX);
        EXPECT_EQ(G.ViewY, c.wantY);
        // Redrawn: the picture was cleared and the centre cell drawn, whether it moved or not.
        EXPECT_EQ(At(1, 1), ColourBlack);
        bool centreInMap = c.wantX >= 0 && c.wantX <= 80 && c.wantY >= 0 && c.wantY <= 80;
        EXPECT_EQ(At(Left(0, 0) + 16, Top(0, 0) + 2), centreInMap ? GroundGreen : ColourBlack);
        // The overview's frame keeps to the view's centre, also outside the map: x = 10 puts its
        // left edge at 6, x = -1 at -27.
        EXPECT_EQ(frmSMap().View.Left(), (c.wantX - 8) * 3);
        EXPECT_EQ(frmSMap().View.Top(), (c.wantY - 8) * 3);
    }
}

}  // namespace

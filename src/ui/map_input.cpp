// The keys of the main window and the mouse on the map picture: the scroll buttons, applying the
// current tool at the pressed cell, the pointer's moves, and closing an info screen.
#include "forms/picture.h"
#include "state/lenient_number.h"
#include "state/module_state.h"
#include "ui/apply_tool.h"
#include "ui/frm_main.h"
#include "ui/track_pointer.h"
#include "view/map_drawing.h"
#include "view/scrolling.h"

namespace {

// The round scroll buttons, radius 16, in the order they are tested: a point as far from two
// centres, such as (48, 32), takes the earlier one.
struct ScrollCircle {
    int CentreX;
    int CentreY;
    int16_t Direction;
};
constexpr ScrollCircle ScrollCircles[] = {
    {32, 32, ScrollWest},
    {64, 32, ScrollNorth},
    {32, 64, ScrollSouth},
    {64, 64, ScrollEast},
};
constexpr double ScrollRadiusSquared = 16 * 16;

// The direction of the button under (X, Y), or 0.
int16_t ScrollButtonAt(float X, float Y) {
    for (const ScrollCircle& c : ScrollCircles) {
        double dx = static_cast<double>(X) - c.CentreX;
        double dy = static_cast<double>(Y) - c.CentreY;
        if (dx * dx + dy * dy <= ScrollRadiusSquared) return c.Direction;
    }
    return ScrollNone;
}

// Virtual-key codes: the arrows, and the keypad digits with Num Lock on.
constexpr int16_t KeyLeft = 37;
constexpr int16_t KeyUp = 38;
constexpr int16_t KeyRight = 39;
constexpr int16_t KeyDown = 40;
constexpr int16_t KeyPad1 = 97;
constexpr int16_t KeyPad2 = 98;
constexpr int16_t KeyPad3 = 99;
constexpr int16_t KeyPad4 = 100;
constexpr int16_t KeyPad6 = 102;
constexpr int16_t KeyPad7 = 103;
constexpr int16_t KeyPad8 = 104;
constexpr int16_t KeyPad9 = 105;

// North is up-right on screen: each diagonal keypad key points the way the view moves, and each
// arrow or straight keypad key takes the next diagonal clockwise.
int16_t ScrollDirectionOfKey(int16_t KeyCode) {
    switch (KeyCode) {
        case KeyUp:
        case KeyPad8:
        case KeyPad9: return ScrollNorth;
        case KeyRight:
        case KeyPad6:
        case KeyPad3: return ScrollEast;
        case KeyDown:
        case KeyPad2:
        case KeyPad1: return ScrollSouth;
        case KeyLeft:
        case KeyPad4:
        case KeyPad7: return ScrollWest;
        default: return ScrollNone;
    }
}

}  // namespace

void FrmMain::Form_KeyDown(int16_t KeyCode, int16_t) { G.ScrollDirection = ScrollDirectionOfKey(KeyCode); }

void FrmMain::Form_KeyUp(int16_t, int16_t) { G.ScrollDirection = ScrollNone; }

void FrmMain::MapArea_MouseDown(int16_t Button, int16_t, float X, float Y) {
    // While an info screen stands still over the map, any press belongs to it: the first one
    // during the citizen's typing makes it finish at once, any other closes the screen.
    if (!TMC.Enabled() && InfoMode != InfoNone) {
        if (InfoMode > 0) {
            SetMenusLocked(0);
            MapArea.Cls();
            DrawMapAll();
            InfoMode = InfoNone;
            TMC.SetEnabled(true);
        } else {
            InfoMode = static_cast<int16_t>(1000 - InfoMode);
        }
        return;
    }

    if (Button == MouseLeft) {
        int16_t hit = ScrollButtonAt(X, Y);
        if (hit != ScrollNone) G.ScrollDirection = hit;
        // A press anywhere during a keyboard scroll holds that scroll like a press on its button.
        if (G.ScrollDirection > 0) {
            DrawScrollButton(1, 0);
            return;
        }
    }

    DragTool = 0;
    ViewOffset offset = PointerToOffset(static_cast<double>(X) - G.OriginX, static_cast<double>(Y) - G.OriginY);
    G.ScrollDirection = ScrollNone;
    if (!OffsetInView(offset) || !OffsetCellInMap(offset)) return;
    ApplyTool(G.ToolId, static_cast<int16_t>(G.ViewX + offset.A), static_cast<int16_t>(G.ViewY + offset.B));
}

void FrmMain::MapArea_MouseMove(int16_t, int16_t, float X, float Y) {
    // The pointer is followed only while a game runs.
    if (!TMC.Enabled()) return;
    LastMouseX = ToInt32(X);
    LastMouseY = ToInt32(Y);
    TrackMapPointer();
}

void FrmMain::MapArea_MouseUp(int16_t, int16_t, float, float) {
    if (G.ScrollDirection > 0) {
        DrawScrollButton(0, 0);
        G.ScrollDirection = ScrollNone;
    }
    DragTool = 0;
}

// Scrolling the map view one cell at a time, and the buttons that show the directions.
#include "view/scrolling.h"

#include "forms/picture.h"
#include "platform/surface.h"
#include "state/module_state.h"
#include "view/map_drawing.h"
#include "view/map_window.h"

namespace {

// Where each arrow's normal look lies in the button sheet; the pressed look is 64 pixels lower,
// and the button is drawn at its sheet place plus (16, 16) on the map picture.
struct ButtonPlace {
    int32_t X;
    int32_t Y;
};
constexpr ButtonPlace ButtonPlaces[] = {
    {0, 0},    // unused: 0 stands for the current direction
    {32, 0},   // 1 north
    {32, 32},  // 2 east
    {0, 32},   // 3 south
    {0, 0},    // 4 west
};

}  // namespace

void DrawScrollButton(int16_t Pressed, int16_t Arrow) {
    int16_t a = Arrow == 0 ? G.ScrollDirection : Arrow;
    if (a <= 0 || a > ScrollWest) return;
    MapWindow& w = MapViewWindow();
    const ButtonPlace& p = ButtonPlaces[a];
    // A plain copy: the black corners around the round button are copied too.
    BitBlt(w.MapPicture().Image, p.X + 16, p.Y + 16, 32, 32, w.ButtonSheet().Image, p.X, p.Y + 64 * Pressed, SRCCOPY);
}

void ScrollView(int16_t Dir) {
    // A centre outside the map (after a drag in the overview window) moves only towards it.
    switch (Dir) {
        case ScrollNorth:
            if (G.ViewY > 0) --G.ViewY;
            break;
        case ScrollEast:
            if (G.ViewX < G.MapSizeX) ++G.ViewX;
            break;
        case ScrollSouth:
            if (G.ViewY < G.MapSizeY) ++G.ViewY;
            break;
        case ScrollWest:
            if (G.ViewX > 0) --G.ViewX;
            break;
        default:
            break;
    }
    DrawMapAll();
    MapViewWindow().ViewMoved();
}

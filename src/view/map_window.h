// The window the map view is drawn in, as the view sees it: the pictures it draws on and takes
// its sheets from, and what the window does when the view moves under the pointer. The main
// window is this window, but the view never names it: the game registers it at start-up. With
// none registered the view draws on pictures of its own that no window shows.
#pragma once

class Form;
class Picture;

class MapWindow {
public:
    virtual ~MapWindow() = default;
    // The window itself: the overview's double click minimizes it and brings it back.
    virtual Form& Window() = 0;
    // The map as the player sees it.
    virtual Picture& MapPicture() = 0;
    // Hidden, of the map picture's size: a one-cell redraw is composed here first.
    virtual Picture& WorkPicture() = 0;
    // The sprite sheet and its mask sheet, the same layout.
    virtual Picture& SpriteSheet() = 0;
    virtual Picture& MaskSheet() = 0;
    // The round scroll buttons: normal looks in the upper half, pressed looks in the lower.
    virtual Picture& ButtonSheet() = 0;
    // The view has moved one cell: the cell under the pointer is another one now.
    virtual void ViewMoved() = 0;
};

// Registers the window the view draws in; nullptr for none. The caller keeps ownership.
void SetMapWindow(MapWindow* window);
// The registered window, or the view's own unshown one.
MapWindow& MapViewWindow();

// The registered map window, and the unshown one the view draws in when none is registered.
#include "view/map_window.h"

#include "forms/form.h"
#include "forms/picture.h"

namespace {

class UnshownWindow : public MapWindow {
public:
    Form& Window() override { return window_; }
    Picture& MapPicture() override { return map_; }
    Picture& WorkPicture() override { return work_; }
    Picture& SpriteSheet() override { return sprites_; }
    Picture& MaskSheet() override { return masks_; }
    Picture& ButtonSheet() override { return buttons_; }
    void ViewMoved() override {}

private:
    Form window_{"unshown"};
    Picture map_, work_, sprites_, masks_, buttons_;
};

MapWindow* registered = nullptr;

}  // namespace

void SetMapWindow(MapWindow* window) { registered = window; }

MapWindow& MapViewWindow() {
    if (registered) return *registered;
    static UnshownWindow unshown;
    return unshown;
}

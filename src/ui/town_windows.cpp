// The main window and the overview map behind the rules' town display and the view's map window.
// Both reach the windows anew on every call, so a window made again (the overview map after its
// close box) is the one drawn on.
#include "ui/town_windows.h"

#include "forms/menu.h"
#include "rules/town_display.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/track_pointer.h"
#include "view/map_drawing.h"
#include "view/map_window.h"
#include "view/overview.h"

namespace {

class Windows : public TownDisplay {
public:
    void CellChanged(int16_t X, int16_t Y) override { RedrawCell(X, Y); }
    void CellCounted(int16_t X, int16_t Y) override { DrawOverviewCell(X, Y); }
    void Say(const std::string& text) override { ShowMessage(text); }
    void SpecialBuilt(int16_t Slot) override {
        // The item stays visible: the Special menu keeps showing the building as built.
        if (MenuItem* item = frmMain().barSpecial.Find(Slot)) item->SetEnabled(false);
    }
};

class MainWindow : public MapWindow {
public:
    Form& Window() override { return frmMain(); }
    Picture& MapPicture() override { return frmMain().MapArea; }
    Picture& WorkPicture() override { return frmMain().MapWork; }
    Picture& SpriteSheet() override { return frmMain().CharArea(0); }
    Picture& MaskSheet() override { return frmMain().CharArea(1); }
    Picture& ButtonSheet() override { return frmMain().CharArea(3); }
    void ViewMoved() override { TrackMapPointer(); }
};

}  // namespace

TownDisplay& WindowsTownDisplay() {
    static Windows windows;
    return windows;
}

MapWindow& MainMapWindow() {
    static MainWindow window;
    return window;
}

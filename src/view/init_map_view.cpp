// Setting up the map view when the main window loads: picture sizes, the screen origin, the
// debug sprite sheets or the clock seed, and the view centre.
#include <utility>

#include "forms/picture.h"
#include "platform/picture_file.h"
#include "platform/random.h"
#include "state/module_state.h"
#include "view/map_drawing.h"
#include "view/map_window.h"

namespace {
// A debug sheet from the current folder; a missing or unreadable file leaves the built-in one.
void LoadDebugSheet(Picture& sheet, const char* file) {
    Surface s;
    if (LoadPictureFile(file, s)) sheet.SetPicture(std::move(s));
}
}  // namespace

void InitMapView() {
    MapWindow& w = MapViewWindow();
    Picture& map = w.MapPicture();
    // 16-bit arithmetic, as every view value; the loader keeps the view size far within range.
    auto width = static_cast<int16_t>(16 * G.ViewCellsX + 16 * G.ViewCellsY + 2);
    auto height = static_cast<int16_t>(8 * G.ViewCellsX + 8 * G.ViewCellsY + 34);
    map.SetSize(width, height);
    w.WorkPicture().SetSize(map.Width(), map.Height());
    G.OriginX = static_cast<int16_t>(map.Width() / 2 - 15);
    G.OriginY = static_cast<int16_t>(map.Height() / 2 + 8);
    if (G.DebugMode == 1) {
        // Relative names: looked up in the current folder. The generator stays unseeded.
        LoadDebugSheet(w.SpriteSheet(), "Velbo.bmp");
        LoadDebugSheet(w.MaskSheet(), "VelboM.bmp");
    } else {
        Randomize();
    }
    G.ViewX = 0;
    G.ViewY = 0;
}

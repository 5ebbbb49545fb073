// Setting up the map view when the main window loads: picture sizes, the screen origin, the
// debug sprite sheets or the clock seed, and the view centre.
#include <utility>

#include "platform/picture_file.h"
#include "platform/random.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/map_drawing.h"

namespace {
// A debug sheet from the current folder; a missing or unreadable file leaves the built-in one.
void LoadDebugSheet(Picture& sheet, const char* file) {
    Surface s;
    if (LoadPictureFile(file, s)) sheet.SetPicture(std::move(s));
}
}  // namespace

void InitMapView() {
    FrmMain& f = frmMain();
    // 16-bit arithmetic, as every view value; the loader keeps the view size far within range.
    auto width = static_cast<int16_t>(16 * G.ViewCellsX + 16 * G.ViewCellsY + 2);
    auto height = static_cast<int16_t>(8 * G.ViewCellsX + 8 * G.ViewCellsY + 34);
    f.MapArea.SetSize(width, height);
    f.MapWork.SetSize(f.MapArea.Width(), f.MapArea.Height());
    G.OriginX = static_cast<int16_t>(f.MapArea.Width() / 2 - 15);
    G.OriginY = static_cast<int16_t>(f.MapArea.Height() / 2 + 8);
    if (G.DebugMode == 1) {
        // Relative names: looked up in the current folder. The generator stays unseeded.
        LoadDebugSheet(f.CharArea(0), "Velbo.bmp");
        LoadDebugSheet(f.CharArea(1), "VelboM.bmp");
    } else {
        Randomize();
    }
    G.ViewX = 0;
    G.ViewY = 0;
}

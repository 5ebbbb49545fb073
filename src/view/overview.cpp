// Painting the overview window's squares: one cell after it changed, or the whole map before
// the window is shown.
#include "view/overview.h"

#include <algorithm>

#include "platform/surface.h"
#include "state/module_state.h"
#include "view/frm_smap.h"

void DrawOverviewCell(int32_t X, int32_t Y) {
    FrmSMap& window = frmSMap();
    if (!MapLayer::InArrays(X, Y)) return;
    FillBox(window.Image, 3 * X, 3 * Y, 3, 3, OverviewColour(G.CellType(X, Y), G.CellSub(X, Y)));
}

void DrawOverviewAll() {
    FrmSMap& window = frmSMap();
    // The map in use, held within the layers whatever the sizes say.
    int32_t lastX = std::min<int32_t>(G.MapSizeX, MapArraySize - 1);
    int32_t lastY = std::min<int32_t>(G.MapSizeY, MapArraySize - 1);
    for (int32_t x = 0; x <= lastX; ++x)
        for (int32_t y = 0; y <= lastY; ++y)
            FillBox(window.Image, 3 * x, 3 * y, 3, 3, OverviewColour(G.CellType(x, y), G.CellSub(x, y)));
    window.Refresh();
}

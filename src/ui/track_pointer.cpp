// Following the pointer over the map picture: which cell lies under it, drag painting, and the
// preview of the building under it in the building frame (PicBoard, DSP(20), DSP(21)).
#include "ui/track_pointer.h"

#include <algorithm>
#include <string>

#include "forms/picture.h"
#include "platform/surface.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/lenient_number.h"
#include "state/module_state.h"
#include "ui/apply_tool.h"
#include "ui/frm_main.h"

namespace {

const MapChar& RecordAt(int x, int y) {
    int16_t index = CharIndex(G.CellType(x, y), G.CellSub(x, y));
    return G.MapChars[static_cast<size_t>(std::clamp<int>(index, 0, MaxCharRecords))];
}

// The last index of the map in use along one axis, never past the layers.
int LastInMap(int16_t mapSize) { return std::min<int>(mapSize, MapArraySize - 1); }

// The whole building that the map cell (x, y) belongs to, drawn into the preview box part by
// part, each sprite mask first (AND) and then sprite (XOR), centred as one picture.
//
// The building's origin and size come from the hovered cell's record alone. A record that does
// not match the map (a hand-edited save, a data file whose footprints differ from the layouts)
// may name parts outside the map: those parts are left out, so the loops run only over the part
// of the footprint that lies in the map, which also bounds them by the map's size whatever span
// the record gives.
void DrawBuildingPreview(Picture& board, int x, int y, int& originX, int& originY) {
    FrmMain& f = frmMain();
    const MapChar& r = RecordAt(x, y);
    const int spanX = r.SpanX;
    const int spanY = r.SpanY;
    const int ox = x - r.PartX;
    const int oy = y - r.PartY;
    const int lastX = LastInMap(G.MapSizeX);
    const int lastY = LastInMap(G.MapSizeY);

    const int iFirst = std::max(0, -ox);
    const int iLast = std::min(spanX, lastX - ox);
    const int jFirst = std::max(0, -oy);
    const int jLast = std::min(spanY, lastY - oy);
    for (int i = iFirst; i <= iLast; ++i) {
        for (int j = jFirst; j <= jLast; ++j) {
            const MapChar& q = RecordAt(ox + i, oy + j);
            // Integer division truncating toward zero, as the layout rule is written.
            int left = 28 - (q.Width - 30) / 2 + 16 * i - 16 * j - 8 * (spanX - spanY);
            int top = 28 - (q.Height - 16) / 2 + 8 * i + 8 * j - 4 * (spanX + spanY);
            BitBlt(board.Image, left, top, q.Width, q.Height, f.CharArea(1).Image, q.SrcX, q.SrcY, SRCAND);
            BitBlt(board.Image, left, top, q.Width, q.Height, f.CharArea(0).Image, q.SrcX, q.SrcY, SRCINVERT);
        }
    }

    // The name and codes are the origin cell's; an origin the record puts outside the map is
    // held at the map's nearest cell.
    originX = std::clamp(ox, 0, lastX);
    originY = std::clamp(oy, 0, lastY);
}

// Steps after the preview box and labels were emptied; returns early where the preview stays empty.
void ShowCellUnderPointer(FrmMain& f) {
    ViewOffset offset = PointerToOffset(static_cast<double>(f.LastMouseX) - G.OriginX,
                                        static_cast<double>(f.LastMouseY) - G.OriginY);
    if (!OffsetInView(offset)) return;
    // The pointer over the view ends a keyboard scroll: a key then moves the view one cell.
    G.ScrollDirection = ScrollNone;
    if (!OffsetCellInMap(offset)) return;
    auto x = static_cast<int16_t>(G.ViewX + offset.A);
    auto y = static_cast<int16_t>(G.ViewY + offset.B);

    if (f.DragTool > 0) ApplyTool(G.ToolId, x, y);

    int ox = x;
    int oy = y;
    DrawBuildingPreview(f.PicBoard, x, y, ox, oy);
    f.DSP(20).SetCaption(RecordAt(ox, oy).Name);
    std::string where = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    if (G.DebugMode == 1) where += std::to_string(G.CellType(ox, oy)) + "," + std::to_string(G.CellSub(ox, oy));
    f.DSP(21).SetCaption(where);
}

}  // namespace

ViewOffset PointerToOffset(double DX, double DY) {
    double p = DY / 8;
    double q = DX / 16;
    // The whole expression is rounded: taking the 1 off after rounding would move the edges.
    return {ToInt16((p + q) / 2 - 1), ToInt16((p - q) / 2)};
}

bool OffsetInView(ViewOffset offset) {
    int halfX = G.ViewCellsX / 2;
    int halfY = G.ViewCellsY / 2;
    return offset.A >= -halfX && offset.A <= halfX && offset.B >= -halfY && offset.B <= halfY;
}

bool OffsetCellInMap(ViewOffset offset) { return InsideMap(G.ViewX + offset.A, G.ViewY + offset.B); }

void TrackMapPointer() {
    FrmMain& f = frmMain();
    f.PicBoard.Cls();
    f.DSP(20).SetCaption("");
    f.DSP(21).SetCaption("");
    ShowCellUnderPointer(f);
    // Drawing on the picture does not reach the screen by itself.
    f.PicBoard.Refresh();
}

// Drawing the map view: one cell's sprite, the whole view back to front, and the redraw of one
// changed cell through the work picture.
//
// View values are 16-bit, and so is the arithmetic on them: results are narrowed to int16_t on
// purpose. The view centre may lie outside the map (the overview window's drag does not hold it
// inside), so every cell is tested against the map and the layers before it is read.
#include "view/map_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "forms/picture.h"
#include "platform/drawn_area.h"
#include "platform/sprite_runs.h"
#include "platform/surface.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "view/frm_smap.h"
#include "view/map_window.h"
#include "view/scrolling.h"

namespace {

int16_t Narrow(int value) { return static_cast<int16_t>(value); }

// The record a map cell is drawn with: its kind's, or the kind (0, 0)'s for a cell outside the
// map (a map size beyond the layers counts only up to their last index).
const MapChar& RecordOf(int16_t x, int16_t y) {
    bool inMap = x >= 0 && x <= G.MapSizeX && y >= 0 && y <= G.MapSizeY && MapLayer::InArrays(x, y);
    int16_t index = inMap ? CharIndex(G.CellType(x, y), G.CellSub(x, y)) : CharIndex(0, 0);
    return G.MapChars[static_cast<size_t>(std::clamp<int>(index, 0, MaxCharRecords))];
}

// Left and top of the diamond's bounding box of the view cell at offset (a, b).
int16_t CellLeft(int16_t a, int16_t b) { return Narrow(G.OriginX + 16 * a - 16 * b); }
int16_t CellTop(int16_t a, int16_t b) { return Narrow(G.OriginY + 8 * a + 8 * b); }

// The sprite of the view cell at offset (a, b): its record and where the sprite stands.
struct Tile {
    const MapChar& Record;
    int16_t Left;
    int16_t Top;
};
Tile TileAt(int16_t a, int16_t b) {
    const MapChar& r = RecordOf(Narrow(G.ViewX + a), Narrow(G.ViewY + b));
    return {r, CellLeft(a, b), Narrow(CellTop(a, b) + 16 - r.Height)};
}

void Draw(const Tile& t, Picture& Target) {
    const MapChar& r = t.Record;
    if (r.Width <= 0 || r.Height <= 0) return;
    MapWindow& w = MapViewWindow();
    // Mask AND, then sprite XOR: the sprite's shape goes black, then shows the sprite's colours.
    // The runs kept for the sheets give exactly those pixels, copying only what the mask shows.
    static SpriteRunCache sprites;
    sprites.Draw(Target.Image, t.Left, t.Top, r.Width, r.Height, w.MaskSheet().Image, w.SpriteSheet().Image, r.SrcX,
                 r.SrcY);
}

}  // namespace

void DrawTile(int16_t XOffset, int16_t YOffset, Picture& Target) { Draw(TileAt(XOffset, YOffset), Target); }

void DrawMapAll() {
    Picture& map = MapViewWindow().MapPicture();
    map.Cls();

    // The buttons first: a sprite tall enough to reach the corner covers them.
    for (int16_t arrow = 1; arrow <= 4; ++arrow) DrawScrollButton(0, arrow);
    DrawScrollButton(1, 0);

    // Each cell after the cells (a - 1, b) and (a, b - 1) behind it.
    int16_t halfX = Narrow(G.ViewCellsX / 2);
    int16_t halfY = Narrow(G.ViewCellsY / 2);
    for (int16_t a = Narrow(-halfX); a <= halfX; ++a)
        for (int16_t b = Narrow(-halfY); b <= halfY; ++b) DrawTile(a, b, map);

    FrmSMap& overview = frmSMap();
    overview.View.Move(Narrow((G.ViewX - halfX) * 3), Narrow((G.ViewY - halfY) * 3), Narrow(G.ViewCellsX * 3),
                       Narrow(G.ViewCellsY * 3));
}

void RedrawCell(int16_t X, int16_t Y) {
    MapWindow& window = MapViewWindow();
    Picture& work = window.WorkPicture();
    int16_t e = Narrow(X - G.ViewX);
    int16_t f = Narrow(Y - G.ViewY);
    // Only the last redraw's block can differ from the back colour: clearing it is the whole Cls.
    static DrawnArea workDrawn;
    workDrawn.Clear(work.Image, work.BackColor());
    int16_t halfX = Narrow(G.ViewCellsX / 2);
    int16_t halfY = Narrow(G.ViewCellsY / 2);
    if (std::abs(f) > halfY || std::abs(e) > halfX) return;

    // The 7 x 7 block around the cell, clipped to the view, rows of equal y offset back to front.
    for (int16_t i = -3; i <= 3; ++i) {
        int16_t row = Narrow(f + i);
        if (row < -halfY || row > halfY) continue;
        for (int16_t j = -3; j <= 3; ++j) {
            int16_t column = Narrow(e + j);
            if (column < -halfX || column > halfX) continue;
            Tile t = TileAt(column, row);
            Draw(t, work);
            // What it drew lies within its sprite's rectangle.
            workDrawn.Note(work.Image, t.Left, t.Top, t.Record.Width, t.Record.Height);
        }
    }

    // At least 48 high, so that an old sprite of up to 48 pixels is wiped too.
    const MapChar& r = RecordOf(X, Y);
    int16_t h = std::max<int16_t>(r.Height, 48);
    int16_t left = CellLeft(e, f);
    int16_t top = Narrow(CellTop(e, f) + 16 - h);
    BitBlt(window.MapPicture().Image, left, top, r.Width, h, work.Image, left, top, SRCCOPY);
}

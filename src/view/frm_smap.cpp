// The overview window: its making and unmaking, the colours of its squares and the drag that
// moves the main view.
#include "view/frm_smap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "rules/catalogue.h"
#include "state/lenient_number.h"
#include "state/module_state.h"
#include "view/map_drawing.h"
#include "view/map_window.h"
#include "view/overview.h"

FrmSMap::FrmSMap() : Form("frmSMap") {
    SetCaption("マップ");
    SetBorderStyle(FormBorder::FixedToolWindow);
    SetShowInTaskbar(false);
    SetBackColor(ColourWindow);
    SetClientSize(243, 243);  // 81 cells of 3 pixels
    SetAutoRedraw(true);

    View.SetType(ShapeType::Rectangle);
    View.SetFilled(false);
    View.SetBorderColor(ColourWindowText);
    Add(View);

    OnMouseDown = [this](int16_t b, int16_t s, float x, float y) { Form_MouseDown(b, s, x, y); };
    OnMouseMove = [this](int16_t b, int16_t s, float x, float y) { Form_MouseMove(b, s, x, y); };
    OnMouseUp = [this](int16_t b, int16_t s, float x, float y) { Form_MouseUp(b, s, x, y); };
    OnDblClick = [this] { Form_DblClick(); };
}

namespace {

// A pointer coordinate as a whole pixel (an exact half goes to the even neighbour, as the
// toolkit's integer conversion does). Held within the 16-bit range, so that the view centre
// worked out from it stays a 16-bit value.
int32_t WholePixel(float v) {
    if (!std::isfinite(v)) return 0;
    double limit = std::numeric_limits<int16_t>::max();
    return static_cast<int32_t>(RoundHalfEven(std::clamp(static_cast<double>(v), -limit, limit)));
}

}  // namespace

void FrmSMap::MoveView(float X, float Y) {
    // C++ division truncates toward zero, as the game's integer division does: a pointer at
    // x -2 is over cell 0 and at x -3 over cell -1.
    int32_t halfX = G.ViewCellsX / 2;
    int32_t halfY = G.ViewCellsY / 2;
    View.Move((WholePixel(X) / 3 - halfX) * 3, (WholePixel(Y) / 3 - halfY) * 3);
    G.ViewX = static_cast<int16_t>(View.Left() / 3 + halfX);
    G.ViewY = static_cast<int16_t>(View.Top() / 3 + halfY);
    DrawMapAll();
}

void FrmSMap::Form_MouseDown(int16_t Button, int16_t, float X, float Y) {
    if (Button != MouseLeft || Dragging != 0) return;
    Dragging = -1;
    MoveView(X, Y);
}

void FrmSMap::Form_MouseMove(int16_t, int16_t, float X, float Y) {
    if (Dragging != 0) MoveView(X, Y);
}

void FrmSMap::Form_MouseUp(int16_t, int16_t, float, float) { Dragging = 0; }

void FrmSMap::Form_DblClick() {
    Form& main = MapViewWindow().Window();
    if (main.WindowState() == WindowState::Minimized) {
        main.SetWindowState(WindowState::Normal);
        main.Show();
        main.ZOrder();
    } else {
        main.SetWindowState(WindowState::Minimized);
        ZOrder();
    }
}

namespace {

std::unique_ptr<FrmSMap>& OverviewSlot() {
    static std::unique_ptr<FrmSMap> window;
    return window;
}

}  // namespace

FrmSMap& frmSMap() {
    auto& slot = OverviewSlot();
    // A window unloaded by its close box is gone: the next reference makes a new, blank one.
    if (!slot || !slot->Loaded()) {
        slot.reset();
        slot = std::make_unique<FrmSMap>();
        slot->Load();
    }
    return *slot;
}

bool OverviewWindowExists() {
    const auto& slot = OverviewSlot();
    return slot && slot->Loaded();
}

void UnloadOverviewWindow() {
    auto& slot = OverviewSlot();
    if (!slot) return;
    slot->Unload();
    slot.reset();
}

namespace {

constexpr int16_t AnySubFrom = std::numeric_limits<int16_t>::min();
constexpr int16_t AnySubTo = std::numeric_limits<int16_t>::max();

struct OverviewShade {
    int16_t Type;
    int16_t SubFrom;  // the subs SubFrom..SubTo, both included
    int16_t SubTo;
    Colour Shade;
};

// Read from the top: the first row that matches gives the colour.
constexpr OverviewShade OverviewShades[] = {
    {Land, ResidentialLand, ResidentialLand, RGB(0, 160, 0)},
    {Land, DeepWater, DeepWater, RGB(0, 0, 128)},
    {Land, ShallowWater, ShallowWater, RGB(0, 0, 255)},
    {Land, BareLand, BareLand, RGB(255, 128, 32)},
    {Land, CommercialLand, CommercialLand, RGB(160, 160, 160)},
    {Land, LevelledLand, LevelledLand, RGB(255, 224, 160)},
    {Land, 6, 7, RGB(96, 0, 0)},
    {Land, AnySubFrom, AnySubTo, RGB(255, 0, 255)},
    {Woodland, Forest, Forest, RGB(0, 128, 0)},
    {Woodland, AnySubFrom, AnySubTo, RGB(0, 96, 0)},
    {Road, AnySubFrom, HighwayOffset - 1, RGB(128, 128, 128)},
    {Road, HighwayOffset, AnySubTo, RGB(96, 96, 96)},
    {Railway, AnySubFrom, AnySubTo, RGB(160, 160, 160)},
    {OtherLink, AnySubFrom, AnySubTo, RGB(255, 0, 128)},
    {HouseLevel1, AnySubFrom, AnySubTo, RGB(255, 255, 0)},
    {HouseLevel2, AnySubFrom, AnySubTo, RGB(208, 208, 0)},
    {HouseLevel3, AnySubFrom, AnySubTo, RGB(192, 192, 0)},
    {HouseLevel4, AnySubFrom, AnySubTo, RGB(160, 160, 0)},
    {ShopLevel1, AnySubFrom, AnySubTo, RGB(255, 0, 0)},
    {ShopLevel2Pair, AnySubFrom, AnySubTo, RGB(208, 0, 0)},
    {ShopLevel2, AnySubFrom, AnySubTo, RGB(192, 0, 0)},
    {ShopLevel3, AnySubFrom, AnySubTo, RGB(160, 0, 0)},
};

// Every other type: type 0, the public and special buildings, anything unknown.
constexpr Colour OtherShade = RGB(0, 255, 255);

}  // namespace

Colour OverviewColour(int16_t Type, int16_t Sub) {
    for (const OverviewShade& s : OverviewShades)
        if (s.Type == Type && Sub >= s.SubFrom && Sub <= s.SubTo) return s.Shade;
    return OtherShade;
}

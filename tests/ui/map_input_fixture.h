// A running game on a small hand-made world for the tests of the mouse, the keys and the tools on
// the map: a character table with a sprite of its own colour for every kind, the main window's
// sheets made from it, an 80 x 80 map of one kind and the view centred on (40, 40).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "forms/picture.h"
#include "platform/surface.h"
#include "rules/catalogue.h"
#include "rules/town_totals.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/cell_kind.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/tool_ids.h"
#include "view/map_drawing.h"
#include "view/overview.h"

namespace mapinput {

using namespace cells;

constexpr Kind House{HouseLevel1, 0};  // a 32 x 48 sprite
constexpr Kind StraightRoad{Road, RoadStraightEW};

// The scroll-button sheet: each button one flat colour, told apart by arrow and look.
constexpr Colour ButtonColour(int arrow, int pressed) { return RGB(10 * arrow, pressed ? 220 : 110, 77); }
// Where each arrow's button lies on the map picture.
struct ButtonPlace {
    int X, Y;
};
constexpr ButtonPlace ButtonPlaces[5] = {{0, 0}, {48, 16}, {48, 48}, {16, 48}, {16, 16}};

// What no drawing writes: a picture filled with it shows whether anything was drawn.
constexpr Colour Marker = RGB(1, 2, 3);

class MapInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        G.MapSizeX = 80;
        G.MapSizeY = 80;
        G.ViewCellsX = 17;
        G.ViewCellsY = 17;
        sprites_.Resize(576, 496, ColourBlack);
        masks_.Resize(576, 496, ColourWhite);
        for (int16_t s = 0; s <= 5; ++s) AddRecord({Land, s}, "土地");
        AddRecord(Trees, "森");
        AddRecord({Woodland, DenseForest}, "森");
        for (int16_t s = 0; s <= 21; ++s) AddRecord({Road, s}, "道路").Cost = static_cast<int16_t>(10 + s);
        AddRecord(House, "家", 48);
        // School-1 is 2 x 3 cells (subs dx + 2 dy), school-2 3 x 2 (subs 6 + dx + 3 dy); only the
        // origin's record carries the building's name and price.
        for (int16_t s = 0; s <= 11; ++s) {
            bool first = s < 6;
            MapChar& r = AddRecord({School, s}, s == 0 ? "学校-1" : s == 6 ? "学校-2" : "校舎" + std::to_string(s));
            r.SpanX = first ? 1 : 2;
            r.SpanY = first ? 2 : 1;
            r.PartX = static_cast<int16_t>(first ? s % 2 : (s - 6) % 3);
            r.PartY = static_cast<int16_t>(first ? s / 2 : (s - 6) / 3);
            r.Cost = s == 0 ? 600 : s == 6 ? 300 : 0;
        }
        AddRecord({FireBrigade, FacingSouth}, "消防団");
        AddRecord({FireBrigade, FacingEast}, "消防団");
        for (int16_t s = 0; s <= 3; ++s) AddRecord({Monument, s}, "記念碑").Cost = static_cast<int16_t>(1000 + s);
        for (int16_t s = 0; s <= 3; ++s) {
            MapChar& r = AddRecord({Castle, s}, "お城");
            r.SpanX = r.SpanY = 1;
            r.PartX = static_cast<int16_t>(s % 2);
            r.PartY = static_cast<int16_t>(s / 2);
            r.Cost = 500;
        }
        BuildCharIndexTable();

        Surface buttons(64, 128, ColourBlack);
        for (int arrow = 1; arrow <= 4; ++arrow)
            for (int pressed = 0; pressed <= 1; ++pressed)
                FillBox(buttons, ButtonPlaces[arrow].X - 16, ButtonPlaces[arrow].Y - 16 + 64 * pressed, 32, 32,
                        ButtonColour(arrow, pressed));

        FrmMain& f = frmMain();
        f.CharArea(0).SetPicture(sprites_);
        f.CharArea(1).SetPicture(masks_);
        f.CharArea(3).SetPicture(buttons);
        InitMapView();
        FillMap(Commercial);
        G.ViewX = 40;
        G.ViewY = 40;
        G.Budget = 1e6;
        G.ToolId = ToolRoad;
        f.TMC.SetEnabled(true);
        ShowMessage("");
    }
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        G = ModuleState{};
    }

    // A record whose sprite is a rectangle of its own colour, 32 wide, at the next free place.
    MapChar& AddRecord(Kind k, const std::string& name, int16_t height = 16) {
        int n = ++G.CharCount;
        MapChar& r = G.MapChars[static_cast<size_t>(n)];
        r.Type = k.Type;
        r.Sub = k.Sub;
        r.Name = name;
        r.SrcX = static_cast<int16_t>(32 * (n % 18));
        r.SrcY = static_cast<int16_t>(64 * (n / 18));
        r.Width = 32;
        r.Height = height;
        FillBox(sprites_, r.SrcX, r.SrcY, r.Width, r.Height, SpriteColour(n));
        FillBox(masks_, r.SrcX, r.SrcY, r.Width, r.Height, ColourBlack);
        return r;
    }
    static Colour SpriteColour(int record) { return RGB(40 + record, 255 - record, 100 + record / 2); }
    static Colour ColourOf(Kind k) { return SpriteColour(CharIndex(k.Type, k.Sub)); }

    static void Put(int x, int y, Kind k) {
        G.CellType(x, y) = k.Type;
        G.CellSub(x, y) = k.Sub;
    }
    static void FillMap(Kind k) {
        for (int y = 0; y < MapArraySize; ++y)
            for (int x = 0; x < MapArraySize; ++x) Put(x, y, k);
        RecountTotals();
    }

    // The centre of a map cell's ground diamond on the map picture, in the current view.
    static float CentreX(int x, int y) { return static_cast<float>(G.OriginX + 16 * ((x - G.ViewX) - (y - G.ViewY)) + 16); }
    static float CentreY(int x, int y) { return static_cast<float>(G.OriginY + 8 * ((x - G.ViewX) + (y - G.ViewY)) + 8); }

    // The player's hand on the map picture.
    static void PressAt(float x, float y, int16_t button = MouseLeft) { frmMain().MapArea_MouseDown(button, 0, x, y); }
    static void MoveTo(float x, float y) { frmMain().MapArea_MouseMove(MouseLeft, 0, x, y); }
    static void Release(int16_t button = MouseLeft) { frmMain().MapArea_MouseUp(button, 0, 0, 0); }
    static void PressCell(int x, int y, int16_t button = MouseLeft) { PressAt(CentreX(x, y), CentreY(x, y), button); }
    static void MoveToCell(int x, int y) { MoveTo(CentreX(x, y), CentreY(x, y)); }

    static Colour MapPixel(int x, int y) { return frmMain().MapArea.Image.Pixel(x, y); }
    static Colour BoardPixel(int x, int y) { return frmMain().PicBoard.Image.Pixel(x, y); }
    static std::string Caption(int16_t index) { return frmMain().DSP(index).Caption(); }

    Surface sprites_;
    Surface masks_;
};

}  // namespace mapinput

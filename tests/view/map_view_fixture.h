// A small character table with hand-made sheets, and the main window's pictures set up for it:
// the map view's tests draw with these and read the pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "forms/picture.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "rules/catalogue.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/map_drawing.h"
#include "view/overview.h"
#include "support/cell_kind.h"

namespace mapview {

// Sprite colours: every sprite is a filled rectangle of its colour (the notched one excepted).
constexpr Colour GroundGreen = RGB(40, 180, 60);
constexpr Colour HouseYellow = RGB(230, 210, 20);
constexpr Colour TowerRed = RGB(200, 30, 40);
constexpr Colour WaterBlue = RGB(20, 60, 220);
constexpr Colour SpirePurple = RGB(150, 40, 170);
constexpr Colour OutsideGrey = RGB(90, 90, 90);
// What no drawing writes: a picture filled with it shows which pixels a call touched.
constexpr Colour Marker = RGB(1, 2, 3);

// The kinds of the table: (type, sub) and sprite.
using cells::Kind;
constexpr Kind Ground{Land, ResidentialLand};  // 32 x 16
constexpr Kind House{HouseLevel1, 0};           // 32 x 48
constexpr Kind Tower{HouseLevel2, 0};           // 32 x 64
constexpr Kind Water{Land, DeepWater};          // 32 x 16, only its left half drawn
constexpr Kind Spire{HouseLevel3, 0};           // 32 x 64, only its left half drawn
constexpr Kind Nothing{Outside, 0};             // no record unless a test adds one

// The scroll-button sheet: each 32 x 32 button one flat colour, told apart by arrow and look.
constexpr Colour ButtonColour(int arrow, int pressed) { return RGB(10 * arrow, pressed ? 220 : 110, 77); }

inline int Left(int a, int b) { return G.OriginX + 16 * a - 16 * b; }
inline int Top(int a, int b) { return G.OriginY + 8 * a + 8 * b; }

using cells::FillMap;
using cells::SetKind;

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        G.MapSizeX = 80;
        G.MapSizeY = 80;
        G.ViewCellsX = 17;
        G.ViewCellsY = 17;
        sprites_.Resize(576, 496, ColourBlack);
        masks_.Resize(576, 496, ColourWhite);
        AddRecord(Ground, 0, 0, 16, GroundGreen);
        AddRecord(House, 32, 0, 48, HouseYellow);
        AddRecord(Tower, 64, 0, 64, TowerRed);
        AddRecord(Water, 96, 0, 16, WaterBlue, 16);
        AddRecord(Spire, 160, 0, 64, SpirePurple, 16);
        BuildCharIndexTable();

        Surface buttons(64, 128, ColourBlack);
        const int places[5][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}, {0, 0}};
        for (int arrow = 1; arrow <= 4; ++arrow)
            for (int pressed = 0; pressed <= 1; ++pressed)
                FillBox(buttons, places[arrow][0], places[arrow][1] + 64 * pressed, 32, 32, ButtonColour(arrow, pressed));

        FrmMain& f = frmMain();
        f.CharArea(0).SetPicture(sprites_);
        f.CharArea(1).SetPicture(masks_);
        f.CharArea(3).SetPicture(buttons);
        InitMapView();
        FillMap(Nothing);
    }
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        if (G.TextFont != 0) DeleteObject(G.TextFont);  // a loaded main window made its banner font
        G = ModuleState{};
    }

    // A record with its sprite at (srcX, 0) in both sheets; `drawnWidth` of the 32 columns are
    // the shape, the rest is see-through.
    void AddRecord(Kind k, int16_t srcX, int16_t srcY, int16_t height, Colour c, int drawnWidth = 32) {
        MapChar& r = G.MapChars[static_cast<size_t>(++G.CharCount)];
        r.Type = k.Type;
        r.Sub = k.Sub;
        r.SrcX = srcX;
        r.SrcY = srcY;
        r.Width = 32;
        r.Height = height;
        FillBox(sprites_, srcX, srcY, drawnWidth, height, c);
        FillBox(masks_, srcX, srcY, drawnWidth, height, ColourBlack);
    }
    // A record for the kind (0, 0), drawn for every cell outside the map.
    void AddOutsideRecord() {
        if (CharIndex(0, 0) != 0) return;
        AddRecord(Nothing, 128, 0, 16, OutsideGrey);
        frmMain().CharArea(0).SetPicture(sprites_);
        frmMain().CharArea(1).SetPicture(masks_);
        BuildCharIndexTable();
    }

    Surface& MapImage() { return frmMain().MapArea.Image; }
    Colour At(int x, int y) { return MapImage().Pixel(x, y); }

    Surface sprites_;
    Surface masks_;
};

}  // namespace mapview

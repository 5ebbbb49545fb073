// The game's module state: one flat set of variables shared by every subsystem.
//
// Every subsystem reads and writes these members directly through the one instance `G`; there
// are no accessors and no locks (everything runs on the one user-interface thread). Members carry
// the names and widths the game is written against. Everything is zero at program start; a test
// resets the whole state with `G = ModuleState{}`.
//
// The windows' own fields (DragTool, InfoMode, TalkLen, ...) are members of their form classes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Bounds of the map layers: x and y run from 0 to 100 whatever MapSizeX and MapSizeY say.
constexpr int MapArraySize = 101;

// One 101 x 101 map layer of 16-bit values, indexed (x, y) with x varying fastest: the
// element (x, y) is the element x + 101 y. Callers keep 0 <= x, y <= 100.
struct MapLayer {
    std::array<int16_t, MapArraySize * MapArraySize> Cells{};
    int16_t& operator()(int x, int y) { return Cells[static_cast<size_t>(x + MapArraySize * y)]; }
    int16_t operator()(int x, int y) const { return Cells[static_cast<size_t>(x + MapArraySize * y)]; }
    static constexpr bool InArrays(int x, int y) { return x >= 0 && y >= 0 && x < MapArraySize && y < MapArraySize; }
};

// The record of one kind of map cell, in the record's own field order (the data file gives the
// fields in another order).
struct MapChar {
    int16_t Type = 0;
    int16_t Sub = 0;
    std::string Name;
    int16_t SrcX = 0;
    int16_t SrcY = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t SpanX = 0;
    int16_t SpanY = 0;
    int16_t PartX = 0;
    int16_t PartY = 0;
    int16_t LandValue = 0;
    int16_t Population = 0;
    int16_t Cost = 0;
    int16_t Pollution = 0;
    int16_t Culture = 0;
    int16_t FireRisk = 0;
    int16_t Crime = 0;
    int16_t Technology = 0;
};

constexpr int MaxCharRecords = 300;

// RewardFlags slots and their values.
constexpr int RewardMayorsHouse = 1;
constexpr int RewardMayorsVilla = 2;
constexpr int RewardGoddessStatue = 3;
constexpr int RewardSymbolTower = 4;
constexpr int RewardCastle = 5;
constexpr int TutorialStep = 30;
constexpr int16_t RewardLocked = 0;
constexpr int16_t RewardAvailable = 1;
constexpr int16_t RewardBuilt = 2;

// ScrollDirection values.
constexpr int16_t ScrollNone = 0;
constexpr int16_t ScrollNorth = 1;  // ViewY - 1
constexpr int16_t ScrollEast = 2;   // ViewX + 1
constexpr int16_t ScrollSouth = 3;  // ViewY + 1
constexpr int16_t ScrollWest = 4;   // ViewX - 1

struct ModuleState {
    // Configuration, paths and the mayor.
    int16_t DebugMode = 0;
    std::string IniPath;
    std::string CharDataPath;
    std::string PlayerName;

    // Map and character table.
    int16_t MapSizeX = 0;
    int16_t MapSizeY = 0;
    MapLayer CellType;
    MapLayer CellSub;
    int16_t CharCount = 0;
    std::array<MapChar, MaxCharRecords + 1> MapChars{};
    // A lookup built from MapChars at start-up that answers CharIndex exactly as the linear
    // search does; empty until built (CharIndex then searches). See char_index.h.
    std::vector<int16_t> CharLookup;

    // View.
    int16_t ViewCellsX = 0;
    int16_t ViewCellsY = 0;
    int16_t ViewX = 0;
    int16_t ViewY = 0;
    int16_t OriginX = 0;
    int16_t OriginY = 0;
    int16_t ScrollDirection = 0;

    // Calendar and progress.
    int16_t Years = 0;
    int16_t Month = 0;
    int16_t MonthTick = 0;
    std::array<int16_t, 51> RewardFlags{};

    // Town totals, money and rating.
    double Population = 0;
    double Pollution = 0;
    double Crime = 0;
    double FireRisk = 0;
    double Technology = 0;
    double Culture = 0;
    double Budget = 0;
    double Rating = 0;
    float GrowthGate = 0;

    // Tool, files and drawing.
    int16_t ToolId = 0;
    std::string SaveFilePath;
    int32_t TextFont = 0;
};

extern ModuleState G;

// Saving and loading games: the System menu's "続きから", "名前をつけて保存" and "上書き保存".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/module_state.h"

// "続きから": asks before replacing a running game, lets the player choose a file and loads it.
// A file that cannot be opened or is not a sound save file is refused on the message line, and
// the running game (or the title screen) stays exactly as it was.
void LoadGame();
// "名前をつけて保存" (Overwrite 0) and "上書き保存" (Overwrite non-zero, which asks for a file
// name when there is no current file). Does nothing while no game runs. A failed write leaves
// the old file whole and is reported on the message line.
void SaveGame(int16_t Overwrite);

// What a save file holds, read in full before any of it reaches the running game.
struct SavedGame {
    std::string PlayerName;
    int16_t Years = 0;
    int16_t Month = 0;
    int16_t MonthTick = 0;
    double Budget = 0;
    decltype(ModuleState::RewardFlags) RewardFlags{};
    MapLayer CellType;
    MapLayer CellSub;
};

// The bytes of a save file read into `game` by the rules of the load; false when they are not a
// sound save file (fewer than 106 lines, a line too long, no calendar or budget where they
// belong). Touches nothing of the running game.
bool ReadSavedGame(std::string_view bytes, SavedGame& game);

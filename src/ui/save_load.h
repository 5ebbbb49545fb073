// Saving and loading games.
#pragma once

#include <cstdint>

// "続きから": asks before replacing a running game, lets the player choose a file, loads it.
void LoadGame();
// "名前をつけて保存" (Overwrite 0) and "上書き保存" (Overwrite non-zero).
void SaveGame(int16_t Overwrite);

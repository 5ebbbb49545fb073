// Saving and loading games: the System menu's "続きから", "名前をつけて保存" and "上書き保存".
#pragma once

#include <cstdint>

// "続きから": asks before replacing a running game, lets the player choose a file and loads it.
// A file that cannot be opened or is not a sound save file is refused on the message line, and
// the running game (or the title screen) stays exactly as it was.
void LoadGame();
// "名前をつけて保存" (Overwrite 0) and "上書き保存" (Overwrite non-zero, which asks for a file
// name when there is no current file). Does nothing while no game runs. A failed write leaves
// the old file whole and is reported on the message line.
void SaveGame(int16_t Overwrite);

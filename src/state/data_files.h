// The settings file and the character data file: reading both at start-up, and writing the
// mayor's name back to the settings file.
#pragma once

#include <string>

#include "state/module_state.h"

// Sets IniPath and CharDataPath from the program's folder, reads DebugMode and PlayerName from
// the settings file, then the map and view sizes and the records of the character data file.
// Any file content gives a usable start: missing values take their defaults and values beyond
// the arrays' limits are held within them.
void LoadSettingsAndChars();

// Writes PlayerName as [Player] Name of the settings file; a failed write is ignored.
void SavePlayerName();

// One record from its 19 comma-separated fields in the file's order.
MapChar ParseCharRecord(const std::string& value);

// Limits the loader holds the data within.
constexpr int MaxMapSize = MapArraySize - 1;  // highest index of the map layers
constexpr int MaxViewCells = MapArraySize;    // a view wider than the whole map array shows nothing more

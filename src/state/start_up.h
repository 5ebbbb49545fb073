// The program's entry procedure and the write-back of the mayor's name.
#pragma once

// Reads both files, writes the mayor's name back, shows the splash (unless DebugMode is
// non-zero), then loads and shows the main window and returns to the event loop.
void Main();

// Writes PlayerName as [Player] Name of the settings file; a failed write is ignored.
void SavePlayerName();

// The program's start: which windows there are and how the game's parts are joined to them.
#pragma once

// Joins the parts of the game that report to whoever shows the town (the rules' town display,
// the map view's window) to the game's windows. Main does it first; tests that run the game
// with its windows do it too.
void ConnectWindows();

// The program's entry procedure: joins the windows, reads both files, writes the mayor's name
// back, shows the splash (unless DebugMode is non-zero), then loads and shows the main window
// and returns to the event loop.
void Main();

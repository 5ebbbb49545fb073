// Starts the Qt application the forms are shown with.
#pragma once

// Runs the program: creates the application, calls `entry` (the game's Main) and runs the
// event loop until the last window closes. Returns the exit code.
int RunQtApplication(int argc, char** argv, void (*entry)());

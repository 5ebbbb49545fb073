// Starts the Qt application the forms are shown with.
#pragma once

class QApplication;
class QtToolkit;

// What every Qt run of the game needs before its first window: Qt's own dialogs, in Japanese
// whatever the user's locale, the font faces the game asks for, and no automatic quit (the
// toolkit ends the program when its last visible form unloads).
void PrepareQtApplication(QApplication& app);

// Runs the program: creates the application and the Qt toolkit, calls `entry` (the game's
// Main) and runs the event loop until the last window closes. Returns the exit code.
int RunQtApplication(int argc, char** argv, void (*entry)());

// The program's run in an application that exists: installs `toolkit`, calls `entry`, runs the
// event loop while a window shows, then destroys every window and uninstalls the toolkit.
// Returns the event loop's exit code (0 when the last window closed or the program ended).
int RunGame(QtToolkit& toolkit, void (*entry)());

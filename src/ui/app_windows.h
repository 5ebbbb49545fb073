// The windows Main opens at start-up.
#pragma once

// Shows the splash window frmOPEN modally and returns once it has closed.
void ShowSplashModal();
// Loads the main window frmMain (its load event runs) and shows it, not modally.
void LoadAndShowMainWindow();

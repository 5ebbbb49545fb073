// Start-up: the settings and data files are read before any window exists.
#include "state/start_up.h"

#include "state/data_files.h"
#include "state/ini_text.h"
#include "state/module_state.h"
#include "ui/app_windows.h"

void SavePlayerName() { WriteIni("Player", "Name", G.PlayerName, G.IniPath); }

void Main() {
    LoadSettingsAndChars();
    SavePlayerName();
    if (G.DebugMode == 0) ShowSplashModal();
    LoadAndShowMainWindow();
}

// The program's start. This is the one place that knows which windows exist and what each part
// of the game reports to: the rules and the view below never name a window.
#include "app/start_up.h"

#include "rules/town_display.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "ui/frm_open.h"
#include "ui/town_windows.h"
#include "view/map_window.h"

namespace {

void ShowSplashModal() {
    // A window of its own each time: it is never shown again once it has closed.
    FrmOpen splash;
    splash.ShowModal();
}

void LoadAndShowMainWindow() {
    FrmMain& f = frmMain();
    // The game clock drives the town through the main window's timer.
    f.TMC.OnTimer = [&f] { f.TMC_Timer(); };
    f.Show();
}

}  // namespace

void ConnectWindows() {
    SetTownDisplay(&WindowsTownDisplay());
    SetMapWindow(&MainMapWindow());
}

void Main() {
    ConnectWindows();
    LoadSettingsAndChars();
    SavePlayerName();
    if (G.DebugMode == 0) ShowSplashModal();
    LoadAndShowMainWindow();
}

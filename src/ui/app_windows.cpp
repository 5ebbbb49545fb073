// The windows Main opens at start-up.
#include "ui/app_windows.h"

#include "ui/frm_main.h"
#include "ui/frm_open.h"

void ShowSplashModal() {
    // A window of its own each time: it is never shown again once it has closed.
    FrmOpen splash;
    splash.ShowModal();
}

void LoadAndShowMainWindow() { frmMain().Show(); }

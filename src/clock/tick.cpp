// The game tick.
// Placeholder: the handler is attached to the timer TMC and does nothing yet.
#include "ui/frm_main.h"

void FrmMain::TMC_Timer() {}

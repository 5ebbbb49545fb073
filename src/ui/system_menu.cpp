// The System menu.
// Placeholder: the handler is attached to the menu's items and does nothing yet.
#include "ui/frm_main.h"

void FrmMain::barSystem_Click(int16_t) {}

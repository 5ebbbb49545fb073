// The Info menu's screens over the map.
// Placeholder: the handler is attached to the menu's items and does nothing yet.
#include "ui/frm_main.h"

void FrmMain::barInfo_Click(int16_t) {}

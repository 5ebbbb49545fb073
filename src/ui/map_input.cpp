// The keys of the main window and the mouse on the map picture.
// Placeholder: the handlers are attached to the window's events and do nothing yet.
#include "ui/frm_main.h"

void FrmMain::Form_KeyDown(int16_t, int16_t) {}
void FrmMain::Form_KeyUp(int16_t, int16_t) {}
void FrmMain::MapArea_MouseDown(int16_t, int16_t, float, float) {}
void FrmMain::MapArea_MouseMove(int16_t, int16_t, float, float) {}
void FrmMain::MapArea_MouseUp(int16_t, int16_t, float, float) {}

// The tool menus: land, roads, buildings and special buildings.
// Placeholder: the handlers are attached to the menus' items and do nothing yet.
#include "ui/tool_menus.h"

#include "ui/frm_main.h"

void FrmMain::barPlane_Click(int16_t) {}
void FrmMain::barRoad_Click(int16_t) {}
void FrmMain::barBuild_Click(int16_t) {}
void FrmMain::barSpecial_Click(int16_t) {}
void ShowToolInfo() {}

// Placeholder until the overview window lands.
#include "view/overview.h"

void DrawOverviewCell(int32_t, int32_t) {}
bool OverviewWindowExists() { return false; }
void UnloadOverviewWindow() {}

// Placeholder until the status panel lands.
#include "clock/status_panel.h"

void RefreshStatusPanel() {}
void RefreshSpecialMenu(int16_t) {}

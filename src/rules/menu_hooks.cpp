// Placeholder until the main window's menus exist: nothing to disable yet.
#include "rules/menu_hooks.h"

void DisableSpecialMenuItem(int16_t) {}

// What the builders change on the main window's menus.
#pragma once

#include <cstdint>

// Disables the Special menu item barSpecial(Slot) (1..5, the special building of reward slot
// Slot), leaving it visible. Any other slot is ignored.
void DisableSpecialMenuItem(int16_t Slot);

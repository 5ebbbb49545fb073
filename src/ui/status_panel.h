// The status panel and the Special menu, brought up to date with the module state.
#pragma once

#include <cstdint>

// Rewrites the mayor line, the term, the population, the budget, the five indicators and the
// overview window's caption. Called by the tick after its calendar step.
void RefreshStatusPanel();
// Shows, enables or disables the Special menu's items by the reward flags: Slot 1..5 for one,
// 0 for all five.
void RefreshSpecialMenu(int16_t Slot);

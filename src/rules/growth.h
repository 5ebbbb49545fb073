// Growth of houses and shops: the rules by which the tick's sampled cell changes by chance.
//
// Each call acts on one cell inside the map (0..MapSizeX, 0..MapSizeY) and makes at most one
// change, one cell or one two-cell pair, through the bracketed cell write, so the town totals stay
// exact. The result is -1 when the map changed and 0 otherwise; every refusal leaves the map, the
// totals and the town display as they were, with the draws made before it spent.
#pragma once

#include <cstdint>

#include "rules/town_totals.h"

// Houses on residential land. Stage 0 builds a level-1 house on ResidentialLand, 1 grows level 1
// to level 2, 2 joins two level-2 houses into a level-3 pair, 3 grows a level-3 pair to level 4.
// Any other Stage returns 0 and draws nothing.
int16_t GrowResidential(int16_t X, int16_t Y, int16_t Stage);

// Shops on commercial land. Stage 0 builds a level-1 shop on CommercialLand, 1 grows a level-1
// shop into a level-2 shop or joins two into a level-2 pair, 2 grows a level-2 pair to level 3.
// Any other Stage returns 0 and draws nothing.
int16_t GrowCommercial(int16_t X, int16_t Y, int16_t Stage);

// The upgrade of the first-design pair that cell (X, Y) belongs to (its sub 0..3 by the pair
// layout) into a pair of NewType with design offset Design (0 or 4): origin first, partner
// second, into `out`. False, with nothing planned, when the sub is not 0..3 or when the other half
// lies outside the map or is not the other half: a cell of the same type with the layout's sub.
// Such a cell can come only from a save file put together by hand.
bool PlanPairUpgrade(int16_t X, int16_t Y, int16_t NewType, int16_t Design, PendingCells& out);

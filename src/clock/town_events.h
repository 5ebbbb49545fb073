// The town's history, run by the tick: milestones unlock the special buildings, and once the
// first is unlocked fires, thefts and crime waves strike.
#pragma once

// At most one special building unlocked, chosen by the current population.
void CheckMilestones();
// At most one fire, theft or crime wave; only once RewardFlags(1) is not 0.
void RunTownEvents();

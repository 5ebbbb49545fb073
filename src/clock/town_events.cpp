// Placeholder until the town events land.
#include "clock/town_events.h"

void CheckMilestones() {}
void RunTownEvents() {}

// Starting a new free-map game.
#pragma once

// Asks the mayor's name, then resets the whole game (every cell of both map layers to 0, beyond
// the map in use too), generates a new map and starts the clock.
// A cancelled or blank answer changes nothing; a name the settings and save files could not
// keep as typed is refused with a message on the assistant's line and changes nothing else.
void StartFreeMapGame();

// The windows' side of what the rules and the map view report: the main window and the overview
// map as the town display, and the main window as the window the map view is drawn in. The
// game registers both at start-up.
#pragma once

class MapWindow;
class TownDisplay;

// Redraws a changed cell in the map view, paints a counted cell's square on the overview map,
// shows a message on the assistant's line and disables a built special building's menu item.
TownDisplay& WindowsTownDisplay();
// The main window's map picture, work picture and sheets; a scroll step looks again at the
// cell under the pointer.
MapWindow& MainMapWindow();

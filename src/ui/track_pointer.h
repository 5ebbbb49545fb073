// Following the pointer over the map picture.
#pragma once

// Examines the cell under the last known pointer position (LastMouseX, LastMouseY) again: the
// preview of the building under it, the end of a keyboard scroll and drag painting. Called
// after every pointer move over the map and after every scroll step.
void TrackMapPointer();

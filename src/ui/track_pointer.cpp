// Following the pointer over the map picture.
// Placeholder: the scroll step can already call it.
#include "ui/track_pointer.h"

void TrackMapPointer() {}

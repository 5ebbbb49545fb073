// Placeholder until the map drawing lands: the rules can already call it.
#include "view/map_drawing.h"

void DrawMapAll() {}
void RedrawCell(int16_t, int16_t) {}

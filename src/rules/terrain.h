// The terrain of a new free map.
#pragma once

// Writes a new terrain into the map layers: grass, a forest band along the north edge, the sea
// along the south edge, scattered bare, commercial and levelled cells between them and the railway
// along row 32; then rebuilds the town totals. In debug mode 10 it writes the flat test map
// instead (grass with a commercial band) and leaves the totals as they are. Reports no changed
// cell to the town display: whoever starts the map draws it whole. Every write stays inside the 101 x 101 map arrays.
void GenerateFreeMap();

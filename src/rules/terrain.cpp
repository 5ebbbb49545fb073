// Terrain generation for a new free map.
#include "rules/terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/town_totals.h"
#include "state/module_state.h"

namespace {

constexpr int RailwayRow = 32;
constexpr int EdgeStart = 10, EdgeMin = 3, EdgeMax = 20;
constexpr int ShoreStart = 54, ShoreMin = 48, ShoreMax = 60;
constexpr int ScatteredPerColumn = 13;
constexpr int16_t FlatTestMode = 10;

// floor(r x n), one of 0..n - 1.
int FloorOf(float r, int n) {
    return static_cast<int>(std::clamp(std::floor(static_cast<double>(r) * n), 0.0, n - 1.0));
}

// One step of the forest edge or the shore: -1, 0 or +1 with equal chances, so that each line
// wanders both ways between its bounds.
int Step() { return FloorOf(Rnd(), 3) - 1; }

void Put(int x, int y, int16_t type, int16_t sub) {
    if (!MapLayer::InArrays(x, y)) return;
    G.CellType(x, y) = type;
    G.CellSub(x, y) = sub;
}

}  // namespace

void GenerateFreeMap() {
    // The map in use, held within the arrays.
    int lastX = std::min<int>(G.MapSizeX, MapArraySize - 1);
    int lastY = std::min<int>(G.MapSizeY, MapArraySize - 1);

    for (int y = 0; y <= lastY; ++y)
        for (int x = 0; x <= lastX; ++x) Put(x, y, Land, ResidentialLand);

    if (G.DebugMode == FlatTestMode) {
        int q = G.MapSizeX / 4;
        for (int y = 0; y <= lastY; ++y)
            for (int x = q; x <= 3 * q; ++x) Put(x, y, Land, CommercialLand);
        return;
    }

    // The forest band, the scattered cells and the railway are written on their rows even where
    // a short map leaves those rows outside the map in use; they all lie within the arrays.
    int edge = EdgeStart;
    int shore = ShoreStart;
    for (int x = 0; x <= lastX; ++x) {
        edge = std::clamp(edge + Step(), EdgeMin, EdgeMax);
        for (int y = 0; y <= edge; ++y) Put(x, y, Woodland, Rnd() > 0.5f ? Forest : DenseForest);
        shore = std::clamp(shore + Step(), ShoreMin, ShoreMax);
        for (int y = shore; y <= lastY; ++y) Put(x, y, Land, DeepWater);
        for (int i = 0; i < ScatteredPerColumn; ++i) {
            int y = FloorOf(Rnd(), shore - edge) + edge;
            Put(x, y, Land, static_cast<int16_t>(FloorOf(Rnd(), 3) + BareLand));
        }
        Put(x, RailwayRow, Railway, RailwaySub);
    }

    RecountTotals();
}

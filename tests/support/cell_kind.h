// Cell kinds for tests: a (type, sub) pair that prints itself, reading and writing it on the map
// layers, and the kinds of ground most tests set up.
#pragma once

#include <cstdint>
#include <ostream>

#include "rules/catalogue.h"
#include "state/module_state.h"

namespace cells {

struct Kind {
    int16_t Type;
    int16_t Sub;
    bool operator==(const Kind&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Kind& k) { return os << "(" << k.Type << ", " << k.Sub << ")"; }

inline Kind KindAt(int x, int y) { return {G.CellType(x, y), G.CellSub(x, y)}; }
inline void SetKind(int x, int y, Kind k) {
    G.CellType(x, y) = k.Type;
    G.CellSub(x, y) = k.Sub;
}
// Every cell of the 101 x 101 layers, inside the map in use or not.
inline void FillMap(Kind k) {
    for (int y = 0; y < MapArraySize; ++y)
        for (int x = 0; x < MapArraySize; ++x) SetKind(x, y, k);
}

constexpr Kind Grass{Land, ResidentialLand};
constexpr Kind Deep{Land, DeepWater};
constexpr Kind Shallow{Land, ShallowWater};
constexpr Kind Bare{Land, BareLand};
constexpr Kind Commercial{Land, CommercialLand};
constexpr Kind Levelled{Land, LevelledLand};
constexpr Kind Trees{Woodland, Forest};
constexpr Kind DenseTrees{Woodland, DenseForest};
constexpr Kind Rail{Railway, RailwaySub};

}  // namespace cells

// The ground kinds: land and water, woodland, the road and highway shapes and the railway.
// Every ground tile is exactly its cell's diamond, so neighbouring tiles meet without a seam; road
// surfaces reach the middle of each edge they join, where the neighbour's road continues.
#include <cmath>

#include "art.h"
#include "rules/catalogue.h"

namespace art {

namespace {

Material Sea() {
    return [](const Hit& h) {
        // Wave crests: short light strokes in a pattern that repeats every 16 x 8 pixels, the
        // step between neighbouring tiles, so the sea reads as one surface.
        int x = h.Px & 15, y = h.Py & 7;
        double b = -2.6;
        if ((y == 2 && x >= 2 && x < 6) || (y == 6 && x >= 10 && x < 14)) b += 1.6;
        else if ((y == 3 && x >= 3 && x < 5) || (y == 7 && x >= 11 && x < 13)) b -= 0.8;
        return Shade(DeepSea, h.Light, h.Px, h.Py, 0, b);
    };
}

Material Pond() {
    return [](const Hit& h) {
        int x = h.Px & 15, y = h.Py & 7;
        double b = -2.0;
        if ((y == 1 && x >= 5 && x < 8) || (y == 5 && x >= 13 && x < 16)) b += 1.7;
        if (Hash(h.Px, h.Py, 61) > 0.93) b += 0.9;  // glints
        return Shade(Shallow, h.Light, h.Px, h.Py, 0, b);
    };
}

Material Levelled() {
    return [](const Hit& h) {
        // Smooth rolled ground: faint stripes along x where the roller went.
        double fv = h.P.Y * 6 - std::floor(h.P.Y * 6);
        double b = -2.0 + (fv < 0.18 ? -0.8 : 0) + (Hash(h.Px, h.Py, 71) > 0.94 ? -1 : 0);
        return Shade(Sand, h.Light, h.Px, h.Py, 0, b);
    };
}

Material Bare() {
    return [](const Hit& h) {
        double r = Hash(h.Px, h.Py, 81);
        if (r > 0.95) return Shade(Stone, h.Light, h.Px, h.Py, 0, -1.2);  // pebbles
        if (Hash(h.Px, h.Py + 1, 83) > 0.975) return Shade(Grass, h.Light, h.Px, h.Py, 0, -2);  // weeds
        return Shade(Soil, h.Light, h.Px, h.Py, 0, -2.2 + (r < 0.2 ? 0.9 : 0) - (r > 0.8 ? 0.8 : 0));
    };
}

Material Commercial() {
    // Brown brick paving laid in rows along x, each row half a brick out of step.
    return [](const Hit& h) {
        double rows = h.P.Y * 8, row = std::floor(rows);
        double cols = h.P.X * 4 + (static_cast<int>(row) % 2 ? 0.5 : 0), col = std::floor(cols);
        double b = -1.8;
        if (rows - row < 0.2 || cols - col < 0.1) b -= 1.3;
        else if (Hash(static_cast<int>(col), static_cast<int>(row), 91) > 0.75) b += 0.7;
        return Shade(Paving, h.Light, h.Px, h.Py, 0, b);
    };
}

// The road network. `joins` holds the arms as bits N 8, E 4, S 2, W 1.
struct RoadShape {
    int Joins;
    bool Highway;
};

// Distance of (u, v) from the axis of the arms it lies on, or a negative value off the road.
// `half` is the half width of the paved strip.
double ArmDistance(int joins, double u, double v, double half, bool& along) {
    double du = std::fabs(u - 0.5), dv = std::fabs(v - 0.5);
    double best = -1;
    along = false;
    if (du <= half && dv <= half) {  // the middle square
        best = std::min(du, dv);
    }
    bool acrossY = ((joins & 8) && v <= 0.5) || ((joins & 2) && v >= 0.5);  // on the north or south arm
    bool acrossX = ((joins & 4) && u >= 0.5) || ((joins & 1) && u <= 0.5);  // on the east or west arm
    if (acrossY && du <= half) {
        best = du;
        along = false;
    }
    if (acrossX && dv <= half) {
        best = dv;
        along = true;
    }
    return best;
}

Material RoadSurface(RoadShape r) {
    return [r](const Hit& h) {
        double u = h.P.X, v = h.P.Y;
        double half = r.Highway ? 0.38 : 0.27;
        double kerb = r.Highway ? 0.43 : 0.36;
        bool alongX = false;
        double d = ArmDistance(r.Joins, u, v, half, alongX);
        bool straight = r.Joins == 5 || r.Joins == 10;
        bool inMiddle = std::fabs(u - 0.5) < half && std::fabs(v - 0.5) < half;
        if (d >= 0) {
            double a = alongX ? u : v;  // position along the arm
            double b = r.Highway ? -3.0 : -2.0;
            bool markLane = !inMiddle || straight;
            // Markings at least 0.07 of a cell wide: thinner bands break up into dots on the
            // 2:1 grid.
            if (r.Highway) {
                if (d > half - 0.09 && d <= half - 0.02) return Shade(Snow, h.Light, h.Px, h.Py, 0, -1.0);  // edge line
                if (d < 0.05 && markLane) return Shade(Concrete, h.Light, h.Px, h.Py, 0, d < 0.02 ? 0.6 : -0.6);  // barrier
                if (std::fabs(d - half / 2 - 0.02) < 0.035 && markLane && std::fmod(a * 4, 1.0) < 0.5)
                    return Shade(Snow, h.Light, h.Px, h.Py, 0, -1.6);  // lane dashes
            } else if (d < 0.035 && markLane && std::fmod(a * 6 + 0.25, 1.0) < 0.5) {
                return Shade(Lemon, h.Light, h.Px, h.Py, 0, -1.4);  // centre dashes
            }
            if (Hash(h.Px, h.Py, r.Highway ? 211 : 201) > 0.93) b -= 0.7;
            return Shade(Asphalt, h.Light, h.Px, h.Py, 0, b);
        }
        double dk = ArmDistance(r.Joins, u, v, kerb, alongX);
        if (dk >= 0) {
            if (r.Highway) return Shade(Concrete, h.Light, h.Px, h.Py, 0, -2.4);  // hard shoulder
            return Shade(Concrete, h.Light, h.Px, h.Py, 0, dk > kerb - 0.06 ? -2.2 : -1.0);  // pavement
        }
        return GrassGround()(h);  // the same verge as plain grass, so the tiles meet unseen
    };
}

Material RailBed() {
    return [](const Hit& h) {
        double u = h.P.X, dv = std::fabs(h.P.Y - 0.5);
        // Two rails on wooden sleepers in a bed of ballast, running along x.
        if (dv > 0.31) return GrassGround()(h);
        double rail = std::fabs(dv - 0.14);
        if (rail < 0.036) return Shade(Concrete, h.Light, h.Px, h.Py, 0, h.P.Y > 0.5 ? 1.2 : 0.4);
        double fu = std::fmod(u * 6 + 0.25, 1.0);
        if (dv < 0.24 && fu < 0.34) return Shade(Wood, h.Light, h.Px, h.Py, 0, -2.3);
        double r = Hash(h.Px, h.Py, 221);
        return Shade(Stone, h.Light, h.Px, h.Py, 0, -2.4 + (r > 0.7 ? 0.9 : 0) - (r < 0.2 ? 0.8 : 0));
    };
}

void Flat(std::vector<Building>& out, int16_t type, int16_t sub, Material m) {
    out.push_back(Single(type, sub, [m](Scene& s) { s.Ground(0, 0, 1, 1, 0, m); }));
}

}  // namespace

void AddGroundArt(std::vector<Building>& out) {
    Flat(out, Land, ResidentialLand, GrassGround());
    Flat(out, Land, DeepWater, Sea());
    Flat(out, Land, ShallowWater, Pond());
    Flat(out, Land, BareLand, Bare());
    Flat(out, Land, CommercialLand, Commercial());
    Flat(out, Land, LevelledLand, Levelled());

    out.push_back(Single(Woodland, Forest, [](Scene& s) {
        s.Ground(0, 0, 1, 1, 0, GrassGround(7, -0.6));
        LeafyTree(s, 0.30, 0.28, 7, 5.0);
        LeafyTree(s, 0.72, 0.40, 6, 4.6, Leaf);
        LeafyTree(s, 0.36, 0.72, 5, 4.2);
        Bush(s, 0.78, 0.80, 2.2);
    }));
    out.push_back(Single(Woodland, DenseForest, [](Scene& s) {
        s.Ground(0, 0, 1, 1, 0, GrassGround(9, -1.4));
        PineTree(s, 0.25, 0.25, 17, 4.2);
        PineTree(s, 0.70, 0.24, 14, 3.8);
        PineTree(s, 0.28, 0.70, 15, 4.0);
        PineTree(s, 0.72, 0.68, 18, 4.2);
        PineTree(s, 0.50, 0.48, 13, 3.4);
    }));

    for (int16_t shape = 0; shape < RoadShapeCount; ++shape)
        Flat(out, Road, shape, RoadSurface({RoadShapeJoins(shape), false}));
    for (int16_t shape = 0; shape < RoadShapeCount; ++shape)
        Flat(out, Road, static_cast<int16_t>(shape + HighwayOffset), RoadSurface({RoadShapeJoins(shape), true}));
    Flat(out, Railway, RailwaySub, RailBed());
}

}  // namespace art

// Pieces the scenes share: ground textures, walls with windows, tiled roofs and trees.
#include <cmath>

#include "art.h"

namespace art {

Building Single(int16_t type, int16_t sub, std::function<void(Scene&)> draw) {
    Building b;
    b.Type = type;
    b.Cells = {{0, 0, sub}};
    b.Draw = std::move(draw);
    return b;
}

Building Pair(int16_t type, int16_t originSub, std::function<void(Scene&, bool alongX)> draw) {
    bool alongX = originSub == 2 || originSub == 6;
    Building b;
    b.Type = type;
    b.SpanX = alongX ? 1 : 0;
    b.SpanY = alongX ? 0 : 1;
    b.Cells = {{0, 0, originSub}, {alongX ? 1 : 0, alongX ? 0 : 1, static_cast<int16_t>(originSub + 1)}};
    b.Draw = [draw, alongX](Scene& s) { draw(s, alongX); };
    return b;
}

Material GrassGround(int seed, double bias) {
    return [seed, bias](const Hit& h) {
        double r = Hash(h.Px, h.Py, 11 + seed);
        double b = bias - 2.2;
        if (r < 0.10) b += 1;
        else if (r > 0.86) b -= 1;
        // Little tufts: a dark pixel with a light one above it.
        if (Hash(h.Px, h.Py + 1, 17 + seed) > 0.96) b -= 1;
        if (Hash(h.Px, h.Py, 17 + seed) > 0.96) b += 1;
        return Shade(Grass, h.Light, h.Px, h.Py, 0, b);
    };
}

Material LawnGround(int seed) {
    return [seed](const Hit& h) {
        double r = Hash(h.Px, h.Py, 23 + seed);
        double b = -1.6 + (r < 0.08 ? 1 : 0) - (r > 0.92 ? 1 : 0);
        return Shade(Grass, h.Light, h.Px, h.Py, 0, b);
    };
}

Material PavedGround(int ramp, int seed) {
    return [ramp, seed](const Hit& h) {
        // Slabs a quarter of a cell wide, with darker joints.
        double fu = h.P.X * 4 - std::floor(h.P.X * 4), fv = h.P.Y * 4 - std::floor(h.P.Y * 4);
        double b = -1.4;
        if (fu < 0.09 || fv < 0.09) b -= 1.2;
        else if (Hash(static_cast<int>(std::floor(h.P.X * 4)), static_cast<int>(std::floor(h.P.Y * 4)), 31 + seed) > 0.7)
            b += 0.6;
        return Shade(ramp, h.Light, h.Px, h.Py, 0, b);
    };
}

Material SoilGround(int seed) {
    return [seed](const Hit& h) {
        double r = Hash(h.Px, h.Py, 41 + seed);
        double b = -2.4 + (r < 0.16 ? 1 : 0) - (r > 0.84 ? 1 : 0);
        return Shade(Soil, h.Light, h.Px, h.Py, 0, b);
    };
}

Material Wall(const WallStyle& s) {
    return [s](const Hit& h) {
        bool side = h.FaceTag == FaceSouth || h.FaceTag == FaceEast;
        if (!side) return Shade(s.Ramp, h.Light, h.Px, h.Py, 0, -0.6);
        double along = (h.FaceTag == FaceSouth ? h.P.X : h.P.Y) * 16;
        double z = h.P.Z - s.Z0;
        if (h.FaceTag == s.DoorFace && s.DoorB > s.DoorA && along >= s.DoorA && along < s.DoorB && z < 6)
            return Shade(s.DoorRamp, h.Light, h.Px, h.Py, 0, -1.5);
        int floor = static_cast<int>(std::floor(z / s.FloorH));
        double fz = z - floor * s.FloorH;
        double fa = std::fmod(along - s.Phase + 1000 * s.Period, s.Period);
        if (floor >= 0 && floor < s.Floors && fz >= s.WinLift && fz < s.WinLift + s.WinH && fa < s.WinW) {
            // Glass: the top row catches the sky.
            double b = fz >= s.WinLift + s.WinH - 1 ? 0.6 : -0.4;
            return Shade(s.GlassRamp, h.Light, h.Px, h.Py, 0, b);
        }
        return Shade(s.Ramp, h.Light, h.Px, h.Py, 0, 0);
    };
}

Material TiledRoof(int ramp) {
    return [ramp](const Hit& h) {
        double b = -0.3;
        if (h.FaceTag >= FaceSlopeSouth && h.FaceTag <= FaceSlopeWest) {
            // Courses of tiles every three pixels of height.
            int course = static_cast<int>(std::floor(h.P.Z));
            if (course % 3 == 0) b -= 1;
        } else if (h.FaceTag == FaceSouth || h.FaceTag == FaceEast) {
            b -= 1.5;  // the eaves' edge
        }
        return Shade(ramp, h.Light, h.Px, h.Py, 0, b);
    };
}

namespace {

Material Foliage(int ramp, int seed) {
    return [ramp, seed](const Hit& h) {
        // Clumps of leaves: the light breaks up in blobs of two or three pixels.
        double n = Hash(h.Px / 2, h.Py / 2, seed) - 0.5;
        return Shade(ramp, h.Light, h.Px, h.Py, 1.0, n * 1.4 - 0.2);
    };
}

// Each tree gets the next of a few leaf patterns; the drawing order is fixed, so is the result.
int seedCounter = 0;

}  // namespace

void LeafyTree(Scene& s, double u, double v, double height, double crown, int ramp) {
    s.Prism(u, v, 1.0, 0, height, 5, Plain(Wood, -1));
    s.Ellipsoid(u, v, height + crown * 0.35, crown, crown * 0.85, Foliage(ramp, 101 + seedCounter++ % 7));
}

void PineTree(Scene& s, double u, double v, double height, double radius) {
    s.Prism(u, v, 0.9, 0, height * 0.3, 5, Plain(Wood, -1));
    s.Prism(u, v, radius, height * 0.18, height * 0.72, 8, Foliage(Conifer, 131), 0.3);
    s.Prism(u, v, radius * 0.72, height * 0.5, height, 8, Foliage(Conifer, 137), 0);
}

void Bush(Scene& s, double u, double v, double radius, int ramp) {
    s.Ellipsoid(u, v, radius * 0.5, radius, radius * 0.8, Foliage(ramp, 151 + seedCounter++ % 5));
}

}  // namespace art

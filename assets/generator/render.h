// A tiny isometric renderer for the sprites: scenes of convex solids, ellipsoids and flat ground
// rectangles in cell coordinates, shaded by one sun and drawn into a canvas pixel by pixel.
//
// World coordinates: u runs east (the map's x), v south (the map's y), both in cells; z is up, in
// screen pixels. A point projects to px = X0 + 16 (u - v), py = Y0 + 8 (u + v) - z, so the cell
// (0, 0) is the diamond with its top corner at (X0, Y0), exactly the drawing rule of the map.
// Every canvas pixel is sampled at its centre: ground diamonds therefore tile with no gap and no
// overlap, as the map's tiles do.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"

namespace art {

struct V3 {
    double X = 0, Y = 0, Z = 0;
};

// Face tags the primitives give their faces; materials use them to tell roofs from walls.
enum Face : int {
    FaceTop = 0,
    FaceSouth = 1,  // the wall facing +v: on screen the lower-left face, in the sun
    FaceEast = 2,   // the wall facing +u: the lower-right face, in the shade
    FaceNorth = 3,
    FaceWest = 4,
    FaceBottom = 5,
    FaceSlopeSouth = 6,  // roof slopes, by the way they face
    FaceSlopeEast = 7,
    FaceSlopeNorth = 8,
    FaceSlopeWest = 9,
    FaceRound = 10,  // ellipsoids and other curved faces
};

struct Hit {
    V3 P;              // the point hit, world coordinates
    V3 N;              // unit normal in an isotropic frame (u and v scaled to pixels)
    int FaceTag = 0;
    double Light = 0;  // 0..1: ambient plus sun, less where something shades the point
    bool Shadow = false;
    int Px = 0, Py = 0;  // the canvas pixel
};

using Material = std::function<uint8_t(const Hit&)>;

// A material of one ramp, its step set by the light; curved faces get an ordered dither.
Material Plain(int ramp, double bias = 0);
// The step of `ramp` for a light value, with an optional 4 x 4 ordered dither of `dither` steps.
uint8_t Shade(int ramp, double light, int px, int py, double dither = 0, double bias = 0);
// A repeatable hash in [0, 1) of integer coordinates and a seed: texture noise without state.
double Hash(int a, int b, int seed);

struct Plane {
    V3 N;  // inside where N . p <= C, N in world units
    double C = 0;
    int FaceTag = 0;
};

class Scene {
public:
    void Solid(std::vector<Plane> planes, Material m, bool castsShadow = true);
    // An axis-aligned box.
    void Box(double u0, double v0, double z0, double u1, double v1, double z1, Material m, bool castsShadow = true);
    // A gable roof over [u0, u1] x [v0, v1] from z0 up to z0 + h, its ridge along u (AlongU) or v.
    void Gable(double u0, double v0, double u1, double v1, double z0, double h, bool alongU, Material m);
    // A hip roof: four slopes up to a ridge (or a point when the roof is square).
    void Hip(double u0, double v0, double u1, double v1, double z0, double h, Material m);
    // An upright n-sided prism around (cu, cv), radius r in pixels, from z0 to z1; with
    // topRadius != r the sides lean in (a cone or a frustum).
    void Prism(double cu, double cv, double r, double z0, double z1, int sides, Material m, double topRadius = -1);
    // An ellipsoid with horizontal radius rh and vertical radius rz, both in pixels.
    void Ellipsoid(double cu, double cv, double cz, double rh, double rz, Material m, bool castsShadow = true);
    // A flat rectangle at height z, drawn under everything standing on it; it casts no shadow.
    void Ground(double u0, double v0, double u1, double v1, double z, Material m);

    // Draws the scene into `out` with the cell (0, 0)'s top corner at (x0, y0). Pixels the scene
    // does not cover keep their value. Everything that stands on the ground gets a darker rim
    // where it meets the ground or the empty sheet, so that buildings and trees stand out from
    // the streets behind them at the map's small scale.
    void Render(Canvas& out, double x0, double y0) const;

private:
    struct SolidItem {
        std::vector<Plane> Planes;
        Material Mat;
        bool Shadow;
    };
    struct EllipsoidItem {
        V3 C;
        double Rh, Rz;
        Material Mat;
        bool Shadow;
    };
    struct GroundItem {
        double U0, V0, U1, V1, Z;
        Material Mat;
    };
    std::vector<SolidItem> solids_;
    std::vector<EllipsoidItem> ellipsoids_;
    std::vector<GroundItem> grounds_;

    bool Shaded(const V3& p) const;
};

}  // namespace art

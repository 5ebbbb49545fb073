/*
 * Draws a scene by sending one parallel view ray through the centre of each canvas pixel. The
 * shape builders reduce boxes, roofs and prisms to lists of half-spaces that Solid stores, while
 * ellipsoids and ground rectangles have lists of their own. Render keeps the hit nearest the eye,
 * sends a second ray from it towards the sun through Shaded, and hands the resulting Hit to the
 * material for a colour. A last pass darkens the outline of standing shapes. Shapes must be added
 * before Render, which changes only the canvas.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {

namespace {

// Pixels per cell side in the isotropic frame: with this scale the 2:1 projection is a true
// orthographic view, so lighting and round shapes come out right.
const double kCellScale = std::sqrt(384.0);

// The sun: from the left of the screen (south-west of the map) and high up.
const V3 kSun = [] {
    // Given in the isotropic frame and scaled to length 1, so that its dot product with a unit
    // normal is the cosine of the angle.
    V3 l{-0.25, 0.7, 1.2};
    double n = std::sqrt(l.X * l.X + l.Y * l.Y + l.Z * l.Z);
    return V3{l.X / n, l.Y / n, l.Z / n};
}();
// Ambient and diffuse add up to 1, so light runs from 0.36 on a face turned away to 1 on one
// square to the sun.
constexpr double kAmbient = 0.36;
constexpr double kDiffuse = 0.64;
// Ground must be nearer than the best hit by more than this, so at equal depth a solid, or the
// ground added first, wins.
constexpr double kEps = 1e-7;

// The view ray through a canvas pixel runs P0 + t D with t = u + v; larger t is nearer the eye.
const V3 kView{0.5, 0.5, 8.0};

double Dot(const V3& a, const V3& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
V3 Add(const V3& a, const V3& b, double t) { return {a.X + b.X * t, a.Y + b.Y * t, a.Z + b.Z * t}; }
V3 IsoNormal(const V3& n) {
    // Normals divide by the scale where positions multiply by it. A roof with h = 9.8 over half a
    // cell has k = 19.6, which becomes (0, 1, 1), a true 45 degree slope.
    V3 m{n.X / kCellScale, n.Y / kCellScale, n.Z};
    double len = std::sqrt(Dot(m, m));
    return len > 0 ? V3{m.X / len, m.Y / len, m.Z / len} : V3{0, 0, 1};
}

// The interval of t for which P0 + t D lies inside every half-space; false when empty.
bool Clip(const std::vector<Plane>& planes, const V3& p0, const V3& d, double& lo, double& hi, int& hiPlane) {
    lo = -std::numeric_limits<double>::infinity();
    hi = std::numeric_limits<double>::infinity();
    hiPlane = -1;
    for (size_t i = 0; i < planes.size(); ++i) {
        const Plane& pl = planes[i];
        // Along the ray the plane's condition N . p <= C becomes a * t <= b.
        double a = Dot(pl.N, d);
        double b = pl.C - Dot(pl.N, p0);
        // A ray parallel to the plane is wholly inside or wholly outside it, so b alone decides
        // and the division by a is avoided.
        if (std::fabs(a) < 1e-12) {
            if (b < 0) return false;
            continue;
        }
        double t = b / a;
        if (a > 0) {
            // With a > 0 the ray leaves through this plane. The strict comparison lets the earlier
            // plane keep a tie, so list order picks the face on a shared edge.
            if (t < hi) {
                hi = t;
                hiPlane = static_cast<int>(i);
            }
        } else {
            lo = std::max(lo, t);
        }
        if (lo > hi) return false;
    }
    // Callers use hiPlane as an index, so a solid with nothing to bound it along the ray counts as
    // a miss.
    return hiPlane >= 0 && lo <= hi;
}

// The roots of the ellipsoid along the ray, in the isotropic frame.
bool EllipsoidSpan(const V3& c, double rh, double rz, const V3& p0, const V3& d, double& lo, double& hi) {
    // Dividing by the radii turns the ellipsoid into a unit sphere, leaving the quadratic |q + t
    // e|^2 = 1.
    V3 q{(p0.X * kCellScale - c.X * kCellScale) / rh, (p0.Y * kCellScale - c.Y * kCellScale) / rh, (p0.Z - c.Z) / rz};
    V3 e{d.X * kCellScale / rh, d.Y * kCellScale / rh, d.Z / rz};
    double a = Dot(e, e), b = 2 * Dot(q, e), cc = Dot(q, q) - 1;
    double disc = b * b - 4 * a * cc;
    if (disc < 0) return false;
    double s = std::sqrt(disc);
    lo = (-b - s) / (2 * a);
    hi = (-b + s) / (2 * a);
    return true;
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

double Hash(int a, int b, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates hash as well as positive ones.
    uint32_t h = static_cast<uint32_t>(a) * 0x8DA6B343u ^ static_cast<uint32_t>(b) * 0xD8163841u ^
                 static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // The low 24 bits over 2^24 stay below 1.
    return (h & 0xFFFFFF) / 16777216.0;
}

uint8_t Shade(int ramp, double light, int px, int py, double dither, double bias) {
    double level = light * (kSteps - 1) + bias;
    // The matrix offsets run from -0.47 to +0.47 and average zero, so dithering mixes neighbouring
    // steps without changing the overall brightness.
    if (dither > 0) level += dither * ((kBayer[py & 3][px & 3] + 0.5) / 16.0 - 0.5);
    return Ink(ramp, static_cast<int>(std::floor(level + 0.5)));
}

Material Plain(int ramp, double bias) {
    return [ramp, bias](const Hit& h) {
        return Shade(ramp, h.Light, h.Px, h.Py, h.FaceTag == FaceRound ? 0.9 : 0, bias);
    };
}

void Scene::Solid(std::vector<Plane> planes, Material m, bool castsShadow) {
    solids_.push_back({std::move(planes), std::move(m), castsShadow});
}

void Scene::Box(double u0, double v0, double z0, double u1, double v1, double z1, Material m, bool castsShadow) {
    // Lower bounds are written with negated normals: u >= u0 becomes -u <= -u0.
    Solid({{{0, 0, 1}, z1, FaceTop},
           {{0, 0, -1}, -z0, FaceBottom},
           {{0, 1, 0}, v1, FaceSouth},
           {{0, -1, 0}, -v0, FaceNorth},
           {{1, 0, 0}, u1, FaceEast},
           {{-1, 0, 0}, -u0, FaceWest}},
          std::move(m), castsShadow);
}

void Scene::Gable(double u0, double v0, double u1, double v1, double z0, double h, bool alongU, Material m) {
    std::vector<Plane> p = {{{0, 0, -1}, -z0, FaceBottom},
                            {{0, 1, 0}, v1, FaceSouth},
                            {{0, -1, 0}, -v0, FaceNorth},
                            {{1, 0, 0}, u1, FaceEast},
                            {{-1, 0, 0}, -u0, FaceWest}};
    if (alongU) {
        // The footprint must have some width here, or k divides by zero. With v from 0 to 1 and h
        // = 8, k is 16 and the slope meets z0 exactly at v = 1.
        double half = (v1 - v0) / 2, mid = (v0 + v1) / 2, k = h / half;
        // z - z0 <= h - k |v - mid|
        p.push_back({{0, k, 1}, z0 + h + k * mid, FaceSlopeSouth});
        p.push_back({{0, -k, 1}, z0 + h - k * mid, FaceSlopeNorth});
    } else {
        double half = (u1 - u0) / 2, mid = (u0 + u1) / 2, k = h / half;
        p.push_back({{k, 0, 1}, z0 + h + k * mid, FaceSlopeEast});
        p.push_back({{-k, 0, 1}, z0 + h - k * mid, FaceSlopeWest});
    }
    Solid(std::move(p), std::move(m));
}

void Scene::Hip(double u0, double v0, double u1, double v1, double z0, double h, Material m) {
    // Half the shorter side sets one pitch for all four slopes. A 3 x 1 roof gets hu = 1 and hv =
    // 0, a ridge two cells long; a square one gets a point.
    double half = std::min(u1 - u0, v1 - v0) / 2, k = h / half;
    double mu = (u0 + u1) / 2, mv = (v0 + v1) / 2;
    double hu = (u1 - u0) / 2 - half, hv = (v1 - v0) / 2 - half;  // half length of the ridge
    Solid({{{0, 0, -1}, -z0, FaceBottom},
           {{0, k, 1}, z0 + h + k * (mv + hv), FaceSlopeSouth},
           {{0, -k, 1}, z0 + h - k * (mv - hv), FaceSlopeNorth},
           {{k, 0, 1}, z0 + h + k * (mu + hu), FaceSlopeEast},
           {{-k, 0, 1}, z0 + h - k * (mu - hu), FaceSlopeWest}},
          std::move(m));
}

void Scene::Prism(double cu, double cv, double r, double z0, double z1, int sides, Material m, double topRadius) {
    if (topRadius < 0) topRadius = r;
    std::vector<Plane> p = {{{0, 0, 1}, z1, FaceTop}, {{0, 0, -1}, -z0, FaceBottom}};
    double lean = (r - topRadius) / (z1 - z0);  // radius lost per pixel of height
    for (int i = 0; i < sides; ++i) {
        // The half step turns the faces off the axes: four sides face 45, 135, 225 and 315
        // degrees. r reaches to the middle of a face, not to a corner.
        double a = (i + 0.5) * 2 * std::numbers::pi / sides;
        double cx = std::cos(a), cy = std::sin(a);
        // cx (U - cU) + cy (V - cV) + lean (z - z0) <= r, with U, V in pixels
        V3 n{cx * kCellScale, cy * kCellScale, lean};
        double c = r + cx * cu * kCellScale + cy * cv * kCellScale + lean * z0;
        // South is tested first, so a face at 45 degrees, where both values are 0.71, counts as
        // south.
        int tag = cy > 0.5 ? FaceSouth : (cx > 0.5 ? FaceEast : FaceRound);
        p.push_back({n, c, tag});
    }
    Solid(std::move(p), std::move(m));
}

void Scene::Ellipsoid(double cu, double cv, double cz, double rh, double rz, Material m, bool castsShadow) {
    ellipsoids_.push_back({{cu, cv, cz}, rh, rz, std::move(m), castsShadow});
}

void Scene::Ground(double u0, double v0, double u1, double v1, double z, Material m) {
    grounds_.push_back({u0, v0, u1, v1, z, std::move(m)});
}

bool Scene::Shaded(const V3& p) const {
    // The sun goes back to cell units for u and v; t then measures distance in pixels.
    V3 d{kSun.X / kCellScale, kSun.Y / kCellScale, kSun.Z};
    for (const SolidItem& s : solids_) {
        if (!s.Shadow) continue;
        double lo, hi;
        int plane;
        // The ray must run through some thickness ahead of the point. A lit face, which its own
        // ray leaves at once, therefore does not shade itself.
        if (Clip(s.Planes, p, d, lo, hi, plane) && hi > 1e-4 && hi - std::max(lo, 0.0) > 1e-4) return true;
    }
    for (const EllipsoidItem& e : ellipsoids_) {
        if (!e.Shadow) continue;
        double lo, hi;
        // Here the whole span must lie ahead, so an ellipsoid never shades a point on or inside
        // itself.
        if (EllipsoidSpan(e.C, e.Rh, e.Rz, p, d, lo, hi) && hi > 1e-3 && lo > 1e-3) return true;
    }
    return false;
}

void Scene::Render(Canvas& out, double x0, double y0) const {
    // What each pixel shows: 0 nothing, 1 ground, 2 something standing on it.
    std::vector<uint8_t> what(static_cast<size_t>(out.W) * static_cast<size_t>(out.H), 0);
    for (int py = 0; py < out.H; ++py) {
        for (int px = 0; px < out.W; ++px) {
            double s = (px + 0.5 - x0) / 16.0, t = (py + 0.5 - y0) / 8.0;
            // The ray starts where u + v = 0. A point 16 pixels right of and 8 below the origin
            // gives s = t = 1 and p0 = (0.5, -0.5, -8); one step of kView reaches (1, 0, 0).
            V3 p0{s / 2, -s / 2, -8 * t};
            double best = -std::numeric_limits<double>::infinity();
            const Material* mat = nullptr;
            V3 normal{0, 0, 1};
            int tag = FaceTop;
            for (const SolidItem& so : solids_) {
                double lo, hi;
                int plane;
                // The eye is on the side of larger t, so the visible face is where the ray leaves
                // the solid, at hi.
                if (!Clip(so.Planes, p0, kView, lo, hi, plane) || hi <= best) continue;
                best = hi;
                mat = &so.Mat;
                normal = IsoNormal(so.Planes[static_cast<size_t>(plane)].N);
                tag = so.Planes[static_cast<size_t>(plane)].FaceTag;
            }
            for (const EllipsoidItem& e : ellipsoids_) {
                double lo, hi;
                if (!EllipsoidSpan(e.C, e.Rh, e.Rz, p0, kView, lo, hi) || hi <= best) continue;
                best = hi;
                mat = &e.Mat;
                V3 q = Add(p0, kView, hi);
                // The gradient of the ellipsoid's equation, taken in pixels, gives the surface
                // normal.
                V3 n{(q.X - e.C.X) * kCellScale / (e.Rh * e.Rh), (q.Y - e.C.Y) * kCellScale / (e.Rh * e.Rh),
                     (q.Z - e.C.Z) / (e.Rz * e.Rz)};
                double len = std::sqrt(Dot(n, n));
                normal = {n.X / len, n.Y / len, n.Z / len};
                tag = FaceRound;
            }
            bool ground = false;
            for (const GroundItem& g : grounds_) {
                double tg = (g.Z - p0.Z) / kView.Z;
                if (tg <= best + kEps) continue;
                V3 q = Add(p0, kView, tg);
                // Half-open bounds give a shared edge to just one of two adjoining rectangles.
                if (q.X < g.U0 || q.X >= g.U1 || q.Y < g.V0 || q.Y >= g.V1) continue;
                best = tg;
                mat = &g.Mat;
                normal = {0, 0, 1};
                tag = FaceTop;
                ground = true;
            }
            if (!mat) continue;
            Hit h;
            h.P = Add(p0, kView, best);
            h.N = normal;
            h.FaceTag = tag;
            h.Px = px;
            h.Py = py;
            double sun = std::max(0.0, Dot(normal, kSun));
            h.Shadow = sun > 0 && Shaded(h.P);
            // Shadow keeps 30 percent of the sun: full sun drops from 1 to 0.552.
            h.Light = kAmbient + kDiffuse * (h.Shadow ? sun * 0.3 : sun);
            uint8_t c = (*mat)(h);
            // Black from a material means a hole: the canvas keeps its old value, shapes behind
            // are not tried, and the pixel counts as empty for the rim.
            if (c == kBlack) continue;
            out.Set(px, py, c);
            what[static_cast<size_t>(py) * static_cast<size_t>(out.W) + static_cast<size_t>(px)] = ground ? 1 : 2;
        }
    }
    auto at = [&](int x, int y) {
        // Outside the canvas counts as empty, so a shape cut off by the border is rimmed there
        // too.
        return out.Inside(x, y) ? what[static_cast<size_t>(y) * static_cast<size_t>(out.W) + static_cast<size_t>(x)] : 0;
    };
    Canvas rimmed = out;
    for (int py = 0; py < out.H; ++py)
        for (int px = 0; px < out.W; ++px) {
            if (at(px, py) != 2) continue;
            // Only the four direct neighbours count, and two standing shapes that touch get no rim
            // between them.
            if (at(px - 1, py) == 2 && at(px + 1, py) == 2 && at(px, py - 1) == 2 && at(px, py + 1) == 2) continue;
            uint8_t c = out.At(px, py);
            if (c == kBlack || c == kWhite) continue;
            // Ramp colours start at index 1, kSteps to a ramp; black and white belong to none and
            // were skipped above.
            int ramp = (c - 1) / kSteps, step = (c - 1) % kSteps;
            rimmed.Set(px, py, Ink(ramp, step - 2));
        }
    out = rimmed;
}

}  // namespace art

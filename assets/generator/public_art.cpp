// Public buildings (schools, police box, fire brigade, laboratories, factories, town park), the
// four monuments and the castle.
#include <cmath>

#include "art.h"
#include "rules/catalogue.h"

namespace art {

namespace {

// A sports ground: packed earth with a white running track.
Material SportsGround(double u0, double v0, double u1, double v1) {
    // The distance d to the nearest edge, in cells, picks the colour, so the track is a ring
    // parallel to the sides. A point 0.3 from one side and 0.15 from the next has d = 0.15 and is
    // white. The corners must be the ones given to Ground, or the ring is off centre.
    return [=](const Hit& h) {
        double du = std::min(h.P.X - u0, u1 - h.P.X), dv = std::min(h.P.Y - v0, v1 - h.P.Y);
        double d = std::min(du, dv);
        if (d > 0.11 && d < 0.18) return Shade(Snow, h.Light, h.Px, h.Py, 0, -1.5);
        if (d < 0.05) return Shade(Grass, h.Light, h.Px, h.Py, 0, -2);
        return Shade(Soil, h.Light, h.Px, h.Py, 0, -1.2 + (Hash(h.Px, h.Py, 301) > 0.9 ? -0.7 : 0));
    };
}

// The two branches are one building with x and y exchanged, down to the roof's direction flag, so
// a change to one needs its mirror image in the other.
void SchoolBuilding(Scene& s, bool longAlongV) {
    double U = longAlongV ? 2 : 3, V = longAlongV ? 3 : 2;
    s.Ground(0, 0, U, V, 0, LawnGround(7));
    WallStyle w;
    w.Ramp = WallCream;
    w.FloorH = 5.5;
    w.Floors = 3;
    w.WinH = 3;
    w.WinLift = 1.5;
    w.WinW = 3;
    w.Period = 4;
    if (longAlongV) {
        s.Ground(1.0, 0.2, 1.9, 2.8, 0.01, SportsGround(1.0, 0.2, 1.9, 2.8));
        s.Box(0.12, 0.15, 0, 0.9, 2.85, 17, Wall(w));
        s.Box(0.10, 0.13, 17, 0.92, 2.87, 18.5, Plain(Concrete, -1));
        s.Box(0.86, 1.3, 0, 1.0, 1.7, 6, Plain(Glass, 0));  // the entrance hall
        s.Box(0.3, 1.3, 18.5, 0.72, 1.7, 27, Wall({WallCream, 18.5, 8.5, 3, 3, 3, 8, 2}));  // clock tower
        s.Gable(0.27, 1.27, 0.75, 1.73, 27, 4, false, TiledRoof(RoofBlue));
        s.Prism(0.79, 1.5, 1.8, 22, 24.5, 8, Plain(Lemon, 0.5));  // the clock face
        LeafyTree(s, 1.95, 0.12, 6, 3.5);
        LeafyTree(s, 1.95, 2.9, 6, 3.5);
    } else {
        s.Ground(0.2, 1.0, 2.8, 1.9, 0.01, SportsGround(0.2, 1.0, 2.8, 1.9));
        s.Box(0.15, 0.12, 0, 2.85, 0.9, 17, Wall(w));
        s.Box(0.13, 0.10, 17, 2.87, 0.92, 18.5, Plain(Concrete, -1));
        s.Box(1.3, 0.86, 0, 1.7, 1.0, 6, Plain(Glass, 0));
        s.Box(1.3, 0.3, 18.5, 1.7, 0.72, 27, Wall({WallCream, 18.5, 8.5, 3, 3, 3, 8, 2}));
        s.Gable(1.27, 0.27, 1.73, 0.75, 27, 4, true, TiledRoof(RoofBlue));
        s.Prism(1.5, 0.79, 1.8, 22, 24.5, 8, Plain(Lemon, 0.5));
        LeafyTree(s, 0.12, 1.95, 6, 3.5);
        LeafyTree(s, 2.9, 1.95, 6, 3.5);
    }
}

Building School(bool first) {
    Building b;
    // Plain School would name this function here; the leading :: reaches the kind constant. The
    // same holds for the other kinds below that share a name with their drawing function.
    b.Type = ::School;
    b.SpanX = first ? 1 : 2;
    b.SpanY = first ? 2 : 1;
    // A span is the number of cells less one, hence <=: spans 1 and 2 give 2 x 3 = 6 cells. The
    // subs have to agree with PublicRecords, which gives 0 to 5 to the first layout and 6 to 11 to
    // the second.
    for (int dy = 0; dy <= b.SpanY; ++dy)
        for (int dx = 0; dx <= b.SpanX; ++dx)
            b.Cells.push_back({dx, dy, first ? School1Sub(dx, dy) : School2Sub(dx, dy)});
    b.Draw = [first](Scene& s) { SchoolBuilding(s, first); };
    return b;
}

// A small building of one cell whose door faces east (sub 1) or south (sub 0).
WallStyle FacingWall(int ramp, bool east, double doorW) {
    WallStyle w;
    w.Ramp = ramp;
    w.FloorH = 9;
    w.WinH = 3;
    w.WinLift = 3;
    w.WinW = 2;
    w.Period = 5;
    w.DoorFace = east ? FaceEast : FaceSouth;
    // Wall measures along a face in sixteenths of a cell, so 8 is the middle: a width of 3 gives a
    // door from 6.5 to 9.5.
    w.DoorA = 8 - doorW / 2;
    w.DoorB = 8 + doorW / 2;
    w.DoorRamp = Glass;
    return w;
}

void PoliceBox(Scene& s, bool east) {
    s.Ground(0, 0, 1, 1, 0, PavedGround(Concrete, 50));
    WallStyle w = FacingWall(Snow, east, 3);
    // The box runs from 4.48 to 11.52 sixteenths, so with a period of 5 this phase leaves one
    // window per wall, from 7 to 9. On the door's wall the door, 6.5 to 9.5, is tested first and
    // takes its place.
    w.Phase = 2;
    s.Box(0.28, 0.28, 0, 0.72, 0.72, 9, Wall(w));
    s.Hip(0.24, 0.24, 0.76, 0.76, 9, 4, TiledRoof(Navy));
    // The red lamp over the door.
    if (east)
        s.Ellipsoid(0.75, 0.5, 8, 1.3, 1.3, Plain(Signal, 1));
    else
        s.Ellipsoid(0.5, 0.75, 8, 1.3, 1.3, Plain(Signal, 1));
    Bush(s, 0.12, 0.88, 1.6);
}

void FireBrigade(Scene& s, bool east) {
    s.Ground(0, 0, 1, 1, 0, PavedGround(Concrete, 51));
    WallStyle w = FacingWall(Brick, east, 6);
    w.DoorRamp = Signal;
    w.Phase = 2;
    s.Box(0.22, 0.22, 0, 0.78, 0.78, 9, Wall(w));
    s.Box(0.2, 0.2, 9, 0.8, 0.8, 10.5, Plain(Concrete, -1));
    // The lookout tower with its bell.
    s.Box(0.24, 0.24, 10.5, 0.42, 0.42, 22, Plain(Signal, 0));
    s.Hip(0.20, 0.20, 0.46, 0.46, 22, 4, Plain(Stone, 0));
    s.Ellipsoid(0.33, 0.33, 20, 1.2, 1.2, Plain(Gold, 0.5));
}

void Laboratory(Scene& s, bool big) {
    s.Ground(0, 0, 1, 1, 0, LawnGround(52));
    WallStyle w;
    w.Ramp = Snow;
    w.FloorH = 6;
    w.Floors = big ? 2 : 1;
    w.WinH = 2;
    w.WinLift = 2;
    w.WinW = 4;
    w.Period = 5;
    w.GlassRamp = Sky;
    // Two floors of 6 fill the big laboratory's 12; the small one's single floor leaves a plain
    // strip of 1 under the roof slab.
    double h = big ? 12 : 7;
    double m = big ? 0.16 : 0.24;
    s.Box(m, m, 0, 1 - m, 1 - m, h, Wall(w));
    s.Box(m - 0.02, m - 0.02, h, 1 - m + 0.02, 1 - m + 0.02, h + 1, Plain(Concrete, -1));
    s.Ellipsoid(0.42, 0.42, h + 1, big ? 6 : 4.5, big ? 6 : 4.5, Plain(Snow, 0.3));
    if (big) {
        s.Prism(0.76, 0.3, 0.6, h + 1, h + 10, 4, Plain(Stone, 0));  // an antenna mast
        s.Ellipsoid(0.76, 0.3, h + 10, 1.2, 1.2, Plain(Signal, 1));
    } else {
        Bush(s, 0.86, 0.86, 1.8);
    }
}

void Factory(Scene& s, bool big) {
    s.Ground(0, 0, 1, 1, 0, PavedGround(Concrete, 53));
    WallStyle w;
    w.Ramp = big ? Stone : Brick;
    w.FloorH = 9;
    w.WinH = 2;
    w.WinLift = 4;
    w.WinW = 3;
    w.Period = 5;
    if (big) {
        s.Box(0.12, 0.3, 0, 0.88, 0.88, 11, Wall(w));
        // A sawtooth roof of three bays, glazed on the north.
        for (int i = 0; i < 3; ++i) {
            double u0 = 0.12 + i * 0.253;
            // Each entry is a normal, an offset and a face tag; the solid is where the dot product
            // of normal and point is at most the offset for every entry. The last plane, 20x + z
            // <= 16 + 20 * u0, is 16 high at the bay's west edge and falls to the base at 11 after
            // 0.25 cells, just inside the bay's width of 0.253.
            s.Solid({{{0, 0, -1}, -11, FaceBottom},
                     {{1, 0, 0}, u0 + 0.253, FaceEast},
                     {{-1, 0, 0}, -u0, FaceWest},
                     {{0, 1, 0}, 0.88, FaceSouth},
                     {{0, -1, 0}, -0.3, FaceNorth},
                     {{20, 0, 1}, 11 + 5 + 20 * u0, FaceSlopeEast}},
                    TiledRoof(Stone));
        }
        s.Prism(0.22, 0.18, 2.2, 0, 25, 8, [](const Hit& h) {
            // Bands are 3 high and the even ones are red, but only above 16: the chimney is white
            // up to 18, red to 21, white to 24 and red to its top at 25.
            bool band = static_cast<int>(std::floor(h.P.Z / 3)) % 2 == 0 && h.P.Z > 16;
            return Shade(band ? Signal : Snow, h.Light, h.Px, h.Py, 0, -0.5);
        });
        s.Prism(0.45, 0.16, 1.6, 0, 24, 8, Plain(Concrete, -0.5));
        s.Ellipsoid(0.16, 0.12, 29, 3.0, 2.2, Plain(Snow, -1), false);  // smoke
    } else {
        s.Box(0.2, 0.26, 0, 0.8, 0.8, 8, Wall(w));
        s.Gable(0.17, 0.23, 0.83, 0.83, 8, 4, true, TiledRoof(Stone));
        s.Prism(0.7, 0.18, 1.6, 0, 18, 8, Plain(Brick, -0.5));
        s.Box(0.22, 0.8, 0, 0.44, 0.92, 3, Plain(Wood, -1));  // crates
    }
}

void TownPark(Scene& s) {
    s.Ground(0, 0, 1, 1, 0, LawnGround(57));
    // Two paths crossing at a fountain.
    s.Ground(0.43, 0, 0.57, 1, 0.01, PavedGround(Sand, 57));
    s.Ground(0, 0.43, 1, 0.57, 0.01, PavedGround(Sand, 58));
    s.Prism(0.5, 0.5, 4.5, 0, 2, 12, Plain(Stone, 0));
    s.Prism(0.5, 0.5, 3.6, 2, 2.3, 12, Plain(Shallow, 0.5));
    s.Prism(0.5, 0.5, 0.8, 2, 6, 6, Plain(Stone, 0.5));
    s.Ellipsoid(0.5, 0.5, 7, 1.4, 1.6, Plain(Sky, 1), false);  // the jet of water
    // LeafyTree and Bush take their leaf pattern from one running counter, so adding, removing or
    // reordering a plant can change the look of those drawn after it, in other scenes too.
    LeafyTree(s, 0.2, 0.2, 7, 4.2);
    LeafyTree(s, 0.8, 0.22, 6, 3.8);
    Bush(s, 0.2, 0.8, 2.2, Purple);   // flowering bushes
    Bush(s, 0.8, 0.8, 2.0, RoofRed);
}

// --- Monuments and the castle ----------------------------------------------------------------

void MayorsHouse(Scene& s) {
    s.Ground(0, 0, 1, 1, 0, LawnGround(80));
    s.Ground(0.44, 0.78, 0.56, 1, 0.01, PavedGround(Stone, 80));
    WallStyle w;
    w.Ramp = Snow;
    w.FloorH = 7;
    w.Floors = 2;
    w.WinH = 3;
    w.WinLift = 2;
    w.WinW = 2;
    w.Period = 4;
    w.DoorA = 7;
    w.DoorB = 9;
    s.Box(0.14, 0.2, 0, 0.86, 0.78, 14, Wall(w));
    s.Hip(0.10, 0.16, 0.9, 0.82, 14, 8, TiledRoof(RoofBlue));
    s.Box(0.42, 0.78, 0, 0.58, 0.86, 9, Plain(Snow, 0));  // the porch
    s.Box(0.40, 0.76, 9, 0.60, 0.88, 10, Plain(Gold, 0));
    Bush(s, 0.1, 0.9, 1.8);
    Bush(s, 0.9, 0.9, 1.8);
}

void MayorsVilla(Scene& s) {
    s.Ground(0, 0, 1, 1, 0, LawnGround(81));
    // The material repeats the rectangle's limits moved inwards by 0.04, which makes the white
    // rim; move or resize the pool in both places.
    s.Ground(0.52, 0.56, 0.94, 0.94, 0.01, [](const Hit& h) {
        bool edge = h.P.X < 0.56 || h.P.X > 0.9 || h.P.Y < 0.6 || h.P.Y > 0.9;
        return edge ? Shade(Snow, h.Light, h.Px, h.Py, 0, -1) : Shade(Sky, h.Light, h.Px, h.Py, 0, -0.5);
    });  // the pool
    WallStyle w;
    w.Ramp = WallPeach;
    w.FloorH = 7;
    w.Floors = 2;
    w.WinH = 3;
    w.WinLift = 2;
    w.WinW = 3;
    w.Period = 5;
    s.Box(0.1, 0.1, 0, 0.5, 0.84, 14, Wall(w));
    s.Gable(0.06, 0.06, 0.54, 0.88, 14, 6, false, TiledRoof(RoofOrange));
    // The low wing shares the two-floor style; its box ends at 7, one floor up, so only the lower
    // row of windows appears.
    s.Box(0.5, 0.12, 0, 0.9, 0.5, 7, Wall(w));
    s.Box(0.48, 0.1, 7, 0.92, 0.52, 8, Plain(Snow, 0));
    LeafyTree(s, 0.9, 0.1, 8, 3.4, RoofGreen);
}

void GoddessStatue(Scene& s) {
    s.Ground(0, 0, 1, 1, 0, PavedGround(Stone, 82));
    s.Box(0.26, 0.26, 0, 0.74, 0.74, 3, Plain(Stone, 0));
    s.Box(0.36, 0.36, 3, 0.64, 0.64, 11, Plain(Stone, 0.5));
    // The goddess: robe, shoulders, head and the torch held high.
    s.Prism(0.5, 0.5, 3.2, 11, 23, 8, Plain(Teal, 0.3), 1.8);
    // The parts overlap in height so that no gap shows: this ellipsoid spans 22.8 to 27.2, while
    // the robe ends at 23 and the crown starts at 26. The flame likewise starts at 30.8, below the
    // arm's end at 31.
    s.Ellipsoid(0.5, 0.5, 25, 2, 2.2, Plain(Teal, 0.5));
    s.Prism(0.5, 0.5, 2.6, 26, 28, 7, Plain(Teal, 0), 0);  // the crown
    s.Prism(0.62, 0.44, 0.8, 21, 31, 4, Plain(Teal, 0.3));
    s.Ellipsoid(0.62, 0.44, 33, 1.5, 2.2, Plain(Gold, 1.2));
    Bush(s, 0.12, 0.12, 1.6);
    Bush(s, 0.88, 0.88, 1.6);
}

void SymbolTower(Scene& s) {
    s.Ground(0, 0, 1, 1, 0, PavedGround(Concrete, 83));
    // The stripes follow the absolute height, not the section, so they run on across joints: 15 to
    // 20 is white on both sides of the joint at 18. Matching radii there, 3.2 and 3.2, keep the
    // outline smooth too.
    Material bands = [](const Hit& h) {
        bool red = static_cast<int>(std::floor(h.P.Z / 5)) % 2 == 0;
        return Shade(red ? Signal : Snow, h.Light, h.Px, h.Py, 0, -0.4);
    };
    s.Prism(0.5, 0.5, 6.5, 0, 18, 4, bands, 3.2);
    s.Prism(0.5, 0.5, 3.2, 18, 27, 4, bands, 2.2);
    s.Prism(0.5, 0.5, 4.4, 27, 30, 8, Plain(Glass, 0.5));  // the observation deck
    s.Prism(0.5, 0.5, 2, 30, 36, 4, bands, 0.8);
    s.Prism(0.5, 0.5, 0.6, 36, 39.5, 4, Plain(Concrete, 0.5));
}

// One scene covers all 2 x 2 cells. The wall planes lean inwards by 1/40 cell per unit of height:
// the east one, 40x + z <= 74.4, stands at x = 1.86 on the ground and 1.61 at height 10. The top
// therefore spans 0.39 to 1.61, which leaves a narrow ledge around the first tier at 0.45 to 1.55.
void CastleScene(Scene& s) {
    s.Ground(0, 0, 2, 2, 0, PavedGround(Sand, 90));
    // Sloping stone walls (a frustum), then the keep's tiers, each with its own roof.
    s.Solid({{{0, 0, -1}, 0, FaceBottom},
             {{0, 0, 1}, 10, FaceTop},
             {{40, 0, 1}, 40 * 1.86, FaceEast},
             {{-40, 0, 1}, -40 * 0.14, FaceWest},
             {{0, 40, 1}, 40 * 1.86, FaceSouth},
             {{0, -40, 1}, -40 * 0.14, FaceNorth}},
            [](const Hit& h) {
                // Stones in courses.
                int row = static_cast<int>(std::floor(h.P.Z / 2));
                // There are eight stones to a cell, and odd rows are shifted by half a stone. On
                // the south face at x = 1, row 0 gives a = 8.0, a joint, and row 1 gives 8.5, the
                // middle of a stone.
                double a = (h.FaceTag == FaceSouth ? h.P.X : h.P.Y) * 8 + (row % 2) * 0.5;
                double b = std::fmod(a, 1.0) < 0.15 || std::fmod(h.P.Z, 2.0) < 0.5 ? -1.2 : 0;
                return Shade(Stone, h.Light, h.Px, h.Py, 0, b - 0.3);
            });
    WallStyle w;
    w.Ramp = Snow;
    w.FloorH = 7;
    w.Floors = 1;
    w.WinH = 2;
    w.WinLift = 3;
    w.WinW = 2;
    w.Period = 6;
    w.Phase = 3;
    w.GlassRamp = Hair;
    // Wall copies the style into its material, so one w serves three tiers. Z0 must be set to the
    // tier's bottom before each Wall call, because the window heights count from it.
    w.Z0 = 10;
    s.Box(0.45, 0.45, 10, 1.55, 1.55, 17, Wall(w));
    s.Hip(0.36, 0.36, 1.64, 1.64, 17, 5, TiledRoof(Navy));
    w.Z0 = 20;
    s.Box(0.6, 0.6, 20, 1.4, 1.4, 27, Wall(w));
    s.Hip(0.52, 0.52, 1.48, 1.48, 27, 5, TiledRoof(Navy));
    w.Z0 = 30;
    s.Box(0.72, 0.72, 30, 1.28, 1.28, 36, Wall(w));
    s.Gable(0.64, 0.68, 1.36, 1.32, 36, 6, true, TiledRoof(Navy));
    s.Ellipsoid(0.7, 1.0, 42.5, 1.1, 1.6, Plain(Gold, 1));   // golden roof ornaments
    s.Ellipsoid(1.3, 1.0, 42.5, 1.1, 1.6, Plain(Gold, 1));
    PineTree(s, 0.12, 1.86, 12, 2.6);
    PineTree(s, 1.86, 0.12, 12, 2.6);
}

}  // namespace

// Types and subs here must cover the sprites that PublicRecords asks for, or CharacterDataFile
// throws. The police station, fire station and research centre need no entry, since their records
// point to the police box, the fire brigade and laboratory 1.
void AddPublicArt(std::vector<Building>& out) {
    out.push_back(School(true));
    out.push_back(School(false));
    out.push_back(Single(::PoliceBox, FacingSouth, [](Scene& s) { PoliceBox(s, false); }));
    out.push_back(Single(::PoliceBox, FacingEast, [](Scene& s) { PoliceBox(s, true); }));
    out.push_back(Single(::FireBrigade, FacingSouth, [](Scene& s) { FireBrigade(s, false); }));
    out.push_back(Single(::FireBrigade, FacingEast, [](Scene& s) { FireBrigade(s, true); }));
    out.push_back(Single(Lab, 0, [](Scene& s) { Laboratory(s, false); }));
    out.push_back(Single(Lab, 1, [](Scene& s) { Laboratory(s, true); }));
    out.push_back(Single(::Factory, 0, [](Scene& s) { Factory(s, false); }));
    out.push_back(Single(::Factory, 1, [](Scene& s) { Factory(s, true); }));
    out.push_back(Single(::TownPark, 0, [](Scene& s) { TownPark(s); }));
}

void AddSpecialArt(std::vector<Building>& out) {
    out.push_back(Single(Monument, ::MayorsHouse, [](Scene& s) { MayorsHouse(s); }));
    out.push_back(Single(Monument, ::MayorsVilla, [](Scene& s) { MayorsVilla(s); }));
    out.push_back(Single(Monument, ::GoddessStatue, [](Scene& s) { GoddessStatue(s); }));
    out.push_back(Single(Monument, ::SymbolTower, [](Scene& s) { SymbolTower(s); }));
    Building castle;
    castle.Type = Castle;
    castle.SpanX = 1;
    castle.SpanY = 1;
    // Single makes only one-cell buildings, so the castle lists its four cells itself;
    // SpecialRecords places sub s at column s % 2 and row s / 2, and CastleSub has to agree with
    // that.
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) castle.Cells.push_back({dx, dy, CastleSub(dx, dy)});
    castle.Draw = [](Scene& s) { CastleScene(s); };
    out.push_back(castle);
}

}  // namespace art

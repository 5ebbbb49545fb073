// Houses and shops. Each level is visibly bigger than the one before: one-storey cottages, then
// two-storey houses, then blocks of flats on two cells, then tall towers on two cells; shops go
// from a corner shop with an awning to a department store.
#include <cmath>

#include "art.h"
#include "rules/catalogue.h"

namespace art {

namespace {

// GableU and GableV call the same Scene::Gable and differ only in the direction flag; FlatRoof is
// a thin box and ignores RoofH.
enum RoofKind { GableU, GableV, HipRoof, FlatRoof };

// The footprint U0 to V1 is in fractions of the cell and the heights are in pixels. The style
// functions start from these defaults and override some of them, so changing a default alters each
// variety that leaves it alone. Floors divides WallH in House and must not be zero.
struct HouseStyle {
    int WallRamp = WallCream;
    int RoofRamp = RoofRed;
    RoofKind Roof = GableU;
    double U0 = 0.22, V0 = 0.24, U1 = 0.78, V1 = 0.76;
    double WallH = 7, RoofH = 6;
    int Floors = 1;
    int Garden = 0;  // 0 lawn, 1 with a tree, 2 with bushes, 3 a forest plot, 4 by the water, 5 new estate
};

// A house on its plot: lawn (or another garden), walls with windows, a roof with eaves.
void House(Scene& s, const HouseStyle& st, int seed) {
    switch (st.Garden) {
        case 3: s.Ground(0, 0, 1, 1, 0, GrassGround(seed, -0.8)); break;
        case 4: s.Ground(0, 0, 1, 1, 0, [](const Hit& h) { return Shade(Sand, h.Light, h.Px, h.Py, 0, -1.6 + (Hash(h.Px, h.Py, 5) > 0.9 ? -0.8 : 0)); }); break;
        // The lawn is inset by 0.06, so the paving stays visible as a border. It lies at 0.01 and
        // the path below at 0.02, which keeps the layers at separate heights.
        case 5: s.Ground(0, 0, 1, 1, 0, PavedGround(Concrete, seed)); s.Ground(0.06, 0.06, 0.94, 0.94, 0.01, LawnGround(seed)); break;
        default: s.Ground(0, 0, 1, 1, 0, LawnGround(seed)); break;
    }
    // A path from the door to the south edge.
    double mu = (st.U0 + st.U1) / 2;
    s.Ground(mu - 0.07, st.V1, mu + 0.07, 1, 0.02, PavedGround(Stone, seed));

    WallStyle w;
    w.Ramp = st.WallRamp;
    // The storeys share the wall height equally, and low storeys get smaller windows. Two floors
    // in 13 pixels give 6.5 each, with windows 3 high lifted by 1.75; three floors in 17 give
    // about 5.67, with windows 2 high lifted by about 1.83.
    w.FloorH = st.WallH / st.Floors;
    w.Floors = st.Floors;
    w.WinH = w.FloorH >= 6 ? 3 : 2;
    w.WinLift = std::max(1.0, (w.FloorH - w.WinH) / 2);
    w.WinW = 2;
    w.Period = 4;
    // Along-wall pixels count from the cell's origin, not from the house corner, so the phase
    // carries the corner's position within the 4-pixel period plus one pixel. With U0 = 0.22 the
    // corner is at 3.52 and the phase becomes 4.52.
    w.Phase = std::fmod(st.U0 * 16, 4.0) + 1;
    // The door is three pixels wide and centred on the same mu as the path, so the two meet. The
    // default footprint gives 6.5 to 9.5.
    w.DoorA = mu * 16 - 1.5;
    w.DoorB = mu * 16 + 1.5;
    s.Box(st.U0, st.V0, 0, st.U1, st.V1, st.WallH, Wall(w));

    double e = 0.05;  // eaves
    switch (st.Roof) {
        case GableU: s.Gable(st.U0 - e, st.V0 - e, st.U1 + e, st.V1 + e, st.WallH, st.RoofH, true, TiledRoof(st.RoofRamp)); break;
        case GableV: s.Gable(st.U0 - e, st.V0 - e, st.U1 + e, st.V1 + e, st.WallH, st.RoofH, false, TiledRoof(st.RoofRamp)); break;
        case HipRoof: s.Hip(st.U0 - e, st.V0 - e, st.U1 + e, st.V1 + e, st.WallH, st.RoofH, TiledRoof(st.RoofRamp)); break;
        case FlatRoof:
            s.Box(st.U0 - 0.02, st.V0 - 0.02, st.WallH, st.U1 + 0.02, st.V1 + 0.02, st.WallH + 1.5, Plain(st.RoofRamp, -1));
            break;
    }
    // The second switch on Garden adds what stands or lies on the plot besides the house.
    // Positions are fixed fractions of the cell, so a wider footprint can run into them.
    switch (st.Garden) {
        case 1: LeafyTree(s, 0.86, 0.16, 6, 3.6); break;
        case 2: Bush(s, 0.12, 0.86, 2.0); Bush(s, 0.88, 0.88, 1.8, Leaf); break;
        case 3: PineTree(s, 0.14, 0.14, 14, 3.2); PineTree(s, 0.86, 0.22, 11, 2.8); break;
        case 4: s.Ground(0.74, 0.78, 1.0, 1.0, 0.02, [](const Hit& h) { return Shade(Shallow, h.Light, h.Px, h.Py, 0, -1.5); }); break;
        default: break;
    }
}

// The tables and the parity rule give each variety a base look, then the switch overrides it for
// varieties 6 to 16. Only 0 to 5 keep the base walls, roof and footprint entirely.
HouseStyle Level1Style(int variety) {
    static const int walls[] = {WallCream, WallYellow, WallPeach, WallCream, Brick, WallYellow};
    static const int roofs[] = {RoofRed, RoofBlue, RoofOrange, RoofGreen, RoofBlue, Brick};
    HouseStyle st;
    st.WallRamp = walls[variety % 6];
    st.RoofRamp = roofs[variety % 6];
    // Remainder 2 of 3 takes the hip roof and the rest go by parity: 2 and 5 are hipped, 1 and 3
    // are GableV, 0 and 4 are GableU.
    st.Roof = variety % 3 == 2 ? HipRoof : (variety % 2 ? GableV : GableU);
    switch (variety) {
        case 6: case 10: case 15:  // houses with a large garden, among other houses
            st.Garden = 1;
            st.RoofRamp = variety == 6 ? RoofOrange : (variety == 10 ? Teal : Purple);
            // The house moves towards U = 0, so that even with its eaves it ends at 0.71 and
            // leaves room for the garden tree at 0.86.
            st.U0 = 0.18; st.U1 = 0.66; st.V0 = 0.30;
            break;
        case 7: case 12: case 13:  // cabins at the forest's edge
            st.WallRamp = Wood;
            st.RoofRamp = variety == 7 ? RoofGreen : (variety == 12 ? RoofRed : Teal);
            st.Garden = 3;
            st.Roof = GableV;
            break;
        case 8: case 9:  // huts in the deep forest
            st.WallRamp = Wood;
            st.RoofRamp = variety == 8 ? Stone : RoofGreen;
            st.Garden = 3;
            st.Roof = GableU;
            st.RoofH = 8;
            st.U0 = 0.28; st.U1 = 0.72;
            break;
        case 11: case 14:  // houses by the sea
            st.WallRamp = Snow;
            st.RoofRamp = variety == 11 ? RoofBlue : Teal;
            st.Garden = 4;
            st.Roof = FlatRoof;
            st.WallH = 8;
            break;
        case 16:  // a new house on the developed estate
            st.WallRamp = Concrete;
            st.RoofRamp = RoofBlue;
            st.Garden = 5;
            st.Roof = FlatRoof;
            st.WallH = 9;
            break;
        default:
            st.Garden = variety % 3 == 0 ? 2 : 0;
            break;
    }
    return st;
}

HouseStyle Level2Style(int variety) {
    static const int walls[] = {WallCream, WallPeach, WallYellow, Brick, Snow, WallCream, Concrete, WallPeach};
    static const int roofs[] = {RoofBlue, RoofRed, RoofGreen, RoofOrange, Teal, Purple, RoofRed, RoofBlue};
    HouseStyle st;
    st.WallRamp = walls[variety % 8];
    // Stepping by 3 through 8 entries still reaches every roof colour, but in another order than
    // the walls: variety 1 pairs WallPeach with entry 3, RoofOrange. Colours and form both repeat
    // after 8 varieties; beyond that only the garden and the seed can differ.
    st.RoofRamp = roofs[(variety * 3) % 8];
    st.U0 = 0.14; st.U1 = 0.86; st.V0 = 0.18; st.V1 = 0.80;
    st.WallH = 13;
    st.Floors = 2;
    st.RoofH = 6;
    int form = variety % 4;
    st.Roof = form == 0 ? GableU : (form == 1 ? GableV : (form == 2 ? HipRoof : FlatRoof));
    // This must follow the choice of roof, because it replaces the two-storey size set above. The
    // taller wall and third floor go together, since House derives the floor height from both.
    if (st.Roof == FlatRoof) {  // a small block of flats, three storeys
        st.WallH = 17;
        st.Floors = 3;
        st.U0 = 0.16; st.U1 = 0.84; st.V0 = 0.16; st.V1 = 0.84;
    }
    st.Garden = variety % 3 == 1 ? 2 : 0;
    return st;
}

// The footprint of a two-cell building, with a margin.
struct Rect {
    double U0, V0, U1, V1;
};
// The margin is taken from the outer edges only, so the body runs unbroken over the line between
// the cells. A margin of 0.14 along X gives 0.14 to 1.86 by 0.14 to 0.86.
Rect PairRect(bool alongX, double margin) {
    return alongX ? Rect{margin, margin, 2 - margin, 1 - margin} : Rect{margin, margin, 1 - margin, 2 - margin};
}

void Flats(Scene& s, bool alongX, bool second) {
    s.Ground(0, 0, alongX ? 2 : 1, alongX ? 1 : 2, 0, LawnGround(second ? 3 : 2));
    Rect r = PairRect(alongX, 0.14);
    WallStyle w;
    w.Ramp = second ? WallPeach : WallCream;
    w.FloorH = 5;
    w.Floors = 4;
    w.WinH = 2;
    w.WinLift = 2;
    w.WinW = 3;
    w.Period = 5;
    w.Phase = 1;
    // Four floors of 5 pixels fill 20, and the wall rises one more as a plain strip. Both roof
    // variants start at 21, so a new wall height has to be carried into them.
    s.Box(r.U0, r.V0, 0, r.U1, r.V1, 21, Wall(w));
    if (second) {
        // The gable turns with the building: alongX is passed where House passes true for GableU.
        s.Gable(r.U0 - 0.04, r.V0 - 0.04, r.U1 + 0.04, r.V1 + 0.04, 21, 6, alongX, TiledRoof(RoofOrange));
    } else {
        s.Box(r.U0 - 0.02, r.V0 - 0.02, 21, r.U1 + 0.02, r.V1 + 0.02, 22.5, Plain(Concrete, -1));
        s.Box(r.U0 + 0.2, r.V0 + 0.2, 22.5, r.U0 + 0.42, r.V0 + 0.42, 26, Plain(Concrete, -0.5));  // stair house
    }
    // Bushes along the front.
    if (alongX) {
        Bush(s, 0.10, 0.92, 1.8);
        Bush(s, 1.90, 0.92, 1.8);
    } else {
        Bush(s, 0.92, 0.10, 1.8);
        Bush(s, 0.92, 1.90, 1.8);
    }
}

void Tower(Scene& s, bool alongX, bool second) {
    s.Ground(0, 0, alongX ? 2 : 1, alongX ? 1 : 2, 0, PavedGround(Concrete, second ? 5 : 4));
    Rect r = PairRect(alongX, 0.12);
    WallStyle w;
    w.Ramp = second ? Glass : Brick;
    w.GlassRamp = second ? Sky : Glass;
    w.FloorH = 4;
    w.Floors = 8;
    w.WinH = 2;
    w.WinLift = 1;
    w.WinW = second ? 3 : 2;
    w.Period = second ? 4 : 3;
    w.Phase = 0.5;
    // Eight floors of 4 pixels fill the 32 exactly. The door bounds keep their equal defaults, so
    // the tower wall has no door.
    s.Box(r.U0, r.V0, 0, r.U1, r.V1, 32, Wall(w));
    s.Box(r.U0 - 0.02, r.V0 - 0.02, 32, r.U1 + 0.02, r.V1 + 0.02, 33.5, Plain(second ? Navy : Stone, 0));
    // A low podium in front.
    if (alongX)
        s.Box(r.U0, r.V1 - 0.01, 0, r.U1, 0.97, 4, Plain(second ? Stone : WallCream, -0.5));
    else
        s.Box(r.U1 - 0.01, r.V0, 0, 0.97, r.V1, 4, Plain(second ? Stone : WallCream, -0.5));
}

// --- Shops -----------------------------------------------------------------------------------

// A striped awning over the south front.
Material Awning(int ramp) {
    // Stripes depend on X alone and are two pixels wide: X = 0.2 gives floor(1.6) = 1, a white
    // stripe, and X = 0.3 gives 2, a coloured one.
    return [ramp](const Hit& h) {
        bool stripe = static_cast<int>(std::floor(h.P.X * 16 / 2)) % 2 == 0;
        return stripe ? Shade(ramp, h.Light, h.Px, h.Py, 0, -0.5) : Shade(Snow, h.Light, h.Px, h.Py, 0, -0.5);
    };
}

// The variety indexes the four-entry tables directly, so it must be 0 to 3. Only the sign's colour
// wraps, taking the next entry: variety 3 uses entry 0.
void CornerShop(Scene& s, int variety) {
    static const int walls[] = {WallCream, WallYellow, Brick, WallPeach};
    static const int awnings[] = {Signal, RoofGreen, RoofBlue, RoofOrange};
    s.Ground(0, 0, 1, 1, 0, PavedGround(Paving, variety));
    WallStyle w;
    w.Ramp = walls[variety];
    w.WinH = 4;
    w.WinLift = 1;
    w.WinW = 3;
    w.Period = 5;
    w.FloorH = 9;
    w.DoorA = 7;
    w.DoorB = 10;
    w.DoorRamp = Glass;
    s.Box(0.2, 0.2, 0, 0.8, 0.74, 9, Wall(w));
    s.Box(0.18, 0.18, 9, 0.82, 0.76, 10, Plain(Concrete, -1));
    // The awning is an intersection of half-spaces, each a normal and a limit, with X and Y in
    // cells and Z in pixels. The slope 4Y + Z <= 10.96 puts the top at 8 by the wall (Y = 0.74)
    // and at 7.28 on the outer edge (Y = 0.92), above a level underside at 5.5.
    s.Solid({{{0, 0, -1}, -5.5, FaceBottom},
             {{0, 4, 1}, 8 + 4 * 0.74, FaceSlopeSouth},
             {{0, -1, 0}, -0.74, FaceNorth},
             {{0, 1, 0}, 0.92, FaceSouth},
             {{1, 0, 0}, 0.8, FaceEast},
             {{-1, 0, 0}, -0.2, FaceWest}},
            Awning(awnings[variety]));
    // A sign board on the roof.
    s.Box(0.3, 0.36, 10, 0.7, 0.42, 13.5, Plain(awnings[(variety + 1) % 4], 0));
}

void ShopHouse(Scene& s, int variety) {
    static const int walls[] = {Brick, WallCream, Concrete, WallYellow};
    static const int signs[] = {Lemon, Signal, Sky, RoofGreen};
    s.Ground(0, 0, 1, 1, 0, PavedGround(Paving, 10 + variety));
    WallStyle w;
    w.Ramp = walls[variety];
    w.FloorH = 6;
    w.Floors = 3;
    w.WinH = 3;
    w.WinLift = 2;
    w.WinW = 3;
    w.Period = 4;
    w.DoorA = 6;
    w.DoorB = 10;
    w.DoorRamp = Glass;
    s.Box(0.14, 0.14, 0, 0.86, 0.82, 18, Wall(w));
    s.Box(0.12, 0.12, 18, 0.88, 0.84, 19.5, Plain(Concrete, -1));
    // It begins exactly where the south wall ends, at 0.82, and sits at the top of the 6-pixel
    // ground floor.
    s.Box(0.14, 0.82, 6, 0.86, 0.9, 7, Plain(signs[variety], 0));  // the shop's fascia
    s.Box(0.3, 0.3, 19.5, 0.7, 0.36, 24, Plain(signs[variety], 0.5));  // a sign on the roof
}

void Supermarket(Scene& s, bool alongX) {
    s.Ground(0, 0, alongX ? 2 : 1, alongX ? 1 : 2, 0, [alongX](const Hit& h) {
        // A car park with white bays.
        double a = (alongX ? h.P.X : h.P.Y) * 8;
        // The long side spans 16 bays of an eighth of a cell, and the first 12 percent of each is
        // its white line.
        bool bay = std::fmod(a, 1.0) < 0.12;
        return bay ? Shade(Snow, h.Light, h.Px, h.Py, 0, -1.8) : Shade(Asphalt, h.Light, h.Px, h.Py, 0, -1.5);
    });
    // The store keeps to the back of the plot, up to 0.62, so the car park remains visible in
    // front.
    Rect r = alongX ? Rect{0.12, 0.1, 1.88, 0.62} : Rect{0.1, 0.12, 0.62, 1.88};
    WallStyle w;
    w.Ramp = WallCream;
    w.FloorH = 11;
    w.WinH = 5;
    w.WinLift = 1;
    w.WinW = 6;
    w.Period = 8;
    w.DoorRamp = Glass;
    s.Box(r.U0, r.V0, 0, r.U1, r.V1, 11, Wall(w));
    s.Box(r.U0 - 0.02, r.V0 - 0.02, 11, r.U1 + 0.02, r.V1 + 0.02, 12.5, Plain(RoofGreen, 0));
    if (alongX)
        s.Box(0.7, r.V1 - 0.04, 12.5, 1.3, r.V1, 17, Plain(Signal, 0.5));
    else
        s.Box(r.U1 - 0.04, 0.7, 12.5, r.U1, 1.3, 17, Plain(Signal, 0.5));
}

void DepartmentStore(Scene& s, bool alongX, bool second) {
    s.Ground(0, 0, alongX ? 2 : 1, alongX ? 1 : 2, 0, PavedGround(second ? Stone : Paving, 20));
    Rect r = PairRect(alongX, 0.1);
    WallStyle w;
    w.Ramp = second ? Glass : WallYellow;
    w.GlassRamp = second ? Sky : Glass;
    w.FloorH = 5;
    w.Floors = 6;
    w.WinH = second ? 4 : 2;
    w.WinLift = 1;
    w.WinW = second ? 4 : 6;
    w.Period = second ? 5 : 8;
    w.DoorA = 0;
    w.DoorB = 0;
    s.Box(r.U0, r.V0, 0, r.U1, r.V1, 30, Wall(w));
    s.Box(r.U0 - 0.02, r.V0 - 0.02, 30, r.U1 + 0.02, r.V1 + 0.02, 31.5, Plain(second ? Navy : Brick, 0));
    // A big sign across the front and a water tank on the roof.
    if (alongX)
        s.Box(0.5, r.V1, 20, 1.5, r.V1 + 0.05, 26, Plain(second ? Lemon : Signal, 0.4));
    else
        s.Box(r.U1, 0.5, 20, r.U1 + 0.05, 1.5, 26, Plain(second ? Lemon : Signal, 0.4));
    s.Prism(r.U0 + 0.3, r.V0 + 0.3, 2.5, 31.5, 35, 6, Plain(Concrete, 0));
}

}  // namespace

void AddHouseArt(std::vector<Building>& out) {
    for (int16_t v = 0; v <= 16; ++v) {
        HouseStyle st = Level1Style(v);
        // The style and variety are captured by value because Draw is stored in the Building and
        // can run after this loop has ended.
        out.push_back(Single(HouseLevel1, v, [st, v](Scene& s) { House(s, st, v); }));
    }
    for (int16_t v = 0; v <= 23; ++v) {
        HouseStyle st = Level2Style(v);
        // The offset of 40 keeps these ground seeds apart from the 0 to 16 of the first level.
        out.push_back(Single(HouseLevel2, v, [st, v](Scene& s) { House(s, st, 40 + v); }));
    }
    // Subs 0 and 4 lie along Y, 2 and 6 along X, while 4 and above choose the second look, so both
    // looks exist in both directions.
    for (int16_t sub : {0, 2, 4, 6})
        out.push_back(Pair(HouseLevel3, sub, [sub](Scene& s, bool alongX) { Flats(s, alongX, sub >= 4); }));
    for (int16_t sub : {0, 2, 4, 6})
        out.push_back(Pair(HouseLevel4, sub, [sub](Scene& s, bool alongX) { Tower(s, alongX, sub >= 4); }));
}

// The loops stop at 3 because the shop tables have four entries. The supermarket has a single
// look, so its two subs supply only the two directions.
void AddShopArt(std::vector<Building>& out) {
    for (int16_t v = 0; v <= 3; ++v) out.push_back(Single(ShopLevel1, v, [v](Scene& s) { CornerShop(s, v); }));
    for (int16_t sub : {0, 2}) out.push_back(Pair(ShopLevel2Pair, sub, [](Scene& s, bool alongX) { Supermarket(s, alongX); }));
    for (int16_t v = 0; v <= 3; ++v) out.push_back(Single(ShopLevel2, v, [v](Scene& s) { ShopHouse(s, v); }));
    for (int16_t sub : {0, 2, 4, 6})
        out.push_back(Pair(ShopLevel3, sub, [sub](Scene& s, bool alongX) { DepartmentStore(s, alongX, sub >= 4); }));
}

}  // namespace art

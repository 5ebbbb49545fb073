// The cell catalogue: every kind (type, sub) the rules create, test and draw, the layouts of the
// buildings that cover more than one cell, and the road shapes. The numbers are part of the save
// file and of the character data file, so they never change. The rules, the drawing and the
// preview take their numbers and layouts from here.
#pragma once

#include <cstdint>

// Types.
constexpr int16_t Outside = 0;
constexpr int16_t Land = 1;
constexpr int16_t Woodland = 2;
constexpr int16_t Road = 10;  // subs 0..10 road shapes, 11..21 the same shapes as highway
constexpr int16_t Railway = 11;
constexpr int16_t OtherLink = 12;
constexpr int16_t HouseLevel1 = 20;  // subs 0..16
constexpr int16_t HouseLevel2 = 21;  // subs 0..23
constexpr int16_t HouseLevel3 = 22;  // pair layout, subs 0..7
constexpr int16_t HouseLevel4 = 23;  // pair layout, subs 0..7
constexpr int16_t ShopLevel1 = 31;      // subs 0..3
constexpr int16_t ShopLevel2Pair = 32;  // pair layout, first design only (subs 0..3)
constexpr int16_t ShopLevel2 = 33;      // subs 0..3
constexpr int16_t ShopLevel3 = 34;      // pair layout, subs 0..7
constexpr int16_t School = 42;          // subs 0..5 school-1, 6..11 school-2
constexpr int16_t PoliceBox = 43;       // sub = facing
constexpr int16_t PoliceStation = 44;   // never placed; the catalogue reads its Cost
constexpr int16_t FireBrigade = 45;     // sub = facing
constexpr int16_t FireStation = 46;     // never placed
constexpr int16_t Lab = 51;             // 0 private lab, 1 laboratory
constexpr int16_t ResearchCentre = 52;  // never placed
constexpr int16_t Factory = 53;         // 0 town factory, 1 factory
constexpr int16_t TownPark = 57;
constexpr int16_t Monument = 80;  // the one-cell special buildings
constexpr int16_t Castle = 81;    // 2 x 2 cells, subs 0..3
constexpr int16_t FirstTypeWithoutRecord = 90;  // types from 90 up never have a record

// Subs of Land.
constexpr int16_t ResidentialLand = 0;
constexpr int16_t DeepWater = 1;
constexpr int16_t ShallowWater = 2;
constexpr int16_t BareLand = 3;
constexpr int16_t CommercialLand = 4;
constexpr int16_t LevelledLand = 5;

// Subs of Woodland.
constexpr int16_t Forest = 0;
constexpr int16_t DenseForest = 1;

// Subs of Monument.
constexpr int16_t MayorsHouse = 0;
constexpr int16_t MayorsVilla = 1;
constexpr int16_t GoddessStatue = 2;
constexpr int16_t SymbolTower = 3;

// The sub of every railway cell: the number of the straight east-west road shape.
constexpr int16_t RailwaySub = 9;

// Facing of the police box and the fire brigade.
constexpr int16_t FacingSouth = 0;  // faces (x, y + 1)
constexpr int16_t FacingEast = 1;   // faces (x + 1, y)

// Road shapes: the set of neighbours a road joins. A highway cell has sub = shape + HighwayOffset.
constexpr int16_t RoadCornerES = 0;
constexpr int16_t RoadTeeESW = 1;
constexpr int16_t RoadCornerSW = 2;
constexpr int16_t RoadTeeNES = 3;
constexpr int16_t RoadCross = 4;
constexpr int16_t RoadTeeNSW = 5;
constexpr int16_t RoadCornerNE = 6;
constexpr int16_t RoadTeeNEW = 7;
constexpr int16_t RoadCornerNW = 8;
constexpr int16_t RoadStraightEW = 9;   // east and west, one of them, or none
constexpr int16_t RoadStraightNS = 10;  // north and south, or one of them
constexpr int16_t RoadShapeCount = 11;
constexpr int16_t HighwayOffset = 11;

constexpr bool IsHighwaySub(int16_t sub) { return sub >= HighwayOffset; }

// Which neighbours a road shape joins, as bits N = 8, E = 4, S = 2, W = 1 (the corners and tees;
// the two straight shapes stand for several patterns and give both of their directions).
constexpr int RoadShapeJoins(int16_t shape) {
    constexpr int joins[RoadShapeCount] = {0b0110, 0b0111, 0b0011, 0b1110, 0b1111, 0b1011,
                                           0b1100, 0b1101, 0b1001, 0b0101, 0b1010};
    return shape >= 0 && shape < RoadShapeCount ? joins[shape] : 0;
}

// The footprint of the building a cell belongs to, found from the cell's type and sub alone by
// the fixed layouts (pairs, schools, castle). Every other type is a building of one cell.
struct Footprint {
    bool Valid = false;  // false for a sub the type's layout does not have
    int OriginX = 0;     // the cell with the smallest x and y
    int OriginY = 0;
    int SpanX = 0;  // cells along x, minus one
    int SpanY = 0;  // cells along y, minus one
};

// Pair layout of types 22, 23, 32 and 34, by the origin's sub: 0 and 4 run along Y (partner at
// y + 1, sub + 1), 2 and 6 along X (partner at x + 1, sub + 1); subs 0..3 first design, 4..7 second.
constexpr bool IsPairType(int16_t type) {
    return type == HouseLevel3 || type == HouseLevel4 || type == ShopLevel2Pair || type == ShopLevel3;
}
constexpr bool IsPairOriginSub(int16_t sub) { return sub == 0 || sub == 2 || sub == 4 || sub == 6; }
// Offset from a pair cell to its origin: (0, -1) for subs 1 and 5, (-1, 0) for 3 and 7, else (0, 0).
constexpr int PairOriginDX(int16_t sub) { return (sub == 3 || sub == 7) ? -1 : 0; }
constexpr int PairOriginDY(int16_t sub) { return (sub == 1 || sub == 5) ? -1 : 0; }
// Offset from a pair's origin (sub 0, 2, 4 or 6) to its partner.
constexpr int PairPartnerDX(int16_t originSub) { return (originSub == 2 || originSub == 6) ? 1 : 0; }
constexpr int PairPartnerDY(int16_t originSub) { return (originSub == 0 || originSub == 4) ? 1 : 0; }

// School-1 is 2 cells along X by 3 along Y (subs dx + 2 dy), school-2 3 by 2 (subs 6 + dx + 3 dy).
constexpr int16_t School1Sub(int dx, int dy) { return static_cast<int16_t>(dx + 2 * dy); }
constexpr int16_t School2Sub(int dx, int dy) { return static_cast<int16_t>(6 + dx + 3 * dy); }
// The castle is 2 x 2 cells, sub dx + 2 dy.
constexpr int16_t CastleSub(int dx, int dy) { return static_cast<int16_t>(dx + 2 * dy); }

// Footprint of the building that the cell (x, y) of kind (type, sub) belongs to.
constexpr Footprint BuildingFootprint(int16_t type, int16_t sub, int x, int y) {
    Footprint f;
    if (IsPairType(type)) {
        int maxSub = type == ShopLevel2Pair ? 3 : 7;
        if (sub < 0 || sub > maxSub) return f;
        int16_t origin = static_cast<int16_t>(IsPairOriginSub(sub) ? sub : sub - 1);
        f = {true, x + PairOriginDX(sub), y + PairOriginDY(sub), PairPartnerDX(origin), PairPartnerDY(origin)};
        return f;
    }
    if (type == School) {
        if (sub >= 0 && sub <= 5) return {true, x - sub % 2, y - sub / 2, 1, 2};
        if (sub >= 6 && sub <= 11) return {true, x - (sub - 6) % 3, y - (sub - 6) / 3, 2, 1};
        return f;
    }
    if (type == Castle) {
        if (sub >= 0 && sub <= 3) return {true, x - sub % 2, y - sub / 2, 1, 1};
        return f;
    }
    return {true, x, y, 0, 0};
}

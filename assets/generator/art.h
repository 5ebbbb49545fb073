// The pictures of the cell kinds: every building (one cell or several) as a scene, and the
// helpers the scenes share (ground textures, walls with windows, roofs, trees).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "render.h"

namespace art {

struct BuildingCell {
    int DX = 0, DY = 0;  // offset from the building's origin cell
    int16_t Sub = 0;
};

// One building (or one ground kind) drawn as a whole and cut into per-cell sprites. The scene
// covers the cells (0..SpanX, 0..SpanY) of the world coordinates.
struct Building {
    int16_t Type = 0;
    int SpanX = 0, SpanY = 0;
    std::vector<BuildingCell> Cells;
    std::function<void(Scene&)> Draw;
};

// A building of one cell.
Building Single(int16_t type, int16_t sub, std::function<void(Scene&)> draw);
// A two-cell building in the pair layout, by its origin sub (0 or 4 along Y, 2 or 6 along X).
Building Pair(int16_t type, int16_t originSub, std::function<void(Scene&, bool alongX)> draw);

void AddGroundArt(std::vector<Building>& out);    // land, water, woodland, roads, railway
void AddHouseArt(std::vector<Building>& out);     // houses of the four levels
void AddShopArt(std::vector<Building>& out);      // shops of the three levels
void AddPublicArt(std::vector<Building>& out);    // schools, police, fire brigade, labs, factories, park
void AddSpecialArt(std::vector<Building>& out);   // the four monuments and the castle

// --- Shared pieces ---------------------------------------------------------------------------

// Ground textures of the land kinds, as materials for Scene::Ground.
Material GrassGround(int seed = 0, double bias = 0);
Material LawnGround(int seed = 0);           // a tended garden lawn, a little brighter
Material PavedGround(int ramp, int seed = 0);  // square paving slabs
Material SoilGround(int seed = 0);

// A wall of `ramp` with windows in rows: floors of `floorH` pixels from z0, windows `winW`
// pixels wide every `period` pixels along the wall, `winH` pixels high; a door on `DoorFace` at
// along-wall pixels [doorA, doorB) when doorB > doorA. Along-wall pixels count from the world's
// origin (16 per cell), so windows of neighbouring cells of one building line up.
struct WallStyle {
    int Ramp = WallCream;
    double Z0 = 0;
    double FloorH = 8;
    double WinH = 3, WinLift = 2;
    double WinW = 2, Period = 4, Phase = 1;
    int Floors = 1;
    int GlassRamp = Glass;
    double DoorA = 0, DoorB = 0;
    int DoorRamp = Wood;
    int DoorFace = FaceSouth;  // the face the door is on (FaceSouth or FaceEast)
};
Material Wall(const WallStyle& s);
// A roof with courses of tiles (stripes along the slope).
Material TiledRoof(int ramp);

// Trees standing at (u, v): a leafy one with its crown at `height`, a conifer of that height,
// a small round bush.
void LeafyTree(Scene& s, double u, double v, double height, double crown, int ramp = Leaf);
void PineTree(Scene& s, double u, double v, double height, double radius);
void Bush(Scene& s, double u, double v, double radius, int ramp = Leaf);

}  // namespace art

// The committed pictures and character data file, read the way the game reads them, and a small
// town drawn from them with the map's drawing rule.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

// The assets folder of the source tree (from VELBO_SOURCE_DIR).
std::string AssetsFolder();
std::string AssetPath(const std::string& name);

// Loads VelboChr.dat from the assets folder into G with the game's own loader.
void LoadCommittedRecords();

struct Sheets {
    Surface Sprites, Masks;
};
Sheets LoadCommittedSheets();

// A town of every kind: a road grid with a highway cross, houses and shops of every level, both
// schools, the castle and the rest, with the land kinds along its south side. Written into G's
// map layers (MapSizeX and MapSizeY set to its size).
void BuildShowcaseTown();

// Draws the map in G onto a new surface, back to front, every sprite as mask AND then sprite XOR,
// with the top corner of the cell (0, 0)'s diamond at (originX, originY).
Surface DrawMap(const Sheets& sheets, int originX, int originY, int width, int height);

// The construction procedures: the land tools, demolition, roads and highways, public buildings
// and special buildings. The tool dispatch and the fires call them.
//
// Every builder takes the cell (X, Y) and Kind, 16-bit by value, and returns a 16-bit truth value:
// -1 (VbTrue) when it built, demolished or changed what it is for, 0 otherwise. A first
// application that only develops the land under a road or building returns 0, and so does every
// refusal. The callers pass a cell inside the map; a cell outside it is refused with 0 and nothing
// changes. Whatever kinds a loaded map holds around the cell, no builder reads or writes outside the
// map arrays, and the town totals stay equal to a fresh RecountTotals.
//
// Only roads, highways, schools and special buildings cost money; when the price is not covered
// they give the money refusal (ShowMoneyRefusal) and change nothing. No other builder speaks.
#pragma once

#include <cstdint>

#include "rules/town_totals.h"

// Land tools: one step of the ground per application, for Kind 0 only (any other Kind returns 0).
// A cell's type changes only between Land and Woodland; every other kind is left alone.
int16_t DevelopCommercial(int16_t X, int16_t Y, int16_t Kind);   // towards commercial land
int16_t DevelopResidential(int16_t X, int16_t Y, int16_t Kind);  // towards grass
int16_t ReclaimLand(int16_t X, int16_t Y, int16_t Kind);         // from sea towards bare land
int16_t PlantForest(int16_t X, int16_t Y, int16_t Kind);         // towards dense forest
int16_t DigReservoir(int16_t X, int16_t Y, int16_t Kind);        // commercial land to water

// Removes the building standing on (X, Y) with every other cell of it, leaving bare land; for
// Kind 0 only. -1 when the cell's type is one demolition removes (also when a malformed sub names
// no part of its building, in which case nothing changes), 0 otherwise. Neighbouring roads keep
// their shapes.
int16_t DemolishCell(int16_t X, int16_t Y, int16_t Kind);

// Writes (Type, Sub) into every cell (X + i, Y + j), i = 0..SpanX (outer), j = 0..SpanY (inner),
// each cell taken out of the totals, written, redrawn and put back. Cells outside the map in use
// are skipped; a negative span writes nothing.
void FillArea(int16_t X, int16_t Y, int16_t SpanX, int16_t SpanY, int16_t Type, int16_t Sub);

// The road shape 0..10 for (X, Y) from which of its four neighbours inside the map have CellType
// LinkType. Reads CellType only.
int16_t RoadPattern(int16_t X, int16_t Y, int16_t LinkType);

// Lays a road (a highway) on (X, Y), priced by its shape, and re-shapes the roads and highways
// beside it. The land is developed towards commercial land first. Kind is ignored.
int16_t BuildRoad(int16_t X, int16_t Y, int16_t Kind);
int16_t BuildHighway(int16_t X, int16_t Y, int16_t Kind);

// Places the public building of Kind 0..14 (the Build menu's tool id minus 9) with (X, Y) as its
// corner with the smallest x and y. The kinds that place nothing, and any Kind outside 0..14, do
// nothing at all.
int16_t BuildFacility(int16_t X, int16_t Y, int16_t Kind);

// Places the special building of Kind 0..4 (the Special menu's tool id minus 51) on commercial
// land, marks its reward slot Kind + 1 built and tells the town display it was built.
int16_t BuildSpecial(int16_t X, int16_t Y, int16_t Kind);

// The tool ids: the values of ToolId, the current construction tool.
#pragma once

#include <cstdint>

// Numbers the construction tools so that the menu handlers, which store one in G.ToolId, and the
// catalogue lookup in ShowToolInfo agree on the current one. ToolNone has no catalogue row, so its
// four captions come out empty.
constexpr int16_t ToolNone = 0;  // before the first game
constexpr int16_t ToolDemolish = 1;
constexpr int16_t ToolCommercialLand = 2;
constexpr int16_t ToolResidentialLand = 3;
constexpr int16_t ToolLandfill = 4;
constexpr int16_t ToolTreePlanting = 5;
constexpr int16_t ToolReservoir = 6;
constexpr int16_t ToolRoad = 7;
constexpr int16_t ToolHighway = 8;
constexpr int16_t ToolSchool1 = 9;
constexpr int16_t ToolSchool2 = 10;
constexpr int16_t ToolPoliceBox = 11;
constexpr int16_t ToolPoliceStation = 12;
constexpr int16_t ToolFireBrigade = 13;
constexpr int16_t ToolFireStation = 14;
constexpr int16_t ToolPrivateLab = 15;
constexpr int16_t ToolLab = 16;
constexpr int16_t ToolResearchCentre = 17;
constexpr int16_t ToolTownFactory = 18;
constexpr int16_t ToolFactory = 19;
constexpr int16_t ToolHighTechFactory = 20;
constexpr int16_t ToolTownPark = 21;
constexpr int16_t ToolCityPark = 22;
constexpr int16_t ToolNationalPark = 23;
// barSpecial_Click computes these ids as 50 + Index instead of using a table: item 3 gives 53,
// ToolGoddessStatue. Keep 51 to 55 consecutive and in menu order.
constexpr int16_t ToolMayorsHouse = 51;
constexpr int16_t ToolMayorsVilla = 52;
constexpr int16_t ToolGoddessStatue = 53;
constexpr int16_t ToolSymbolTower = 54;
constexpr int16_t ToolCastle = 55;

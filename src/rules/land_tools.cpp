// The five land tools: each application moves a cell of ground one step through the table of
// transitions below, free and silent. A cell's type only ever changes between Land and Woodland.
#include <optional>

#include "rules/builders.h"
#include "rules/catalogue.h"
#include "state/module_state.h"

namespace {

struct GroundKind {
    int16_t Type;
    int16_t Sub;
};

enum class LandTool { Commercial, Residential, Reclaim, Forest, Reservoir };

constexpr GroundKind Grass{Land, ResidentialLand};
constexpr GroundKind Shallow{Land, ShallowWater};
constexpr GroundKind Bare{Land, BareLand};
constexpr GroundKind Commercial{Land, CommercialLand};
constexpr GroundKind Levelled{Land, LevelledLand};
constexpr GroundKind Trees{Woodland, Forest};
constexpr GroundKind DenseTrees{Woodland, DenseForest};

// The land code no rule creates; either development turns it into levelled land.
constexpr int16_t UnusedLand6 = 6;

// What one application of `tool` makes of (type, sub); nothing for a cell the tool leaves alone.
std::optional<GroundKind> NextGround(LandTool tool, int16_t type, int16_t sub) {
    if (type == Land) {
        switch (sub) {
        case ResidentialLand:
            if (tool == LandTool::Commercial) return Commercial;
            if (tool == LandTool::Forest) return Trees;
            return std::nullopt;
        case DeepWater:
            if (tool == LandTool::Reclaim) return Shallow;
            return std::nullopt;
        case ShallowWater:
            if (tool == LandTool::Reclaim) return Bare;
            return std::nullopt;
        case BareLand:
        case UnusedLand6:
            if (tool == LandTool::Commercial || tool == LandTool::Residential) return Levelled;
            return std::nullopt;
        case CommercialLand:
            if (tool == LandTool::Residential || tool == LandTool::Forest) return Grass;
            if (tool == LandTool::Reservoir) return Shallow;
            return std::nullopt;
        case LevelledLand:
            if (tool == LandTool::Commercial) return Commercial;
            if (tool == LandTool::Residential || tool == LandTool::Forest) return Grass;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }
    if (type == Woodland) {
        bool developing = tool == LandTool::Commercial || tool == LandTool::Residential;
        if (sub == Forest) {
            if (developing) return Grass;
            if (tool == LandTool::Forest) return DenseTrees;
        } else if (sub == DenseForest) {
            if (developing) return Trees;
        }
    }
    return std::nullopt;
}

int16_t ApplyLandTool(LandTool tool, int16_t X, int16_t Y, int16_t Kind) {
    if (Kind != 0 || !InsideMap(X, Y)) return VbFalse;
    std::optional<GroundKind> next = NextGround(tool, G.CellType(X, Y), G.CellSub(X, Y));
    if (!next) return VbFalse;
    WriteCellKind(X, Y, next->Type, next->Sub);
    return VbTrue;
}

}  // namespace

int16_t DevelopCommercial(int16_t X, int16_t Y, int16_t Kind) { return ApplyLandTool(LandTool::Commercial, X, Y, Kind); }
int16_t DevelopResidential(int16_t X, int16_t Y, int16_t Kind) { return ApplyLandTool(LandTool::Residential, X, Y, Kind); }
int16_t ReclaimLand(int16_t X, int16_t Y, int16_t Kind) { return ApplyLandTool(LandTool::Reclaim, X, Y, Kind); }
int16_t PlantForest(int16_t X, int16_t Y, int16_t Kind) { return ApplyLandTool(LandTool::Forest, X, Y, Kind); }
int16_t DigReservoir(int16_t X, int16_t Y, int16_t Kind) { return ApplyLandTool(LandTool::Reservoir, X, Y, Kind); }

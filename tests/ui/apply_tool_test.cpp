// Applying a tool to one cell: which builder each tool reaches, which tools arm drag painting,
// and what follows a special building.
#include <gtest/gtest.h>

#include <string>

#include "map_input_fixture.h"
#include "ui/apply_tool.h"
#include "ui/assistant.h"

using namespace mapinput;

namespace {

class ApplyToolTest : public MapInputTest {};

TEST_F(ApplyToolTest, EachToolReachesItsBuilderAndArmsDraggingOnlyForLandAndRoads) {
    constexpr int16_t Any = -1;  // any sub
    struct Case {
        int16_t tool;
        Kind before;
        Kind after;  // Sub Any: only the type is fixed
        int16_t dragBefore, dragAfter;
    };
    const Case cases[] = {
        {ToolDemolish, House, Bare, 0, 1},
        {ToolDemolish, Commercial, Commercial, 0, 1},  // nothing to demolish: still arms the drag
        {ToolCommercialLand, Levelled, Commercial, 0, 2},
        {ToolResidentialLand, Commercial, Grass, 0, 3},
        {ToolLandfill, Deep, Shallow, 0, 4},
        {ToolTreePlanting, Grass, Trees, 0, 5},
        {ToolReservoir, Commercial, Shallow, 0, 6},
        {ToolReservoir, House, House, 0, 6},
        {ToolRoad, Commercial, {Road, Any}, 0, 7},
        {ToolRoad, Grass, Commercial, 0, 7},  // the first application only develops the land
        {ToolRoad, StraightRoad, StraightRoad, 3, 3},
        {ToolRoad, Trees, Trees, 3, 3},
        {ToolHighway, Commercial, {Road, Any}, 0, 8},
        {ToolHighway, House, House, 3, 3},
        {ToolSchool1, Commercial, {School, 0}, 5, 0},
        {ToolSchool1, Grass, Grass, 5, 0},
        {ToolFireBrigade, Commercial, {FireBrigade, Any}, 5, 0},
        {ToolPoliceStation, Commercial, Commercial, 5, 0},  // a hidden tool that places nothing
        {ToolNone, Levelled, Levelled, 4, 4},
        {24, Levelled, Levelled, 4, 4},
        {50, Commercial, Commercial, 4, 4},
        {56, Commercial, Commercial, 4, 4},
        {-1, House, House, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        FillMap(c.before);
        G.Budget = 1e6;
        frmMain().DragTool = c.dragBefore;
        ApplyTool(c.tool, 10, 10);
        Kind got = KindAt(10, 10);
        EXPECT_EQ(got.Type, c.after.Type) << got;
        if (c.after.Sub != Any) {
            EXPECT_EQ(got.Sub, c.after.Sub) << got;
        }
        EXPECT_EQ(frmMain().DragTool, c.dragAfter);
        EXPECT_EQ(G.ToolId, ToolRoad);  // only a placed special building changes the tool
    }
}

TEST_F(ApplyToolTest, TheHighwayToolLaysAHighway) {
    ApplyTool(ToolHighway, 10, 10);
    EXPECT_TRUE(IsHighwaySub(G.CellSub(10, 10)));
    ApplyTool(ToolRoad, 12, 10);
    EXPECT_FALSE(IsHighwaySub(G.CellSub(12, 10)));
}

TEST_F(ApplyToolTest, APlacedSpecialBuildingSwitchesToLandDevelopmentAndPointsToTheNextReward) {
    struct Case {
        int16_t tool;
        Kind placed;
        const char* message;
    };
    const Case cases[] = {
        {ToolMayorsHouse, {Monument, MayorsHouse}, "次のご褒美を目指しましょう。"},
        {ToolMayorsVilla, {Monument, MayorsVilla}, "次のご褒美を目指しましょう。"},
        {ToolGoddessStatue, {Monument, GoddessStatue}, "次のご褒美を目指しましょう。"},
        {ToolSymbolTower, {Monument, SymbolTower}, "次のご褒美を目指しましょう。"},
        {ToolCastle, {Castle, CastleSub(0, 0)}, "お城のある町は、なかなかありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        FillMap(Commercial);
        G.ToolId = c.tool;
        frmMain().DragTool = 6;
        std::string before = MessageLineText();
        ApplyTool(c.tool, 10, 10);
        EXPECT_EQ(KindAt(10, 10), c.placed);
        EXPECT_EQ(G.ToolId, ToolCommercialLand);
        EXPECT_EQ(frmMain().DSP(30).Caption(), "整地");  // the command frame follows the tool
        EXPECT_EQ(frmMain().DragTool, 0);
        EXPECT_EQ(MessageLineText(), c.message);
        ShowMessage("");
    }
}

TEST_F(ApplyToolTest, ARefusedSpecialBuildingKeepsItsToolAndAddsNoMessage) {
    // Too little money: the builder's own refusal is all the assistant says.
    G.ToolId = ToolMayorsHouse;
    G.Budget = 10;
    ApplyTool(ToolMayorsHouse, 10, 10);
    EXPECT_EQ(KindAt(10, 10), Commercial);
    EXPECT_EQ(G.ToolId, ToolMayorsHouse);
    EXPECT_EQ(frmMain().DSP(30).Caption(), "");
    EXPECT_EQ(MessageLineText().rfind("費用が足りません。", 0), 0u) << MessageLineText();

    // Unsuitable ground: nothing at all is said.
    ShowMessage("");
    G.Budget = 1e6;
    G.ToolId = ToolCastle;
    Put(11, 11, Grass);
    ApplyTool(ToolCastle, 10, 10);
    EXPECT_EQ(KindAt(10, 10), Commercial);
    EXPECT_EQ(G.ToolId, ToolCastle);
    EXPECT_EQ(MessageLineText(), "");
    EXPECT_EQ(frmMain().DragTool, 0);
}

}  // namespace

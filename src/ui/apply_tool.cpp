// Applying the current tool to one map cell: the one place where the player's input reaches the
// builders. It also decides which tools paint while the mouse is dragged, and what follows the
// placing of a special building.
#include "ui/apply_tool.h"

#include "rules/builders.h"
#include "rules/catalogue.h"
#include "rules/town_totals.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/tool_ids.h"
#include "ui/tool_menus.h"

namespace {

// After a special building stands: back to developing land, and the assistant points to the
// next reward (there is none after the castle).
void AfterSpecialPlaced(FrmMain& f, int16_t tool) {
    f.DragTool = 0;
    G.ToolId = ToolCommercialLand;
    ShowToolInfo();
    ShowMessage(tool == ToolCastle ? "お城のある町は、なかなかありません。" : "次のご褒美を目指しましょう。");
}

}  // namespace

void ApplyTool(int16_t Tool, int16_t X, int16_t Y) {
    FrmMain& f = frmMain();
    // The tools that paint while dragged, by tool id 1..8.
    using Builder = int16_t (*)(int16_t, int16_t, int16_t);
    static constexpr Builder dragTools[] = {nullptr,           DemolishCell, DevelopCommercial, DevelopResidential,
                                            ReclaimLand,       PlantForest,  DigReservoir,      BuildRoad,
                                            BuildHighway};
    if (Tool >= ToolDemolish && Tool <= ToolHighway) {
        // Roads are laid on land only: a drag passes over the roads and buildings it crosses,
        // and a press on one starts no drag.
        if (Tool >= ToolRoad && (!InsideMap(X, Y) || G.CellType(X, Y) != Land)) return;
        // The others paint whether or not this cell changed, so a drag that starts on a cell the
        // tool cannot change still paints the cells it then crosses.
        dragTools[Tool](X, Y, 0);
        f.DragTool = Tool;
    } else if (Tool >= ToolSchool1 && Tool <= ToolNationalPark) {
        BuildFacility(X, Y, static_cast<int16_t>(Tool - ToolSchool1));
        f.DragTool = 0;
    } else if (Tool >= ToolMayorsHouse && Tool <= ToolCastle) {
        int16_t placed = BuildSpecial(X, Y, static_cast<int16_t>(Tool - ToolMayorsHouse));
        f.DragTool = 0;
        // A refusal keeps the special tool; the builder has said why where it has a reason to.
        if (placed == VbTrue) AfterSpecialPlaced(f, Tool);
    }
    // Any other value, ToolNone among them, changes nothing.
}

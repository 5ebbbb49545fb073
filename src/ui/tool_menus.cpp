// The tool menus (区画整備, 道路整備, 建設, 特殊): each choice stores the current tool and shows its
// catalogue entry in the command frame. Choosing a tool changes nothing else.
#include "ui/tool_menus.h"

#include <string>

#include "rules/catalogue.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "ui/tool_ids.h"

namespace {

struct ItemTool {
    int16_t Index;
    int16_t Tool;
};

constexpr ItemTool PlaneTools[] = {
    {1, ToolDemolish},         {11, ToolCommercialLand}, {12, ToolResidentialLand},
    {13, ToolLandfill},        {14, ToolTreePlanting},   {15, ToolReservoir},
};
constexpr ItemTool RoadTools[] = {{1, ToolRoad}, {2, ToolHighway}};
constexpr ItemTool BuildTools[] = {
    {1, ToolSchool1},        {2, ToolSchool2},   {11, ToolPoliceBox},        {12, ToolPoliceStation},
    {13, ToolFireBrigade},   {15, ToolFireStation}, {21, ToolPrivateLab},    {22, ToolLab},
    {23, ToolResearchCentre}, {31, ToolTownFactory}, {32, ToolFactory},      {33, ToolHighTechFactory},
    {41, ToolTownPark},      {42, ToolCityPark},  {43, ToolNationalPark},
};

// Stores the tool of the clicked item and shows its entry; a separator selects nothing.
template <size_t N>
void ChooseTool(const ItemTool (&items)[N], int16_t index) {
    for (const ItemTool& item : items) {
        if (item.Index != index) continue;
        G.ToolId = item.Tool;
        ShowToolInfo();
        return;
    }
}

// The cost column: the literal "-", or the per-cell Cost of a cell kind's record.
struct CostOf {
    bool Dash;
    int16_t Type;
    int16_t Sub;
};
constexpr CostOf Dash{true, 0, 0};
constexpr CostOf Record(int16_t type, int16_t sub) { return CostOf{false, type, sub}; }

struct CatalogueRow {
    int16_t Tool;
    const char* Name;
    const char* Footprint;
    CostOf Cost;
    const char* Comment;
};

const char* const SchoolComment = "学校は住宅環境に大きな影響を与えます。";
const char* const PoliceComment = "治安を守るために必要です。";
const char* const FireComment = "火災から守るために必要です。";
const char* const LabComment = "公害などさまざまな問題について研究しています。";
const char* const FactoryComment = "町が発達するために必要です。";
const char* const ParkComment = "文化・環境のために必要です。";

// No builder places the high-tech factory, the city park or the national park and no cell kind
// is named for them, so their cost reads "-".
const CatalogueRow Catalogue[] = {
    {ToolDemolish, "取り壊し", "", Dash, "評価は当然下がってしまいます。"},
    {ToolCommercialLand, "整地", "(1,1)", Dash, "商業用の土地を開発しましょう。"},
    {ToolResidentialLand, "宅地化", "(1,1)", Dash, "宅地用の土地を開発しましょう。"},
    {ToolLandfill, "埋め立て", "(1,1)", Dash, "土地を開発しましょう。"},
    {ToolTreePlanting, "植林", "(1,1)", Dash, "木は大切に。"},
    {ToolReservoir, "貯水池", "(1,1)", Dash, "池も住宅環境には必要です。水は大切に"},
    {ToolRoad, "道路整備", "(1,1)", Record(Road, 0), "道路がないと町は発展しません。"},
    {ToolHighway, "高速道路", "(1,1)", Record(Road, HighwayOffset), "道路に比べ、価値が高いです。"},
    {ToolSchool1, "学校-1", "(2,3)", Record(School, 0), SchoolComment},
    {ToolSchool2, "学校-2", "(3,2)", Record(School, 6), SchoolComment},
    {ToolPoliceBox, "交番", "(1,1)", Record(PoliceBox, 0), PoliceComment},
    {ToolPoliceStation, "警察署", "(2,2)", Record(PoliceStation, 0), PoliceComment},
    {ToolFireBrigade, "消防団", "(1,1)", Record(FireBrigade, 0), FireComment},
    {ToolFireStation, "消防署", "(1,1)", Record(FireStation, 0), FireComment},
    {ToolPrivateLab, "個人研究所", "(1,1)", Record(Lab, 0), LabComment},
    {ToolLab, "研究所", "(1,1)", Record(Lab, 1), LabComment},
    {ToolResearchCentre, "総合研究所", "(2,2)", Record(ResearchCentre, 0), LabComment},
    {ToolTownFactory, "町工場", "(1,1)", Record(Factory, 0), FactoryComment},
    {ToolFactory, "工場", "(1,1)", Record(Factory, 1), FactoryComment},
    {ToolHighTechFactory, "ハイテク工場", "(2,2)", Dash, FactoryComment},
    {ToolTownPark, "町公園", "(1,1)", Record(TownPark, 0), ParkComment},
    {ToolCityPark, "市立公園", "(2,1),(1,2)", Dash, ParkComment},
    {ToolNationalPark, "国立公園", "(2,2)", Dash, ParkComment},
    {ToolMayorsHouse, "市長の家", "(1,1)", Record(Monument, MayorsHouse), "市長も家を好きなところに建てましょう。"},
    {ToolMayorsVilla, "市長の別荘", "(1,1)", Record(Monument, MayorsVilla), "がんばったご褒美です。"},
    {ToolGoddessStatue, "女神像", "(1,1)", Record(Monument, GoddessStatue), "姉妹都市からのプレゼントです。"},
    {ToolSymbolTower, "シンボルタワー", "(1,1)", Record(Monument, SymbolTower), "観光用にタワーを建築しましょう。"},
    {ToolCastle, "お城", "(2,2)", Record(Castle, 0), "観光用にお城を建築しましょう。"},
};

// The record's own per-cell Cost in plain decimal; a kind without a record reads record 0's 0.
std::string CostText(const CostOf& cost) {
    if (cost.Dash) return "-";
    return std::to_string(G.MapChars[static_cast<size_t>(CharIndex(cost.Type, cost.Sub))].Cost);
}

}  // namespace

void FrmMain::barPlane_Click(int16_t Index) { ChooseTool(PlaneTools, Index); }
void FrmMain::barRoad_Click(int16_t Index) { ChooseTool(RoadTools, Index); }
void FrmMain::barBuild_Click(int16_t Index) { ChooseTool(BuildTools, Index); }

void FrmMain::barSpecial_Click(int16_t Index) {
    // "なし" (and anything but the five buildings) selects nothing and shows nothing.
    if (Index < 1 || Index > 5) return;
    G.ToolId = static_cast<int16_t>(50 + Index);
    ShowToolInfo();
}

void ShowToolInfo() {
    FrmMain& f = frmMain();
    const CatalogueRow* row = nullptr;
    for (const CatalogueRow& r : Catalogue)
        if (r.Tool == G.ToolId) row = &r;
    f.DSP(30).SetCaption(row ? row->Name : "");
    f.DSP(31).SetCaption(row ? row->Footprint : "");
    f.DSP(32).SetCaption(row ? CostText(row->Cost) : "");
    f.DSP(33).SetCaption(row ? row->Comment : "");
}

/*
 * Clicks the tool menus of frmMain and checks the tool number left in G.ToolId and the four labels
 * that describe the tool. The fixture first fills G.MapChars with costs and builds the index
 * table, then makes a fresh window. Catalogue lists the expected result for each item, and the
 * first test walks through it on one window, without resetting between rows. The other tests cover
 * items that select nothing and tool numbers that have no row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/catalogue.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "ui/frm_main.h"
#include "ui/tool_ids.h"
#include "ui/tool_menus.h"

namespace {

void AddCost(int16_t type, int16_t sub, int16_t cost) {
    // Raised before the store, so CharCount is also the index of the newest record; counting from
    // 0, the first record lands in entry 1.
    ++G.CharCount;
    MapChar& r = G.MapChars[static_cast<size_t>(G.CharCount)];
    r.Type = type;
    r.Sub = sub;
    r.Cost = cost;
    r.SpanX = 2;  // a per-cell cost must not be multiplied by the footprint
    r.SpanY = 2;
}

class ToolMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        // Every record has its own cost; (80, 2) has none, the factory costs -5.
        AddCost(Road, 0, 5);
        AddCost(Road, 11, 12);
        AddCost(School, 0, 150);
        AddCost(School, 6, 151);
        AddCost(PoliceBox, 0, 30);
        AddCost(PoliceStation, 0, 80);
        AddCost(FireBrigade, 0, 31);
        AddCost(FireStation, 0, 81);
        AddCost(Lab, 0, 60);
        AddCost(Lab, 1, 61);
        AddCost(ResearchCentre, 0, 90);
        AddCost(Factory, 0, 40);
        // A negative cost must appear as "-5", which keeps it distinct from the plain "-" of a
        // tool that shows no cost.
        AddCost(Factory, 1, -5);
        AddCost(TownPark, 0, 20);
        AddCost(Monument, MayorsHouse, 100);
        AddCost(Monument, MayorsVilla, 101);
        AddCost(Monument, SymbolTower, 103);
        AddCost(Castle, 0, 300);
        // Comes after the last AddCost, so that the table can cover every record added above.
        BuildCharIndexTable();
        ResetMainWindow();
    }
    void TearDown() override {
        ResetMainWindow();
        G = ModuleState{};
    }
    // Same order as Row::Labels, so a test can compare the whole row at once.
    std::vector<std::string> Labels() {
        FrmMain& f = frmMain();
        return {f.DSP(30).Caption(), f.DSP(31).Caption(), f.DSP(32).Caption(), f.DSP(33).Caption()};
    }
    ScriptedToolkit toolkit;
};

using Handler = void (FrmMain::*)(int16_t);

struct Row {
    // A pointer to member lets one loop click items of four different menus.
    Handler Click;
    // Index of the item within its own menu. The numbers have gaps, and the same index occurs in
    // several menus, so it identifies a tool only together with Click.
    int16_t Index;
    // Expected G.ToolId: 1 to 23 for the ordinary menus, 51 to 55 for the special one.
    int16_t Tool;
    std::vector<std::string> Labels;  // name, footprint, cost, comment
};

// The rows are built once, on the first call, and the strings above them are comments that several
// rows share. 女神像 expects a cost of "0", not "-", although the fixture adds no record with that
// cost.
const std::vector<Row>& Catalogue() {
    const std::string school = "学校は住宅環境に大きな影響を与えます。";
    const std::string police = "治安を守るために必要です。";
    const std::string fire = "火災から守るために必要です。";
    const std::string lab = "公害などさまざまな問題について研究しています。";
    const std::string factory = "町が発達するために必要です。";
    const std::string park = "文化・環境のために必要です。";
    static const std::vector<Row> rows = {
        {&FrmMain::barPlane_Click, 1, 1, {"取り壊し", "", "-", "評価は当然下がってしまいます。"}},
        {&FrmMain::barPlane_Click, 11, 2, {"整地", "(1,1)", "-", "商業用の土地を開発しましょう。"}},
        {&FrmMain::barPlane_Click, 12, 3, {"宅地化", "(1,1)", "-", "宅地用の土地を開発しましょう。"}},
        {&FrmMain::barPlane_Click, 13, 4, {"埋め立て", "(1,1)", "-", "土地を開発しましょう。"}},
        {&FrmMain::barPlane_Click, 14, 5, {"植林", "(1,1)", "-", "木は大切に。"}},
        {&FrmMain::barPlane_Click, 15, 6, {"貯水池", "(1,1)", "-", "池も住宅環境には必要です。水は大切に"}},
        {&FrmMain::barRoad_Click, 1, 7, {"道路整備", "(1,1)", "5", "道路がないと町は発展しません。"}},
        {&FrmMain::barRoad_Click, 2, 8, {"高速道路", "(1,1)", "12", "道路に比べ、価値が高いです。"}},
        {&FrmMain::barBuild_Click, 1, 9, {"学校-1", "(2,3)", "150", school}},
        {&FrmMain::barBuild_Click, 2, 10, {"学校-2", "(3,2)", "151", school}},
        {&FrmMain::barBuild_Click, 11, 11, {"交番", "(1,1)", "30", police}},
        {&FrmMain::barBuild_Click, 12, 12, {"警察署", "(2,2)", "80", police}},
        {&FrmMain::barBuild_Click, 13, 13, {"消防団", "(1,1)", "31", fire}},
        {&FrmMain::barBuild_Click, 15, 14, {"消防署", "(1,1)", "81", fire}},
        {&FrmMain::barBuild_Click, 21, 15, {"個人研究所", "(1,1)", "60", lab}},
        {&FrmMain::barBuild_Click, 22, 16, {"研究所", "(1,1)", "61", lab}},
        {&FrmMain::barBuild_Click, 23, 17, {"総合研究所", "(2,2)", "90", lab}},
        {&FrmMain::barBuild_Click, 31, 18, {"町工場", "(1,1)", "40", factory}},
        {&FrmMain::barBuild_Click, 32, 19, {"工場", "(1,1)", "-5", factory}},
        {&FrmMain::barBuild_Click, 33, 20, {"ハイテク工場", "(2,2)", "-", factory}},
        {&FrmMain::barBuild_Click, 41, 21, {"町公園", "(1,1)", "20", park}},
        {&FrmMain::barBuild_Click, 42, 22, {"市立公園", "(2,1),(1,2)", "-", park}},
        {&FrmMain::barBuild_Click, 43, 23, {"国立公園", "(2,2)", "-", park}},
        {&FrmMain::barSpecial_Click, 1, 51, {"市長の家", "(1,1)", "100", "市長も家を好きなところに建てましょう。"}},
        {&FrmMain::barSpecial_Click, 2, 52, {"市長の別荘", "(1,1)", "101", "がんばったご褒美です。"}},
        {&FrmMain::barSpecial_Click, 3, 53, {"女神像", "(1,1)", "0", "姉妹都市からのプレゼントです。"}},
        {&FrmMain::barSpecial_Click, 4, 54, {"シンボルタワー", "(1,1)", "103", "観光用にタワーを建築しましょう。"}},
        {&FrmMain::barSpecial_Click, 5, 55, {"お城", "(2,2)", "300", "観光用にお城を建築しましょう。"}},
    };
    return rows;
}

}  // namespace

TEST_F(ToolMenusTest, EveryItemSelectsItsToolAndShowsItsRow) {
    FrmMain& f = frmMain();
    // The message label and DragTool get known values here, so that a click which touched either
    // would show up after the loop.
    f.DSP(98).SetCaption("メッセージ");
    f.DragTool = 3;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.Labels[0]);
        for (int twice = 0; twice < 2; ++twice) {  // the current tool again shows the same row
            (f.*row.Click)(row.Index);
            EXPECT_EQ(G.ToolId, row.Tool);
            EXPECT_EQ(Labels(), row.Labels);
        }
    }
    EXPECT_EQ(f.DSP(98).Caption(), "メッセージ");
    EXPECT_EQ(f.DragTool, 3);
}

TEST_F(ToolMenusTest, ItemsThatSelectNoToolChangeNothing) {
    FrmMain& f = frmMain();
    // Starts from a real tool with filled labels; with nothing selected, a click that cleared the
    // selection could go unnoticed.
    f.barRoad_Click(2);
    const std::vector<std::string> highway = Labels();
    // None of these indices has a row in Catalogue. The state is not restored between clicks,
    // because each one has to leave the highway selected.
    for (auto [click, index] : {std::pair<Handler, int16_t>{&FrmMain::barSpecial_Click, 0},
                                {&FrmMain::barPlane_Click, 10}, {&FrmMain::barBuild_Click, 20},
                                {&FrmMain::barBuild_Click, 40}}) {
        SCOPED_TRACE(index);
        (f.*click)(index);
        EXPECT_EQ(G.ToolId, ToolHighway);
        EXPECT_EQ(Labels(), highway);
    }
}

TEST_F(ToolMenusTest, ValueOutsideTheCatalogueEmptiesTheLabels) {
    const std::vector<std::string> empty(4, "");
    // 24, 50 and 56 lie directly outside the two ranges of tool numbers, 1 to 23 and 51 to 55, so
    // a bound that is off by one fails here.
    for (int16_t tool : {ToolNone, int16_t{24}, int16_t{50}, int16_t{56}, int16_t{-1}}) {
        SCOPED_TRACE(tool);
        // Fills the labels with the row of 学校-1 first, so that empty labels afterwards must come
        // from ShowToolInfo.
        frmMain().barBuild_Click(1);
        // Set directly, since no row of Catalogue leads to these values.
        G.ToolId = tool;
        ShowToolInfo();
        EXPECT_EQ(Labels(), empty);
    }
}

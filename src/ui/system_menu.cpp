// The System menu, and the one command it carries out itself: a new free-map game.
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/toolkit.h"
#include "platform/codepage.h"
#include "rules/terrain.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/frm_main.h"
#include "ui/new_game.h"
#include "ui/save_load.h"
#include "ui/status_panel.h"
#include "ui/tool_ids.h"
#include "ui/tool_menus.h"
#include "view/frm_smap.h"
#include "view/map_drawing.h"
#include "view/overview.h"

namespace {

const std::string CrLf = "\r\n";

// The settings file keeps a value of at most 254 bytes in the code page; a longer name would come
// back cut at the next start.
constexpr size_t LongestNameBytes = 254;

// Blanks for the empty-answer test: the ASCII blank and the ideographic space.
bool IsBlankAt(std::string_view s, size_t pos, size_t& length) {
    if (s.compare(pos, 1, " ") == 0) {
        length = 1;
        return true;
    }
    if (s.compare(pos, 3, "\u3000") == 0) {
        length = 3;
        return true;
    }
    return false;
}

bool IsBlankOnly(std::string_view s) {
    size_t pos = 0;
    size_t length = 0;
    while (pos < s.size() && IsBlankAt(s, pos, length)) pos += length;
    return pos == s.size();
}

// What the assistant says of a name the files could not keep as typed; empty for a good name.
// A character the code page lacks would turn into "?" in the files, and a control character
// (a line break above all) would break the lines of the settings and save files.
std::string MayorNameProblem(std::string_view name) {
    for (size_t pos = 0; pos < name.size();) {
        size_t length = Utf8CharLength(name, pos);
        std::string_view ch = name.substr(pos, length);
        auto first = static_cast<unsigned char>(ch[0]);
        if (first < 0x20 || first == 0x7F) return "市長の名前に使えない文字が入っています。";
        if (!FitsAnsi(ch)) {
            // A malformed byte cannot be shown back; a real character can.
            if (length == 1 && first >= 0x80) return "市長の名前に使えない文字が入っています。";
            return "「" + std::string(ch) + "」は市長の名前に使えない文字です。" + CrLf + "ほかの文字でお願いします。";
        }
        pos += length;
    }
    if (Utf8ToAnsi(name).size() > LongestNameBytes)
        return "市長の名前が長すぎます。" + CrLf + "もう少し短くしてください。";
    return "";
}

}  // namespace

void FrmMain::barSystem_Click(int16_t Index) {
    switch (Index) {
    case 0:
        StartFreeMapGame();
        break;
    case 11:
        LoadGame();
        break;
    case 12:
        SaveGame(0);
        break;
    case 13:
        SaveGame(1);
        break;
    case 81:
        // Only while a game runs.
        if (TMC.Enabled()) {
            FrmSMap& overview = frmSMap();
            DrawOverviewAll();
            overview.Show();
        }
        break;
    case 91:
        // At once: no question, no save, and the window's closing handler does not run.
        CurrentToolkit().EndProgram();
        break;
    default:
        break;
    }
}

void StartFreeMapGame() {
    FrmMain& f = frmMain();
    std::string answer = InputBox("ようこそ、フリータウンの町へ！！" + CrLf + CrLf + "まずは、市長さんのお名前をお聞かせください。",
                                  "市長の名前", G.PlayerName);
    if (IsBlankOnly(answer)) return;  // cancelled, empty or blank: nothing changes
    if (std::string problem = MayorNameProblem(answer); !problem.empty()) {
        ShowMessage(problem);
        return;
    }

    // From here on the reset runs in one go; no tick can see it half done.
    G.PlayerName = answer;  // its blanks kept
    G.Population = G.Pollution = G.Crime = G.FireRisk = G.Technology = G.Culture = 0;
    G.Budget = 1000000;
    G.Rating = 0;
    G.Years = G.Month = G.MonthTick = 0;
    G.RewardFlags.fill(0);
    RefreshSpecialMenu(0);
    SavePlayerName();
    // The old map goes whole: the generator writes the map in use, and cells beyond it would
    // otherwise keep an earlier game's kinds (a loaded file's, say) and go into this game's saves.
    G.CellType = MapLayer{};
    G.CellSub = MapLayer{};
    GenerateFreeMap();
    G.ViewX = 32;
    G.ViewY = 37;
    DrawMapAll();
    G.ScrollDirection = 0;
    G.ToolId = ToolRoad;
    ShowToolInfo();
    G.GrowthGate = 0.1f;
    f.SetMenusLocked(0);
    f.TMC.SetEnabled(true);
    f.InfoMode = InfoNone;
    ShowMessage(G.PlayerName + "市長" + CrLf + "１００万人都市を目指して頑張ってください。" + CrLf +
                "ワタシは、アシスタントを務める、zadと申します。");
    f.TalkDelaySec = 0;
}

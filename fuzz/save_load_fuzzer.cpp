// The save loader on any file, through the System menu's load as the player uses it (the open
// dialog answered by the scripted toolkit). A refused file leaves the title screen as it was; a
// loaded game saves, and that file loads back to a game that saves the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/start_up.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "ui/frm_main.h"
#include "ui/save_load.h"

#ifndef VELBO_ASSETS_DIR
#error "the build passes the assets folder as VELBO_ASSETS_DIR"
#endif

namespace {

// The committed character data, read once: every run starts from the table a start-up gives,
// so that loaded cells are tallied and drawn with real records.
const ModuleState& StartedGame() {
    static const ModuleState started = [] {
        // A loaded map is drawn and counted on the windows, as in the program.
        ConnectWindows();
        G = ModuleState{};
        SetProgramFolder(VELBO_ASSETS_DIR);
        LoadSettingsAndChars();
        SetProgramFolder("");
        ModuleState s = G;
        G = ModuleState{};
        return s;
    }();
    return started;
}

bool Running() { return frmMain().TMC.Enabled(); }

// The main window is made once (its built-in pictures cost more than a load) and shows the title
// screen at the start of every run: no game running. Nothing else of it reaches a load or a save.
void ShowTitleScreen() {
    frmMain().TMC.SetEnabled(false);
    frmMain().InfoMode = InfoNone;
}

// Loads the file through the menu; true when the game now runs.
bool Load(ScriptedToolkit& toolkit, const std::string& path) {
    if (Running()) toolkit.QueueMessageAnswer(MsgResult::Yes);
    toolkit.QueueOpenFile(path);
    LoadGame();
    return Running();
}

// Saves under a new name; the file's bytes, empty when nothing was written.
std::string Save(ScriptedToolkit& toolkit, const std::string& name) {
    std::remove(FuzzFolder().File(name).c_str());
    toolkit.QueueSaveFile(FuzzFolder().File(name));
    SaveGame(0);
    return FuzzFolder().Read(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzFile("game.QfN", data, size);
    G = StartedGame();
    ShowTitleScreen();
    {
        ScriptedToolkit toolkit;
        SetProgramFolder(FuzzFolder().Path());
        const std::string nameBefore = G.PlayerName;
        if (!Load(toolkit, path)) {
            FuzzCheck(G.PlayerName == nameBefore && G.SaveFilePath.empty() && G.Budget == StartedGame().Budget &&
                          G.CellType.Cells == StartedGame().CellType.Cells,
                      "a refused load changed the title screen's state");
        } else {
            // Whatever a file held, the game it loaded into can be saved.
            const std::string first = Save(toolkit, "first.QfN");
            FuzzCheck(!first.empty(), "a loaded game cannot be saved");
            if (!first.empty()) {
                const ModuleState loaded = G;
                FuzzCheck(Load(toolkit, FuzzFolder().File("first.QfN")), "a saved game does not load");
                FuzzCheck(G.PlayerName == loaded.PlayerName && G.Budget == loaded.Budget && G.Years == loaded.Years &&
                              G.Month == loaded.Month && G.MonthTick == loaded.MonthTick &&
                              G.RewardFlags == loaded.RewardFlags && G.CellType.Cells == loaded.CellType.Cells &&
                              G.CellSub.Cells == loaded.CellSub.Cells && G.Population == loaded.Population,
                          "a saved game loads back as another game");
                FuzzCheck(Save(toolkit, "second.QfN") == first, "saving the loaded save gives other bytes");
            }
        }
        ShowTitleScreen();
    }
    SetProgramFolder("");
    G = ModuleState{};
    return 0;
}

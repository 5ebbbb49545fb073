// The character data reader on any file: the start-up reads it into a table and sizes that stay
// within the arrays, and the lookup answers as its rules say.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "fuzz_support.h"
#include "platform/files.h"
#include "state/char_index.h"
#include "state/data_files.h"
#include "state/module_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzFile("VelboChr.dat", data, size);
    G = ModuleState{};
    SetProgramFolder(FuzzFolder().Path());
    LoadSettingsAndChars();

    FuzzCheck(G.CharCount >= 0 && G.CharCount <= MaxCharRecords, "the record count leaves the table");
    FuzzCheck(G.MapSizeX >= 0 && G.MapSizeX <= MaxMapSize && G.MapSizeY >= 0 && G.MapSizeY <= MaxMapSize,
              "a map size leaves the map layers");
    FuzzCheck(G.ViewCellsX >= 1 && G.ViewCellsX <= MaxViewCells && G.ViewCellsX == G.ViewCellsY,
              "the view size is out of range or not square");
    const MapChar& none = G.MapChars[0];
    FuzzCheck(none.Type == 0 && none.Sub == 0 && none.Name.empty() && none.Width == 0 && none.Height == 0 &&
                  none.Cost == 0 && none.LandValue == 0,
              "record 0 was written");
    FuzzCheck(G.DebugMode == 0 && G.PlayerName == "ハルモ", "the missing settings file did not give its defaults");
    // Every record is found at its own index or at an earlier one of the same kind, and the
    // lookup built at start-up answers every kind near it as the plain search does.
    for (int i = 1; i <= G.CharCount; ++i) {
        const MapChar& r = G.MapChars[static_cast<size_t>(i)];
        for (auto [type, sub] : {std::pair{r.Type, r.Sub}, std::pair{r.Type, static_cast<int16_t>(r.Sub ^ 1)},
                                 std::pair{r.Sub, r.Type}, std::pair{static_cast<int16_t>(r.Type + 1), r.Sub}})
            FuzzCheck(CharIndex(type, sub) == CharIndexLinear(type, sub), "the lookup disagrees with the search");
        int16_t found = CharIndex(r.Type, r.Sub);
        if (r.Type >= 90) {
            FuzzCheck(found == 0, "a type of 90 or more was answered");
            continue;
        }
        FuzzCheck(found >= 1 && found <= i, "a record's own kind is not found first");
        const MapChar& f = G.MapChars[static_cast<size_t>(found)];
        FuzzCheck(f.Type == r.Type && f.Sub == r.Sub, "the lookup answered another kind");
    }

    SetProgramFolder("");
    G = ModuleState{};
    return 0;
}

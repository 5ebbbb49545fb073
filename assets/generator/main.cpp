// velbo_draw_assets FOLDER: draws every built-in picture and writes the character data file into
// FOLDER. The output depends on nothing but this program, byte for byte.
#include <cstdio>
#include <exception>
#include <string>

#include "canvas.h"
#include "pictures.h"
#include "records.h"
#include "sheet.h"
#include "platform/files.h"

namespace {

// A failed write is reported and returned as false, not thrown, so the caller can go on to the
// next file.
bool Write(const std::string& folder, const char* name, const std::string& bytes) {
    std::string path = folder + "/" + name;
    if (WriteFileAtomic(path, bytes)) return true;
    std::fprintf(stderr, "velbo_draw_assets: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velbo_draw_assets OUTPUT-FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!IsDirectory(folder)) {
        std::fprintf(stderr, "velbo_draw_assets: %s is not a folder\n", folder.c_str());
        return 2;
    }
    try {
        // Built once and passed on: CharacterDataFile looks its rectangles up in these sheets, so
        // they must be the same ones that go into sprites.bmp.
        art::SheetSet sheets = art::BuildSheets();
        bool ok = Write(folder, "sprites.bmp", art::EncodeBmp8(sheets.Sprites));
        // The call stands to the left of && ok, so each file is still attempted after an earlier
        // one failed, while ok stays false for the exit code.
        ok = Write(folder, "masks.bmp", art::EncodeBmp8(sheets.Masks)) && ok;
        ok = Write(folder, "faces.bmp", art::EncodeBmp8(art::FaceSheet())) && ok;
        ok = Write(folder, "scroll_buttons.bmp", art::EncodeBmp8(art::ScrollButtonSheet())) && ok;
        ok = Write(folder, "logo.bmp", art::EncodeBmp8(art::Logo(sheets))) && ok;
        ok = Write(folder, "icon.bmp", art::EncodeBmp8(art::Icon(sheets))) && ok;
        ok = Write(folder, "splash.bmp", art::EncodeBmp(art::Splash(sheets), art::SplashColours(), 8)) && ok;
        ok = Write(folder, "VelboChr.dat", art::CharacterDataFile(art::CharacterRecords(), sheets)) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // CharacterDataFile throws when a record has no sprite; the pictures are written before
        // that, so they stay in the folder.
        std::fprintf(stderr, "velbo_draw_assets: %s\n", e.what());
        return 1;
    }
}

// The settings file and the character data file.
#include "state/data_files.h"

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/profile.h"
#include "state/char_index.h"
#include "state/ini_text.h"
#include "state/lenient_number.h"

namespace {

int16_t Number(const std::string& text) { return ToInt16(LenientNumber(text)); }

int16_t Clamped(const std::string& text, int low, int high) {
    return static_cast<int16_t>(std::clamp<int>(Number(text), low, high));
}

}  // namespace

MapChar ParseCharRecord(const std::string& value) {
    MapChar r;
    // Record fields in the order the file gives them; position 3 is the name.
    int16_t* numbers[19] = {&r.Type, &r.Sub, nullptr, &r.SpanX, &r.SpanY, &r.PartX, &r.PartY,
                            &r.SrcX, &r.SrcY, &r.Width, &r.Height, &r.LandValue, &r.Population,
                            &r.Cost, &r.Pollution, &r.Culture, &r.FireRisk, &r.Crime, &r.Technology};
    for (int16_t position = 1; position <= 19; ++position) {
        std::string field = GetField(value, position, ",");
        if (position == 3)
            r.Name = field;
        else
            *numbers[position - 1] = Number(field);
    }
    return r;
}

void LoadSettingsAndChars() {
    ProfileCacheScope cache;
    std::string folder = AddBackslash(ProgramFolder());
    G.IniPath = folder + "Velbo.ini";
    G.CharDataPath = folder + "VelboChr.dat";

    G.DebugMode = Number(ReadIni("Setting", "DebugMode", "0", G.IniPath));
    G.PlayerName = ReadIni("Player", "Name", "ハルモ", G.IniPath);

    // The map layers have 101 x 101 elements and pixel positions are 16-bit: sizes beyond
    // that are held at the limit instead of reaching outside the arrays.
    G.MapSizeX = Clamped(ReadIni("Setting", "MapSizeX", "80", G.CharDataPath), 0, MaxMapSize);
    G.MapSizeY = Clamped(ReadIni("Setting", "MapSizeY", "80", G.CharDataPath), 0, MaxMapSize);
    G.ViewCellsX = Clamped(ReadIni("Setting", "MapDisplaySize", "17", G.CharDataPath), 1, MaxViewCells);
    G.ViewCellsY = Clamped(ReadIni("Setting", "MapDisplaySize", "17", G.CharDataPath), 1, MaxViewCells);

    // Every record slot is taken before its key is read, so a missing key still uses up its
    // slot. Records past the table's 300 are not read.
    int16_t groups = Number(ReadIni("Setting", "MapGroup", "0", G.CharDataPath));
    for (int g = 1; g <= groups && G.CharCount < MaxCharRecords; ++g) {
        std::string section = "MapChar" + std::to_string(g);
        int16_t count = Number(ReadIni(section, "Count", "0", G.CharDataPath));
        for (int j = 1; j <= count && G.CharCount < MaxCharRecords; ++j) {
            ++G.CharCount;
            char key[16];
            std::snprintf(key, sizeof key, "Char%03d", j);
            G.MapChars[static_cast<size_t>(G.CharCount)] = ParseCharRecord(ReadIni(section, key, "", G.CharDataPath));
        }
    }
    BuildCharIndexTable();
}

void SavePlayerName() { WriteIni("Player", "Name", G.PlayerName, G.IniPath); }

/*
 * Runs the loading of the settings and character records, and the saving of the player name, on
 * real files in temporary folders, and checks what ends up in the global G and on disk. The file
 * tests prepare Velbo.ini, VelboChr.dat or neither, call LoadSettingsAndChars and then look at G;
 * one test hands a record straight to ParseCharRecord. SavePlayerName follows the load, because it
 * writes the name the load left in G unless the test changes it in between. G and the program
 * folder are shared by the whole process, so the fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/files.h"
#include "state/char_index.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "support/temp_folder.h"

namespace {

// A program folder of its own for each test; files are written in CP932 like the real ones.
class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        SetProgramFolder(folder.Path());
    }
    void TearDown() override {
        // The program folder is a process-wide setting and would otherwise go on naming this
        // test's folder after the fixture is gone.
        SetProgramFolder("");
        G = ModuleState{};
    }
    // Takes the UTF-8 of the source literals and converts it. Tests that need exact bytes, such as
    // junk or lone CRs, call folder.Write directly.
    void WriteAnsi(const std::string& name, const std::string& utf8) { folder.Write(name, Utf8ToAnsi(utf8)); }
    TempFolder folder;
};

}  // namespace

TEST_F(DataFiles, FirstStartInAnEmptyFolder) {
    LoadSettingsAndChars();
    SavePlayerName();
    EXPECT_EQ(G.IniPath, folder.Path() + "/Velbo.ini");
    EXPECT_EQ(G.CharDataPath, folder.Path() + "/VelboChr.dat");
    EXPECT_EQ(G.DebugMode, 0);
    EXPECT_EQ(G.PlayerName, "ハルモ");
    EXPECT_EQ(G.MapSizeX, 80);
    EXPECT_EQ(G.MapSizeY, 80);
    EXPECT_EQ(G.ViewCellsX, 17);
    EXPECT_EQ(G.ViewCellsY, 17);
    EXPECT_EQ(G.CharCount, 0);
    EXPECT_EQ(CharIndex(1, 0), 0);
    // The save creates the file, section and key with CRLF line ends. Each katakana takes two
    // bytes in CP932: 83 6E, 83 8B, 83 82.
    EXPECT_EQ(folder.Read("Velbo.ini"), "[Player]\r\nName=\x83\x6E\x83\x8B\x83\x82\r\n");
    // The game variables wait for the first game.
    EXPECT_EQ(G.ToolId, 0);
    EXPECT_EQ(G.GrowthGate, 0.0f);
    EXPECT_EQ(G.Month, 0);
    EXPECT_EQ(G.Population, 0.0);
    EXPECT_EQ(G.CellType(40, 40), 0);
}

TEST_F(DataFiles, SettingsAreReadAndTheNameWrittenBack) {
    WriteAnsi("Velbo.ini", "[Setting]\r\nDebugMode=10\r\n[Player]\r\nName= 市長 太郎 \r\n");
    LoadSettingsAndChars();
    SavePlayerName();
    EXPECT_EQ(G.DebugMode, 10);
    // Blanks around the value are dropped, while the one inside the name stays.
    EXPECT_EQ(G.PlayerName, "市長 太郎");
    // The key's line is replaced where it stands, now without the outer blanks, and the other
    // section keeps its text.
    EXPECT_EQ(folder.Read("Velbo.ini"), Utf8ToAnsi("[Setting]\r\nDebugMode=10\r\n[Player]\r\nName=市長 太郎\r\n"));
}

TEST_F(DataFiles, DebugModeThatIsNoNumberReadsAsZero) {
    WriteAnsi("Velbo.ini", "[Setting]\nDebugMode=on\n");
    LoadSettingsAndChars();
    EXPECT_EQ(G.DebugMode, 0);
}

TEST_F(DataFiles, GroupsAndKeysInReadingOrder) {
    WriteAnsi("VelboChr.dat",
              "[Setting]\r\nMapSizeX=40\r\nMapSizeY=50\r\nMapDisplaySize=11\r\nMapGroup=2\r\n"
              "[MapChar1]\r\nName=土地\r\nCount=3\r\n"
              "Char001=1,0,草地,0,0,0,0,32,0,32,16,1,0,0,0,0,0,0,0\r\n"
              "Char003=1,4, 商業地,0,0,0,0,64,0,32,16,2,0,0,0,0,0,0,0\r\n"
              "[MapChar2]\r\nCount=2\r\n"
              "Char001=42,0,学校,1,2,0,0,0,48,32,24,3,4,100,5,6,7,8,9\r\n"
              "Char002=1,0,二重,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    LoadSettingsAndChars();
    EXPECT_EQ(G.MapSizeX, 40);
    EXPECT_EQ(G.MapSizeY, 50);
    // The single MapDisplaySize value sets the view in both directions.
    EXPECT_EQ(G.ViewCellsX, 11);
    EXPECT_EQ(G.ViewCellsY, 11);
    // Count decides how many slots a group takes, not the lines present: 3 for the first group and
    // 2 for the second fill slots 1 to 5. The school, Char001 of the second group, therefore lands
    // in slot 4.
    ASSERT_EQ(G.CharCount, 5);
    EXPECT_EQ(G.MapChars[1].Name, "草地");
    // Char002 is missing: its slot holds an all-zero record, a record for the kind (0, 0).
    EXPECT_EQ(G.MapChars[2].Type, 0);
    EXPECT_EQ(G.MapChars[2].Name, "");
    EXPECT_EQ(CharIndex(0, 0), 2);
    EXPECT_EQ(G.MapChars[3].Name, " 商業地");  // the name keeps its leading blank
    // Fields are taken by position. After type, sub, name and the two spans come two fields not
    // checked here, then the source at 0,48, the size 32 by 24, and the values from 3 on, with the
    // cost of 100 between population and pollution.
    const MapChar& school = G.MapChars[4];
    EXPECT_EQ(school.Type, 42);
    EXPECT_EQ(school.SpanX, 1);
    EXPECT_EQ(school.SpanY, 2);
    EXPECT_EQ(school.SrcX, 0);
    EXPECT_EQ(school.SrcY, 48);
    EXPECT_EQ(school.Width, 32);
    EXPECT_EQ(school.Height, 24);
    EXPECT_EQ(school.LandValue, 3);
    EXPECT_EQ(school.Population, 4);
    EXPECT_EQ(school.Cost, 100);
    EXPECT_EQ(school.Pollution, 5);
    EXPECT_EQ(school.Culture, 6);
    EXPECT_EQ(school.FireRisk, 7);
    EXPECT_EQ(school.Crime, 8);
    EXPECT_EQ(school.Technology, 9);
    EXPECT_EQ(CharIndex(1, 0), 1);  // the first of two records for (1, 0)
    EXPECT_EQ(CharIndex(42, 0), 4);
}

TEST_F(DataFiles, RecordFieldsReadLeniently) {
    // Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. An exponent is
    // understood, 1e1 being 10, and text or an empty field counts as 0.
    MapChar r = ParseCharRecord("12.5, 13.5,名前,x,,1e1");
    EXPECT_EQ(r.Type, 12);
    EXPECT_EQ(r.Sub, 14);
    EXPECT_EQ(r.Name, "名前");
    EXPECT_EQ(r.SpanX, 0);
    EXPECT_EQ(r.SpanY, 0);
    EXPECT_EQ(r.PartX, 10);
    EXPECT_EQ(r.Technology, 0);  // fields past the last one given read as 0
    // Technology is the 19th field; the two 99s after it are ignored.
    MapChar extra = ParseCharRecord("1,2,n,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,99,99");
    EXPECT_EQ(extra.Technology, 9);
}

TEST_F(DataFiles, NoRecordsWithoutGroups) {
    // A group number of zero, a negative one, a Count of zero and a missing group section. The
    // first three texts do contain a Char001 line, which shows that the counts decide and not the
    // lines.
    for (const char* text : {"[Setting]\r\nMapGroup=0\r\n[MapChar1]\r\nCount=1\r\nChar001=1,0,a\r\n",
                             "[Setting]\r\nMapGroup=-2\r\n[MapChar1]\r\nCount=1\r\nChar001=1,0,a\r\n",
                             "[Setting]\r\nMapGroup=1\r\n[MapChar1]\r\nCount=0\r\nChar001=1,0,a\r\n",
                             "[Setting]\r\nMapGroup=1\r\n"}) {
        // Without this reset a count left by the text before could decide the result.
        G = ModuleState{};
        WriteAnsi("VelboChr.dat", text);
        LoadSettingsAndChars();
        EXPECT_EQ(G.CharCount, 0) << text;
    }
}

TEST_F(DataFiles, ValuesBeyondTheLimitsAreHeldWithinThem) {
    // Each value is outside its range on purpose; 40000 groups are announced although only two
    // sections follow.
    std::string dat = "[Setting]\r\nMapSizeX=500\r\nMapSizeY=-4\r\nMapDisplaySize=99999\r\nMapGroup=40000\r\n";
    for (int g = 1; g <= 2; ++g) {
        dat += "[MapChar" + std::to_string(g) + "]\r\nCount=200\r\n";
        // Keys carry three digits, Char001 to Char200. The sub is the record's own number, so a
        // slot's Sub tells which record filled it.
        for (int j = 1; j <= 200; ++j) dat += "Char" + std::string(j < 10 ? "00" : j < 100 ? "0" : "") + std::to_string(j) + "=1," + std::to_string(j) + ",n,70000,-70000\r\n";
    }
    WriteAnsi("VelboChr.dat", dat);
    LoadSettingsAndChars();
    EXPECT_EQ(G.MapSizeX, 100);
    EXPECT_EQ(G.MapSizeY, 0);
    EXPECT_EQ(G.ViewCellsX, MaxViewCells);
    // Both groups together offer 400 records, but filling stops at 300: slots 1 to 200 come from
    // the first group and 201 to 300 from the first half of the second.
    EXPECT_EQ(G.CharCount, 300);
    EXPECT_EQ(G.MapChars[300].Sub, 100);  // the 100th record of the second group
    // The value is held at the end of the 16-bit range; plain wrapping would turn 70000 into 4464.
    EXPECT_EQ(G.MapChars[1].SpanX, 32767);
    EXPECT_EQ(G.MapChars[1].SpanY, -32768);
}

TEST_F(DataFiles, MalformedFilesGiveDefaults) {
    std::string junk;
    // As 131 is odd, every 256 steps run through all byte values, NUL, CR and LF included, and the
    // bytes are the same on each run.
    for (int i = 0; i < 20000; ++i) junk.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    folder.Write("Velbo.ini", junk);
    folder.Write("VelboChr.dat", junk);
    LoadSettingsAndChars();
    EXPECT_EQ(G.MapSizeX, 80);
    EXPECT_EQ(G.ViewCellsX, 17);
    EXPECT_EQ(G.PlayerName, "ハルモ");

    // Starts from a clean state, so the defaults checked below come from the second load.
    G = ModuleState{};
    folder.Write("Velbo.ini", "[Player]\nName=" + std::string(1000, 'n'));  // no final newline
    folder.Write("VelboChr.dat", "[Setting]\rMapSizeX=30\r");              // lone CRs: one long line
    LoadSettingsAndChars();
    // A value that ends with the file is still read, cut to the 254 bytes that ReadIni keeps.
    EXPECT_EQ(G.PlayerName, std::string(254, 'n'));
    // A lone CR ends no line, so MapSizeX is not seen as a key and the default stays.
    EXPECT_EQ(G.MapSizeX, 80);
}

TEST_F(DataFiles, UnwritableSettingsFileIsIgnored) {
    LoadSettingsAndChars();
    // Set after the load, because the save takes its path from G. The folder in it does not exist,
    // so the file cannot be created.
    G.IniPath = folder.File("missing-folder/Velbo.ini");
    SavePlayerName();  // must not fail the run
    EXPECT_FALSE(FileExists(G.IniPath));
    EXPECT_EQ(G.PlayerName, "ハルモ");
}

// What a new user's folder may hold in place of either file: a named pipe (which would wait for
// a writer forever), a link to an endless device, a file far larger than any real one. The start
// goes on at once on the defaults, and none of them is replaced.
TEST_F(DataFiles, FilesThatAreNoRegularFilesReadAsMissing) {
    ::alarm(20);  // a read that waits on the pipe ends the run instead of hanging it
    // A little over 1 MiB, with valid settings at the front: reading even the beginning would show
    // as DebugMode 1, MapSizeX 30 or the name x. It holds keys of both files, so one text serves
    // for either.
    const std::string huge = "[Setting]\r\nDebugMode=1\r\nMapSizeX=30\r\n[Player]\r\nName=x\r\n;" + std::string(1 << 20, ';');
    // Each round puts one odd file in place and leaves the other file missing.
    for (const std::string name : {"Velbo.ini", "VelboChr.dat"}) {
        for (const std::string kind : {"pipe", "zero", "huge"}) {
            SCOPED_TRACE(name + " " + kind);
            // A fresh folder for each round keeps the pipe, link or large file of one round out of
            // the next.
            TempFolder own;
            SetProgramFolder(own.Path());
            G = ModuleState{};
            std::string path = own.File(name);
            if (kind == "pipe") {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            } else if (kind == "zero") {
                std::filesystem::create_symlink("/dev/zero", path);
            } else {
                own.Write(name, huge);
            }
            LoadSettingsAndChars();
            SavePlayerName();
            EXPECT_EQ(G.DebugMode, 0);
            EXPECT_EQ(G.PlayerName, "ハルモ");
            EXPECT_EQ(G.MapSizeX, 80);
            EXPECT_EQ(G.CharCount, 0);
            if (kind == "pipe") {
                EXPECT_TRUE(std::filesystem::is_fifo(path));
            } else if (kind == "zero") {
                EXPECT_EQ(std::filesystem::read_symlink(path), "/dev/zero");
            } else {
                // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
                EXPECT_TRUE(own.Read(name) == huge);
            }
        }
    }
    ::alarm(0);
}

TEST_F(DataFiles, LinkedSettingsFileIsWrittenThrough) {
    TempFolder elsewhere;
    std::string real = elsewhere.Write("settings.ini", "[Setting]\r\nDebugMode=10\r\n");
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, folder.File("Velbo.ini"));
    LoadSettingsAndChars();
    EXPECT_EQ(G.DebugMode, 10);
    // Changed after the load, so the name found in the file must come from G.
    G.PlayerName = "太郎";
    SavePlayerName();
    // The link itself has to survive; replacing it with a plain file would cut it off from the
    // real settings.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Velbo.ini")));
    EXPECT_EQ(elsewhere.Read("settings.ini"), Utf8ToAnsi("[Setting]\r\nDebugMode=10\r\n[Player]\r\nName=太郎\r\n"));
    // The mode 0600 given above must still hold after the save.
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The player may protect the settings file: it is then read but never written.
TEST_F(DataFiles, ReadOnlySettingsFileIsLeftAsItIs) {
    std::string path = folder.Write("Velbo.ini", Utf8ToAnsi("[Player]\r\nName=花子\r\n"));
    ::chmod(path.c_str(), 0444);
    LoadSettingsAndChars();
    G.PlayerName = "太郎";
    SavePlayerName();
    EXPECT_EQ(folder.Read("Velbo.ini"), Utf8ToAnsi("[Player]\r\nName=花子\r\n"));
    // One entry means that the save left no temporary file behind and that no VelboChr.dat was
    // created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator{}), 1);
}

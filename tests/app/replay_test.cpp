// A whole game replayed from a fixed random sequence and a fixed list of the mayor's actions over
// thousands of ticks: the save file it ends on, byte for byte, and the pictures it leaves on the
// screen. Any change to the rules, the drawing or the order in which they meet shows here.
//
// VELBO_WRITE_REPLAY=<file> writes the save file the replay ends on (to renew the expected file
// after a deliberate change of the rules) and prints the pictures' checksums.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/start_up.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "state/module_state.h"
#include "support/scripted_toolkit.h"
#include "support/temp_folder.h"
#include "ui/apply_tool.h"
#include "ui/frm_main.h"
#include "ui/save_load.h"
#include "ui/tool_ids.h"
#include "view/frm_smap.h"
#include "view/overview.h"

namespace {

constexpr int TotalTicks = 20000;
constexpr uint64_t Seed = 20261228;

// The mayor's choices come from a generator of their own, so that they never take a draw from
// the game's.
class Choices {
public:
    uint32_t Next(uint32_t bound) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>((state_ >> 33) % bound);
    }

private:
    uint64_t state_ = 0x5eed;
};

uint64_t Checksum(const Surface& s) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(s.Width));
    mix(static_cast<uint64_t>(s.Height));
    for (Colour c : s.Pixels) mix(c);
    return h;
}

std::string SourceFile(const std::string& relative) {
    const char* root = std::getenv("VELBO_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

void Apply(int16_t tool, int x, int y, int times = 1) {
    FrmMain& f = frmMain();
    for (int i = 0; i < times; ++i) {
        G.ToolId = tool;
        ApplyTool(tool, static_cast<int16_t>(x), static_cast<int16_t>(y));
        f.DragTool = 0;
    }
}

// The town the mayor lays out at the start: a road grid around the view centre (32, 37) with
// housing and shops between its roads.
void LayOutTown() {
    for (int x = 22; x <= 44; ++x)
        for (int y : {31, 37, 43}) Apply(ToolRoad, x, y, 3);
    for (int y = 28; y <= 46; ++y)
        for (int x : {26, 33, 40}) Apply(ToolRoad, x, y, 3);
    for (int y = 32; y <= 42; ++y)
        for (int x = 27; x <= 39; ++x) {
            if (y == 37 || x == 33) continue;
            Apply((x + y) % 3 == 0 ? ToolCommercialLand : ToolResidentialLand, x, y, 2);
        }
    Apply(ToolHighway, 45, 37, 3);
    Apply(ToolSchool1, 23, 33);
    Apply(ToolPoliceBox, 34, 34);
}

constexpr int16_t Tools[] = {ToolDemolish,   ToolCommercialLand, ToolResidentialLand, ToolLandfill, ToolTreePlanting,
                             ToolReservoir,  ToolRoad,           ToolHighway,         ToolSchool2,  ToolFireBrigade,
                             ToolPrivateLab, ToolTownFactory,    ToolTownPark,        ToolResidentialLand};

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        ResetMainWindow();
        folder.Write("VelboChr.dat", ReadAll(SourceFile("assets/VelboChr.dat")));
        SetProgramFolder(folder.Path());
        SetSleepHandler([](uint32_t) {});
        SetTickSource([this] { return now; });
    }
    void TearDown() override {
        UnloadOverviewWindow();
        ResetMainWindow();
        SetTickSource(nullptr);
        SetSleepHandler(nullptr);
        SetProgramFolder("");
        G = ModuleState{};
    }
    static std::string ReadAll(const std::string& path) {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }

    TempFolder folder;
    ScriptedToolkit toolkit;
    uint32_t now = 100000;
};

}  // namespace

TEST_F(Replay, AGameOfTwentyThousandTicksEndsOnTheSameSaveAndPictures) {
    Main();
    ASSERT_GT(G.CharCount, 100) << "the character data file was not found";
    RandomizeWith(Seed);
    toolkit.QueueInput("再生市長");
    FrmMain& f = frmMain();
    f.barSystem_Click(0);
    ASSERT_TRUE(f.TMC.Enabled());
    LayOutTown();

    Choices choices;
    for (int tick = 1; tick <= TotalTicks; ++tick) {
        now += 10;
        f.TMC_Timer();
        if (tick % 37 == 0) {
            int16_t tool = Tools[choices.Next(sizeof Tools / sizeof Tools[0])];
            Apply(tool, 20 + static_cast<int>(choices.Next(30)), 25 + static_cast<int>(choices.Next(25)),
                  1 + static_cast<int>(choices.Next(2)));
        }
        if (tick % 500 == 0)
            for (int slot = RewardMayorsHouse; slot <= RewardCastle; ++slot)
                if (G.RewardFlags[static_cast<size_t>(slot)] == RewardAvailable) {
                    // Special buildings stand on commercial land: developed first, the castle's
                    // four cells too.
                    int x = 26 + 3 * slot;
                    for (int dx = 0; dx <= 1; ++dx)
                        for (int dy = 0; dy <= 1; ++dy) Apply(ToolCommercialLand, x + dx, 47 + dy, 2);
                    Apply(static_cast<int16_t>(ToolMayorsHouse + slot - 1), x, 47);
                }
        if (tick == 1500) f.Form_KeyDown(39, 0);  // the right arrow scrolls the view
        if (tick == 1506) f.Form_KeyUp(39, 0);
        if (tick == 2000) f.barSystem_Click(81);  // the overview window
        if (tick == 3000) {
            FrmSMap& overview = frmSMap();
            overview.Form_MouseDown(1, 0, 100.0f, 110.0f);
            overview.Form_MouseMove(1, 0, 96.0f, 112.0f);
            overview.Form_MouseUp(1, 0, 96.0f, 112.0f);
        }
    }

    std::string saved = folder.File("replay.QfN");
    toolkit.QueueSaveFile(saved);
    SaveGame(0);
    std::string bytes = ReadAll(saved);
    ASSERT_FALSE(bytes.empty());

    uint64_t map = Checksum(f.MapArea.Image);
    uint64_t overview = Checksum(frmSMap().Image);
    uint64_t face = Checksum(f.FaceArea.Image);
    if (const char* out = std::getenv("VELBO_WRITE_REPLAY")) {
        WriteFileAtomic(out, bytes);
        std::printf("population %.0f, budget %.0f, years %d month %d, rewards %d %d %d %d %d\n", G.Population,
                    G.Budget, G.Years, G.Month, G.RewardFlags[1], G.RewardFlags[2], G.RewardFlags[3],
                    G.RewardFlags[4], G.RewardFlags[5]);
        std::printf("message [%s]\n", f.DSP(98).Caption().c_str());
        std::printf("map 0x%016llx overview 0x%016llx face 0x%016llx\n", static_cast<unsigned long long>(map),
                    static_cast<unsigned long long>(overview), static_cast<unsigned long long>(face));
        GTEST_SKIP() << "wrote " << out;
    }
    EXPECT_EQ(bytes, ReadAll(SourceFile("tests/app/replay.QfN")));
    EXPECT_EQ(map, 0x15ad495374eda36cull);
    EXPECT_EQ(overview, 0xf8435f9955a44415ull);
    EXPECT_EQ(face, 0xa3865d8c173fff9bull);
    EXPECT_EQ(f.DSP(98).Caption(), "今までのことは、ワタシが責任を持って、\r\n記録しておきました。");
}

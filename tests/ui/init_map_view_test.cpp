/*
 * Checks what InitMapView does to the global state G and to the main window: the sizes of the two
 * map pictures, the drawing origin, the view position, and the sprite and mask sheets in
 * CharArea(0) and CharArea(1). The debug mode decides between two paths: mode 1 reads replacement
 * sheets from the current folder, while the other modes tried here seed the random generator
 * instead. The tests therefore set G first, enter a temporary folder holding chosen files, call
 * InitMapView there, and compare sheets and random draws with values taken beforehand.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/random.h"
#include "state/module_state.h"
#include "support/temp_folder.h"
#include "ui/frm_main.h"
#include "view/map_drawing.h"

namespace {

// G and the main window outlive a single test, so both are reset before and after each one.
class InitMapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = ModuleState{};
        ResetMainWindow();
    }
    void TearDown() override {
        ResetMainWindow();
        G = ModuleState{};
    }
};

// A 24-bit BMP of one colour.
std::string Bmp(int w, int h, Colour c) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and takes 12.
    int rowBytes = (w * 3 + 3) / 4 * 4;
    int size = 54 + rowBytes * h;
    // Zero filling supplies the row padding and the header fields not set below, among them
    // compression 0 for plain pixels.
    std::string b(static_cast<size_t>(size), '\0');
    // Writes the low n bytes of v in little-endian order, as BMP headers require.
    auto put = [&](int at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<uint32_t>(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    put(22, static_cast<uint32_t>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t at = static_cast<size_t>(54 + y * rowBytes + x * 3);
            b[at] = static_cast<char>(BlueOf(c));
            b[at + 1] = static_cast<char>(GreenOf(c));
            b[at + 2] = static_cast<char>(RedOf(c));
        }
    return b;
}

// Runs `f` with the process's current folder set to `folder`.
template <typename F>
void InFolder(const std::string& folder, F f) {
    // The current folder belongs to the whole process, so it is saved here and restored after the
    // call for the tests that follow.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    f();
    ASSERT_EQ(chdir(previous), 0);
}

}  // namespace

TEST_F(InitMapViewTest, PictureSizesAndOriginFromTheViewSize) {
    struct Case {
        int16_t cells;
        int32_t width, height;
        int16_t originX, originY;
    };
    // With n cells the picture is 32n + 2 by 16n + 34 and the origin (16n - 14, 8n + 25): 17 cells
    // give 546 x 306 and (258, 161).
    for (Case c : {Case{17, 546, 306, 258, 161}, Case{1, 34, 50, 2, 33}, Case{101, 3234, 1650, 1602, 833}}) {
        SCOPED_TRACE(c.cells);
        ResetMainWindow();
        G.ViewCellsX = G.ViewCellsY = c.cells;
        // Start away from 0 so that the reset of the view position shows.
        G.ViewX = 40;
        G.ViewY = 41;
        InitMapView();
        FrmMain& f = frmMain();
        EXPECT_EQ(f.MapArea.Width(), c.width);
        EXPECT_EQ(f.MapArea.Height(), c.height);
        EXPECT_EQ(f.MapWork.Width(), c.width);
        EXPECT_EQ(f.MapWork.Height(), c.height);
        EXPECT_EQ(f.MapArea.Image.Width, c.width - 2);  // inside the one-pixel border
        EXPECT_EQ(G.OriginX, c.originX);
        EXPECT_EQ(G.OriginY, c.originY);
        EXPECT_EQ(G.ViewX, 0);
        EXPECT_EQ(G.ViewY, 0);
    }
}

TEST_F(InitMapViewTest, DebugModeOneWithoutFilesKeepsTheSheetsAndLeavesTheGeneratorUnseeded) {
    TempFolder empty;
    G.ViewCellsX = G.ViewCellsY = 17;
    G.DebugMode = 1;
    Surface sprites = frmMain().CharArea(0).Image;
    Surface masks = frmMain().CharArea(1).Image;
    RandomizeWith(42);
    float expected = Rnd();
    // The same seed restarts the same sequence, so the draw after InitMapView matches only if the
    // generator was neither reseeded nor drawn from.
    RandomizeWith(42);
    InFolder(empty.Path(), [] { InitMapView(); });
    EXPECT_EQ(Rnd(), expected);
    EXPECT_EQ(frmMain().CharArea(0).Image.Pixels, sprites.Pixels);
    EXPECT_EQ(frmMain().CharArea(1).Image.Pixels, masks.Pixels);
    EXPECT_EQ(G.OriginX, 258);
}

TEST_F(InitMapViewTest, DebugModeOneLoadsEachReadableSheetFromTheCurrentFolder) {
    TempFolder folder;
    folder.Write("Velbo.bmp", "not a picture");
    folder.Write("VelboM.bmp", Bmp(576, 496, RGB(255, 255, 255)));
    G.ViewCellsX = G.ViewCellsY = 17;
    G.DebugMode = 1;
    Surface sprites = frmMain().CharArea(0).Image;
    InFolder(folder.Path(), [] { InitMapView(); });
    EXPECT_EQ(frmMain().CharArea(0).Image.Pixels, sprites.Pixels);  // unreadable: the built-in one stays
    EXPECT_EQ(frmMain().CharArea(1).Image.Pixel(0, 0), ColourWhite);
    EXPECT_EQ(frmMain().CharArea(1).Image.Pixel(575, 495), ColourWhite);
    EXPECT_EQ(frmMain().CharArea(1).Width(), 576);
}

TEST_F(InitMapViewTest, OtherDebugModesSeedTheGeneratorAndLoadNothing) {
    TempFolder folder;
    // A readable white sheet, so that loading it by mistake would change the sprites.
    folder.Write("Velbo.bmp", Bmp(576, 496, RGB(255, 255, 255)));
    for (int16_t mode : {0, 10, 3}) {
        SCOPED_TRACE(mode);
        ResetMainWindow();
        G.ViewCellsX = G.ViewCellsY = 17;
        G.DebugMode = mode;
        Surface sprites = frmMain().CharArea(0).Image;
        RandomizeWith(42);
        float unseeded = Rnd();
        RandomizeWith(42);
        InFolder(folder.Path(), [] { InitMapView(); });
        EXPECT_NE(Rnd(), unseeded);
        EXPECT_EQ(frmMain().CharArea(0).Image.Pixels, sprites.Pixels);
    }
}

// Draws the showcase town from the committed sheets into a PNG for a person to look at.
//   VELBO_TOWN_PNG=/tmp/town.png ./test_assets --gtest_filter='TownPicture.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/asset_files.h"
#include "state/module_state.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

TEST(TownPicture, WritesTheShowcaseTown) {
    const char* path = std::getenv("VELBO_TOWN_PNG");
    if (!path || !*path) GTEST_SKIP() << "set VELBO_TOWN_PNG to a file name to get the picture";
    LoadCommittedRecords();
    Sheets sheets = LoadCommittedSheets();
    BuildShowcaseTown();
    // For the 24 x 30 town this gives 896 x 496 pixels. The origin below is then (496, 48), which
    // puts cell (0, 30) at the left edge and cell (24, 0) against the right edge, with cell (24,
    // 30) ending on the bottom row. The extra 48 pixels at the top leave room for tall sprites.
    int w = 16 * (G.MapSizeX + G.MapSizeY + 2), h = 8 * (G.MapSizeX + G.MapSizeY + 2) + 48;
    Surface map = DrawMap(sheets, 16 * (G.MapSizeY + 1), 48, w, h);
    std::vector<unsigned char> rgb;
    for (Colour c : map.Pixels) {
        rgb.push_back(static_cast<unsigned char>(RedOf(c)));
        rgb.push_back(static_cast<unsigned char>(GreenOf(c)));
        rgb.push_back(static_cast<unsigned char>(BlueOf(c)));
    }
    // The row stride is w * 3 because rgb has no padding; the writer returns 0 on failure.
    ASSERT_NE(stbi_write_png(path, w, h, 3, rgb.data(), w * 3), 0);
}

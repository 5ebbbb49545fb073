// What the windows do with the rules' reports: the overview map's squares and the Special menu.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/surface.h"
#include "rules/builders_fixture.h"
#include "ui/frm_main.h"
#include "view/frm_smap.h"

namespace rules_test {
namespace {

using TownTotals = RulesTest;

// A cell's overview square follows its kind: painted when its amounts go in, never when they come
// out; a recount paints every square of the map in use and none beyond it.
TEST_F(TownTotals, AddingACellRepaintsItsOverviewSquare) {
    constexpr Colour Unpainted = RGB(1, 2, 3);
    auto square = [](int x, int y) {
        const Surface& image = frmSMap().Image;
        Colour c = image.Pixel(3 * x, 3 * y);
        for (int d = 0; d < 9; ++d)
            if (image.Pixel(3 * x + d % 3, 3 * y + d / 3) != c) return RGB(9, 9, 9);
        return c;
    };
    FillBox(frmSMap().Image, 0, 0, 243, 243, Unpainted);
    TallyCell(4, 4, VbTrue);
    SetKind(4, 4, {Woodland, Forest});
    EXPECT_EQ(square(4, 4), Unpainted);
    TallyCell(4, 4, VbFalse);
    EXPECT_EQ(square(4, 4), OverviewColour(Woodland, Forest));
    ASSERT_NE(OverviewColour(Woodland, Forest), OverviewColour(Land, BareLand));

    FillBox(frmSMap().Image, 0, 0, 243, 243, Unpainted);
    RecountTotals();
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y) ASSERT_EQ(square(x, y), OverviewColour(G.CellType(x, y), G.CellSub(x, y))) << x << "," << y;
    EXPECT_EQ(square(21, 3), Unpainted);
    EXPECT_EQ(square(3, 21), Unpainted);
}

class SpecialBuildings : public BuildersTest {
protected:
    void SetUp() override {
        BuildersTest::SetUp();
        ResetSpecials();
    }
    // A fresh main window whose special items are shown and enabled, and every slot available
    // (after NewTown, which clears the slots).
    static void ResetSpecials() {
        ResetMainWindow();
        // As the Special menu shows them once available.
        for (int16_t slot = 1; slot <= 5; ++slot) {
            frmMain().barSpecial(slot).SetVisible(true);
            frmMain().barSpecial(slot).SetEnabled(true);
        }
        for (int16_t slot = 1; slot <= 5; ++slot) G.RewardFlags[static_cast<size_t>(slot)] = RewardAvailable;
    }
    void TearDown() override {
        ResetMainWindow();
        BuildersTest::TearDown();
    }
    // Slots 1..5 and their menu items: `built` built and disabled, the others as they were.
    static void ExpectOnlyBuilt(int16_t built) {
        for (int16_t slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(G.RewardFlags[static_cast<size_t>(slot)], slot == built ? RewardBuilt : RewardAvailable) << slot;
            EXPECT_EQ(frmMain().barSpecial(slot).Enabled(), slot != built) << slot;
            EXPECT_TRUE(frmMain().barSpecial(slot).Visible()) << slot;
        }
    }
};

// Placing a special building disables its own menu item and keeps it shown; a refusal leaves
// every item as it was.
TEST_F(SpecialBuildings, PlacingOneDisablesOnlyItsMenuItem) {
    for (int16_t kind = 0; kind <= 4; ++kind) {
        NewTown(20, 20, Commercial);
        ResetSpecials();
        EXPECT_EQ(BuildSpecial(5, 5, kind), -1);
        ExpectOnlyBuilt(static_cast<int16_t>(kind + 1));
    }
    NewTown(20, 20, Commercial);
    ResetSpecials();
    G.Budget = CastlePrice;
    EXPECT_EQ(BuildSpecial(5, 5, 4), 0);
    ExpectOnlyBuilt(0);
}

}  // namespace
}  // namespace rules_test

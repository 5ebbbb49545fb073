// The committed built-in pictures and the character data file: their formats, the sheet
// convention, the records the rules rely on, and that the generator still draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/asset_files.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "rules/catalogue.h"
#include "state/char_index.h"
#include "state/module_state.h"
#include "support/temp_folder.h"

namespace {

// What the generator test compares; a newly generated asset is checked there only once its name is
// in this list.
const char* const kFiles[] = {"sprites.bmp", "masks.bmp", "faces.bmp", "scroll_buttons.bmp",
                              "logo.bmp",    "splash.bmp", "icon.bmp", "VelboChr.dat"};

// The result of the read is dropped here, so callers test the size before they rely on the
// contents.
std::string Bytes(const std::string& path) {
    std::string b;
    ReadFileBytes(path, b);
    return b;
}

// Reads n bytes, at most 4, as a little-endian number, starting from the highest: bytes 08 00 give
// 0 and then 0 * 256 + 8 = 8. The cast to unsigned char keeps bytes from 80 hex up from turning
// negative. The range is not checked, so the caller must know that the string is long enough.
uint32_t Le(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

const MapChar& Rec(int16_t type, int16_t sub) { return G.MapChars[static_cast<size_t>(CharIndex(type, sub))]; }

// Every sprite pixel of the diamond at the bottom of a sprite rectangle, in the map's geometry.
bool InDiamond(int x, int y) { return std::abs(2 * x - 31) + 2 * std::abs(2 * y - 15) < 32; }

}  // namespace

TEST(AssetFiles, PicturesHaveTheirSizesAndColourDepths) {
    struct Case {
        const char* Name;
        int W, H, Bits;
    };
    const Case cases[] = {{"sprites.bmp", 576, 496, 8}, {"masks.bmp", 576, 496, 8},  {"faces.bmp", 32, 208, 8},
                          {"scroll_buttons.bmp", 64, 128, 8}, {"logo.bmp", 224, 120, 8}, {"splash.bmp", 261, 133, 4},
                          {"icon.bmp", 32, 32, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string b = Bytes(AssetPath(c.Name));
        // The file header and the info header of a BMP take 14 + 40 = 54 bytes, so this assertion
        // also covers the header reads below.
        ASSERT_GT(b.size(), 54u);
        EXPECT_EQ(b.substr(0, 2), "BM");
        EXPECT_EQ(Le(b, 28, 2), static_cast<uint32_t>(c.Bits));
        EXPECT_EQ(Le(b, 30, 4), 0u) << "uncompressed";
        Surface s;
        ASSERT_TRUE(LoadPictureFile(AssetPath(c.Name), s)) << "the game's picture reader must take it";
        EXPECT_EQ(s.Width, c.W);
        EXPECT_EQ(s.Height, c.H);
    }
    // The splash picture has eight colours.
    EXPECT_EQ(Le(Bytes(AssetPath("splash.bmp")), 46, 4), 8u);
}

TEST(AssetFiles, SheetsFollowTheSpriteAndMaskConvention) {
    Sheets s = LoadCommittedSheets();
    ASSERT_EQ(s.Sprites.Pixels.size(), s.Masks.Pixels.size());
    for (size_t i = 0; i < s.Masks.Pixels.size(); ++i) {
        Colour m = s.Masks.Pixels[i];
        ASSERT_TRUE(m == ColourBlack || m == ColourWhite) << "mask pixel " << i;
        // A white mask pixel keeps the background under AND, and the XOR that follows leaves it
        // unchanged only if the sprite pixel is black. Any other colour would tint the cell
        // behind.
        if (m == ColourWhite) {
            ASSERT_EQ(s.Sprites.Pixels[i], ColourBlack) << "sprite pixel " << i << " shows through";
        }
    }
}

TEST(AssetFiles, CharacterDataIsCp932WithCrLfLines) {
    std::string b = Bytes(AssetPath("VelboChr.dat"));
    ASSERT_FALSE(b.empty());
    // Scanning the undecoded bytes works because the second byte of a CP932 character is never a
    // line feed.
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == '\n') {
            ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "bare LF at byte " << i;
        }
    bool ok = true;
    std::string text = AnsiToUtf8(b, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(text.find("[Setting]\r\nMapSizeX=80\r\nMapSizeY=80\r\nMapDisplaySize=17\r\n"), std::string::npos);

    LoadCommittedRecords();
    EXPECT_EQ(G.MapSizeX, 80);
    EXPECT_EQ(G.MapSizeY, 80);
    EXPECT_EQ(G.ViewCellsX, 17);
    EXPECT_EQ(Rec(Land, ResidentialLand).Name, "草地");
    EXPECT_EQ(Rec(Land, CommercialLand).Name, "商業用地");
    EXPECT_EQ(Rec(Road, RoadCross).Name, "道路");
    EXPECT_EQ(Rec(School, 0).Name, "学校");
}

TEST(AssetFiles, EveryRecordAddressesASpriteInsideTheSheets) {
    LoadCommittedRecords();
    Sheets s = LoadCommittedSheets();
    ASSERT_GT(G.CharCount, 0);
    // Records are numbered from 1, so CharCount itself is the last valid index.
    for (int i = 1; i <= G.CharCount; ++i) {
        const MapChar& r = G.MapChars[static_cast<size_t>(i)];
        SCOPED_TRACE(std::to_string(r.Type) + "," + std::to_string(r.Sub));
        EXPECT_FALSE(r.Name.empty());
        EXPECT_EQ(r.Width, 32);
        EXPECT_GE(r.Height, 16);
        EXPECT_LE(r.Height, 48);
        // These four are assertions because the pixel reads below depend on them: a rectangle
        // reaching past the 576 x 496 sheet has to end the test before it is read.
        ASSERT_GE(r.SrcX, 0);
        ASSERT_GE(r.SrcY, 0);
        ASSERT_LE(r.SrcX + r.Width, 576);
        ASSERT_LE(r.SrcY + r.Height, 496);
        // The sprite stands on its whole diamond: no hole shows the cell behind.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                if (InDiamond(x, y)) {
                    // The diamond fills the bottom 16 rows of the rectangle, so for a height of 48
                    // the rows tested are 32 to 47. Black in the mask means that the sprite covers
                    // the pixel.
                    ASSERT_EQ(s.Masks.Pixel(r.SrcX + x, r.SrcY + r.Height - 16 + y), ColourBlack) << x << "," << y;
                }
    }
}

TEST(AssetFiles, RequiredKindsCarryTheirFootprints) {
    LoadCommittedRecords();
    struct Want {
        int16_t Type, SubFrom, SubTo;
        int SpanX, SpanY;
    };
    // One-cell kinds: footprint 0, part 0.
    const Want singles[] = {{Land, 0, 5, 0, 0},         {Woodland, 0, 1, 0, 0},  {Road, 0, 21, 0, 0},
                            {Railway, 9, 9, 0, 0},      {HouseLevel1, 0, 16, 0, 0}, {HouseLevel2, 0, 23, 0, 0},
                            {ShopLevel1, 0, 3, 0, 0},   {ShopLevel2, 0, 3, 0, 0}, {PoliceBox, 0, 1, 0, 0},
                            {FireBrigade, 0, 1, 0, 0},  {Lab, 0, 1, 0, 0},       {Factory, 0, 1, 0, 0},
                            {TownPark, 0, 0, 0, 0},     {Monument, 0, 3, 0, 0}};
    for (const Want& w : singles)
        for (int16_t sub = w.SubFrom; sub <= w.SubTo; ++sub) {
            SCOPED_TRACE(std::to_string(w.Type) + "," + std::to_string(sub));
            ASSERT_NE(CharIndex(w.Type, sub), 0);
            const MapChar& r = Rec(w.Type, sub);
            EXPECT_EQ(r.SpanX, 0);
            EXPECT_EQ(r.SpanY, 0);
            EXPECT_EQ(r.PartX, 0);
            EXPECT_EQ(r.PartY, 0);
        }
    // Multi-cell kinds: every cell's record agrees with the layout the rules build by.
    struct Multi {
        int16_t Type, SubTo;
    };
    for (Multi m : {Multi{HouseLevel3, 7}, Multi{HouseLevel4, 7}, Multi{ShopLevel2Pair, 3}, Multi{ShopLevel3, 7},
                    Multi{School, 11}, Multi{Castle, 3}})
        for (int16_t sub = 0; sub <= m.SubTo; ++sub) {
            SCOPED_TRACE(std::to_string(m.Type) + "," + std::to_string(sub));
            ASSERT_NE(CharIndex(m.Type, sub), 0);
            const MapChar& r = Rec(m.Type, sub);
            // Asks for the footprint as if this cell stood at (10, 10), so the distance back to
            // the origin is the cell's part. For HouseLevel3 sub 3, the second cell of a pair
            // along x, the origin is at 9 and PartX has to be 1. Spans are stored as cells minus
            // one, hence 1 for a pair and 0 for a single cell.
            Footprint f = BuildingFootprint(m.Type, sub, 10, 10);
            ASSERT_TRUE(f.Valid);
            EXPECT_EQ(r.SpanX, f.SpanX);
            EXPECT_EQ(r.SpanY, f.SpanY);
            EXPECT_EQ(r.PartX, 10 - f.OriginX);
            EXPECT_EQ(r.PartY, 10 - f.OriginY);
        }
    for (int16_t t : {PoliceStation, FireStation, ResearchCentre}) EXPECT_GT(Rec(t, 0).Cost, 0) << t;
}

TEST(AssetFiles, PricesArePositiveAndFitSixteenBits) {
    LoadCommittedRecords();
    std::vector<std::pair<int16_t, int16_t>> priced = {{School, 0}, {School, 6}, {Castle, 0}};
    for (int16_t s = 0; s <= 21; ++s) priced.push_back({Road, s});
    for (int16_t s = 0; s <= 3; ++s) priced.push_back({Monument, s});
    for (auto [type, sub] : priced) {
        const MapChar& r = Rec(type, sub);
        // Cost is per cell, so the price covers the whole footprint. A school of six cells stays
        // within the limit up to a cost of 5461 per cell, since 6 * 5461 = 32766.
        long price = static_cast<long>(r.SpanX + 1) * (r.SpanY + 1) * r.Cost;
        EXPECT_GE(price, 1) << type << "," << sub;
        EXPECT_LE(price, 32767) << type << "," << sub;
    }
    // Highways are worth more than roads, and the specials cost more the later they come.
    EXPECT_GT(Rec(Road, RoadStraightEW + HighwayOffset).LandValue, Rec(Road, RoadStraightEW).LandValue);
    for (int16_t s = 1; s <= 3; ++s) EXPECT_GT(Rec(Monument, s).Cost, Rec(Monument, s - 1).Cost);
}

TEST(AssetFiles, RoadAndHighwayRecordsCarryEqualAmounts) {
    LoadCommittedRecords();
    // Roads and highways are two separate runs of shapes, each compared with its own first record.
    // Amounts may differ between the runs, but not between shapes of one run.
    for (int16_t first : {int16_t{0}, HighwayOffset}) {
        const MapChar& a = Rec(Road, first);
        for (int16_t s = first; s < first + RoadShapeCount; ++s) {
            const MapChar& b = Rec(Road, s);
            SCOPED_TRACE(s);
            EXPECT_EQ(b.Population, a.Population);
            EXPECT_EQ(b.Pollution, a.Pollution);
            EXPECT_EQ(b.Culture, a.Culture);
            EXPECT_EQ(b.FireRisk, a.FireRisk);
            EXPECT_EQ(b.Crime, a.Crime);
            EXPECT_EQ(b.Technology, a.Technology);
        }
    }
}

// Ground tiles stamped on the map's lattice cover every pixel exactly once.
TEST(AssetFiles, GroundTilesTileWithoutGapOrOverlap) {
    LoadCommittedRecords();
    Sheets s = LoadCommittedSheets();
    const MapChar& g = Rec(Land, ResidentialLand);
    ASSERT_EQ(g.Height, 16);
    // One counter per pixel of a 128 x 64 window centred on the tile at a = b = 0. The window's
    // corners lie four steps away along a or b, so the range of -6 to 6 reaches past them on all
    // sides.
    std::vector<int> count(128 * 64, 0);
    for (int a = -6; a <= 6; ++a)
        for (int b = -6; b <= 6; ++b) {
            int left = 48 + 16 * (a - b), top = 24 + 8 * (a + b);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 32; ++x) {
                    int px = left + x, py = top + y;
                    if (px < 0 || py < 0 || px >= 128 || py >= 64) continue;
                    // Only covering pixels count: a counter left at 0 is a gap, and 2 is an
                    // overlap.
                    if (s.Masks.Pixel(g.SrcX + x, g.SrcY + y) == ColourBlack) ++count[static_cast<size_t>(py * 128 + px)];
                }
        }
    for (int i = 0; i < 128 * 64; ++i) ASSERT_EQ(count[static_cast<size_t>(i)], 1) << "pixel " << i % 128 << "," << i / 128;
}

// A road is paved where its shape joins a neighbour, at the middle of that diamond edge, and is
// plain verge elsewhere, so that neighbouring roads meet.
TEST(AssetFiles, RoadShapesArePavedWhereTheyJoin) {
    LoadCommittedRecords();
    Sheets s = LoadCommittedSheets();
    const MapChar& grass = Rec(Land, ResidentialLand);
    // Just inside the middle of each edge: north (up-right), east, south, west (up-left).
    const int edge[4][2] = {{23, 4}, {23, 11}, {8, 11}, {8, 4}};
    // The same weights as the index in Shape(): north 8, east 4, south 2, west 1.
    const int bit[4] = {8, 4, 2, 1};
    for (int16_t sub = 0; sub <= 21; ++sub) {
        const MapChar& r = Rec(Road, sub);
        // Highway subs are the plain shapes moved up by HighwayOffset, so the remainder gives the
        // shape back.
        int joins = RoadShapeJoins(static_cast<int16_t>(sub % HighwayOffset));
        for (int d = 0; d < 4; ++d) {
            int x = edge[d][0], y = edge[d][1];
            // Paving is recognised as a difference from the grass tile at the same offset. The
            // offsets count from the top of the rectangle, which suits sprites 16 high, whose
            // diamond begins at row 0.
            bool paved = s.Sprites.Pixel(r.SrcX + x, r.SrcY + y) != s.Sprites.Pixel(grass.SrcX + x, grass.SrcY + y);
            EXPECT_EQ(paved, (joins & bit[d]) != 0) << "shape " << sub << " edge " << d;
        }
    }
}

// Each triangle points the way its button moves the view: along that way its tip lies twice as
// far from its middle as its base does. The pressed look is darker.
TEST(AssetFiles, ScrollButtonsPointTheirWay) {
    Surface b;
    ASSERT_TRUE(LoadPictureFile(AssetPath("scroll_buttons.bmp"), b));
    struct Button {
        int X, Y, DX, DY;
    };
    auto brightness = [&](int x0, int y0) {
        double sum = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                Colour c = b.Pixel(x0 + x, y0 + y);
                sum += RedOf(c) + GreenOf(c) + BlueOf(c);
            }
        return sum;
    };
    for (Button k : {Button{0, 0, -1, -1}, Button{32, 0, 1, -1}, Button{0, 32, -1, 1}, Button{32, 32, 1, 1}})
        for (int pressed = 0; pressed < 2; ++pressed) {
            SCOPED_TRACE(std::to_string(k.X) + "," + std::to_string(k.Y) + " pressed " + std::to_string(pressed));
            // Along a diagonal no pixel is more than 22 from the middle, so the first yellow pixel
            // replaces both starting values.
            double ahead = -100, behind = 100, mean = 0;
            int n = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    Colour c = b.Pixel(k.X + x, k.Y + y + 64 * pressed);
                    // Separates the triangle from grey shades: (200, 180, 40) passes with 200 > 80
                    // and 180 > 58, while (128, 128, 128) fails because 128 is not above 212.
                    bool yellow = RedOf(c) > 1.5 * BlueOf(c) + 20 && GreenOf(c) > 1.2 * BlueOf(c) + 10;
                    if (!yellow) continue;
                    // Projects the pixel onto the button's diagonal, measured from the centre 15.5
                    // of pixels 0 to 31, so positive values lie in the direction of movement.
                    double along = ((x - 15.5) * k.DX + (y - 15.5) * k.DY) / std::sqrt(2.0);
                    ahead = std::max(ahead, along);
                    behind = std::min(behind, along);
                    mean += along;
                    ++n;
                }
            // Guards the division below and rejects a button with hardly any yellow.
            ASSERT_GT(n, 20);
            mean /= n;
            // The factor 1.5 leaves room for pixel rounding below the ideal 2. A triangle 12 long
            // has its tip 8 ahead and its base 4 behind, and 8 > 6 holds; pointing backwards it
            // would give 4 > 12 and fail.
            EXPECT_GT(ahead - mean, (mean - behind) * 1.5);
            if (pressed) {
                EXPECT_LT(brightness(k.X, k.Y + 64), brightness(k.X, k.Y) * 0.8);
            }
        }
}

TEST(AssetFiles, GeneratorDrawsExactlyTheCommittedFiles) {
    TempFolder out;
    // Both paths are quoted so that spaces in them survive the shell.
    std::string command = std::string("\"") + VELBO_DRAW_ASSETS + "\" \"" + out.Path() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : kFiles) {
        std::string fresh = Bytes(out.File(name)), committed = Bytes(AssetPath(name));
        // Two files that both failed to load would compare as equal, so emptiness is checked
        // first.
        EXPECT_FALSE(fresh.empty()) << name;
        EXPECT_TRUE(fresh == committed) << name << " differs from a fresh drawing: run the velbo_redraw_assets target";
    }
}

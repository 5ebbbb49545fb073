// The full redraw of a 17 x 17 view and the one-cell redraw, against two references measured in
// the same run: a plain copy of the picture's bytes (the memory limit) and the same mask and
// sprite copies done with QPainter's raster operations on a QImage (what a Qt program would use).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/start_up.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/random.h"
#include "rules/catalogue.h"
#include "rules/terrain.h"
#include "state/char_index.h"
#include "state/data_files.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/map_drawing.h"

namespace {

// Synthetic sheets and records, for a build without the real ones: ground tiles and buildings
// of 24 to 48 pixels in the real sheets' layout.
void SyntheticChars(Surface& sprites, Surface& masks) {
    sprites.Resize(576, 496, ColourBlack);
    masks.Resize(576, 496, ColourWhite);
    G.CharCount = 0;
    auto add = [&](int16_t type, int16_t sub, int16_t x, int16_t y, int16_t h) {
        MapChar& r = G.MapChars[static_cast<size_t>(++G.CharCount)];
        r.Type = type;
        r.Sub = sub;
        r.SrcX = x;
        r.SrcY = y;
        r.Width = 32;
        r.Height = h;
        FillBox(sprites, x, y, 32, h, RGB(40 + 7 * G.CharCount, 120, 200 - 3 * G.CharCount));
        FillBox(masks, x, y, 32, h, ColourBlack);
    };
    for (int16_t s = 0; s <= 5; ++s) add(Land, s, static_cast<int16_t>(32 * s), 0, 16);
    add(Woodland, 0, 192, 0, 25);
    for (int16_t s = 0; s <= 10; ++s) add(Road, s, static_cast<int16_t>(32 * s), 48, 16);
    add(Railway, RailwaySub, 352, 48, 16);
    for (int16_t s = 0; s <= 3; ++s) add(HouseLevel1, s, static_cast<int16_t>(32 * s), 96, 24);
    for (int16_t s = 0; s <= 3; ++s) add(HouseLevel2, s, static_cast<int16_t>(128 + 32 * s), 96, 40);
    for (int16_t s = 0; s <= 3; ++s) add(ShopLevel1, s, static_cast<int16_t>(256 + 32 * s), 96, 32);
    for (int16_t s = 0; s <= 3; ++s) add(ShopLevel2, s, static_cast<int16_t>(384 + 32 * s), 96, 48);
    BuildCharIndexTable();
}

// The town: the real terrain, then a grid of roads with houses and shops of every single-cell
// kind that has a record around the view centre (40, 40).
void BuildTown() {
    static bool built = false;
    if (built) return;
    built = true;
    G = ModuleState{};
    ConnectWindows();  // the rules redraw the cells they change, as in the program
    SetProgramFolder(ProgramFolder() + "/..");  // the build tree's top, beside VelboChr.dat
    LoadSettingsAndChars();
    FrmMain& f = frmMain();
    bool realSheets = f.CharArea(0).Image.Width == 576 && f.CharArea(1).Image.Width == 576;
    if (G.CharCount == 0 || !realSheets) {
        Surface sprites, masks;
        SyntheticChars(sprites, masks);
        f.CharArea(0).SetPicture(sprites);
        f.CharArea(1).SetPicture(masks);
        std::printf("synthetic sheets and records\n");
    } else {
        std::printf("built-in sheets, %d records from VelboChr.dat\n", G.CharCount);
    }
    G.ViewCellsX = G.ViewCellsY = 17;
    G.MapSizeX = G.MapSizeY = 80;
    InitMapView();
    RandomizeWith(12345);
    GenerateFreeMap();

    std::vector<MapChar> buildings;
    for (int i = 1; i <= G.CharCount; ++i) {
        const MapChar& r = G.MapChars[static_cast<size_t>(i)];
        if (r.Type >= HouseLevel1 && r.Type <= ShopLevel3 && r.SpanX == 0 && r.SpanY == 0) buildings.push_back(r);
    }
    for (int y = 28; y <= 52; ++y)
        for (int x = 28; x <= 52; ++x) {
            if (x % 5 == 0 || y % 5 == 0) {
                G.CellType(x, y) = Road;
                G.CellSub(x, y) = x % 5 == 0 && y % 5 == 0 ? RoadCross : (x % 5 == 0 ? RoadStraightNS : RoadStraightEW);
            } else if (!buildings.empty() && Rnd() < 0.8f) {
                const MapChar& b = buildings[static_cast<size_t>(Rnd() * static_cast<float>(buildings.size()))];
                G.CellType(x, y) = b.Type;
                G.CellSub(x, y) = b.Sub;
            }
        }
    G.ViewX = G.ViewY = 40;
}

void BM_DrawMapAll(benchmark::State& state) {
    BuildTown();
    // What one redraw combines: the pixels of all the view's sprites (each copied twice).
    long spritePixels = 0;
    for (int x = G.ViewX - 8; x <= G.ViewX + 8; ++x)
        for (int y = G.ViewY - 8; y <= G.ViewY + 8; ++y) {
            const MapChar& r = G.MapChars[static_cast<size_t>(CharIndex(G.CellType(x, y), G.CellSub(x, y)))];
            spritePixels += static_cast<long>(r.Width) * r.Height;
        }
    state.counters["sprite_pixels"] = static_cast<double>(spritePixels);
    for (auto _ : state) {
        DrawMapAll();
        benchmark::DoNotOptimize(frmMain().MapArea.Image.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapAll);

// The memory limit: one copy of a 546 x 306 picture's pixels.
void BM_PlainCopyOfThePicture(benchmark::State& state) {
    std::vector<Colour> from(546 * 306, RGB(1, 2, 3)), to(546 * 306);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(Colour));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyOfThePicture);

// The same picture built with QPainter: the clear, the five button copies and every sprite's
// mask (AND) and sprite (XOR) copies, the records found as the game finds them.
struct QtScene {
    QImage Target, Sprites, Masks, Buttons;
};

QImage ToQImage(const Surface& s) {
    QImage image(s.Width, s.Height, QImage::Format_RGB32);
    for (int y = 0; y < s.Height; ++y)
        std::memcpy(image.scanLine(y), s.Row(y), static_cast<size_t>(s.Width) * sizeof(Colour));
    return image;
}

void QtDrawMapAll(QtScene& q) {
    q.Target.fill(0);
    QPainter p(&q.Target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const int places[5][2] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}, {0, 0}};
    for (int arrow = 1; arrow <= 4; ++arrow)
        p.drawImage(places[arrow][0] + 16, places[arrow][1] + 16, q.Buttons, places[arrow][0], places[arrow][1], 32, 32);
    p.drawImage(16, 16, q.Buttons, 0, 64, 32, 32);
    int half = G.ViewCellsX / 2;
    for (int a = -half; a <= half; ++a)
        for (int b = -half; b <= half; ++b) {
            int x = G.ViewX + a, y = G.ViewY + b;
            bool inMap = x >= 0 && x <= G.MapSizeX && y >= 0 && y <= G.MapSizeY;
            const MapChar& r = G.MapChars[static_cast<size_t>(inMap ? CharIndex(G.CellType(x, y), G.CellSub(x, y)) : CharIndex(0, 0))];
            if (r.Width <= 0 || r.Height <= 0) continue;
            int left = G.OriginX + 16 * a - 16 * b, top = G.OriginY + 8 * a + 8 * b + 16 - r.Height;
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(left, top, q.Masks, r.SrcX, r.SrcY, r.Width, r.Height);
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.drawImage(left, top, q.Sprites, r.SrcX, r.SrcY, r.Width, r.Height);
        }
}

void BM_QPainterRasterOps(benchmark::State& state) {
    BuildTown();
    FrmMain& f = frmMain();
    QtScene q{QImage(f.MapArea.Image.Width, f.MapArea.Image.Height, QImage::Format_RGB32), ToQImage(f.CharArea(0).Image),
              ToQImage(f.CharArea(1).Image), ToQImage(f.CharArea(3).Image)};
    // The reference must draw the same picture: compare it once with ours (colour bits only).
    G.ScrollDirection = ScrollWest;
    DrawMapAll();
    QtDrawMapAll(q);
    G.ScrollDirection = ScrollNone;
    long differ = 0;
    for (int y = 0; y < q.Target.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(q.Target.constScanLine(y));
        for (int x = 0; x < q.Target.width(); ++x) differ += (line[x] & 0xFFFFFF) != f.MapArea.Image.Pixel(x, y);
    }
    state.counters["pixels_differing_from_ours"] = static_cast<double>(differ);
    for (auto _ : state) {
        QtDrawMapAll(q);
        benchmark::DoNotOptimize(q.Target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterRasterOps);

void BM_RedrawCell(benchmark::State& state) {
    BuildTown();
    DrawMapAll();
    int i = 0;
    for (auto _ : state) {
        // Cells across the view, the outer ring included.
        auto x = static_cast<int16_t>(G.ViewX - 8 + i % 17);
        auto y = static_cast<int16_t>(G.ViewY - 8 + (i / 17) % 17);
        RedrawCell(x, y);
        benchmark::DoNotOptimize(frmMain().MapArea.Image.Pixels.data());
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(BM_RedrawCell);

}  // namespace

BENCHMARK_MAIN();

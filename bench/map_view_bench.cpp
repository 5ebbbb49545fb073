// The full redraw of a 17 x 17 view and the one-cell redraw, against references measured in the
// same run: a plain copy of the picture's bytes (the memory limit), the same mask and sprite
// copies done with QPainter's raster operations on a QImage (what a Qt program would use), and
// both redraws made the plain way, every sprite through its mask and sprite copies and the work
// picture cleared whole. The ratios are printed at the end of the run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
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
#include "view/scrolling.h"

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

// One redraw per iteration, of the cells across the view in turn, the outer ring included.
template <typename Redraw>
void RedrawCellsAcrossTheView(benchmark::State& state, Redraw redraw) {
    int i = 0;
    for (auto _ : state) {
        redraw(static_cast<int16_t>(G.ViewX - 8 + i % 17), static_cast<int16_t>(G.ViewY - 8 + (i / 17) % 17));
        benchmark::DoNotOptimize(frmMain().MapArea.Image.Pixels.data());
        benchmark::ClobberMemory();
        ++i;
    }
}

void BM_RedrawCell(benchmark::State& state) {
    BuildTown();
    DrawMapAll();
    RedrawCellsAcrossTheView(state, RedrawCell);
}
BENCHMARK(BM_RedrawCell);

// The first full redraw after a sheet changed (debug sheets are loaded once, at start-up): every
// sprite rectangle of the view is looked at again before it is drawn.
void BM_DrawMapAllAfterTheSheetsChanged(benchmark::State& state) {
    BuildTown();
    for (auto _ : state) {
        frmMain().CharArea(0).Image.Touch();
        DrawMapAll();
        benchmark::DoNotOptimize(frmMain().MapArea.Image.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapAllAfterTheSheetsChanged);

// The plain way: the record of the view cell (a, b) drawn with the mask and sprite copies.
void CopiesOfTile(int a, int b, Surface& target) {
    int x = G.ViewX + a, y = G.ViewY + b;
    bool inMap = x >= 0 && x <= G.MapSizeX && y >= 0 && y <= G.MapSizeY;
    const MapChar& r = G.MapChars[static_cast<size_t>(inMap ? CharIndex(G.CellType(x, y), G.CellSub(x, y)) : CharIndex(0, 0))];
    if (r.Width <= 0 || r.Height <= 0) return;
    FrmMain& f = frmMain();
    MaskedSpriteBlt(target, G.OriginX + 16 * a - 16 * b, G.OriginY + 8 * a + 8 * b + 16 - r.Height, r.Width, r.Height,
                    f.CharArea(1).Image, f.CharArea(0).Image, r.SrcX, r.SrcY);
}

void CopiesDrawMapAll() {
    FrmMain& f = frmMain();
    f.MapArea.Cls();
    for (int16_t arrow = 1; arrow <= 4; ++arrow) DrawScrollButton(0, arrow);
    DrawScrollButton(1, 0);
    for (int a = -8; a <= 8; ++a)
        for (int b = -8; b <= 8; ++b) CopiesOfTile(a, b, f.MapArea.Image);
}

void CopiesRedrawCell(int16_t x, int16_t y) {
    FrmMain& f = frmMain();
    int e = x - G.ViewX, g = y - G.ViewY;
    f.MapWork.Cls();
    if (std::abs(e) > 8 || std::abs(g) > 8) return;
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
            if (std::abs(e + j) <= 8 && std::abs(g + i) <= 8) CopiesOfTile(e + j, g + i, f.MapWork.Image);
    const MapChar& r = G.MapChars[static_cast<size_t>(CharIndex(G.CellType(x, y), G.CellSub(x, y)))];
    int h = std::max<int>(r.Height, 48);
    int left = G.OriginX + 16 * e - 16 * g, top = G.OriginY + 8 * e + 8 * g + 16 - h;
    BitBlt(f.MapArea.Image, left, top, r.Width, h, f.MapWork.Image, left, top, SRCCOPY);
}

long PixelsDiffering(const Surface& a, const Surface& b) {
    long n = 0;
    for (size_t i = 0; i < a.Pixels.size() && i < b.Pixels.size(); ++i) n += a.Pixels[i] != b.Pixels[i];
    return n + static_cast<long>(a.Pixels.size() > b.Pixels.size() ? a.Pixels.size() - b.Pixels.size() : b.Pixels.size() - a.Pixels.size());
}

void BM_DrawMapAllByCopies(benchmark::State& state) {
    BuildTown();
    // The reference must draw the same picture as ours.
    DrawMapAll();
    Surface ours = frmMain().MapArea.Image;
    CopiesDrawMapAll();
    state.counters["pixels_differing_from_ours"] = static_cast<double>(PixelsDiffering(ours, frmMain().MapArea.Image));
    for (auto _ : state) {
        CopiesDrawMapAll();
        benchmark::DoNotOptimize(frmMain().MapArea.Image.Pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawMapAllByCopies);

void BM_RedrawCellByCopies(benchmark::State& state) {
    BuildTown();
    // The same map and work pictures as ours after a few redraws.
    long differ = 0;
    for (int16_t d = -8; d <= 8; d += 4) {
        auto x = static_cast<int16_t>(G.ViewX + d), y = static_cast<int16_t>(G.ViewY - d / 2);
        DrawMapAll();
        RedrawCell(x, y);
        Surface map = frmMain().MapArea.Image, work = frmMain().MapWork.Image;
        DrawMapAll();
        CopiesRedrawCell(x, y);
        differ += PixelsDiffering(map, frmMain().MapArea.Image) + PixelsDiffering(work, frmMain().MapWork.Image);
    }
    state.counters["pixels_differing_from_ours"] = static_cast<double>(differ);
    RedrawCellsAcrossTheView(state, CopiesRedrawCell);
}
BENCHMARK(BM_RedrawCellByCopies);

// The console output, then the ratios the redraws are judged by, from this run's times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        GetOutputStream() << "\n";
        Ratio("DrawMapAll / plain copy of the picture", "BM_DrawMapAll", "BM_PlainCopyOfThePicture");
        Ratio("QPainter raster operations / DrawMapAll", "BM_QPainterRasterOps", "BM_DrawMapAll");
        Ratio("DrawMapAll by copies / DrawMapAll", "BM_DrawMapAllByCopies", "BM_DrawMapAll");
        Ratio("RedrawCell by copies / RedrawCell", "BM_RedrawCellByCopies", "BM_RedrawCell");
    }

private:
    void Ratio(const char* what, const char* over, const char* under) {
        auto a = times_.find(over), b = times_.find(under);
        if (a == times_.end() || b == times_.end() || b->second <= 0) return;
        char line[96];
        std::snprintf(line, sizeof line, "%-42s %6.2f\n", what, a->second / b->second);
        GetOutputStream() << line << std::flush;
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

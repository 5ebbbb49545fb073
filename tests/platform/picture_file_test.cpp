// The picture readers: every BMP form a paint program writes, pixel for pixel; the refusals of
// files that are cut short or claim more than the limits; and memory taken only for what a file
// really holds.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "support/temp_folder.h"

namespace {

constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

void Put(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Patch(std::string& b, size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A picture as palette indexes; its colours are the palette's.
struct IndexedPicture {
    int W = 0, H = 0;
    std::vector<int> Index;  // row-major, top row first
    std::vector<Colour> Palette;

    int At(int x, int y) const { return Index[static_cast<size_t>(y * W + x)]; }
    Surface Colours() const {
        Surface s(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) s.SetPixel(x, y, Palette[static_cast<size_t>(At(x, y))]);
        return s;
    }
};

// An odd width (row padding, a last half byte in 4 bits), runs and changing pixels, and as many
// colours as the form's palette takes.
IndexedPicture TestPicture(int colours) {
    IndexedPicture p;
    p.W = 13;
    p.H = 6;
    for (int y = 0; y < p.H; ++y)
        for (int x = 0; x < p.W; ++x) p.Index.push_back((x < 5 ? y : x * 7 + y * 3) % colours);
    for (int i = 0; i < colours; ++i) p.Palette.push_back(RGB(17 * i + 3, 255 - 9 * i, (i * 101) % 256));
    return p;
}

struct Form {
    const char* Name;
    int Bits;
    uint32_t Compression = BiRgb;
    uint32_t Header = 40;
    bool TopDown = false;
    uint32_t PaletteEntries = 0;  // 0: the full 2^bits, and 0 in the header
    std::array<uint32_t, 3> Masks{};
};

// Run-length rows, bottom row first, as an encoder writes them: runs of one index, pixels
// given one by one where they change (padded to even bytes), an end-of-line escape after every
// row and an end-of-bitmap escape last.
std::string EncodeRle(const IndexedPicture& p, bool four) {
    std::string out;
    for (int y = p.H - 1; y >= 0; --y) {
        int x = 0;
        while (x < p.W) {
            int run = 1;
            while (x + run < p.W && run < 255 && p.At(x + run, y) == p.At(x, y)) ++run;
            int changing = 0;
            while (x + changing < p.W && changing < 255 &&
                   !(x + changing + 1 < p.W && p.At(x + changing, y) == p.At(x + changing + 1, y)))
                ++changing;
            if (run >= 2 || changing < 3) {
                int v = p.At(x, y);
                out.push_back(static_cast<char>(run));
                out.push_back(static_cast<char>(four ? (v << 4 | v) : v));
                x += run;
            } else {
                out.push_back(0);
                out.push_back(static_cast<char>(changing));
                std::string bytes;
                for (int i = 0; i < changing; ++i) {
                    int v = p.At(x + i, y);
                    if (!four) bytes.push_back(static_cast<char>(v));
                    else if (i % 2 == 0) bytes.push_back(static_cast<char>(v << 4));
                    else bytes.back() = static_cast<char>(bytes.back() | v);
                }
                if (bytes.size() % 2) bytes.push_back(0);
                out += bytes;
                x += changing;
            }
        }
        out += std::string("\0\0", 2);
    }
    out += std::string("\0\1", 2);
    return out;
}

// The channel value of an 8-bit component at a mask's place.
uint32_t AtMask(int value, uint32_t mask) { return static_cast<uint32_t>(value) << std::countr_zero(mask); }

std::string PixelData(const IndexedPicture& p, const Form& f) {
    if (f.Compression == BiRle8 || f.Compression == BiRle4) return EncodeRle(p, f.Compression == BiRle4);
    std::string out;
    for (int r = 0; r < p.H; ++r) {
        int y = f.TopDown ? r : p.H - 1 - r;
        std::string row;
        uint32_t bits = 0;
        int filled = 0;
        for (int x = 0; x < p.W; ++x) {
            Colour c = p.Palette[static_cast<size_t>(p.At(x, y))];
            if (f.Bits <= 8) {
                bits = bits << f.Bits | static_cast<uint32_t>(p.At(x, y));
                filled += f.Bits;
                if (filled == 8) {
                    row.push_back(static_cast<char>(bits));
                    bits = 0;
                    filled = 0;
                }
            } else if (f.Bits == 24) {
                Put(row, static_cast<uint32_t>(BlueOf(c) | GreenOf(c) << 8 | RedOf(c) << 16), 3);
            } else if (f.Compression == BiBitfields) {
                Put(row, AtMask(RedOf(c), f.Masks[0]) | AtMask(GreenOf(c), f.Masks[1]) | AtMask(BlueOf(c), f.Masks[2]), 4);
            } else {
                // Blue, green, red and a fourth byte that readers leave alone.
                Put(row, static_cast<uint32_t>(BlueOf(c) | GreenOf(c) << 8 | RedOf(c) << 16) | 0x5A000000u, 4);
            }
        }
        if (filled > 0) row.push_back(static_cast<char>(bits << (8 - filled)));
        while (row.size() % 4) row.push_back(0);
        out += row;
    }
    return out;
}

// A whole BMP file of the picture in the form.
std::string EncodeBmp(const IndexedPicture& p, const Form& f) {
    std::string data = PixelData(p, f);
    std::string info;
    uint32_t entries = f.Bits > 8 ? 0 : f.PaletteEntries ? f.PaletteEntries : 1u << f.Bits;
    if (f.Header == 12) {
        Put(info, 12, 4);
        Put(info, static_cast<uint32_t>(p.W), 2);
        Put(info, static_cast<uint32_t>(p.H), 2);
        Put(info, 1, 2);
        Put(info, static_cast<uint32_t>(f.Bits), 2);
    } else {
        Put(info, f.Header, 4);
        Put(info, static_cast<uint32_t>(p.W), 4);
        Put(info, static_cast<uint32_t>(f.TopDown ? -p.H : p.H), 4);
        Put(info, 1, 2);
        Put(info, static_cast<uint32_t>(f.Bits), 2);
        Put(info, f.Compression, 4);
        Put(info, static_cast<uint32_t>(data.size()), 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, f.PaletteEntries, 4);
        Put(info, 0, 4);
        if (f.Header >= 52 || f.Compression == BiBitfields)
            for (uint32_t m : f.Masks) Put(info, m, 4);
        if (f.Header >= 56) Put(info, 0, 4);  // alpha mask
        if (f.Header >= 108) {
            Put(info, 0x73524742, 4);  // "sRGB"
            info.append(48, '\0');  // end points and gammas
        }
        if (f.Header == 124) info.append(16, '\0');  // intent and profile
    }
    for (uint32_t i = 0; i < entries; ++i) {
        Colour c = p.Palette[i % p.Palette.size()];
        info.push_back(static_cast<char>(BlueOf(c)));
        info.push_back(static_cast<char>(GreenOf(c)));
        info.push_back(static_cast<char>(RedOf(c)));
        if (f.Header != 12) info.push_back(0);
    }
    std::string file = "BM";
    Put(file, static_cast<uint32_t>(14 + info.size() + data.size()), 4);
    Put(file, 0, 4);
    Put(file, static_cast<uint32_t>(14 + info.size()), 4);
    return file + info + data;
}

bool Load(const std::string& bytes, Surface& out) {
    return LoadPictureMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
}

void ExpectSamePixels(const Surface& got, const Surface& expected) {
    ASSERT_EQ(got.Width, expected.Width);
    ASSERT_EQ(got.Height, expected.Height);
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x)
            ASSERT_EQ(got.Pixel(x, y), expected.Pixel(x, y)) << "at (" << x << ", " << y << ")";
}

// A committed 8-bit sheet as palette indexes, read straight from its uncompressed rows.
IndexedPicture CommittedSheet(const std::string& name) {
    const char* root = std::getenv("VELBO_SOURCE_DIR");
    std::string b;
    ReadFileBytes(std::string(root ? root : ".") + "/assets/" + name, b);
    IndexedPicture p;
    if (b.size() < 1078) return p;
    auto u = [&](size_t at) { return static_cast<unsigned char>(b[at]); };
    p.W = 576;
    p.H = 496;
    for (int y = 0; y < p.H; ++y)
        for (int x = 0; x < p.W; ++x) p.Index.push_back(u(1078 + static_cast<size_t>((p.H - 1 - y) * p.W + x)));
    for (size_t i = 0; i < 256; ++i) p.Palette.push_back(RGB(u(54 + 4 * i + 2), u(54 + 4 * i + 1), u(54 + 4 * i)));
    return p;
}

}  // namespace

TEST(PictureFile, EveryBmpFormAPaintProgramWritesLoadsPixelExact) {
    const Form forms[] = {
        {"1 bit", 1},
        {"4 bits, five palette entries", 4, BiRgb, 40, false, 5},
        {"8 bits, twelve palette entries", 8, BiRgb, 40, false, 12},
        {"8 bits, top-down", 8, BiRgb, 40, true},
        {"8 bits, V4 header", 8, BiRgb, 108},
        {"8 bits, OS/2 core header", 8, BiRgb, 12},
        {"4 bits RLE4, five palette entries", 4, BiRle4, 40, false, 5},
        {"8 bits RLE8", 8, BiRle8},
        {"8 bits RLE8, V5 header", 8, BiRle8, 124},
        {"24 bits", 24},
        {"24 bits, top-down", 24, BiRgb, 40, true},
        {"32 bits", 32},
        {"32 bits, masks after the info header", 32, BiBitfields, 40, false, 0, {0xFF0000, 0xFF00, 0xFF}},
        {"32 bits, V5 header, masks in another order", 32, BiBitfields, 124, true, 0, {0xFF00, 0xFF0000, 0xFF000000}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.Name);
        IndexedPicture p = TestPicture(f.Bits == 1 ? 2 : f.PaletteEntries ? static_cast<int>(f.PaletteEntries) : 16);
        Surface got;
        ASSERT_TRUE(Load(EncodeBmp(p, f), got));
        ExpectSamePixels(got, p.Colours());
    }
}

TEST(PictureFile, SixteenBitPixelsWidenEachChannelToEightBits) {
    struct Case {
        const char* Name;
        uint32_t Compression;
        std::array<uint32_t, 3> Masks;
        std::array<uint16_t, 4> Pixels;
        std::array<Colour, 4> Expected;
    };
    const Case cases[] = {
        {"5-5-5", BiRgb, {}, {0x7FFF, 0x7C00, 0x0200, 0x0001},
         {ColourWhite, RGB(255, 0, 0), RGB(0, 132, 0), RGB(0, 0, 8)}},
        {"5-6-5 masks", BiBitfields, {0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0400, 0x0020, 0x8000},
         {ColourWhite, RGB(0, 130, 0), RGB(0, 4, 0), RGB(132, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string b = "BM";
        Put(b, 0, 4);
        Put(b, 0, 4);
        Put(b, c.Compression == BiBitfields ? 66 : 54, 4);
        for (uint32_t v : {40u, 4u, 1u}) Put(b, v, 4);
        Put(b, 1, 2);
        Put(b, 16, 2);
        Put(b, c.Compression, 4);
        b.append(20, '\0');
        if (c.Compression == BiBitfields)
            for (uint32_t m : c.Masks) Put(b, m, 4);
        for (uint16_t px : c.Pixels) Put(b, px, 2);
        Surface got;
        ASSERT_TRUE(Load(b, got));
        for (int x = 0; x < 4; ++x) EXPECT_EQ(got.Pixel(x, 0), c.Expected[static_cast<size_t>(x)]) << x;
    }
}

TEST(PictureFile, RunLengthSheetLoadsLikeTheSameSheetUncompressed) {
    TempFolder folder;
    for (const char* name : {"sprites.bmp", "masks.bmp"}) {
        SCOPED_TRACE(name);
        IndexedPicture sheet = CommittedSheet(name);
        ASSERT_EQ(sheet.Index.size(), 576u * 496u);
        std::string rle = EncodeBmp(sheet, {"RLE8", 8, BiRle8});
        ASSERT_LT(rle.size(), 286774u / 2) << "the encoding really compresses";
        Surface compressed, plain;
        ASSERT_TRUE(LoadPictureFile(folder.Write("Velbo.bmp", rle), compressed));
        const char* root = std::getenv("VELBO_SOURCE_DIR");
        ASSERT_TRUE(LoadPictureFile(std::string(root ? root : ".") + "/assets/" + name, plain));
        ExpectSamePixels(compressed, plain);
    }
}

// A 4 x 3 stream by hand: a delta escape, a run past the row's end, an end-of-line before the
// row is full and an early end-of-bitmap. Whatever they skip shows palette index 0.
TEST(PictureFile, RunLengthEscapesLeaveSkippedPixelsAtIndexZero) {
    IndexedPicture palette = TestPicture(4);
    std::string rle;
    for (int v : {2, 1, 0, 2, 1, 1, 6, 3, 0, 0, 0, 1}) rle.push_back(static_cast<char>(v));
    // bottom row: index 1 at x 0 and 1; delta (+1, +1) to x 3 of the middle row; a run of six
    // index-3 pixels fills x 3 and drops the rest; end of line; end of bitmap before the top row.
    std::string b = EncodeBmp({4, 3, std::vector<int>(12, 0), palette.Palette}, {"RLE8", 8, BiRle8});
    size_t offset = static_cast<unsigned char>(b[10]) | static_cast<size_t>(static_cast<unsigned char>(b[11])) << 8;
    b = b.substr(0, offset) + rle;
    Surface got;
    ASSERT_TRUE(Load(b, got));
    Colour zero = palette.Palette[0], one = palette.Palette[1], three = palette.Palette[3];
    const Colour expected[3][4] = {{zero, zero, zero, zero}, {zero, zero, zero, three}, {one, one, zero, zero}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(got.Pixel(x, y), expected[y][x]) << x << ", " << y;
}

namespace {

// A run-length sheet of about `bytes` bytes, 2045 x 2048, whose rows spend nearly all their
// records past the row's end, with the indexes it must decode to. Every row is eight runs of 255
// to x 2040, one record crossing the end, thousands of records wholly past it, and its
// end-of-line escape. The crossing record turns with the row: a run, pixels given one by one,
// or a delta of three followed by a run. The records past the end are of the same kind and put
// index 3, which no pixel inside the picture shows. RLE4 runs start their two indexes afresh at
// every run, whatever x they start at.
std::string SheetOfOverlongRows(bool four, size_t bytes, IndexedPicture& expected) {
    constexpr int W = 2045, H = 2048, Filled = 8 * 255;
    expected = TestPicture(16);
    expected.W = W;
    expected.H = H;
    expected.Index.assign(static_cast<size_t>(W) * H, 0);
    const int fill = four ? 0x12 : 1, crossing = four ? 0x45 : 2, spill = four ? 0x33 : 3;
    auto runIndex = [&](int value, int i) { return four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value; };
    auto givenIndex = [](int i) { return 6 + i % 8; };
    auto given = [&](int count, auto index) {
        std::string out{'\0', static_cast<char>(count)};
        for (int i = 0; i < count; ++i) {
            if (!four) out.push_back(static_cast<char>(index(i)));
            else if (i % 2 == 0) out.push_back(static_cast<char>(index(i) << 4));
            else out.back() = static_cast<char>(out.back() | index(i));
        }
        if (out.size() % 2) out.push_back(0);
        return out;
    };
    const std::string run{static_cast<char>(255), static_cast<char>(spill)};
    const std::string givenPast = given(254, [](int) { return 3; });
    const std::string deltaPast{'\0', '\2', static_cast<char>(255), '\0'};
    const size_t perRow = bytes / H;

    std::string stream;
    stream.reserve(bytes + 4096);
    for (int r = 0; r < H; ++r) {
        const int y = H - 1 - r;
        auto set = [&](int x, int index) { expected.Index[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = index; };
        for (int k = 0; k < 8; ++k) {
            stream += {static_cast<char>(255), static_cast<char>(fill)};
            for (int i = 0; i < 255; ++i) set(k * 255 + i, runIndex(fill, i));
        }
        const std::string* past = &run;
        switch (r % 3) {
        case 0:
            stream += {static_cast<char>(255), static_cast<char>(crossing)};
            for (int x = Filled; x < W; ++x) set(x, runIndex(crossing, x - Filled));
            break;
        case 1:
            stream += given(253, givenIndex);
            for (int x = Filled; x < W; ++x) set(x, givenIndex(x - Filled));
            past = &givenPast;
            break;
        default:
            stream += {'\0', '\2', '\3', '\0', static_cast<char>(255), static_cast<char>(crossing)};
            for (int x = Filled + 3; x < W; ++x) set(x, runIndex(crossing, x - Filled - 3));
            past = &deltaPast;
            break;
        }
        for (size_t used = 0; used + past->size() + 2 <= perRow; used += past->size()) stream += *past;
        stream += std::string("\0\0", 2);
    }
    stream += std::string("\0\1", 2);

    std::string b = EncodeBmp({1, 1, {0}, expected.Palette}, {"RLE", four ? 4 : 8, four ? BiRle4 : BiRle8});
    Patch(b, 18, W, 4);
    Patch(b, 22, H, 4);
    const size_t offset = static_cast<unsigned char>(b[10]) | static_cast<size_t>(static_cast<unsigned char>(b[11])) << 8;
    return b.substr(0, offset) + stream;
}

}  // namespace

// A sheet of nearly the most pixels a picture may have, whose records nearly all lie past their
// row's end: what they put inside the row is kept, and nothing of the rest lands anywhere.
TEST(PictureFile, RunLengthRecordsPastTheRowsEndPutOnlyWhatFallsInsideIt) {
    for (bool four : {false, true}) {
        SCOPED_TRACE(four ? "RLE4" : "RLE8");
        IndexedPicture expected;
        const std::string sheet = SheetOfOverlongRows(four, size_t{24} << 20, expected);
        ASSERT_GT(sheet.size(), size_t{23} << 20);
        Surface got;
        ASSERT_TRUE(Load(sheet, got));
        ExpectSamePixels(got, expected.Colours());
    }
}

TEST(PictureFile, BmpFilesThatAreCutShortOrUnknownAreRefusedAndTheOldPictureKept) {
    IndexedPicture p = TestPicture(16);
    const std::string plain24 = EncodeBmp(p, {"24", 24});
    const std::string rle8 = EncodeBmp(p, {"RLE8", 8, BiRle8});
    const std::string rle4 = EncodeBmp(p, {"RLE4", 4, BiRle4});
    const std::string indexed = EncodeBmp(p, {"8", 8});
    auto with = [](std::string b, size_t at, uint32_t v, int bytes) {
        Patch(b, at, v, bytes);
        return b;
    };
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const Case cases[] = {
        {"24 bits missing the last pixel's last byte", plain24.substr(0, plain24.size() - 2)},
        {"RLE8 ending in the middle of the picture", rle8.substr(0, rle8.size() - 40)},
        // The top row is a run of five and eight pixels given one by one, then the two escapes.
        {"RLE8 ending inside a run given pixel by pixel", rle8.substr(0, rle8.size() - 4 - 3)},
        // The bottom row is a run and ten bytes of single pixels, then its end-of-line escape.
        {"RLE8 ending halfway through an escape", rle8.substr(0, 1078 + 12 + 1)},
        {"RLE4 without its last rows", rle4.substr(0, rle4.size() - 12)},
        {"palette cut short", indexed.substr(0, 54 + 4 * 100)},
        {"file header only", indexed.substr(0, 14)},
        {"info header cut short", indexed.substr(0, 30)},
        {"pixel offset past the end", with(indexed, 10, static_cast<uint32_t>(indexed.size() + 1), 4)},
        {"unknown header size", with(indexed, 14, 64, 4)},
        {"planes 0", with(indexed, 26, 0, 2)},
        {"2 bits per pixel", with(indexed, 28, 2, 2)},
        {"masks on 8 bits", with(indexed, 30, BiBitfields, 4)},
        {"RLE4 on 8 bits", with(indexed, 30, BiRle4, 4)},
        {"JPEG inside", with(indexed, 30, 4, 4)},
        {"top-down RLE8", with(rle8, 22, static_cast<uint32_t>(-p.H), 4)},
        {"width 0", with(indexed, 18, 0, 4)},
        {"negative width", with(indexed, 18, static_cast<uint32_t>(-13), 4)},
        {"height 0", with(indexed, 22, 0, 4)},
        {"mask in two pieces",
         EncodeBmp(p, {"32", 32, BiBitfields, 40, false, 0, {0xF0F000, 0xFF00, 0xFF}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Surface kept(2, 2, RGB(1, 2, 3));
        EXPECT_FALSE(Load(c.Bytes, kept));
        EXPECT_EQ(kept.Width, 2);
        EXPECT_EQ(kept.Pixel(1, 1), RGB(1, 2, 3));
    }
    // Only the last row's padding missing: every pixel is there, and the picture loads.
    Surface got;
    ASSERT_TRUE(Load(plain24.substr(0, plain24.size() - 1), got));
    ExpectSamePixels(got, p.Colours());
    // A run-length stream that ends right after its last pixel, without its escapes.
    ASSERT_TRUE(Load(rle8.substr(0, rle8.size() - 4), got));
    ExpectSamePixels(got, p.Colours());
}

TEST(PictureFile, SidesAndPixelCountAreHeldWithinTheLimits) {
    IndexedPicture tiny = TestPicture(2);
    // A run-length stream of a lone end-of-bitmap escape is a whole picture of index 0.
    auto blank = [&](uint32_t w, uint32_t h) {
        std::string b = EncodeBmp({1, 1, {0}, tiny.Palette}, {"RLE8", 8, BiRle8});
        Patch(b, 18, w, 4);
        Patch(b, 22, h, 4);
        size_t offset = static_cast<unsigned char>(b[10]) | static_cast<size_t>(static_cast<unsigned char>(b[11])) << 8;
        return b.substr(0, offset) + std::string("\0\1", 2);
    };
    struct Case {
        uint32_t W, H;
        bool Loads;
    };
    for (Case c : {Case{4096, 1, true}, Case{4097, 1, false}, Case{1, 4097, false}, Case{2048, 2048, true},
                   Case{2049, 2048, false}, Case{4096, 1025, false}, Case{0x80000000u, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        Surface got;
        EXPECT_EQ(Load(blank(c.W, c.H), got), c.Loads);
        if (c.Loads) {
            EXPECT_EQ(got.Width, static_cast<int32_t>(c.W));
            EXPECT_EQ(got.Pixel(static_cast<int32_t>(c.W) - 1, 0), tiny.Palette[0]);
        }
    }
}

// Headers of 18 to 54 bytes that claim a huge picture, and pictures within the limits whose data
// is missing, are refused before their pixel memory is taken.
TEST(PictureFile, HeadersWithoutTheirDataAreRefusedWithoutALargeAllocation) {
    IndexedPicture p = TestPicture(2);
    auto sized = [](std::string b, uint32_t w, uint32_t h) {
        Patch(b, 18, w, 4);
        Patch(b, 22, h, 4);
        return b;
    };
    std::string bmp24 = EncodeBmp(p, {"24", 24});
    std::string rle8 = EncodeBmp(p, {"RLE8", 8, BiRle8});
    std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x20\0\0\0\x20\0\x08\x02\0\0\0\0\0\0\0", 33);
    std::string gif = std::string("GIF89a\0\x20\0\x20\xf7\0\0", 13) + std::string(768, '\0') + ",";
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const Case cases[] = {
        {"BMP header of 8192 x 8192, 18 bytes", sized(bmp24, 8192, 8192).substr(0, 18)},
        {"BMP header of 8192 x 8192, 54 bytes", sized(bmp24, 8192, 8192).substr(0, 54)},
        {"24-bit 2048 x 2048 without its rows", sized(bmp24, 2048, 2048).substr(0, 54 + 100)},
        {"RLE8 2048 x 2048 cut before its end", sized(rle8, 2048, 2048).substr(0, rle8.size() - 2)},
        {"PNG header of 8192 x 8192", png},
        {"GIF header of 8192 x 8192", gif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Surface out;
        AllocationProbe probe;
        EXPECT_FALSE(Load(c.Bytes, out));
        EXPECT_LT(probe.Largest(), size_t{1} << 20);
    }
}

namespace {

// Bits into a deflate stream, least significant first; Huffman codes go in from their top bit.
struct BitWriter {
    std::string Out;
    uint32_t Bits = 0;
    int Count = 0;
    void Add(uint32_t value, int n) {
        for (int i = 0; i < n; ++i) {
            Bits |= ((value >> i) & 1u) << Count;
            if (++Count == 8) {
                Out.push_back(static_cast<char>(Bits));
                Bits = 0;
                Count = 0;
            }
        }
    }
    void Code(uint32_t code, int n) {
        for (int i = n - 1; i >= 0; --i) Add((code >> i) & 1u, 1);
    }
};

std::string PngChunk(const std::string& type, const std::string& data) {
    std::string c;
    for (int i = 3; i >= 0; --i) c.push_back(static_cast<char>((data.size() >> (8 * i)) & 0xFF));
    return c + type + data + std::string(4, '\0');  // the reader does not check the CRC
}

}  // namespace

// A one-pixel PNG of half a megabyte whose compressed stream inflates to 70 MB: the decoder's
// working memory stays within its budget, and the picture is refused.
TEST(PictureFile, CompressedStreamThatInflatesFarPastThePictureIsRefused) {
    BitWriter z;
    z.Out = "\x78\x01";
    z.Add(1, 1);  // the last block
    z.Add(1, 2);  // fixed Huffman codes
    z.Code(0x30, 8);  // the literal 0: the row's filter byte
    for (int i = 0; i < 70'000'000 / 258; ++i) {
        z.Code(0xC5, 8);  // length 258
        z.Code(0, 5);  // distance 1
    }
    z.Code(0, 7);  // end of block
    z.Add(0, 7);
    std::string ihdr("\0\0\0\1\0\0\0\1\x08\0\0\0\0", 13);
    std::string png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", ihdr) + PngChunk("IDAT", z.Out) + PngChunk("IEND", "");
    ASSERT_LT(png.size(), 600'000u);
    Surface out;
    AllocationProbe probe;
    EXPECT_FALSE(Load(png, out));
    EXPECT_LE(probe.Largest(), size_t{64} << 20);
}

namespace {

uint32_t Adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// A PNG of the RGB rows (each row's bytes without the filter byte), in one stored deflate block.
std::string StoredPng(int w, int h, const std::string& rgbRows) {
    std::string raw;
    for (int y = 0; y < h; ++y) raw += '\0' + rgbRows.substr(static_cast<size_t>(y * w * 3), static_cast<size_t>(w * 3));
    std::string z = "\x78\x01\x01";
    Put(z, static_cast<uint32_t>(raw.size()), 2);
    Put(z, static_cast<uint32_t>(~raw.size() & 0xFFFF), 2);
    z += raw;
    uint32_t adler = Adler32(raw);
    for (int i = 3; i >= 0; --i) z.push_back(static_cast<char>((adler >> (8 * i)) & 0xFF));
    std::string ihdr;
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
        for (int i = 3; i >= 0; --i) ihdr.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    ihdr += std::string("\x08\x02\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", ihdr) + PngChunk("IDAT", z) + PngChunk("IEND", "");
}

}  // namespace

// Besides BMP, only the lossless PNG and GIF are read. A JPEG cannot keep a sheet's pure black
// and white, and its reader would be handed tables like these: a Huffman table of 4,080 codes,
// where 256 fit, that would be written past its arrays.
TEST(PictureFile, PngAndGifAreReadAndNoOtherFormat) {
    Surface png;
    ASSERT_TRUE(Load(StoredPng(2, 1, std::string("\xff\0\0\x10\x20\x30", 6)), png));
    EXPECT_EQ(png.Width, 2);
    EXPECT_EQ(png.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(png.Pixel(1, 0), RGB(0x10, 0x20, 0x30));

    const std::string gif = std::string("GIF89a\2\0\2\0\x81\0\0", 13) + std::string("\0\0\0\xff\0\0\0\xff\0\0\0\xff", 12) +
                            std::string(",\0\0\0\0\2\0\2\0\0\2\3\x8c\x2d\0\0;", 18);
    Surface g;
    ASSERT_TRUE(Load(gif, g));
    EXPECT_EQ(g.Width, 2);
    EXPECT_EQ(g.Pixel(0, 0), RGB(255, 0, 0));

    const std::string jpeg = std::string("\xff\xd8\xff\xc4\x00\x13\x10", 7) + std::string(16, '\xff');
    const std::string targa = std::string("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0", 18) + "\x10\x20\x30";
    for (const std::string& other : {jpeg, targa}) {
        Surface kept(1, 1, RGB(1, 2, 3));
        EXPECT_FALSE(Load(other, kept));
        EXPECT_EQ(kept.Pixel(0, 0), RGB(1, 2, 3));
    }
}

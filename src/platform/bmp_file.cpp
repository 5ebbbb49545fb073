// The BMP reader: header, palette, bit-field masks, and the uncompressed and run-length rows.
#include "platform/bmp_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/picture_file.h"

namespace {

constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiRle8 = 1;
constexpr uint32_t BiRle4 = 2;
constexpr uint32_t BiBitfields = 3;

constexpr size_t FileHeaderSize = 14;
constexpr size_t CoreHeaderSize = 12;
constexpr size_t InfoHeaderSize = 40;

// Little-endian fields at checked places of the file.
struct Bytes {
    const unsigned char* Data;
    size_t Size;

    bool Has(size_t at, size_t length) const { return at <= Size && length <= Size - at; }
    uint32_t U8(size_t at) const { return Data[at]; }
    uint32_t U16(size_t at) const { return Data[at] | (uint32_t{Data[at + 1]} << 8); }
    uint32_t U32(size_t at) const { return U16(at) | (U16(at + 2) << 16); }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
};

// One colour channel of a 16- or 32-bit pixel: the bits of its mask, widened to 8 bits by
// repeating them (5 bits v give v << 3 | v >> 2, so 31 is 255) or cut to their top 8 bits.
struct Channel {
    uint32_t Mask = 0;
    int Shift = 0;
    int Width = 0;

    // False for a mask whose bits are not in one piece.
    bool Set(uint32_t mask) {
        Mask = mask;
        if (mask == 0) return true;
        Shift = std::countr_zero(mask);
        Width = std::popcount(mask);
        return (mask >> Shift) == (Width == 32 ? ~0u : (1u << Width) - 1);
    }
    int Of(uint32_t pixel) const {
        if (Mask == 0) return 0;
        uint32_t v = (pixel & Mask) >> Shift;
        if (Width >= 8) return static_cast<int>(v >> (Width - 8));
        uint32_t wide = v << (8 - Width);
        for (int filled = Width; filled < 8; filled += Width) wide |= wide >> filled;
        return static_cast<int>(wide & 0xFF);
    }
};

struct Layout {
    int32_t Width = 0;
    int32_t Height = 0;
    bool TopDown = false;
    int Bits = 0;
    uint32_t Compression = BiRgb;
    // Palette pictures: the entries the file holds. An index beyond them reads as black.
    std::array<Colour, 256> Palette{};
    uint32_t PaletteCount = 0;
    Channel Red, Green, Blue;
    size_t PixelOffset = 0;

    Colour Indexed(uint32_t index) const { return index < PaletteCount ? Palette[index] : ColourBlack; }
};

bool ReadLayout(const Bytes& b, Layout& l) {
    if (!b.Has(0, FileHeaderSize + 4) || b.Data[0] != 'B' || b.Data[1] != 'M') return false;
    l.PixelOffset = b.U32(10);
    const size_t headerSize = b.U32(FileHeaderSize);
    if (!b.Has(FileHeaderSize, headerSize)) return false;
    const size_t h = FileHeaderSize;
    int64_t height = 0;
    uint32_t planes = 0;
    uint32_t coloursUsed = 0;
    size_t paletteAt = h + headerSize;
    size_t entrySize = 4;
    if (headerSize == CoreHeaderSize) {
        // Unsigned 16-bit sizes, always bottom-up, a full palette of 3-byte entries.
        l.Width = static_cast<int32_t>(b.U16(h + 4));
        height = b.U16(h + 6);
        planes = b.U16(h + 8);
        l.Bits = static_cast<int>(b.U16(h + 10));
        entrySize = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
        l.Width = b.I32(h + 4);
        height = b.I32(h + 8);
        planes = b.U16(h + 12);
        l.Bits = static_cast<int>(b.U16(h + 14));
        l.Compression = b.U32(h + 16);
        coloursUsed = b.U32(h + 32);
    } else {
        return false;
    }
    if (planes != 1) return false;
    if (height < 0) {
        l.TopDown = true;
        height = -height;
    }
    if (!PictureSizeAllowed(l.Width, height)) return false;
    l.Height = static_cast<int32_t>(height);

    switch (l.Compression) {
    case BiRgb:
        if (l.Bits != 1 && l.Bits != 4 && l.Bits != 8 && l.Bits != 16 && l.Bits != 24 && l.Bits != 32) return false;
        break;
    case BiRle8:
    case BiRle4:
        if (l.Bits != (l.Compression == BiRle8 ? 8 : 4) || l.TopDown) return false;
        break;
    case BiBitfields:
        if (l.Bits != 16 && l.Bits != 32) return false;
        break;
    default:
        return false;
    }

    if (l.Bits == 16 || l.Bits == 32) {
        uint32_t r = l.Bits == 16 ? 0x7C00 : 0xFF0000, g = l.Bits == 16 ? 0x03E0 : 0xFF00, bl = l.Bits == 16 ? 0x1F : 0xFF;
        if (l.Compression == BiBitfields) {
            // The masks stand in the later headers, or right after the 40-byte one.
            const size_t at = h + InfoHeaderSize;
            if (!b.Has(at, 12)) return false;
            r = b.U32(at);
            g = b.U32(at + 4);
            bl = b.U32(at + 8);
        }
        if (!l.Red.Set(r) || !l.Green.Set(g) || !l.Blue.Set(bl)) return false;
    }

    if (l.Bits <= 8) {
        const uint32_t full = 1u << l.Bits;
        l.PaletteCount = coloursUsed == 0 || coloursUsed > full ? full : coloursUsed;
        if (!b.Has(paletteAt, static_cast<size_t>(l.PaletteCount) * entrySize)) return false;
        for (uint32_t i = 0; i < l.PaletteCount; ++i) {
            size_t at = paletteAt + i * entrySize;
            l.Palette[i] = RGB(static_cast<int>(b.U8(at + 2)), static_cast<int>(b.U8(at + 1)), static_cast<int>(b.U8(at)));
        }
    }
    return l.PixelOffset >= FileHeaderSize + headerSize && l.PixelOffset <= b.Size;
}

// Uncompressed rows, each padded to four bytes. The data must hold every pixel; only the padding
// of the last row may be missing, as some writers leave it out.
bool DecodeRows(const Bytes& b, const Layout& l, Surface& out) {
    const size_t rowBits = static_cast<size_t>(l.Width) * static_cast<size_t>(l.Bits);
    const size_t stride = (rowBits + 31) / 32 * 4;
    const size_t needed = stride * static_cast<size_t>(l.Height - 1) + (rowBits + 7) / 8;
    if (!b.Has(l.PixelOffset, needed)) return false;
    Surface picture(l.Width, l.Height);
    for (int32_t r = 0; r < l.Height; ++r) {
        const size_t rowAt = l.PixelOffset + stride * static_cast<size_t>(r);
        Colour* row = picture.Row(l.TopDown ? r : l.Height - 1 - r);
        for (int32_t x = 0; x < l.Width; ++x) {
            const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(l.Bits);
            const size_t at = rowAt + bit / 8;
            switch (l.Bits) {
            case 1:
            case 4:
            case 8: {
                const unsigned shift = 8 - static_cast<unsigned>(l.Bits) - static_cast<unsigned>(bit % 8);
                row[x] = l.Indexed((b.U8(at) >> shift) & ((1u << l.Bits) - 1));
                break;
            }
            case 24:
                row[x] = RGB(static_cast<int>(b.U8(at + 2)), static_cast<int>(b.U8(at + 1)), static_cast<int>(b.U8(at)));
                break;
            default: {
                const uint32_t p = l.Bits == 16 ? b.U16(at) : b.U32(at);
                row[x] = RGB(l.Red.Of(p), l.Green.Of(p), l.Blue.Of(p));
                break;
            }
            }
        }
    }
    out = std::move(picture);
    return true;
}

// Walks a run-length stream, calling put(x, row, index) for every pixel it sets, rows counted
// from the bottom as the stream runs; with put nullptr it only checks the stream. Pixels a run
// puts past the row's end are dropped. The stream is whole when it reaches its end-of-bitmap
// escape, or when it has gone past the last row; bytes that end before either (before every
// pixel of the last row is reached) are pixel data shorter than the header says, and the stream
// is refused. Pixels that end-of-line, delta and end-of-bitmap escapes skip are not put.
//
// The walk's time is bounded by the file's size and the picture's: each record costs one step
// plus the pixels it puts inside the row, and as the position only ever moves on (right along a
// row, up to later rows), no pixel is put twice. What a record passes beyond the row's end is
// stepped over at once, never pixel by pixel.
template <typename Put>
bool WalkRle(const Bytes& b, const Layout& l, Put put) {
    const bool four = l.Compression == BiRle4;
    size_t at = l.PixelOffset;
    int64_t x = 0, y = 0;
    // `count` pixels from x on, the i-th of index(i): those inside the row are put, then x moves
    // past all of them.
    auto pixels = [&](uint32_t count, auto index) {
        if constexpr (!std::is_null_pointer_v<Put>) {
            const int64_t inside = x < l.Width ? std::min<int64_t>(count, l.Width - x) : 0;
            for (int64_t i = 0; i < inside; ++i)
                put(static_cast<int32_t>(x + i), static_cast<int32_t>(y), index(static_cast<uint32_t>(i)));
        }
        x += count;
    };
    while (y < l.Height) {
        if (!b.Has(at, 2)) return y == l.Height - 1 && x >= l.Width;
        const uint32_t count = b.U8(at), value = b.U8(at + 1);
        at += 2;
        if (count > 0) {
            // A run: `count` pixels of one index, or in RLE4 of the byte's two indexes in turn.
            pixels(count, [&](uint32_t i) { return four ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value; });
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (!b.Has(at, 2)) return false;
            x += b.U8(at);
            y += b.U8(at + 1);
            at += 2;
        } else {
            // `value` pixels given one by one, padded to an even number of bytes.
            const size_t bytes = four ? (value + 1) / 2 : value;
            if (!b.Has(at, bytes)) return false;
            const size_t from = at;
            pixels(value, [&](uint32_t i) {
                const uint32_t byte = b.U8(from + (four ? i / 2 : i));
                return four ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte;
            });
            at += bytes + bytes % 2;
        }
    }
    return true;
}

// The stream is walked once to check it before the picture is made. Skipped pixels show
// palette index 0, the picture's background, as in a bitmap whose indexes start all zero.
bool DecodeRle(const Bytes& b, const Layout& l, Surface& out) {
    if (!WalkRle(b, l, nullptr)) return false;
    Surface picture(l.Width, l.Height, l.Indexed(0));
    WalkRle(b, l, [&](int32_t x, int32_t y, uint32_t index) {
        picture.Pixels[static_cast<size_t>(l.Height - 1 - y) * static_cast<size_t>(l.Width) + static_cast<size_t>(x)] =
            l.Indexed(index);
    });
    picture.Touch();
    out = std::move(picture);
    return true;
}

}  // namespace

bool IsBmpData(const unsigned char* data, size_t size) {
    return data && size >= 2 && data[0] == 'B' && data[1] == 'M';
}

bool DecodeBmp(const unsigned char* data, size_t size, Surface& out) {
    if (!IsBmpData(data, size)) return false;
    const Bytes b{data, size};
    Layout l;
    if (!ReadLayout(b, l)) return false;
    return l.Compression == BiRle8 || l.Compression == BiRle4 ? DecodeRle(b, l, out) : DecodeRows(b, l, out);
}

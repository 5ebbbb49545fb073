/*
 * Turns a canvas of palette indices into the bytes of a BMP, returned in a string. Input is
 * checked first, and a bad colour count or pixel throws before any output is built. The sizes come
 * next, because the header states them ahead of the data, and the parts are then appended strictly
 * in file order.
 */
#include "canvas.h"

#include <stdexcept>

namespace art {

namespace {

void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

}  // namespace

std::string EncodeBmp(const Canvas& c, const Rgb* colours, int colourCount) {
    if (colourCount < 1 || colourCount > 256) throw std::runtime_error("a BMP colour table holds 1 to 256 colours");
    int bits = colourCount <= 16 ? 4 : 8;
    int tableSize = bits == 4 ? 16 : 256;
    for (uint8_t p : c.Px)
        if (p >= colourCount) throw std::runtime_error("pixel index beyond the colour table");
    // Rows are padded to whole 32-bit words: 10 pixels at 4 bits are 40 bits, rounded up to 8
    // bytes.
    uint32_t rowBytes = ((static_cast<uint32_t>(c.W) * bits + 31) / 32) * 4;
    uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(tableSize);
    uint32_t imageSize = rowBytes * static_cast<uint32_t>(c.H);

    std::string s;
    s += "BM";
    Put32(s, offset + imageSize);
    Put32(s, 0);
    Put32(s, offset);
    Put32(s, 40);  // BITMAPINFOHEADER
    Put32(s, static_cast<uint32_t>(c.W));
    Put32(s, static_cast<uint32_t>(c.H));  // positive: rows bottom-up
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(bits));
    Put32(s, 0);  // no compression
    Put32(s, imageSize);
    Put32(s, 2835);  // 72 dpi
    Put32(s, 2835);
    Put32(s, static_cast<uint32_t>(colourCount));
    Put32(s, 0);
    // Unused entries are written too, since the pixel offset counts the full table.
    for (int i = 0; i < tableSize; ++i) {
        Rgb k = i < colourCount ? colours[i] : Rgb{};
        s += static_cast<char>(k.B);
        s += static_cast<char>(k.G);
        s += static_cast<char>(k.R);
        s += '\0';
    }
    for (int y = c.H - 1; y >= 0; --y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < c.W; ++x) {
            uint8_t p = c.At(x, y);
            // In 4-bit rows the even x takes the high half of the byte.
            if (bits == 8)
                row[static_cast<size_t>(x)] = static_cast<char>(p);
            else
                row[static_cast<size_t>(x / 2)] = static_cast<char>(row[static_cast<size_t>(x / 2)] | (x % 2 ? p : p << 4));
        }
        s += row;
    }
    return s;
}

std::string EncodeBmp8(const Canvas& c) { return EncodeBmp(c, Palette().data(), 256); }

}  // namespace art

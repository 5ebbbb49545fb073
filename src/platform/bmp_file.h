// Windows bitmap files (BMP), decoded by our own reader: every form a paint program writes.
//
// Taken: the OS/2 core header (12 bytes) and the Windows info header with its later versions
// (40, 52, 56, 108 and 124 bytes); 1, 4 and 8 bits per pixel with a palette, 16 and 32 bits
// with the default channels or with bit-field masks, 24 bits; uncompressed, RLE8 and RLE4;
// rows bottom-up or (uncompressed only, as the format has it) top-down. Colours come out exactly
// as the file stores them: the palette's or the pixel's red, green and blue, no colour
// management, alpha ignored. Anything else (other header versions, JPEG or PNG inside a BMP,
// Huffman or RLE24) is refused.
#pragma once

#include <cstddef>

#include "platform/surface.h"

// True when the bytes claim to be a BMP file (they begin with "BM"). Such bytes are for
// DecodeBmp alone: no other reader gets to guess at a BMP that DecodeBmp refuses.
bool IsBmpData(const unsigned char* data, size_t size);

// Decodes a whole BMP file. False, with `out` unchanged, for a file that is not sound: a header
// the reader does not know, a size beyond the picture limits, or pixel data shorter than the
// header says. The size and the data's length are checked before any pixel memory is taken.
bool DecodeBmp(const unsigned char* data, size_t size, Surface& out);

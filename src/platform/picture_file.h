// Pictures from files and from memory: BMP through our own reader (platform/bmp_file.h), PNG and
// GIF through stb_image. Other formats are not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/surface.h"

// The largest picture any reader here takes, checked from the file's header before any pixel
// memory is taken: far above every picture the game draws with (the sprite sheets are 576 x 496),
// far below what a hostile header could otherwise make the program allocate. A picture of the
// most pixels is 16 MiB as a Surface.
constexpr int64_t MaxPictureSide = 4096;
constexpr int64_t MaxPicturePixels = int64_t{2048} * 2048;
constexpr bool PictureSizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

// Reads a picture into `out` (resized to the picture). On any failure `out` is unchanged and
// the result is false.
bool LoadPictureFile(const std::string& path, Surface& out);
bool LoadPictureMemory(const unsigned char* data, size_t size, Surface& out);
// A built-in picture by file name; false when it is missing or unreadable.
bool LoadEmbeddedPicture(const char* name, Surface& out);

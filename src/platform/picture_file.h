// Pictures from files and from memory (BMP and the other formats stb_image reads).
#pragma once

#include <cstddef>
#include <string>

#include "platform/surface.h"

// Reads a picture into `out` (resized to the picture). On any failure `out` is unchanged and
// the result is false.
bool LoadPictureFile(const std::string& path, Surface& out);
bool LoadPictureMemory(const unsigned char* data, size_t size, Surface& out);
// A built-in picture by file name; false when it is missing or unreadable.
bool LoadEmbeddedPicture(const char* name, Surface& out);

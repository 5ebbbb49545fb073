// Picture decoding through stb_image, into the game's RGB(r, g, b) pixel form.
#include "platform/picture_file.h"

#include <climits>

#include "platform/embedded.h"
#include "platform/files.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {
// Large enough for every picture the game uses, small enough that a hostile header cannot make
// the decoder allocate gigabytes.
constexpr int MaxPictureSide = 8192;
}  // namespace

bool LoadPictureMemory(const unsigned char* data, size_t size, Surface& out) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || w > MaxPictureSide || h > MaxPictureSide) return false;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3);
    if (!pixels) return false;
    Surface picture(w, h);
    for (int y = 0; y < h; ++y) {
        Colour* row = picture.Row(y);
        const unsigned char* p = pixels + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; ++x, p += 3) row[x] = RGB(p[0], p[1], p[2]);
    }
    stbi_image_free(pixels);
    out = std::move(picture);
    return true;
}

bool LoadPictureFile(const std::string& path, Surface& out) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    return LoadPictureMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
}

bool LoadEmbeddedPicture(const char* name, Surface& out) {
    const EmbeddedFile* f = FindEmbeddedFile(name);
    return f && LoadPictureMemory(f->Data, f->Size, out);
}

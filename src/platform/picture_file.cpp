// Picture decoding into the game's RGB(r, g, b) pixel form: BMP by our own reader, PNG and GIF
// through stb_image, every one held within the picture limits.
//
// stb_image reads only PNG and GIF here: lossless pictures that can keep a sheet's pure black and
// white. Its other readers are left out, JPEG among them: a lossy picture cannot keep the sheet
// convention, and stb_image's JPEG reader writes past its Huffman tables on a hostile file.
#include "platform/picture_file.h"

#include <climits>
#include <cstring>
#include <new>
#include <utility>

#include "platform/bmp_file.h"
#include "platform/embedded.h"
#include "platform/files.h"

namespace {
// stb_image's own working memory (a PNG's inflated data grows with what its compressed stream
// says, not with the picture's size) stays within this budget: far above what a picture within
// the limits needs, so only a hostile stream meets it, and then the decoder fails cleanly.
constexpr size_t MaxDecoderAllocation = size_t{64} << 20;

void* DecoderAlloc(size_t size) {
    return size <= MaxDecoderAllocation ? ::operator new(size, std::nothrow) : nullptr;
}
void DecoderFree(void* p) { ::operator delete(p); }
void* DecoderRealloc(void* p, size_t oldSize, size_t newSize) {
    void* q = DecoderAlloc(newSize);
    if (!q) return nullptr;  // stb_image keeps and frees the old block itself
    if (p) std::memcpy(q, p, oldSize < newSize ? oldSize : newSize);
    DecoderFree(p);
    return q;
}
}  // namespace

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_FAILURE_USERMSG
#define STBI_MALLOC(size) DecoderAlloc(size)
#define STBI_REALLOC_SIZED(p, oldSize, newSize) DecoderRealloc(p, oldSize, newSize)
#define STBI_FREE(p) DecoderFree(p)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

bool LoadPictureMemory(const unsigned char* data, size_t size, Surface& out) {
    if (!data || size == 0) return false;
    if (IsBmpData(data, size)) return DecodeBmp(data, size, out);
    if (size > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) return false;
    if (!PictureSizeAllowed(w, h)) return false;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 3);
    if (!pixels) return false;
    if (!PictureSizeAllowed(w, h)) {
        stbi_image_free(pixels);
        return false;
    }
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

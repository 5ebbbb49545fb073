// The picture readers (BMP of every form, and what stb_image reads) on any bytes: a picture is
// refused or comes out within the limits, every pixel a colour with its top byte clear.
//
// Besides libFuzzer's own mutations, a run-length BMP is now and then stretched: a few of its
// records are repeated until the input is up to the size limit long, the shape of a big debug
// sheet whose rows hold many records (fuzz/run.sh lets this target's inputs grow to 2 MiB).
// libFuzzer's mutations alone grow an input a few bytes at a time and would seldom get there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>

#include "fuzz_support.h"
#include "platform/picture_file.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

uint32_t U32(const uint8_t* at) {
    return at[0] | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

// Where the pixel data of a run-length BMP begins (with at least one byte of it), or 0 for
// other bytes.
size_t RunLengthPixelsAt(const uint8_t* data, size_t size) {
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return 0;
    const uint32_t compression = U32(data + 30);
    if (compression != 1 && compression != 2) return 0;
    const size_t at = U32(data + 10);
    return at >= 54 && at < size ? at : 0;
}

// Repeats 2 to 8 bytes of the pixel data in place, on a record boundary when the stream's
// records are all two bytes long, until the input is near a length drawn between its own and
// maxSize, smaller lengths the likelier. 0 when the bytes are not a run-length BMP.
size_t Stretch(uint8_t* data, size_t size, size_t maxSize, std::minstd_rand& random) {
    const size_t pixels = RunLengthPixelsAt(data, size);
    if (pixels == 0 || maxSize <= size) return 0;
    const size_t at = pixels + 2 * (random() % ((size - pixels + 1) / 2));
    const size_t length = std::min<size_t>(2 * (1 + random() % 4), size - at);
    const size_t target = size + (maxSize - size) / (size_t{1} << (random() % 12));
    const size_t copies = (target - size) / length;
    if (copies == 0) return 0;
    std::memmove(data + at + copies * length, data + at, size - at);
    for (size_t k = 0; k < copies; ++k) std::memcpy(data + at + k * length, data + at + copies * length, length);
    return size + copies * length;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 512 == 0)
        if (size_t stretched = Stretch(data, size, maxSize, random)) return stretched;
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Surface picture(1, 1, RGB(1, 2, 3));
    if (!LoadPictureMemory(data, size, picture)) {
        FuzzCheck(picture.Width == 1 && picture.Pixel(0, 0) == RGB(1, 2, 3), "a refused picture changed the surface");
        return 0;
    }
    FuzzCheck(PictureSizeAllowed(picture.Width, picture.Height), "a picture beyond the limits was taken");
    FuzzCheck(picture.Pixels.size() == static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height),
              "the pixels do not fill the picture");
    for (Colour c : picture.Pixels) FuzzCheck((c >> 24) == 0, "a pixel with its top byte set");
    return 0;
}

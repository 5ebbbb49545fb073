// The picture readers (BMP of every form, and what stb_image reads) on any bytes: a picture is
// refused or comes out within the limits, every pixel a colour with its top byte clear.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/picture_file.h"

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

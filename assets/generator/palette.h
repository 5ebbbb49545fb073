// The one palette every built-in picture is drawn with: black, white and a set of eight-step
// colour ramps (dark to light), one per material. Drawing code picks a ramp and a step, so every
// picture holds palette indices from the start and the 256-colour files need no quantising.
#pragma once

#include <array>
#include <cstdint>

namespace art {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
};

// Ramps. The numbers are only indexes into the palette; keep the list and kRampColours in step.
enum Ramp : int {
    Grass,
    Leaf,
    Conifer,
    Wood,
    Soil,
    Sand,
    Paving,
    Asphalt,
    Concrete,
    DeepSea,
    Shallow,
    RoofRed,
    RoofBlue,
    RoofGreen,
    RoofOrange,
    WallCream,
    WallYellow,
    WallPeach,
    Brick,
    Glass,
    Stone,
    Gold,
    Skin,
    Hair,
    Purple,
    Teal,
    Snow,
    Signal,
    Lemon,
    Sky,
    Navy,
    RampCount
};

constexpr int kSteps = 8;        // steps per ramp, 0 darkest
constexpr uint8_t kBlack = 0;    // index 0: pure black, the sprite sheet's empty pixels
constexpr uint8_t kWhite = 255;  // index 255: pure white, the mask sheet's empty pixels

// Palette index of a ramp's step (clamped to 0..7).
constexpr uint8_t Ink(int ramp, int step) {
    step = step < 0 ? 0 : (step >= kSteps ? kSteps - 1 : step);
    return static_cast<uint8_t>(1 + ramp * kSteps + step);
}

// The 256 colours, index 0 black and 255 white, unused entries black.
const std::array<Rgb, 256>& Palette();

}  // namespace art

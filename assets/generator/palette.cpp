#include "palette.h"

namespace art {

namespace {

struct RampColours {
    Rgb Dark, Mid, Light;
};

// Dark, middle and light colour of each ramp; the eight steps run through them. Shadows lean
// cool and highlights warm, so that the light reads as sunlight from the left.
constexpr RampColours kRampColours[RampCount] = {
    {{26, 62, 40}, {72, 138, 52}, {168, 210, 96}},     // Grass
    {{18, 56, 34}, {52, 122, 48}, {150, 200, 80}},     // Leaf
    {{10, 40, 40}, {30, 88, 60}, {96, 150, 90}},       // Conifer
    {{52, 30, 22}, {112, 72, 42}, {186, 138, 88}},     // Wood
    {{74, 50, 38}, {142, 100, 62}, {206, 168, 118}},   // Soil
    {{118, 100, 76}, {194, 174, 124}, {240, 228, 178}}, // Sand
    {{70, 44, 34}, {136, 88, 56}, {196, 146, 96}},     // Paving (commercial land)
    {{34, 36, 46}, {78, 80, 90}, {150, 150, 158}},     // Asphalt
    {{76, 80, 92}, {152, 154, 160}, {232, 232, 230}},  // Concrete
    {{10, 26, 74}, {30, 72, 152}, {96, 160, 224}},     // DeepSea
    {{22, 84, 130}, {56, 148, 190}, {150, 216, 232}},  // Shallow
    {{84, 18, 26}, {176, 48, 42}, {238, 118, 84}},     // RoofRed
    {{20, 32, 78}, {50, 84, 156}, {120, 162, 218}},    // RoofBlue
    {{18, 58, 44}, {46, 122, 84}, {120, 188, 124}},    // RoofGreen
    {{92, 40, 24}, {196, 100, 44}, {246, 170, 96}},    // RoofOrange
    {{104, 98, 96}, {206, 196, 172}, {252, 246, 226}}, // WallCream
    {{120, 92, 42}, {222, 180, 78}, {252, 234, 156}},  // WallYellow
    {{118, 74, 74}, {222, 148, 128}, {252, 212, 190}}, // WallPeach
    {{70, 32, 30}, {150, 70, 50}, {214, 126, 92}},     // Brick
    {{18, 36, 66}, {58, 108, 162}, {178, 226, 252}},   // Glass
    {{58, 60, 72}, {130, 132, 142}, {206, 206, 214}},  // Stone
    {{96, 64, 12}, {204, 160, 40}, {255, 238, 140}},   // Gold
    {{118, 68, 52}, {222, 160, 122}, {255, 224, 196}}, // Skin
    {{22, 16, 18}, {70, 46, 34}, {140, 100, 64}},      // Hair
    {{46, 24, 70}, {112, 62, 146}, {186, 138, 216}},   // Purple
    {{14, 58, 66}, {38, 122, 128}, {112, 194, 190}},   // Teal
    {{132, 138, 156}, {212, 216, 226}, {254, 254, 254}}, // Snow (whites that are not pure white)
    {{108, 12, 16}, {204, 34, 32}, {255, 112, 96}},    // Signal (reds)
    {{126, 88, 4}, {232, 192, 24}, {255, 248, 132}},   // Lemon (yellows)
    {{28, 86, 160}, {92, 170, 232}, {196, 232, 255}},  // Sky (light blues)
    {{6, 14, 48}, {22, 46, 112}, {72, 112, 182}},      // Navy
};

uint8_t Mix(uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(a + (b - a) * t + 0.5); }

Rgb Step(const RampColours& r, int step) {
    double t = static_cast<double>(step) / (kSteps - 1);
    const Rgb& a = t < 0.5 ? r.Dark : r.Mid;
    const Rgb& b = t < 0.5 ? r.Mid : r.Light;
    double f = t < 0.5 ? t * 2 : (t - 0.5) * 2;
    return {Mix(a.R, b.R, f), Mix(a.G, b.G, f), Mix(a.B, b.B, f)};
}

std::array<Rgb, 256> Build() {
    std::array<Rgb, 256> p{};
    for (int ramp = 0; ramp < RampCount; ++ramp)
        for (int s = 0; s < kSteps; ++s) p[Ink(ramp, s)] = Step(kRampColours[ramp], s);
    p[kWhite] = {255, 255, 255};
    return p;
}

}  // namespace

static_assert(1 + RampCount * kSteps <= kWhite, "the ramps must leave index 255 for white");

const std::array<Rgb, 256>& Palette() {
    static const std::array<Rgb, 256> palette = Build();
    return palette;
}

}  // namespace art

// The face sheet: eight 16 x 16 portraits, each with the mouth closed (left) and open (right).
// Row 0 is the assistant, rows 1 to 6 the citizens of the citizen's-voice screen, row 7 a spare.
#include <cmath>

#include "pictures.h"

namespace art {

namespace {

enum HairStyle { Bob, Short, Balding, Pigtails, Bun, Cap, Spiky, Long };

struct FaceStyle {
    int Background;   // ramp of the portrait's backdrop
    int SkinStep;     // step of the Skin ramp
    int HairRamp, HairStep;
    HairStyle Hair;
    int Clothes;      // ramp
    bool Glasses = false;
    bool Moustache = false;
    int Accent = Signal;  // ribbon, cap or headset colour
};

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Layers of one portrait, painted into a 16 x 16 canvas. 0 in the mask means backdrop.
void Portrait(Canvas& c, int ox, int oy, const FaceStyle& f, bool open) {
    Canvas layer(16, 16, kBlack);
    auto put = [&](int x, int y, uint8_t ink) { layer.Set(x, y, ink); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double px = x + 0.5, py = y + 0.5;
            if (InEllipse(px, py, 8, 18, 7.2, 5.2)) put(x, y, Ink(f.Clothes, py < 14 ? 5 : 4));
            if (px > 6 && px < 10 && py > 11 && py < 14) put(x, y, Ink(Skin, f.SkinStep - 2));
            bool head = InEllipse(px, py, 8, 8, 4.9, 5.2);
            if (head) put(x, y, Ink(Skin, f.SkinStep - (px > 10.5 ? 1 : 0)));
            bool ears = (InEllipse(px, py, 3.1, 8.6, 1.0, 1.4) || InEllipse(px, py, 12.9, 8.6, 1.0, 1.4));
            if (ears && !head) put(x, y, Ink(Skin, f.SkinStep - 1));
            uint8_t hair = Ink(f.HairRamp, f.HairStep - (px > 10 ? 1 : 0) + (py < 4 && px < 7 ? 1 : 0));
            switch (f.Hair) {
                case Bob:
                case Pigtails:
                case Long:
                    if (InEllipse(px, py, 8, 6.8, 6.0, 5.6) && (py < 6.2 || px < 4.2 || px > 11.8)) put(x, y, hair);
                    if (f.Hair == Long && (px < 4.2 || px > 11.8) && py < 14) put(x, y, hair);
                    if (f.Hair == Pigtails && (InEllipse(px, py, 2.0, 9.5, 1.6, 2.2) || InEllipse(px, py, 14.0, 9.5, 1.6, 2.2)))
                        put(x, y, hair);
                    break;
                case Short:
                case Spiky:
                    if (InEllipse(px, py, 8, 6.2, 5.4, 4.4) && py < 5.8) put(x, y, hair);
                    if ((px < 3.8 || px > 12.2) && py > 4 && py < 8) put(x, y, hair);
                    if (f.Hair == Spiky && py < 3.5 && py > 1 && static_cast<int>(px) % 3 == 1) put(x, y, hair);
                    break;
                case Balding:
                    if ((px < 4.2 || px > 11.8) && py > 5 && py < 9.5 && InEllipse(px, py, 8, 7, 5.8, 5)) put(x, y, hair);
                    break;
                case Bun:
                    if (InEllipse(px, py, 8, 6.4, 5.6, 4.6) && py < 5.4) put(x, y, hair);
                    if (InEllipse(px, py, 8, 1.8, 2.4, 1.8)) put(x, y, hair);
                    break;
                case Cap:
                    if (InEllipse(px, py, 8, 5.6, 5.4, 4.0) && py < 5.2) put(x, y, Ink(f.Accent, 5 - (px > 10 ? 1 : 0)));
                    if (py >= 4.2 && py < 5.4 && px > 2.5 && px < 13.5) put(x, y, Ink(f.Accent, 3));
                    if ((px < 3.8 || px > 12.2) && py > 5 && py < 8) put(x, y, hair);
                    break;
            }
        }
    // Ribbon or headset for the helper, in the accent colour.
    if (f.Hair == Bob) {
        put(11, 3, Ink(f.Accent, 5));
        put(12, 3, Ink(f.Accent, 6));
        put(12, 4, Ink(f.Accent, 4));
        put(11, 4, Ink(f.Accent, 4));
    }
    // Eyes, brows, cheeks.
    uint8_t eye = Ink(Hair, 0);
    for (int ex : {5, 10}) {
        put(ex, 8, eye);
        put(ex, 9, eye);
        if (f.Hair != Balding) put(ex, 6, Ink(f.HairRamp, f.HairStep - 2));
    }
    if (f.Glasses) {
        for (int ex : {4, 9}) {
            for (int i = 0; i < 3; ++i) {
                put(ex + i, 7, Ink(Stone, 2));
                put(ex + i, 10, Ink(Stone, 2));
            }
            put(ex, 8, Ink(Stone, 2));
            put(ex, 9, Ink(Stone, 2));
            put(ex + 2, 8, Ink(Stone, 2));
            put(ex + 2, 9, Ink(Stone, 2));
        }
        put(7, 8, Ink(Stone, 2));
        put(8, 8, Ink(Stone, 2));
    }
    put(4, 10, Ink(Signal, 6));
    put(11, 10, Ink(Signal, 6));
    if (f.Moustache) {
        for (int x = 6; x <= 9; ++x) put(x, 10, Ink(f.HairRamp, f.HairStep - 1));
    }
    // The mouth: a small smile, or open with the tongue showing.
    if (open) {
        for (int x = 7; x <= 8; ++x) {
            put(x, 11, Ink(Signal, 1));
            put(x, 12, Ink(Signal, 4));
        }
        put(6, 11, Ink(Signal, 1));
        put(9, 11, Ink(Signal, 1));
    } else {
        put(7, 12, Ink(Signal, 2));
        put(8, 12, Ink(Signal, 2));
        put(6, 11, Ink(Signal, 3));
        put(9, 11, Ink(Signal, 3));
    }
    // Backdrop, then the figure with a dark outline around it.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t v = layer.At(x, y);
            if (v != kBlack) {
                c.Set(ox + x, oy + y, v);
                continue;
            }
            bool edge = false;
            for (int d = 0; d < 4; ++d) {
                int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                if (nx >= 0 && ny >= 0 && nx < 16 && ny < 16 && layer.At(nx, ny) != kBlack) edge = true;
            }
            c.Set(ox + x, oy + y, edge ? Ink(Hair, 1) : Ink(f.Background, 6 - (y > 10 ? 1 : 0)));
        }
}

}  // namespace

Canvas FaceSheet() {
    const FaceStyle faces[8] = {
        {Sky, 6, Hair, 5, Bob, RoofGreen, false, false, Lemon},        // the assistant
        {Lemon, 5, Snow, 4, Balding, Navy, true, true, Signal},        // an old gentleman
        {WallPeach, 6, Hair, 3, Long, Purple, false, false, Signal},   // a young woman
        {RoofGreen, 6, Hair, 2, Cap, Sky, false, false, Signal},       // a boy in a cap
        {Concrete, 5, Hair, 2, Short, Stone, true, false, Signal},     // an office worker
        {Sand, 5, Snow, 5, Bun, WallPeach, false, false, Signal},      // a grandmother
        {RoofBlue, 6, Wood, 5, Pigtails, Signal, false, false, Lemon}, // a girl with pigtails
        {Teal, 4, Hair, 1, Spiky, RoofOrange, false, false, Signal},   // spare: a workman
    };
    Canvas c(32, 208, kBlack);
    for (int row = 0; row < 8; ++row) {
        Portrait(c, 0, row * 16, faces[row], false);
        Portrait(c, 16, row * 16, faces[row], true);
    }
    return c;
}

}  // namespace art

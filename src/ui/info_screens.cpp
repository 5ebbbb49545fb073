// The Info menu: the score screen and the citizen's voice drawn over the map picture.
#include "ui/info_screens.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/codepage.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "state/format_big_number.h"
#include "state/ini_text.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/text_drawing.h"

namespace {

const char* const GothicFace = "ＭＳ ゴシック";

// The citizen's remark: 12 characters, CR LF, 15 characters. The CR and the LF are typed as
// characters of their own, so the mouth moves twice there without a new character showing.
const char* const CitizenText = "よくやっていると思うよ。\r\nこれからも、頑張ってください。";
constexpr Colour CitizenTextColour = RGB(32, 0, 64);
constexpr int32_t FaceSize = 16;

// Both screens start from a white page over the whole picture.
void WhitePage(Picture& map) {
    map.Cls();
    FillBox(map.Image, 0, 0, map.ScaleWidth(), map.ScaleHeight(), ColourWhite);
}

// The citizen's face of `row` with the mouth `mouth` (0 closed, 1 open), 64 x 64 at (64, 64).
void DrawCitizenFace(FrmMain& f, int32_t mouth, int32_t row) {
    const Surface& sheet = f.CharArea(2).Image;
    int32_t sx = FaceSize * mouth;
    int32_t sy = FaceSize * row;
    // A sheet that does not hold the whole face (a built-in picture smaller than its layout)
    // copies only what it has; the rest of the box shows the page, not an earlier frame.
    if (sx + FaceSize > sheet.Width || sy + FaceSize > sheet.Height)
        FillBox(f.MapArea.Image, 64, 64, 64, 64, ColourWhite);
    StretchBlt(f.MapArea.Image, 64, 64, 64, 64, sheet, sx, sy, FaceSize, FaceSize, SRCCOPY);
}

void DrawCitizenText(FrmMain& f, const std::string& text) {
    DrawWrappedText(f.MapArea, 32, 128, 200, 200, text, CitizenTextColour);
}

}  // namespace

void FrmMain::barInfo_Click(int16_t Index) {
    if (Index != 1 && Index != 2) return;  // the menu has no other items
    TMC.SetEnabled(false);
    InfoMode = Index;
    SetMenusLocked(-1);
    if (Index == 1)
        ShowScoreScreen();
    else
        ShowCitizenVoice();
}

void ShowScoreScreen() {
    FrmMain& f = frmMain();
    Picture& map = f.MapArea;
    const double score = G.Population / 100 * G.Rating;
    WhitePage(map);
    CreateTextFont(32, 64, 0, 0, GothicFace);
    const int32_t previous = SelectObject(map.hDC(), G.TextFont);
    DrawShadowText(map, 32, 96, "現在の得点", RGB(0, 0, 128), RGB(0, 0, 96), 80);
    DrawShadowText(map, 32, 160, FormatBigNumber(score, 0) + "点", RGB(255, 128, 0), RGB(192, 96, 0), 120);
    SelectObject(map.hDC(), previous);
    map.Refresh();
}

void ShowCitizenVoice() {
    FrmMain& f = frmMain();
    Picture& map = f.MapArea;
    f.InfoMode = InfoVoiceTyping;
    WhitePage(map);
    const std::string text = CitizenText;
    const size_t steps = CharCountUtf8(text);
    const int32_t row = static_cast<int32_t>(std::floor(static_cast<double>(Rnd()) * 6)) + 1;
    map.Refresh();
    CreateTextFont(12, 12, 0, 0, GothicFace);
    const int32_t previous = SelectObject(map.hDC(), G.TextFont);

    // The events let through after each step may press on the map: the first press turns
    // InfoVoiceTyping into InfoVoiceSkip, a second one closes the screen (InfoNone). The mode is
    // tested before every step, so neither press ever meets a half-drawn step. The typing goes
    // on only while the mode is still InfoVoiceTyping: a mode this screen did not set (a screen
    // closed and another one opened from the menu in the same batch of events) stops it too.
    int32_t mouth = 0;
    size_t shown = 0;
    while (f.InfoMode == InfoVoiceTyping && shown < steps) {
        mouth = (mouth + 1) % 2;
        DrawCitizenFace(f, mouth, row);
        DrawCitizenText(f, Utf8Prefix(text, shown + 1));
        ++shown;
        map.Refresh();
        WaitMs(150, -1);
    }

    if (f.InfoMode != InfoVoiceTyping && f.InfoMode != InfoVoiceSkip) {
        // Closed during the typing: the map (or whatever replaced the screen) stays untouched.
        SelectObject(map.hDC(), previous);
        return;
    }
    f.InfoMode = InfoVoice;
    DrawCitizenFace(f, 0, row);
    DrawCitizenText(f, text);
    SelectObject(map.hDC(), previous);
    map.Refresh();
}

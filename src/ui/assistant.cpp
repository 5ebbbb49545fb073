// The assistant: the message line DSP(98), the talking face beside it and the three tutorial
// texts it gives once it has been silent long enough.
#include "ui/assistant.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "state/module_state.h"
#include "ui/frm_main.h"

namespace {

constexpr int16_t MessageLine = 98;
constexpr int32_t FaceSize = 16;         // one face of the face sheet
constexpr int32_t FaceShownSize = 64;    // as FaceArea shows it
constexpr int32_t TicksPerMovement = 3;  // the mouth moves on every third talking tick
constexpr int32_t TutorialDelaySec = 30;

// The tutorial texts by TutorialStep, lines joined with CR LF.
const std::array<const char*, 3> TutorialTexts = {
    "まずは、最初に道路を作ります。\r\n"
    "建物が建つには、土地の価値が重要な要素となります。\r\n"
    "従って建物は最初、線路・道路のそばに建ちます\r\n"
    "■メニュー－道路整備－道路",
    "ある程度、道路整備が完了したら、\r\n"
    "区画整理を行う必要があります。\r\n"
    "商業用地（茶色）の開発を行う商業用地開発と、\r\n"
    "居住用地（緑色）の開発を行う宅地開発があります。",
    "商業用地は収入（税金）が増え、\r\n"
    "居住用地は住民が増えます。\r\n"
    "バランスよく開発してください。",
};

// The millisecond count `delaySec` seconds after `now`, as the signed 32-bit value FaceNextTime
// holds. The count wraps, so the sum wraps with it, and the delay is held within what a signed
// difference of two counts can tell apart: the wait works the same at any point of the count.
int32_t CountAfter(uint32_t now, int32_t delaySec) {
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t delayMs = std::clamp<int64_t>(int64_t{1000} * delaySec, -limit, limit);
    return static_cast<int32_t>(now + static_cast<uint32_t>(delayMs));
}

// Whether the millisecond count `now` has passed `next`, told by their signed difference.
bool HasPassed(uint32_t now, int32_t next) { return TickDifference(now, static_cast<uint32_t>(next)) > 0; }

}  // namespace

void ShowMessage(const std::string& text) {
    Label& line = frmMain().DSP(MessageLine);
    line.SetCaption("");
    line.SetCaption(text);
}

std::string MessageLineText() { return frmMain().DSP(MessageLine).Caption(); }

// Every DSP label reports here; only a non-empty text on the message line starts the talk.
// FaceFrame and FaceTick are left alone, so a message arriving mid-talk keeps the rhythm.
void FrmMain::DSP_Change(int16_t Index) {
    if (Index != MessageLine) return;
    const std::string& text = DSP(MessageLine).Caption();
    if (text.empty()) return;
    // Characters, CR and LF one each; a text too long for the count is held at its top.
    size_t chars = std::min<size_t>(CharCountUtf8(text), std::numeric_limits<int32_t>::max());
    TalkLen = static_cast<int32_t>(chars / 2);
    TalkPos = 0;
}

void AssistantStep() {
    FrmMain& f = frmMain();
    bool talking = f.TalkPos <= f.TalkLen || f.FaceFrame == 1;
    if (talking) {
        ++f.FaceTick;
        if (f.FaceTick < TicksPerMovement) return;
        f.FaceTick = 0;
        f.FaceFrame = f.FaceFrame == 0 ? 1 : 0;
        StretchBlt(f.FaceArea.Image, 0, 0, FaceShownSize, FaceShownSize, f.CharArea(2).Image, FaceSize * f.FaceFrame,
                   0, FaceSize, FaceSize, SRCCOPY);
        ++f.TalkPos;
        f.FaceArea.Refresh();
        f.FaceNextTime = CountAfter(GetTickCount(), f.TalkDelaySec);
        return;
    }

    if (!HasPassed(GetTickCount(), f.FaceNextTime)) return;
    int16_t& step = G.RewardFlags[TutorialStep];
    if (step < 0 || step >= static_cast<int16_t>(TutorialTexts.size())) return;
    ShowMessage(TutorialTexts[static_cast<size_t>(step)]);
    ++step;
    f.TalkDelaySec = TutorialDelaySec;
}

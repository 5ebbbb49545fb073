// The status panel on the right of the main window, the overview window's caption, and the
// Special menu's items as the reward flags allow them.
#include "ui/status_panel.h"

#include <string>

#include "forms/control.h"
#include "platform/surface.h"
#include "state/format_big_number.h"
#include "state/module_state.h"
#include "ui/frm_main.h"
#include "view/frm_smap.h"

namespace {

constexpr Colour IndicatorRed = RGB(255, 0, 0);
constexpr Colour IndicatorBlack = RGB(0, 0, 0);

// An indicator row: the colour first, set on every call, then the text. The label is red
// exactly when the value it shows is below zero.
void SetIndicator(Label& label, double shown) {
    label.SetForeColor(shown < 0 ? IndicatorRed : IndicatorBlack);
    label.SetCaption(FormatBigNumber(shown, 0) + "Pt");
}

}  // namespace

void RefreshStatusPanel() {
    FrmMain& f = frmMain();
    const std::string years = std::to_string(G.Years);
    const std::string month = std::to_string(G.Month);
    // The month in two characters: the last two of three blanks and the number.
    const std::string padded = ("   " + month).substr(("   " + month).size() - 2);

    f.DSP(99).SetCaption(G.PlayerName + "市長");
    f.DSP(1).SetCaption(years + "年目" + padded + "月");
    f.DSP(2).SetCaption(FormatBigNumber(G.Population, 0) + "人");
    f.DSP(3).SetCaption(FormatBigNumber(G.Budget, 1) + "円");
    SetIndicator(f.DSP(4), G.Culture);
    SetIndicator(f.DSP(5), G.Technology);
    // Crime prevention, fire and pollution show the negated totals: a town with crime reads
    // below zero.
    SetIndicator(f.DSP(6), -G.Crime);
    SetIndicator(f.DSP(7), -G.FireRisk);
    SetIndicator(f.DSP(8), -G.Pollution);
    frmSMap().SetCaption(years + "年目" + month + "月 " + FormatBigNumber(G.Population, 0) + "人");
}

void RefreshSpecialMenu(int16_t Slot) {
    int16_t first = Slot;
    int16_t last = Slot;
    if (Slot == 0) {
        first = RewardMayorsHouse;
        last = RewardCastle;
    } else if (Slot < RewardMayorsHouse || Slot > RewardCastle) {
        return;  // no such item
    }
    FrmMain& f = frmMain();
    int unlocked = 0;
    for (int16_t k = first; k <= last; ++k) {
        MenuItem& item = f.barSpecial(k);
        int16_t flag = G.RewardFlags[static_cast<size_t>(k)];
        if (flag == RewardLocked) {
            item.SetVisible(false);  // its enabled state is left as it is
            continue;
        }
        item.SetVisible(true);
        item.SetEnabled(flag == RewardAvailable);
        ++unlocked;
    }
    f.barSpecial(0).SetVisible(unlocked == 0);
}

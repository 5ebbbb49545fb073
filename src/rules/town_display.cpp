// The registered town display, and the one that shows nothing.
#include "rules/town_display.h"

namespace {

// Stands in when no display is registered, so the rules can report without testing for null; its
// empty overrides drop each report.
class NoDisplay : public TownDisplay {
public:
    void CellChanged(int16_t, int16_t) override {}
    void CellCounted(int16_t, int16_t) override {}
    void Say(const std::string&) override {}
    void SpecialBuilt(int16_t) override {}
};

NoDisplay noDisplay;
// Borrowed and not deleted here: a display must be unregistered before it is destroyed.
TownDisplay* registered = nullptr;

}  // namespace

TownDisplay* SetTownDisplay(TownDisplay* display) {
    TownDisplay* previous = registered;
    registered = display;
    return previous;
}

TownDisplay& ShownTown() { return registered ? *registered : noDisplay; }

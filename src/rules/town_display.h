// What the town rules tell whoever shows the town. The rules never name a window, a control or a
// menu: the game registers its windows' implementation at start-up, tests register one that
// records, and with none registered nothing is shown.
#pragma once

#include <cstdint>
#include <string>

class TownDisplay {
public:
    virtual ~TownDisplay() = default;
    // Cell (X, Y) of the map changed: its picture in the map view is drawn again.
    virtual void CellChanged(int16_t X, int16_t Y) = 0;
    // Cell (X, Y)'s amounts went (back) into the town totals: its square on the overview map is
    // painted again. X and Y lie within the map arrays.
    virtual void CellCounted(int16_t X, int16_t Y) = 0;
    // A message for the mayor on the assistant's line.
    virtual void Say(const std::string& text) = 0;
    // The special building of reward slot Slot (1..5) was placed: it is offered no more.
    virtual void SpecialBuilt(int16_t Slot) = 0;
};

// Registers the display the rules report to (nullptr for none) and returns the one it replaces.
// The caller keeps ownership.
TownDisplay* SetTownDisplay(TownDisplay* display);
// The registered display, or one that shows nothing.
TownDisplay& ShownTown();

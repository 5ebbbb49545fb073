// The overview window frmSMap: the whole map at 3 x 3 pixels per cell, the rectangle View over
// the part the main view shows, and the drag that moves the main view.
//
// The window is made, loaded and hidden, the first time anything refers to it through frmSMap().
// Its close box unloads it with its image; the next reference makes a new, blank, hidden window.
// It is shown only by the System menu, after DrawOverviewAll (view/overview.h).
#pragma once

#include <cstdint>

#include "forms/control.h"
#include "forms/form.h"

class FrmSMap : public Form {
public:
    FrmSMap();
    ~FrmSMap() override = default;

    // The visible area of the main view, in the window's pixels; DrawMapAll places it.
    Shape View;
    // -1 while a drag with the left button is under way, 0 otherwise.
    int32_t Dragging = 0;

    // --- Event handlers (X and Y in the window's pixels) -----------------------------------
    void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // Minimizes the main window, or brings it back when it is minimized.
    void Form_DblClick();

private:
    // Centres the main view on the cell under the pointer and redraws it.
    void MoveView(float X, float Y);
};

// The overview window, made hidden on first use (again after its close box unloaded it).
FrmSMap& frmSMap();

// The colour of a cell's square by its kind.
Colour OverviewColour(int16_t Type, int16_t Sub);

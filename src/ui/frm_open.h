// The splash window frmOPEN: borderless and centred, it first shows the screen beneath itself,
// then reveals the splash picture in ten interleaved passes of rows, holds it half a second and
// closes itself. A click closes it too.
#pragma once

#include "forms/form.h"
#include "forms/picture.h"

class FrmOpen : public Form {
public:
    FrmOpen();

    // The splash picture, 261 x 133 (hidden; the window is one pixel narrower).
    Picture pic;

    // The reveal: screen capture, ten passes (row r in pass r mod 10) with a refresh and 60 ms
    // after each, 500 ms, then the window unloads itself.
    void Form_Activate();
    void Form_Click();
};

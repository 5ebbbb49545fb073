// The splash window.
#include "ui/frm_open.h"

#include <utility>

#include "forms/toolkit.h"
#include "platform/clock.h"
#include "platform/picture_file.h"

FrmOpen::FrmOpen() : Form("frmOPEN") {
    SetBorderStyle(FormBorder::None);
    SetShowInTaskbar(false);
    SetStartUpPosition(StartUpPosition::CenterScreen);
    SetBackColor(ColourWindow);
    SetAutoRedraw(true);
    SetClientSize(260, 133);

    // Without the built-in picture the splash is a blank page of the picture's size.
    pic.Move(0, 0, 261, 133);
    pic.SetBackColor(ColourWindow);
    pic.Cls();
    pic.SetAutoSize(true);
    pic.SetVisible(false);
    Surface splash;
    if (LoadEmbeddedPicture("splash.bmp", splash)) pic.SetPicture(std::move(splash));
    Add(pic);

    OnActivate = [this] { Form_Activate(); };
    OnClick = [this] { Form_Click(); };
}

void FrmOpen::Form_Activate() {
    int32_t x = 0, y = 0;
    ClientScreenPosition(x, y);
    Surface screen = CurrentToolkit().GrabScreen(x, y, ClientWidth(), ClientHeight());
    BitBlt(Image, 0, 0, ClientWidth(), ClientHeight(), screen, 0, 0, SRCCOPY);
    Refresh();

    // Pass i copies the rows whose number ends in the digit i: every row exactly once.
    for (int32_t pass = 0; pass < 10; ++pass) {
        for (int32_t row = pass; row < pic.ScaleHeight(); row += 10)
            BitBlt(Image, 0, row, ClientWidth(), 1, pic.Image, 0, row, SRCCOPY);
        Refresh();
        Sleep(60);
    }
    Sleep(500);
    Unload();
}

void FrmOpen::Form_Click() { Unload(); }

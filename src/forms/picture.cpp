// The picture control: its persistent image follows the control's inner size.
#include "forms/picture.h"

#include <algorithm>
#include <utility>

#include "forms/form.h"

void Picture::SizeChanged() {
    int32_t w = std::max(Width() - 2 * BorderWidth(), 0);
    int32_t h = std::max(Height() - 2 * BorderWidth(), 0);
    if (w == Image.Width && h == Image.Height) return;
    // What was drawn stays where it still fits; new pixels take the back colour.
    Surface grown(w, h, backColor_);
    BitBlt(grown, 0, 0, Image.Width, Image.Height, Image, 0, 0, SRCCOPY);
    Image = std::move(grown);
}

void Picture::SetBackColor(Colour c) {
    if (c == backColor_) return;
    backColor_ = c;
    Changed();
}

void Picture::SetBorderStyle(::BorderStyle b) {
    if (b == border_) return;
    border_ = b;
    SizeChanged();
    Changed();
}

void Picture::SetPicture(Surface picture) {
    if (autoSize_) {
        int32_t w = picture.Width + 2 * BorderWidth();
        int32_t h = picture.Height + 2 * BorderWidth();
        Image = std::move(picture);
        SetSize(w, h);  // the image has the inner size already: it is kept as it is
        Changed();
        return;
    }
    Cls();
    BitBlt(Image, 0, 0, picture.Width, picture.Height, picture, 0, 0, SRCCOPY);
}

void Picture::Cls() { Image.Clear(backColor_); }

void Picture::Refresh() {
    if (Form* f = OwnerForm()) f->NotifyRefresh(this);
}

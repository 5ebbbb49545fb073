// The installed toolkit, the answers of the do-nothing one, and the centring of a window.
#include "forms/toolkit.h"

#include "platform/events.h"

namespace {
Toolkit nullToolkit;
Toolkit* installed = nullptr;
}  // namespace

Toolkit& CurrentToolkit() { return installed ? *installed : nullToolkit; }
void SetToolkit(Toolkit* toolkit) {
    installed = toolkit;
    // Code below the toolkit (the waits of the text utilities) lets events through this way.
    SetPendingEventsHandler([] { CurrentToolkit().ProcessPendingEvents(); });
    SetEventsEndedQuery([] { return CurrentToolkit().Ending(); });
}

MsgResult Toolkit::MessageBox(const std::string&, MsgButtons buttons, MsgIcon, const std::string&) {
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::string Toolkit::InputBox(const std::string&, const std::string&, const std::string&) { return {}; }

FileDialogResult Toolkit::OpenFileDialog(const FileDialogRequest&) { return {}; }
FileDialogResult Toolkit::SaveFileDialog(const FileDialogRequest&) { return {}; }
ColorDialogResult Toolkit::ColorDialog(const ColorDialogRequest&) { return {}; }

Surface Toolkit::GrabScreen(int32_t, int32_t, int32_t width, int32_t height) {
    return Surface(width, height, ColourBlack);
}

FormView* Toolkit::AttachForm(Form&) { return nullptr; }
void Toolkit::DetachForm(Form&, FormView*) {}

int32_t CentredStart(int32_t areaStart, int32_t areaLength, int32_t length) {
    // In 64 bits and rounded down, so that a window larger than the area overhangs it evenly too.
    int64_t leftover = static_cast<int64_t>(areaLength) - length;
    int64_t half = leftover >= 0 ? leftover / 2 : -((-leftover + 1) / 2);
    return static_cast<int32_t>(areaStart + half);
}

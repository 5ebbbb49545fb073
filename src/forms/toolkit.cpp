// The installed toolkit, and the answers of the do-nothing one.
#include "forms/toolkit.h"

namespace {
Toolkit nullToolkit;
Toolkit* installed = nullptr;
}  // namespace

Toolkit& CurrentToolkit() { return installed ? *installed : nullToolkit; }
void SetToolkit(Toolkit* toolkit) { installed = toolkit; }

MsgResult Toolkit::MessageBox(const std::string&, MsgButtons buttons, MsgIcon, const std::string&) {
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::string Toolkit::InputBox(const std::string&, const std::string&, const std::string&) { return {}; }

FileDialogResult Toolkit::OpenFileDialog(const FileDialogRequest&) { return {}; }
FileDialogResult Toolkit::SaveFileDialog(const FileDialogRequest&) { return {}; }

Surface Toolkit::GrabScreen(int32_t, int32_t, int32_t width, int32_t height) {
    return Surface(width, height, ColourBlack);
}

FormView* Toolkit::AttachForm(Form&) { return nullptr; }
void Toolkit::DetachForm(Form&, FormView*) {}

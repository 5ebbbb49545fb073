// The open, save and colour dialogs through the toolkit.
#include "ui/cls_dialog.h"

#include <string>
#include <vector>

#include "forms/toolkit.h"
#include "platform/files.h"
#include "state/ini_text.h"
#include "state/lenient_number.h"

namespace {

const std::string Nul(1, '\0');

// The request the dialog opens with: the flags read afresh, the filter list split into its
// pairs. The list ends at the first empty description or a description without its pattern, as
// a list closed by two NULs does.
FileDialogRequest RequestFor(const clsDialog& d) {
    FileDialogRequest request;
    request.Title = d.SelectTitle;
    request.StartFolder = d.DefaultFolder;
    int32_t flags = ToInt32(LenientNumber(d.SelectFlags));
    request.OverwritePrompt = (flags & OfnOverwritePrompt) != 0;
    request.FileMustExist = (flags & OfnFileMustExist) != 0;
    request.MustBeWritable = (flags & OfnNoReadOnlyReturn) != 0;
    size_t start = 0;
    for (;;) {
        size_t end = d.FilterPattern.find('\0', start);
        if (end == std::string::npos || end == start) break;
        std::string description = d.FilterPattern.substr(start, end - start);
        start = end + 1;
        end = d.FilterPattern.find('\0', start);
        std::string pattern = d.FilterPattern.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (pattern.empty()) break;
        request.Filters.push_back({description, pattern});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return request;
}

}  // namespace

std::string clsDialog::OpenFile(const Form&) {
    // The toolkit shows its dialogs over the program's active window, the owner here.
    FileDialogResult r = CurrentToolkit().OpenFileDialog(RequestFor(*this));
    const std::string& buffer = r.Path;
    std::string head = TrimAtNull(buffer);
    if (head.empty()) return std::string();
    if (!IsDirectory(head)) return head;

    std::string result = head + PathSeparator + GetField(buffer, 2, Nul);
    for (int16_t n = 3; n < 32767; ++n) {
        std::string name = GetField(buffer, n, Nul);
        if (name.empty()) break;
        result += " " + head + PathSeparator + name;
    }
    return result;
}

int32_t clsDialog::ColorCode(const Form& hwnd) {
    ColorDialogRequest request;
    request.Owner = &hwnd;
    request.CustomColours.fill(ColourWhite);
    ColorDialogResult r = CurrentToolkit().ColorDialog(request);
    if (!r.Chosen) return -1;
    SelectColor = static_cast<int32_t>(RGB(RedOf(r.Color), GreenOf(r.Color), BlueOf(r.Color)));
    return 0;
}

std::string clsDialog::SaveFile(const Form&) {
    FileDialogResult r = CurrentToolkit().SaveFileDialog(RequestFor(*this));
    std::string path = TrimAtNull(r.Path);
    FilterIndex = path.empty() ? 0 : r.FilterIndex;
    return path;
}

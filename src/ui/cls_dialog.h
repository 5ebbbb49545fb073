// clsDialog: the open, save and colour dialogs as the game asks for them. A caller makes one
// object for one use, sets its fields, calls one member with the owner window and reads the
// result.
#pragma once

#include <cstdint>
#include <string>

class Form;

// Flag bits of SelectFlags that the toolkit's dialogs follow; the rest (no read-only box, no
// network button, long names, ...) describe dialogs the toolkit always shows that way.
constexpr int32_t OfnOverwritePrompt = 0x2;
constexpr int32_t OfnAllowMultiSelect = 0x200;  // not offered: the toolkit returns one file
constexpr int32_t OfnFileMustExist = 0x1000;
constexpr int32_t OfnNoReadOnlyReturn = 0x8000;

class clsDialog {
public:
    std::string SelectTitle;    // the dialog's title
    std::string SelectFlags;    // the flags above as a decimal number, read each time a dialog opens
    std::string DefaultFolder;  // where the dialog starts
    int32_t FilterIndex = 0;    // set by SaveFile: the chosen filter from 1, 0 after a cancel
    // Description and pattern separated by a NUL, further pairs joined on with NULs:
    // "ヴェルボゲームデータ(*.QfN)" NUL "*.QfN".
    std::string FilterPattern;
    int32_t SelectColor = 0;  // RGB value for ColorCode

    // The chosen path, or the empty text when the player cancelled. A typed name of a file that
    // does not exist is returned as typed. When the answer is a folder followed by NUL-separated
    // names (a multiple selection), every name comes back as a full path, the paths joined by
    // single blanks.
    std::string OpenFile(const Form& hwnd);
    // The colour dialog, modal on `hwnd`, with its 16 custom colours white and SelectColor not
    // preselected: 0 and the chosen colour in SelectColor (red in the low byte, then green, then
    // blue), or -1 with SelectColor as it was when the player cancelled or the dialog failed.
    int32_t ColorCode(const Form& hwnd);
    // The chosen path, or the empty text when the player cancelled; sets FilterIndex.
    std::string SaveFile(const Form& hwnd);
};

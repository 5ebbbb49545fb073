// What only the window toolkit can do, as the game asks for it. The running program installs
// the Qt backend; until then (and in headless tests) a do-nothing toolkit answers: message boxes
// answer OK or No, input boxes, file dialogs and the colour dialog are cancelled, the screen is
// black, no window is made and ending the program does nothing. Tests install a scripted toolkit
// (tests/support/scripted_toolkit.h) with answers queued in advance.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

class Form;
class FormView;

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Question };
enum class MsgResult { Ok, Yes, No };

// One entry of a file dialog's type list: "ヴェルボゲームデータ(*.QfN)" and "*.QfN".
struct FileFilter {
    std::string Description;
    std::string Pattern;
};

struct FileDialogRequest {
    std::string Title;
    std::string StartFolder;
    std::vector<FileFilter> Filters;  // the first one is chosen when the dialog opens
    bool OverwritePrompt = false;     // save: ask before an existing file is chosen
    bool FileMustExist = false;       // open: refuse a typed name of a file that does not exist
    // Refuse a file this user may not write, or one in a folder where he may not make files:
    // a message names it and the dialog stays open for another choice.
    bool MustBeWritable = false;
};

struct FileDialogResult {
    std::string Path;         // the chosen file; empty when the player cancelled
    int32_t FilterIndex = 0;  // the type the player chose, from 1; 0 after a cancel
};

// The colour dialog. It opens at its own first colour (black), never at one the caller holds.
struct ColorDialogRequest {
    const Form* Owner = nullptr;                       // the window it is modal on; nullptr: the active one
    std::array<Colour, 16> CustomColours{};            // its custom colour slots, RGB values
};

struct ColorDialogResult {
    bool Chosen = false;          // false when the player cancelled or the dialog failed
    Colour Color = ColourBlack;   // the chosen colour, RGB(r, g, b)
};

// Where a window of `length` pixels starts when it is centred on an area of the screen (one
// axis): the leftover splits evenly, and an odd leftover puts its extra pixel after the window.
int32_t CentredStart(int32_t areaStart, int32_t areaLength, int32_t length);

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Lets the window events that are waiting run now.
    virtual void ProcessPendingEvents() {}

    // A modal message box; returns the button pressed (Ok for an OK box, Yes or No).
    virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& caption);
    // A modal input box with one line of text; cancelling gives the empty text.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText);
    // The open and save dialogs; cancelling gives an empty path.
    virtual FileDialogResult OpenFileDialog(const FileDialogRequest& request);
    virtual FileDialogResult SaveFileDialog(const FileDialogRequest& request);
    // The colour dialog, modal on the request's owner.
    virtual ColorDialogResult ColorDialog(const ColorDialogRequest& request);

    // The screen's pixels in the rectangle (screen pixels), as a width x height surface; parts
    // off the screen are black.
    virtual Surface GrabScreen(int32_t x, int32_t y, int32_t width, int32_t height);

    // Ends the program at once: no form's query-unload event runs.
    virtual void EndProgram() {}
    // True once the program has ended (EndProgram, or its last window closed) and only the
    // handlers still running are left to return.
    virtual bool Ending() const { return false; }

    // A form is being loaded: make its window (hidden) and return the view that follows it,
    // or nullptr for no window. The toolkit owns the view until DetachForm.
    virtual FormView* AttachForm(Form& form);
    // The form is unloaded (or destroyed): destroy its window. `view` is what AttachForm gave.
    virtual void DetachForm(Form& form, FormView* view);
};

// The installed toolkit (a do-nothing one when none is installed).
Toolkit& CurrentToolkit();
// Installs `toolkit` (nullptr restores the do-nothing one). The caller keeps ownership.
void SetToolkit(Toolkit* toolkit);

// Shorthands for the game's code: the same calls on the installed toolkit.
inline MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) {
    return CurrentToolkit().MessageBox(text, buttons, icon, caption);
}
inline std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return CurrentToolkit().InputBox(prompt, title, defaultText);
}

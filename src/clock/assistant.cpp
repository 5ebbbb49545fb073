// The assistant's message line DSP(98) of the main window.
#include "clock/assistant.h"

#include "ui/frm_main.h"

void ShowMessage(const std::string& text) {
    Label& line = frmMain().DSP(98);
    line.SetCaption("");
    line.SetCaption(text);
}

std::string MessageLineText() { return frmMain().DSP(98).Caption(); }

// A DSP caption changed; the message line's change starts the assistant's talk.
// Placeholder: does nothing yet.
void FrmMain::DSP_Change(int16_t) {}

// Placeholder: the talking face and the tutorial come with the assistant.
void AssistantStep() {}

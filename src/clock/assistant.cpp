// Placeholder until the main window's message line exists.
#include "clock/assistant.h"

namespace {
std::string messageLine;
}  // namespace

void ShowMessage(const std::string& text) {
    messageLine.clear();
    messageLine = text;
}

std::string MessageLineText() { return messageLine; }

// The assistant's message line DSP(98): the one way every part of the game speaks to the mayor.
#pragma once

#include <string>

// Sets the message line to the empty text and then to `text`, so that the assistant starts
// talking again even when the same text is shown twice in a row.
void ShowMessage(const std::string& text);
// What the message line shows now.
std::string MessageLineText();

// The assistant's step of every tick: one step of the talking face, or the next tutorial text
// once the assistant has been silent long enough.
void AssistantStep();

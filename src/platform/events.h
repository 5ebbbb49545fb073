// Letting the window events that wait run, for code that knows nothing of windows. The window
// toolkit installs how it is done; until then it does nothing.
#pragma once

#include <functional>

// Runs the window events that are waiting now, each to its end, and returns.
void DoEvents();
// The window toolkit's way of running them; nullptr for none.
void SetPendingEventsHandler(std::function<void()> handler);

// True once the window toolkit has ended the program (its last window closed, or the program was
// told to end): nothing is left on the screen to wait for, so waits return at once.
bool EventsEnded();
// The window toolkit's way of telling it; nullptr: never ended.
void SetEventsEndedQuery(std::function<bool()> query);

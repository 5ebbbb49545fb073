// What only the window toolkit can do, as the game asks for it. The running program installs
// the Qt backend; until then (and in headless tests) a do-nothing toolkit answers.
#pragma once

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Lets the window events that are waiting run now.
    virtual void ProcessPendingEvents() {}
};

// The installed toolkit (a do-nothing one when none is installed).
Toolkit& CurrentToolkit();
// Installs `toolkit` (nullptr restores the do-nothing one). The caller keeps ownership.
void SetToolkit(Toolkit* toolkit);

// Linked into the test executables that run the game with its windows: before any test runs, the
// rules and the view report to the windows exactly as in the program.
#include "app/start_up.h"

namespace {
const bool connected = (ConnectWindows(), true);
}  // namespace

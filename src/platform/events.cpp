// The installed way of running waiting window events.
#include "platform/events.h"

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void DoEvents() {
    if (Handler()) Handler()();
}

void SetPendingEventsHandler(std::function<void()> handler) { Handler() = std::move(handler); }

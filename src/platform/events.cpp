// The installed way of running waiting window events, and of telling that the program ended.
#include "platform/events.h"

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
std::function<bool()>& EndedQuery() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

void DoEvents() {
    if (Handler()) Handler()();
}

void SetPendingEventsHandler(std::function<void()> handler) { Handler() = std::move(handler); }

bool EventsEnded() { return EndedQuery() && EndedQuery()(); }

void SetEventsEndedQuery(std::function<bool()> query) { EndedQuery() = std::move(query); }

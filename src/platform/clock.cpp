// The millisecond count and sleep, replaceable by tests.
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace {
// The function-local static is built on first use, so a source can be installed even during static
// initialisation. An empty function selects the real clock.
std::function<uint32_t()>& TickSource() {
    static std::function<uint32_t()> source;
    return source;
}
std::function<void(uint32_t)>& SleepHandler() {
    static std::function<void(uint32_t)> handler;
    return handler;
}
}  // namespace

uint32_t GetTickCount() {
    if (TickSource()) return TickSource()();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the count wraps to 0 after 4294967295, about every 49.7 days.
    return static_cast<uint32_t>(ms);
}

void Sleep(uint32_t ms) {
    if (SleepHandler()) {
        SleepHandler()(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetTickSource(std::function<uint32_t()> source) { TickSource() = std::move(source); }
void SetSleepHandler(std::function<void(uint32_t)> handler) { SleepHandler() = std::move(handler); }

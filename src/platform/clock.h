// Milliseconds: a 32-bit count from a monotonic clock, and sleeping.
// Compare two counts by their signed difference, never directly, so that the wrap never matters.
#pragma once

#include <cstdint>
#include <functional>

uint32_t GetTickCount();
void Sleep(uint32_t ms);

// Milliseconds from `earlier` to `later` as a signed 32-bit difference.
inline int32_t TickDifference(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

// Tests replace the clock and the sleep (nullptr restores the real ones).
void SetTickSource(std::function<uint32_t()> source);
void SetSleepHandler(std::function<void(uint32_t)> handler);

// A random source for tests: hands out given values in order and counts the draws.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "platform/random.h"

class ScriptedRandom : public RandomSource {
public:
    // Installs itself as the program's random source for its lifetime.
    ScriptedRandom();
    explicit ScriptedRandom(std::initializer_list<float> values);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Push(float value) { values_.push_back(value); }
    void Push(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    // Value handed out once the script has run dry (and the draw is flagged as a failure).
    void SetFallback(float value) { fallback_ = value; }
    // With this set, running dry is not a failure: every further draw gives the fallback.
    void AllowRunningDry() { allowDry_ = true; }

    float Next() override;
    int Draws() const { return draws_; }
    size_t Remaining() const { return values_.size(); }

private:
    std::deque<float> values_;
    float fallback_ = 0.0f;
    bool allowDry_ = false;
    int draws_ = 0;
};

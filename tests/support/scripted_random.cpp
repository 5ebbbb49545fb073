/*
 * Serves queued values as the program's random source while the object lives; once empty, it gives
 * the fallback and fails the test unless running dry is allowed.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

ScriptedRandom::ScriptedRandom() { SetRandomSource(this); }
ScriptedRandom::ScriptedRandom(std::initializer_list<float> values) : values_(values) { SetRandomSource(this); }
ScriptedRandom::~ScriptedRandom() { SetRandomSource(nullptr); }

float ScriptedRandom::Next() {
    ++draws_;
    if (values_.empty()) {
        if (!allowDry_) ADD_FAILURE() << "the scripted random source ran dry at draw " << draws_;
        return fallback_;
    }
    float v = values_.front();
    values_.pop_front();
    return v;
}

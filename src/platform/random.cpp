// The uniform generator behind Rnd: a 64-bit PCG step giving 24-bit single-precision values.
#include "platform/random.h"

#include <chrono>

namespace {

struct Pcg {
    uint64_t State = 0x853c49e6748fea9bULL;
    static constexpr uint64_t Increment = 0xda3e39cb94b95bdbULL;
    uint32_t Next() {
        uint64_t old = State;
        State = old * 6364136223846793005ULL + Increment;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
    void Seed(uint64_t seed) {
        State = 0;
        Next();
        State += seed;
        Next();
    }
};

Pcg generator;
RandomSource* installed = nullptr;

}  // namespace

float Rnd() {
    if (installed) return installed->Next();
    // 24 bits over 2^24: exactly representable in single precision and always below 1.
    return static_cast<float>(generator.Next() >> 8) * (1.0f / 16777216.0f);
}

void Randomize() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator.Seed(static_cast<uint64_t>(now));
}

void RandomizeWith(uint64_t seed) { generator.Seed(seed); }

void SetRandomSource(RandomSource* source) { installed = source; }

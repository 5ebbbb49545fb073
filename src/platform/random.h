// The program's one uniform random generator: single-precision values in [0, 1).
//
// Every rule that draws says how many values it draws and in which order, so the sequence of
// draws is part of the game. Tests install a RandomSource that hands out given values.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next() = 0;
};

// The next draw: a value in [0, 1) with 24 random bits, never 1.0.
float Rnd();

// Seeds the generator from the clock. Until it is called the sequence is the same in every run.
void Randomize();
// Seeds the generator with a given value (benchmarks and tools that want a repeatable run).
void RandomizeWith(uint64_t seed);

// Draws come from `source` until it is set back to nullptr (the generator).
void SetRandomSource(RandomSource* source);

/*
 * Pins down Rnd by what callers can observe: the range of its draws, repetition after reseeding,
 * and values supplied by a script. The source is shared behind a free function, so the tests seed
 * or script it before drawing.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "support/scripted_random.h"

TEST(Random, DrawsLieInTheHalfOpenUnitInterval) {
    RandomizeWith(12345);
    float low = 1, high = 0;
    for (int i = 0; i < 200000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // A uniform source would miss the lowest thousandth in 200000 draws with a chance of about
    // e^-200.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(Random, SameSeedSameSequence) {
    RandomizeWith(7);
    float a = Rnd(), b = Rnd();
    RandomizeWith(7);
    EXPECT_EQ(Rnd(), a);
    EXPECT_EQ(Rnd(), b);
}

TEST(Random, ScriptedSourceHandsOutItsValuesAndCounts) {
    ScriptedRandom script{0.25f, 0.75f};
    EXPECT_EQ(Rnd(), 0.25f);
    EXPECT_EQ(Rnd(), 0.75f);
    EXPECT_EQ(script.Draws(), 2);
    EXPECT_EQ(script.Remaining(), 0u);
}

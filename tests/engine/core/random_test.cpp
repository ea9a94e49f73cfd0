/*
 * Checks the random generator in two ways: exact output for a known seed, and statistical bounds
 * for the derived integer and float draws. All seeds are constants, so even the statistical tests
 * give the same result on each run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using engine::Random;

// Only 42 is passed in, so these values hold only while Random itself uses stream 54. Any change
// to the seeding or the output step shows up here.
TEST(Random, MatchesTheReferencePcg32Sequence) {
    // pcg32-demo of the PCG reference implementation, seeded with (42, 54).
    Random random(42);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected) {
        EXPECT_EQ(random.next(), value);
    }
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(7);
    Random b(7);
    Random c(8);
    // Keeps the first 100 draws, so that the reseeded generator can be compared with its own past.
    // reseed must reset the entire state, not just mix in the seed.
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t v = a.next();
        first.push_back(v);
        EXPECT_EQ(v, b.next());
        differs = differs || v != c.next();
    }
    EXPECT_TRUE(differs);
    a.reseed(7);
    for (const std::uint32_t v : first) {
        EXPECT_EQ(a.next(), v);
    }
}

TEST(Random, UniformIntStaysInRangeAndCoversIt) {
    Random random(1);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int v = random.uniformInt(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        // The asserts above end the test on a value outside 1 to 6, so this index stays within the
        // array.
        ++counts[static_cast<std::size_t>(v - 1)];
    }
    for (const int count : counts) {
        // 60000 draws over 6 values give 10000 each, with a standard deviation of about 91.
        EXPECT_NEAR(count, 10000, 500);  // about 5 standard deviations
    }
    EXPECT_EQ(random.uniformInt(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        const int v = random.uniformInt(-2, 1);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 1);
    }
    // The full range must not overflow.
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, one more than a 32-bit unsigned can count, so a plain "max
        // - min + 1" would wrap to 0.
        const int v = random.uniformInt(INT_MIN, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// The upper bound is easy to break: dividing the largest 32-bit value by 2^32 rounds to exactly
// 1.0F in a float.
TEST(Random, UnitIsInTheHalfOpenInterval) {
    Random random(99);
    double sum = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const float u = random.unit();
        ASSERT_GE(u, 0.0F);
        ASSERT_LT(u, 1.0F);
        sum += u;
    }
    EXPECT_NEAR(sum / 100000.0, 0.5, 0.01);
}

}  // namespace

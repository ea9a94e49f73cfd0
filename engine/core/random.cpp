#include "engine/core/random.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The reference implementation's demo stream; keeping it lets the tests check
// our output against its published numbers.
constexpr std::uint64_t kStream = 54;

}  // namespace

void Random::reseed(std::uint64_t seed) noexcept {
    // pcg32_srandom_r(seed, kStream).
    state_ = 0;
    increment_ = (kStream << 1U) | 1U;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() noexcept {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((0U - rotation) & 31U));
}

int Random::uniformInt(int lo, int hi) noexcept {
    assert(lo <= hi && "Random::uniformInt: lo > hi");
    if (lo > hi) {
        std::swap(lo, hi);
    }
    // The span in 64 bits: hi - lo + 1 can be 2^32 for the full int range.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1U;
    if (span > 0xFFFFFFFFULL) {
        return static_cast<int>(static_cast<std::int64_t>(lo) + next());
    }
    const auto bound = static_cast<std::uint32_t>(span);
    // Reject the low values that would make some results one more likely:
    // 2^32 mod bound of them.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= threshold) {
            return static_cast<int>(static_cast<std::int64_t>(lo) + (r % bound));
        }
    }
}

float Random::unit() noexcept {
    return static_cast<float>(next() >> 8U) * (1.0F / 16777216.0F);
}

}  // namespace engine

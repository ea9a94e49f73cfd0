#pragma once

#include <cstdint>

namespace engine {

// A deterministic 32-bit generator of our own (PCG32, XSH-RR output): the same
// seed gives the same sequence on every platform and compiler, so a seeded
// headless run or a replayed script repeats exactly. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) noexcept { reseed(seed); }

    // Restarts the sequence as if constructed with `seed`.
    void reseed(std::uint64_t seed) noexcept;

    std::uint32_t next() noexcept;
    // Uniform over lo..hi, both included, without modulo bias. lo > hi is a
    // programmer error (asserted); the bounds are swapped then.
    int uniformInt(int lo, int hi) noexcept;
    // Uniform in [0, 1), in steps of 2^-24 (every value exact in a float).
    float unit() noexcept;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine

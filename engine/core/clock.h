#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Calendar time in whole seconds since 1970-01-01 UTC, injectable so tests and
// scripts can move time (daily bonuses, timers that survive a restart).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowEpochSeconds() const = 0;
};

// The machine's clock.
class SystemWallClock final : public WallClock {
public:
    std::int64_t nowEpochSeconds() const override;
};

// The machine's clock moved so that it read `startEpoch` when made: a run
// started at a chosen date that then runs in real time.
class OffsetWallClock final : public WallClock {
public:
    explicit OffsetWallClock(std::int64_t startEpoch);
    std::int64_t nowEpochSeconds() const override;

private:
    std::int64_t offset_;
};

// A clock that only moves when told to. Safe to read from any thread.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(std::int64_t epochSeconds = 0) noexcept : now_(epochSeconds) {}

    std::int64_t nowEpochSeconds() const override { return now_.load(); }
    void set(std::int64_t epochSeconds) noexcept { now_.store(epochSeconds); }
    // Moves forward (or back, for a negative count) by whole seconds.
    void advance(std::int64_t seconds) noexcept { now_.fetch_add(seconds); }

private:
    std::atomic<std::int64_t> now_;
};

}  // namespace engine

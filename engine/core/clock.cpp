/*
 * Reads the system clock as whole epoch seconds; the offset clock fixes its distance from it once,
 * at construction, and adds that to each later reading.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {

std::int64_t SystemWallClock::nowEpochSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

OffsetWallClock::OffsetWallClock(std::int64_t startEpoch)
    : offset_(startEpoch - SystemWallClock().nowEpochSeconds()) {}

std::int64_t OffsetWallClock::nowEpochSeconds() const {
    return SystemWallClock().nowEpochSeconds() + offset_;
}

}  // namespace engine

#pragma once

#include "engine/core/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace glowup::autoplay {

// Keeps every line the engine logs while it is alive, from any thread (the
// HTTP worker logs too), until they are taken.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The lines logged since the last take, oldest first.
    std::vector<std::string> take();

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    // Last, so it stops before the lines it fills go.
    engine::log::ScopedCapture capture_;
};

}  // namespace glowup::autoplay

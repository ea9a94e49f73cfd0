/*
 * Collects captured log lines under a mutex and hands them over in one swap, which leaves the list
 * empty.
 */
#include "game/autoplay/log_watch.h"

namespace glowup::autoplay {

LogWatch::LogWatch()
    : capture_([this](std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
      }) {}

std::vector<std::string> LogWatch::take() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
}

}  // namespace glowup::autoplay

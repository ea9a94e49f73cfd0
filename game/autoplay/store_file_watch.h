#pragma once

#include <cstdint>
#include <string>

namespace glowup::autoplay {

// Reads the settings store's file back each time it has changed on disk, to
// prove that every flush left a file the next launch can load. Looking costs
// one stat() while nothing changed; only a changed file is parsed.
class StoreFileWatch {
public:
    explicit StoreFileWatch(std::string path) : path_(std::move(path)) {}

    // Empty while the file parses, is not there yet (before the first flush)
    // or has not changed since the last look; otherwise what is wrong with it.
    std::string check();

private:
    std::string path_;
    bool seen_ = false;
    std::int64_t seenSeconds_ = 0;
    std::int64_t seenNanoseconds_ = 0;
    std::int64_t seenSize_ = -1;
};

}  // namespace glowup::autoplay

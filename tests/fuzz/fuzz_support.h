#pragma once

// What the fuzz targets share: a quiet log, SDL's dummy drivers, and the asset
// tree the build was configured with (GLOWUP_FUZZ_ASSETS), where the targets
// that draw on real pictures and fonts find them.

#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Every bad input logs a line, and writing them would take most of a run, so
// the log is off unless GLOWUP_FUZZ_LOG is set (to read what a crashing input
// did). No display and no sound device, whatever the environment says.
inline void quietRun() {
    if (std::getenv("GLOWUP_FUZZ_LOG") == nullptr) {
        engine::log::setStderrEnabled(false);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The built asset tree: $GLOWUP_FUZZ_ASSETS when set, else the one the build
// was configured with. It may be missing; the targets then run without it.
inline std::string assetDir() {
    if (const char* dir = std::getenv("GLOWUP_FUZZ_ASSETS"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return GLOWUP_FUZZ_ASSETS;
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport

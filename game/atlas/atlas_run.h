#pragma once

#include "engine/harness/harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glowup::atlas {

struct AtlasOptions {
    // Where the pictures and contact_sheet.png go; made when missing.
    std::string outDir;
    std::vector<std::string> assetDirs;
    std::uint64_t seed = 1;
    std::int64_t clockEpoch = engine::Harness::kDefaultEpoch;
};

inline constexpr const char* kContactSheetName = "contact_sheet";

// Walks every tour (atlas_tour.h), each in a game of its own on a scratch
// folder, writing one PNG a picture into the folder, then the contact sheet.
// A picture a tour could not reach, one it took that it does not list, and
// two pictures that look the same (all but a few pixels of their thumbnails
// alike) are each one line on stderr
// ("atlas: NAME: ..."); a summary line goes to stdout. Returns 0 when every
// picture was taken and they all look different, 1 otherwise, 2 when the folder
// cannot be made. Main thread only.
int runAtlas(const AtlasOptions& options);

}  // namespace glowup::atlas

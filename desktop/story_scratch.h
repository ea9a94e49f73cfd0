#pragma once

#include "engine/core/scratch_folder.h"

#include <string>

namespace glowup::desktop {

// The saved-game folder of a writer's story run: a scratch folder holding a
// copy of the player's store (and its backup), so the run starts from the
// player's game and whatever it writes is thrown away with the folder. The
// player's own folder is only read.
class StoryScratch {
public:
    explicit StoryScratch(const std::string& playerDataDir);

    // Empty (logged) when no scratch folder could be made.
    const std::string& path() const { return folder_.path(); }

private:
    engine::ScratchFolder folder_;
};

}  // namespace glowup::desktop

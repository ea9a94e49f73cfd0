#pragma once

#include "game/scenes/story_start.h"

#include <cstddef>
#include <string>

namespace assetcheck {
struct Problem;
}

namespace glowup {
class Game;
}

namespace glowup::desktop {

// A story writer's reload (F5 in the window of a --story run): reads
// "settings.plist" and the layouts of the asset folder again and runs the
// asset checker's story and layout checks on them. A fault is shown over the
// screen (fault_overlay) and the story goes on with the text it had; a clean
// tree restarts the line on show (or, after the story ended, the line it was
// last opened at) with the new text on a freshly built home screen, which
// also picks up the new layouts. Main thread only; `game` must outlive this object.
class StoryReload {
public:
    StoryReload(Game& game, std::string assetDir, story_start::StoryPlace start);

    void reload();

private:
    Game& game_;
    std::string assetDir_;
    story_start::StoryPlace last_;
};

// The notice for the first of the checker's problems, for a writer: file,
// scenario, line and key on lines of their own, then what is wrong; `more`
// is how many problems follow it.
std::string faultText(const assetcheck::Problem& problem, std::size_t more);

}  // namespace glowup::desktop

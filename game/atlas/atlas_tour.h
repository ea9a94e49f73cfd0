#pragma once

#include "game/atlas/atlas_visit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glowup::atlas {

// One walk through the game for the atlas: the saved game it starts from,
// the way a player goes from there, and the pictures it takes on the way, in
// the order taken. Every walk starts a game of its own.
struct Tour {
    std::string name;
    // `epoch` is the visit's wall clock at launch (for the saved times).
    std::function<VisitStart(std::int64_t epoch)> start;
    std::function<bool(AtlasVisit&)> walk;
    std::vector<std::string> pictures;
};

// Every tour of the atlas, in the order the contact sheet shows them: the
// fresh install through the tutorial, the home of chapters 1 to 11, the
// dialogs of the header and the tab bar, the street with each kind of
// passer-by, the closet, the gallery, the no-hearts video, the review prompt,
// a story with portraits and the three endings with the clear and retry
// dialogs.
const std::vector<Tour>& tours();

// The saved game of a player who finished the tutorial and is at `chapter`
// (1..13) in costume `chapter`, with each chapter's story so far seen, full
// hearts, coins and two of every item, and the store review already asked
// for. `epoch`: the wall clock of the launch.
engine::ValueMap chapterGame(int chapter, std::int64_t epoch);

}  // namespace glowup::atlas

#pragma once

#include "engine/core/geometry.h"
#include "engine/core/value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Harness;
class ScratchFolder;
}

namespace glowup {

class Common;
class GameApp;
struct GameManager;

namespace autoplay {
class AutoplayGame;
}  // namespace autoplay

namespace atlas {

class Album;

// Whether the ad service's answer offers the rewarded video at every chance
// (the dialogs around the video) or its answer never came (every other
// visit: no video offer covers the screens).
enum class VideoOffers { Never, Always };

// Where one visit starts: the saved game (store keys and their values; an
// empty map is a fresh install) and the ad service's answer.
struct VisitStart {
    engine::ValueMap store;
    VideoOffers videos = VideoOffers::Never;
};

// One booted game the atlas walks through the way a player does, taking
// pictures on the way. It plays from a scratch folder of its own seeded with
// the start's saved game, never the player's, on the harness (fixed seed,
// a wall clock that moves with the frames) and the autoplay host (a video is
// always ready, and plays as a black cover for 15 s). Every step that can
// miss (a widget that is not there, a screen that does not come) returns
// false and keeps the reason; the steps after a miss do nothing.
// One at a time per process: the game's run-time state is process-wide.
class AtlasVisit {
public:
    struct Options {
        std::vector<std::string> assetDirs;
        std::uint64_t seed = 1;
        std::int64_t clockEpoch = 0;
    };

    AtlasVisit(Album& album, const VisitStart& start, const Options& options);
    ~AtlasVisit();
    AtlasVisit(const AtlasVisit&) = delete;
    AtlasVisit& operator=(const AtlasVisit&) = delete;

    // Launches the game on the seeded store.
    bool launch();

    // ---- steps (seconds are game seconds, in whole frames) -------------------
    bool wait(double seconds);
    // Steps until the node at `path` is on show.
    bool waitFor(std::string_view path, double seconds);
    // Steps until `done` holds; `what` names it in the reason of a miss.
    bool waitUntil(const std::function<bool()>& done, double seconds, std::string_view what);
    // Steps until the running screen is a `Screen` and no fade is running.
    template <typename Screen>
    bool waitForScreen(double seconds, std::string_view what) {
        return waitUntil([this] { return screenAs<Screen>() != nullptr && !inTransition(); }, seconds, what);
    }
    // Taps the centre of the node at `path` (on show) and lets `settle`
    // seconds pass.
    bool tap(std::string_view path, double settle = 0.5);
    // Taps a design point (y up) and lets `settle` seconds pass.
    bool tapAt(engine::Vec2 point, double settle = 0.5);
    // Taps `point` half a second apart until the node at `path` is on show;
    // at most `taps` taps.
    bool tapUntil(engine::Vec2 point, std::string_view path, int taps);
    bool tapUntil(engine::Vec2 point, const std::function<bool()>& done, std::string_view what, int taps);
    // Keys into the edit box being edited.
    bool type(std::string_view text);
    bool pressReturn();
    // Draws the screen into DIR/NAME.png and keeps its thumbnail.
    bool shoot(std::string_view name);
    // Ends the visit here with `why`; false.
    bool fail(std::string why);

    // While on, a tutorial speech that comes up on show after a step is taken
    // as "tutorial_step_NN_WHERE" (its step, the screen it is on), once per
    // step, before the next step.
    void watchTutorial(bool on) { watchTutorial_ = on; }

    // ---- what the visit reads ---------------------------------------------------
    engine::Harness& harness();
    GameApp& app();
    GameManager& manager();
    // The screen on show (the running scene's layer), or null.
    Common* screen() const;
    template <typename Screen>
    Screen* screenAs() const {
        return dynamic_cast<Screen*>(screen());
    }
    bool inTransition() const;
    // A node at `path` is on show.
    bool shown(std::string_view path) const;
    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // The short name of a screen for picture names ("home", "shop", "street",
    // "closet", "gallery", "prologue"), "screen" for any other.
    static std::string_view placeOf(const Common* screen);

private:
    void afterStep();
    // The tutorial step whose speech is on show, or 0.
    int tutorialSpeechStep() const;

    Album& album_;
    std::unique_ptr<engine::ScratchFolder> scratch_;
    std::unique_ptr<autoplay::AutoplayGame> game_;
    VideoOffers videos_;
    std::string failure_;
    bool watchTutorial_ = false;
    bool inWatch_ = false;
    std::set<int> tutorialStepsTaken_;
};

}  // namespace atlas
}  // namespace glowup

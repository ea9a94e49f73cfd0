/*
 * Runs one game on the harness for the atlas, from seeding its store to handing pictures to the
 * album. Construction writes the saved game, launch starts on it, and the steps follow; a step
 * returns at once when a failure is already kept, so the first reason survives to the end of the
 * walk. The taps let time pass through wait, and wait and a successful waitUntil end in afterStep.
 * That one may take a tutorial picture by calling wait and shoot itself, with inWatch_ stopping
 * the recursion.
 */
#include "game/atlas/atlas_visit.h"

#include "engine/app/engine.h"
#include "engine/backend/headless_backend.h"
#include "engine/harness/harness.h"
#include "engine/media/label.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/atlas/album.h"
#include "game/autoplay/autoplay_game.h"
#include "engine/core/scratch_folder.h"
#include "game/platform/json11_rules.h"
#include "game/platform/pinwheel.h"
#include "game/scenario/prologue.h"
#include "game/scenario/tutorial.h"
#include "game/scenes/closet_scene.h"
#include "game/scenes/gallery_scene.h"
#include "game/scenes/outside_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/top_scene.h"

#include <fmt/format.h>

#include <cassert>
#include <cmath>
#include <filesystem>

namespace glowup::atlas {
namespace {

// The three rewarded-video rates (coming home, after the no-hearts message,
// the home's video button), each at 100 %.
constexpr const char* kEveryVideoAnswer =
    R"({"5": [{"ad_network_id": "1", "frequency": "100"}, {"ad_network_id": "1", "frequency": "100"},)"
    R"( {"ad_network_id": "1", "frequency": "100"}]})";

constexpr double kTapInterval = 0.5;
// A speech fades in; its picture waits until it stands still.
constexpr double kSpeechSettle = 0.6;
constexpr const char* kTutorialSpeech = "tutorialDialog";

// Writes each value with the setter of its type. Int goes in at 64 bits, so a saved wall-clock
// time is not cut short, and the remaining types are stored as the text asString gives.
void seed(engine::SettingsStore& store, const engine::ValueMap& values) {
    for (const auto& [key, value] : values) {
        switch (value.type()) {
            case engine::Value::Type::Bool:
                store.setBool(key, value.asBool());
                break;
            case engine::Value::Type::Int:
                store.setInt64(key, value.asInt64());
                break;
            default:
                store.setString(key, value.asString());
                break;
        }
    }
    store.flush();
}

}  // namespace

// Without a scratch folder the constructor returns early and game_ stays null. The failure kept
// here makes ok() false, which is what keeps launch and the steps from touching game_. The
// accessors harness(), app(), manager() and inTransition() do not test it, so call them only on a
// visit whose game was made.
AtlasVisit::AtlasVisit(Album& album, const VisitStart& start, const Options& options)
    : album_(album), scratch_(std::make_unique<engine::ScratchFolder>("atlas")), videos_(start.videos) {
    if (scratch_->path().empty()) {
        fail("no scratch folder could be made for the saved game");
        return;
    }
    game_ = std::make_unique<autoplay::AutoplayGame>(autoplay::AutoplayGame::Options{
        .dataDir = scratch_->path(),
        .assetDirs = options.assetDirs,
        .seed = options.seed,
        .clockEpoch = options.clockEpoch,
    });
    // The store is open from here on: what is flushed now is the saved game
    // the launch finds.
    seed(game_->harness().store(), start.store);
}

// The game goes before the folder it keeps its files in.
AtlasVisit::~AtlasVisit() {
    game_.reset();
}

bool AtlasVisit::launch() {
    if (!ok()) {
        return false;
    }
    if (!game_->launch()) {
        return fail("the game did not start");
    }
    // The answer is set through static calls, not on this visit's game, so both cases set it
    // explicitly instead of relying on what an earlier visit in the process left.
    if (videos_ == VideoOffers::Always) {
        Pinwheel::setJsonData(Json11Value::parse(kEveryVideoAnswer));
    } else {
        Pinwheel::reset();
    }
    // Catches a tutorial speech that is already up at launch, provided watchTutorial was turned on
    // before.
    afterStep();
    return true;
}

engine::Harness& AtlasVisit::harness() {
    return game_->harness();
}

GameApp& AtlasVisit::app() {
    return game_->app();
}

GameManager& AtlasVisit::manager() {
    return game_->app().game()->manager();
}

// The screen is the first child of the running scene. The result is null before there is a game or
// a scene, when the scene is empty, or when that child is not a Common.
Common* AtlasVisit::screen() const {
    engine::Scene* scene = game_ != nullptr ? game_->harness().runningScene() : nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    const std::vector<engine::Node*> children = scene->children();
    return children.empty() ? nullptr : dynamic_cast<Common*>(children.front());
}

bool AtlasVisit::inTransition() const {
    return game_->harness().engine().director().isInTransition();
}

bool AtlasVisit::shown(std::string_view path) const {
    return game_ != nullptr && game_->harness().findShown(path) != nullptr;
}

// The frames run in one go and afterStep looks once at the end, so a speech that comes and goes
// within `seconds` gets no picture.
bool AtlasVisit::wait(double seconds) {
    if (!ok()) {
        return false;
    }
    harness().advance(seconds);
    afterStep();
    return true;
}

bool AtlasVisit::waitFor(std::string_view path, double seconds) {
    return waitUntil([this, path] { return shown(path); }, seconds, fmt::format("\"{}\" on show", path));
}

bool AtlasVisit::waitUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    if (!ok()) {
        return false;
    }
    const auto frames = static_cast<int>(std::lround(seconds / engine::Harness::kFrameSeconds));
    // The test comes before the frame, so a condition that already holds costs no time and 0
    // seconds still tests once. A limit of 3 frames gives four tests, after 0, 1, 2 and 3 frames.
    for (int i = 0; i <= frames; ++i) {
        if (done()) {
            // A new tutorial speech makes this run on for kSpeechSettle more seconds, so with the
            // watch on `done` may no longer hold when the caller gets control back.
            afterStep();
            return true;
        }
        harness().advanceFrames(1);
    }
    return fail(fmt::format("waited {} s for {} in vain", seconds, what));
}

bool AtlasVisit::tap(std::string_view path, double settle) {
    if (!ok()) {
        return false;
    }
    if (!harness().tapNode(path)) {
        return fail(fmt::format("no \"{}\" on show to tap", path));
    }
    return wait(settle);
}

// Nothing checks that the point hits a widget; a tap into the void shows up only at a later step
// that looks for its effect.
bool AtlasVisit::tapAt(engine::Vec2 point, double settle) {
    if (!ok()) {
        return false;
    }
    harness().tap(point);
    return wait(settle);
}

bool AtlasVisit::tapUntil(engine::Vec2 point, std::string_view path, int taps) {
    return tapUntil(
        point, [this, path] { return shown(path); }, fmt::format("\"{}\" on show", path), taps);
}

// Tests before each tap, so nothing is tapped when the goal is already reached, and once more
// after the last one: 3 taps allow four tests. If a tap's step failed, the loop ends and the fail
// below keeps that earlier reason.
bool AtlasVisit::tapUntil(engine::Vec2 point, const std::function<bool()>& done, std::string_view what,
                          int taps) {
    for (int i = 0; i < taps && ok(); ++i) {
        if (done()) {
            return true;
        }
        tapAt(point, kTapInterval);
    }
    if (ok() && done()) {
        return true;
    }
    return fail(fmt::format("{} taps did not bring {}", taps, what));
}

bool AtlasVisit::type(std::string_view text) {
    if (!ok()) {
        return false;
    }
    // fail returns false, so the right side records the reason and gives the result in one
    // expression. No settle time follows here, unlike after a tap; wait before taking a picture
    // that should show the text.
    return harness().typeText(text) || fail(fmt::format("no edit box took \"{}\"", text));
}

bool AtlasVisit::pressReturn() {
    if (!ok()) {
        return false;
    }
    return harness().pressReturn() || fail("no edit box took the Return key");
}

// The album gets its entry last, so a picture whose file could not be written is not listed. Names
// must be unique within the album, across all visits that share it.
bool AtlasVisit::shoot(std::string_view name) {
    if (!ok()) {
        return false;
    }
    assert(!album_.has(name) && "a picture is taken once");
    const std::string path = album_.pathOf(name);
    if (!harness().screenshot(path)) {
        return fail(fmt::format("the picture \"{}\" could not be written", path));
    }
    const engine::HeadlessBackend& backend = harness().backend();
    const engine::Size size = backend.frameSize();
    // The thumbnail is made from the backend's frame, not from the written file. Alpha is dropped,
    // as RgbImage holds three bytes a pixel.
    RgbImage full(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            const engine::Color4 c = backend.pixel(x, y);
            std::uint8_t* p = full.at(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    album_.add(std::string(name), shrink(full, Album::kThumbnailFactor));
    return true;
}

// Keeps the first reason; later calls change nothing and still return false, so a step can end
// with `return fail(...)`.
bool AtlasVisit::fail(std::string why) {
    if (failure_.empty()) {
        failure_ = std::move(why);
    }
    return false;
}

// A null screen passes through the casts as null and ends up as "screen".
std::string_view AtlasVisit::placeOf(const Common* screen) {
    if (dynamic_cast<const TopScene*>(screen) != nullptr) {
        return "home";
    }
    if (dynamic_cast<const ShopScene*>(screen) != nullptr) {
        return "shop";
    }
    if (dynamic_cast<const OutsideScene*>(screen) != nullptr) {
        return "street";
    }
    if (dynamic_cast<const ClosetScene*>(screen) != nullptr) {
        return "closet";
    }
    if (dynamic_cast<const GalleryScene*>(screen) != nullptr) {
        return "gallery";
    }
    if (dynamic_cast<const Prologue*>(screen) != nullptr) {
        return "prologue";
    }
    return "screen";
}

// Finds the step by looking up the label's text in the screen's "tutorial" settings, a map from
// step to text. The key "7" gives 7; if two steps share a text, the first one met in the map wins.
// Any missing part gives 0, which afterStep takes as no speech.
int AtlasVisit::tutorialSpeechStep() const {
    const engine::Node* speech = game_->harness().findShown(kTutorialSpeech);
    const Common* on = screen();
    if (speech == nullptr || on == nullptr) {
        return 0;
    }
    const engine::Node* window = speech->findByName("imgDialog");
    // The text is looked for in "imgDialog" when the speech has one, else directly under the
    // speech.
    const auto* label = dynamic_cast<const engine::Label*>(
        (window != nullptr ? window : speech)->childByTag(Tutorial::kTextTag));
    if (label == nullptr || label->text().empty()) {
        return 0;
    }
    // The step counter runs ahead of the speech at some steps: the step is
    // the one whose text is on show.
    const engine::Value& texts = on->settings()["tutorial"];
    if (!texts.isMap()) {
        return 0;
    }
    for (const auto& [key, text] : texts.asMap()) {
        if (text.isString() && text.asString() == label->text()) {
            return engine::Value(key).asInt();
        }
    }
    return 0;
}

void AtlasVisit::afterStep() {
    if (!watchTutorial_ || inWatch_ || !ok() || !manager().isTutorialActive) {
        return;
    }
    const int step = tutorialSpeechStep();
    if (step == 0 || tutorialStepsTaken_.contains(step)) {
        return;
    }
    // Marked before the wait and the picture, so a step is tried once even if its picture fails.
    tutorialStepsTaken_.insert(step);
    // The wait below calls afterStep again; the flag makes that inner call return at once.
    inWatch_ = true;
    wait(kSpeechSettle);
    inWatch_ = false;
    // The step was read before the settling and the place is read after it. Step 7 at home becomes
    // "tutorial_step_07_home".
    shoot(fmt::format("tutorial_step_{:02d}_{}", step, placeOf(screen())));
}

}  // namespace glowup::atlas

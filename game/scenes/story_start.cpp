/*
 * Opens the home screen and plays a chapter's story there from a chosen line, and reports which
 * story line is on show. A caller asks placeProblem first, which rests on lineCount, then open
 * rewrites the store and the manager before it builds the home scene, since that screen reads both
 * to decide how it starts. placeOnShow goes the other way, from the running scene back to a
 * StoryPlace.
 */
#include "game/scenes/story_start.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/scenario_runner.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/common.h"
#include "game/scenes/scene_router.h"

#include <fmt/format.h>

#include <cassert>

namespace glowup::story_start {
namespace {

constexpr const char* kStartTimer = "storyStartLine";

bool hasStory(int chapter) {
    return chapter >= kFirstChapter && chapter <= kLastChapter;
}

// The screen is taken to be the scene's first child. Null when no scene runs, the scene is empty
// or that child is no Common.
Common* runningScreen(Game& game) {
    engine::Scene* scene = game.engine().director().runningScene();
    if (scene == nullptr || scene->childCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<Common*>(scene->children().front());
}

}  // namespace

int lineCount(const engine::Value& settings, int chapter) {
    if (!hasStory(chapter)) {
        return 0;
    }
    const engine::Value& lines =
        settings["scenario"][std::to_string(scenario_id::scenarioOfChapter(chapter))];
    int count = 0;
    // Stops at the first gap or non-map: with maps under "1", "2" and "4" the count is 2.
    while (lines[std::to_string(count + 1)].isMap()) {
        ++count;
    }
    return count;
}

std::string placeProblem(const engine::Value& settings, StoryPlace place) {
    if (!hasStory(place.chapter)) {
        return fmt::format("chapter {} has no story: give a chapter from {} to {}", place.chapter,
                           kFirstChapter, kLastChapter);
    }
    const int lines = lineCount(settings, place.chapter);
    if (lines == 0) {
        return fmt::format("chapter {}'s story (scenario {} of settings.plist) has no lines", place.chapter,
                           scenario_id::scenarioOfChapter(place.chapter));
    }
    if (place.line < 1 || place.line > lines) {
        return fmt::format("chapter {}'s story has {} line{}: give a line from 1 to {}", place.chapter, lines,
                           lines == 1 ? "" : "s", lines);
    }
    return {};
}

void prepareStore(engine::SettingsStore& store, int chapter) {
    store.setInt(keys::kCurrentStoryNo, chapter);
    // In chapter n she wears costume n (the endings' own for 11 to 13).
    store.setInt(keys::kCurrentCostume, chapter);
    store.setBool(keys::getCostume(chapter), true);
    store.setBool(keys::kTutorialEnd, true);
    store.setBool(keys::kCostumeTutorialEnd, true);
    store.setBool(keys::kShowOpening, true);
    // The home entry checks the opening talk before the chapter's story, so without this flag it
    // would start that talk.
    store.setBool(keys::kShowOpeningTalk, true);
    store.setBool(keys::kShowClearDialog, false);
    store.setBool(keys::kShowReviewDialog, true);
    // No experience: no evolution on entry.
    store.setInt(keys::kExp, 0);
    // Marked played, so the home screen's own entry only turns taps on and
    // leaves the story to the line asked for.
    store.setBool(keys::showStory(chapter), true);
    store.flush();
}

void open(Game& game, StoryPlace place) {
    // Only the lower bound of the line is checked here; the upper one needs the settings, so it
    // rests on the caller having asked placeProblem.
    assert(hasStory(place.chapter) && place.line >= 1 && "open() needs a place that passed placeProblem()");
    prepareStore(game.store(), place.chapter);
    GameManager& manager = game.manager();
    manager.isTutorialActive = false;
    // A leftover step 9 or 13 would make the home entry start its own talk even with the tutorial
    // off, and a previous scene of kOuting would bring the coming-home video chance.
    manager.tutorialStep = 0;
    manager.previousSceneId = 0;
    manager.isReplay = false;
    manager.isOpeningReplay = false;
    manager.replayEvolved = 0;
    manager.replayStoryNo = 0;

    std::unique_ptr<engine::Scene> home = scene_router::build(game, scene_id::kHome);
    if (!home) {
        return;
    }
    if (auto* screen = home->childCount() > 0 ? dynamic_cast<Common*>(home->children().front()) : nullptr) {
        // Its first frame comes after the entry, whose own choice (taps only)
        // is then replaced by the story.
        screen->scheduleOnce(
            kStartTimer, [screen, place](float) { screen->runner().startStory(place.chapter, place.line); },
            0);
    }
    engine::log::print("story: chapter {} from line {}", place.chapter, place.line);
    game.engine().director().replaceScene(std::move(home), engine::Transition::none());
}

std::optional<StoryPlace> placeOnShow(Game& game) {
    Common* screen = runningScreen(game);
    if (screen == nullptr || screen->childByTag(Common::kScenarioStageTag) == nullptr) {
        return std::nullopt;
    }
    const ScenarioState& state = screen->scenario();
    const int chapter = scenario_id::chapterOfScenario(static_cast<int>(state.scenarioId));
    // A stage alone is not enough: its scenario must belong to a chapter with a story, and a line
    // number below 1 counts as no line on show.
    if (!hasStory(chapter) || state.shownLineNo < 1) {
        return std::nullopt;
    }
    return StoryPlace{chapter, state.shownLineNo};
}

}  // namespace glowup::story_start

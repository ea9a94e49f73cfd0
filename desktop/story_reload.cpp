/*
 * Reloads the story a writer is editing and opens it again at the same place. The edited files are
 * checked first; a fault goes to the log and onto a notice over the running screen, and the game
 * keeps its settings. Only a tree that passes makes the game drop its settings and read them
 * again, after which the story is opened at the remembered chapter and line. That place lives in
 * last_, which carries it from one reload to the next.
 */
#include "desktop/story_reload.h"

#include "desktop/fault_overlay.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "game/app/game.h"
#include "game/scenario/scenario_ids.h"
#include "tools/checker/asset_checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace glowup::desktop {
namespace {

// The parts are views into the key, so its text must outlive them. An empty key gives no parts,
// and a slash at the end adds no empty one.
std::vector<std::string_view> splitPath(std::string_view key) {
    std::vector<std::string_view> parts;
    while (!key.empty()) {
        const std::size_t slash = key.find('/');
        parts.push_back(key.substr(0, slash));
        key = slash == std::string_view::npos ? std::string_view() : key.substr(slash + 1);
    }
    return parts;
}

}  // namespace

std::string faultText(const assetcheck::Problem& problem, std::size_t more) {
    std::string text = "Story check: fault\n\nFile: " + problem.file + "\n";
    const std::vector<std::string_view> parts = splitPath(problem.key);
    // Script keys read "scenario/ID/LINE/KEY[/...]".
    if (parts.size() >= 2 && parts[0] == "scenario") {
        text += fmt::format("Scenario: {}", parts[1]);
        // Writers think in chapters.
        const int chapter = scenario_id::chapterOfScenario(std::atoi(std::string(parts[1]).c_str()));
        // The chapter is named only when it is one the game can open.
        if (chapter >= story_start::kFirstChapter && chapter <= story_start::kLastChapter) {
            text += fmt::format(" (chapter {})", chapter);
        }
        text += "\n";
        if (parts.size() >= 3) {
            text += fmt::format("Line: {}\n", parts[2]);
        }
        if (parts.size() >= 4) {
            std::string key(parts[3]);
            for (std::size_t i = 4; i < parts.size(); ++i) {
                key += "/" + std::string(parts[i]);
            }
            text += "Key: " + key + "\n";
        }
    } else if (!problem.key.empty()) {
        text += "Key: " + problem.key + "\n";
    }
    text += "\n" + problem.message + "\n";
    if (more > 0) {
        text += fmt::format("\n({} more after this one: glowup --check-assets lists them)\n", more);
    }
    text += "\nFix it and press F5 again.";
    return text;
}

// The starting place stands in until a reload finds a story line on show.
StoryReload::StoryReload(Game& game, std::string assetDir, story_start::StoryPlace start)
    : game_(game), assetDir_(std::move(assetDir)), last_(start) {}

void StoryReload::reload() {
    // When no story line is on show, the last known place is kept, so a reload still has somewhere
    // to return to.
    if (const std::optional<story_start::StoryPlace> shown = story_start::placeOnShow(game_)) {
        last_ = *shown;
    }
    engine::Engine& engine = game_.engine();
#if GLOWUP_HAS_CHECKER
    // Must come before the settings are forgotten: after a fault the running game goes on with
    // what it had.
    const assetcheck::Report report = assetcheck::checkStoryAndLayouts(assetDir_);
    if (!report.ok()) {
        const assetcheck::Problem& first = report.problems.front();
        engine::log::print("story: reload found {} problem(s), the first: {}: {}: {}", report.problems.size(),
                           first.file, first.key, first.message);
        fault_overlay::show(engine, faultText(first, report.problems.size() - 1));
        return;
    }
#else
    engine::log::line("story: this build has no asset checker; reloading unchecked");
#endif
    // The settings have to be forgotten before they are asked for, or the edits would not be seen.
    game_.forgetSettings();
    const std::shared_ptr<const engine::Value> settings = game_.settings();
    story_start::StoryPlace place = last_;
    const int lines = story_start::lineCount(*settings, place.chapter);
    if (lines == 0) {
        fault_overlay::show(engine, "Story check: fault\n\n" + story_start::placeProblem(*settings, place) +
                                        "\n\nFix it and press F5 again.");
        return;
    }
    place.line = std::min(place.line, lines);
    engine::log::print("story: reloaded {}; chapter {} line {} again", assetDir_, place.chapter, place.line);
    story_start::open(game_, place);
}

}  // namespace glowup::desktop

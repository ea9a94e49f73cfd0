/*
 * Drives a player through the launched game one action at a time and stops at the first fault.
 * Each round reads the screen, updates the tally and runs the checks, and only then asks the
 * player whether it is done or what it does next. Because the checks come first, a fault left by
 * the last action fails the run even if the player has finished.
 */
#include "game/autoplay/autoplay_run.h"

#include "engine/core/log.h"
#include "engine/harness/harness.h"
#include "engine/store/settings_store.h"
#include "game/autoplay/bot_action.h"
#include "game/autoplay/failure_report.h"
#include "game/autoplay/log_fault.h"
#include "game/autoplay/log_watch.h"
#include "game/autoplay/player.h"
#include "game/autoplay/progress_checks.h"
#include "game/autoplay/run_tally.h"
#include "game/autoplay/screen_view.h"
#include "game/autoplay/store_file_watch.h"
#include "game/autoplay/stuck_watch.h"

#include <fmt/format.h>

#include <chrono>
#include <deque>

namespace glowup::autoplay {
namespace {

constexpr std::size_t kActionsKept = 50;
// Each action goes to the log too, so a log file shows what the game said
// after each one (and survives a crash, which leaves no report).
constexpr std::string_view kActionLinePrefix = "autoplay: ";
constexpr std::size_t kLogLinesKept = 200;

// Drops the oldest rows beyond `most`, so a long run holds a bounded history: with 50 kept, the
// 51st action pushes out the first.
void keep(std::deque<std::string>& recent, std::string row, std::size_t most) {
    recent.push_back(std::move(row));
    while (recent.size() > most) {
        recent.pop_front();
    }
}

// The first fault among `lines`, as a failure; every line joins the tail.
std::string firstFault(std::vector<std::string> lines, std::deque<std::string>& tail) {
    std::string failure;
    for (std::string& line : lines) {
        // The run's own action lines come back through the log and carry free text, so they are
        // not judged. The loop goes on after a fault to get the later lines into the tail as well.
        if (failure.empty() && !line.starts_with(kActionLinePrefix) && reportsFault(line)) {
            failure = fmt::format("log: a fault was logged: \"{}\"", line);
        }
        keep(tail, std::move(line), kLogLinesKept);
    }
    return failure;
}

}  // namespace

RunResult run(engine::Harness& harness, GameApp& app, Player& player, const RunOptions& options) {
    LogWatch logs;
    RunResult result;
    RunSummary& summary = result.summary;
    const auto wallStart = std::chrono::steady_clock::now();
    // The harness clock may already have advanced during launch, so game time is counted from
    // here.
    const double gameStart = harness.elapsedSeconds();
    StoreFileWatch storeFile(harness.store().path());
    ProgressChecks progress;
    RunTally tally(summary);
    StuckWatch stuck;
    std::deque<std::string> actions;
    std::deque<std::string> logTail;

    // A fault during launch skips the loop: no action is performed, but the report is still
    // written.
    std::string failure = firstFault(options.launchLog, logTail);
    while (failure.empty()) {
        // What the last action left (at first, what the launch left).
        const ScreenView view = readScreen(harness, app);
        const double played = harness.elapsedSeconds() - gameStart;
        // Noted before the checks, so the summary includes what the last action did even when a
        // check then fails.
        tally.note(view);
        failure = firstFault(logs.take(), logTail);
        if (failure.empty()) {
            if (std::string wrong = storeFile.check(); !wrong.empty()) {
                failure = "store file: " + wrong;
            }
        }
        if (failure.empty()) {
            failure = progress.check(view.store);
        }
        if (failure.empty() && stuck.note(view, played)) {
            failure = fmt::format(
                "stuck: nothing changed the state, the store or the screen ({}) for {:.0f} s of game time",
                view.screen.empty() ? "no screen" : view.screen, stuck.unchangedSeconds());
        }
        if (!failure.empty()) {
            break;
        }
        if (player.done(view)) {
            result.ok = true;
            break;
        }
        // Looked at only between actions and after the done test: a player who finishes past the
        // limit still passes, and an action begun just before it runs to its end.
        if (played >= options.maxGameSeconds) {
            failure = fmt::format("time: the player was not done after {:.0f} s of game time", played);
            break;
        }
        const BotAction action = player.next(view);
        std::string described = action.describe();
        // Logged before it is performed, so the log names the action even if that action crashes
        // the game.
        engine::log::print("{}{}", kActionLinePrefix, described);
        keep(actions, std::move(described), kActionsKept);
        if (action.kind == BotAction::Kind::Tap) {
            ++summary.taps;
        }
        perform(harness, action);
    }

    summary.gameSeconds = harness.elapsedSeconds() - gameStart;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (!result.ok) {
        result.failure = failure;
        writeFailureReport(harness, app, options.outDir, failure, actions, logTail);
    }
    return result;
}

}  // namespace glowup::autoplay

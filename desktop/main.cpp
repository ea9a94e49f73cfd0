// glowup's desktop entry point: reads the command line, then either opens a
// window and plays, replays a script headless, or lets a bot play headless.

#include "desktop/command_line.h"
#include "desktop/locations.h"
#include "desktop/story_reload.h"
#include "desktop/story_scratch.h"
#include "engine/app/app_session.h"
#include "engine/app/engine.h"
#include "engine/app/host_setup.h"
#include "engine/app/quit_signals.h"
#include "engine/app/window_host.h"
#include "engine/audio/sdl_audio_engine.h"
#include "engine/backend/sdl_text_input.h"
#include "engine/backend/window_backend.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/harness/harness.h"
#include "engine/harness/script_runner.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/app/game_commands.h"
#include "game/scenes/story_start.h"
#include "game/app/version.h"
#include "game/atlas/atlas_run.h"
#include "game/autoplay/autoplay_game.h"
#include "game/autoplay/monkey.h"
#include "game/autoplay/route_player.h"
#include "game/autoplay/summary_text.h"
#include "game/platform/desktop_host.h"
#if GLOWUP_HAS_CHECKER
#include "tools/checker/asset_checker.h"
#endif

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

using glowup::desktop::CommandLine;

constexpr const char* kWindowTitle = "glowup";

glowup::story_start::StoryPlace storyPlaceOf(const CommandLine& line) {
    return {line.story.value_or(0), line.storyLine.value_or(1)};
}

// A --story chapter or --line that the asset tree's story does not have is a
// usage error, told before anything is written (the log file included).
// Without a tree to read, the usual missing-assets message follows later.
int checkStoryPlace(const CommandLine& line) {
    const std::string assetDir = line.assetDir.empty() ? glowup::desktop::findAssetDir() : line.assetDir;
    if (assetDir.empty()) {
        return 0;
    }
    const engine::PlistReadResult read = engine::readPlistFile(assetDir + "/settings.plist");
    const std::string problem =
        glowup::story_start::placeProblem(read.ok ? read.value : engine::Value(), storyPlaceOf(line));
    if (problem.empty()) {
        return 0;
    }
    std::fprintf(stderr, "glowup: --story %d --line %d: %s\n", line.story.value_or(0),
                 line.storyLine.value_or(1), problem.c_str());
    return 2;
}

// Opens the story asked for with --story on the launched game and steps the
// frames until its first line is on show, so a replay starts there.
void openStoryHeadless(const CommandLine& line, engine::Harness& harness, glowup::GameApp& app) {
    glowup::story_start::open(*app.game(), storyPlaceOf(line));
    constexpr int kMostFrames = 10;
    for (int frame = 0; frame < kMostFrames && !glowup::story_start::placeOnShow(*app.game()); ++frame) {
        harness.advanceFrames(1);
    }
}

int replayHeadless(const CommandLine& line, const std::string& assetDir, const std::string& dataDir) {
    engine::Harness::Options options;
    options.dataDir = dataDir;
    options.assetDirs = {assetDir};
    options.seed = line.seed.value_or(1);
    options.clockEpoch = line.clockEpoch.value_or(engine::SystemWallClock().nowEpochSeconds());
    auto owned = std::make_unique<glowup::GameApp>();
    glowup::GameApp& app = *owned;
    engine::Harness harness(std::move(owned), options);
    if (!harness.launch()) {
        engine::log::line("glowup: the game did not start");
        return 1;
    }
    if (line.story) {
        openStoryHeadless(line, harness, app);
    }
    engine::ScriptRunner runner(harness);
    glowup::addGameCommands(runner, app);
    return runner.runFile(line.script) ? 0 : 1;
}

// A bot plays the game headless from the data folder as it is (a fresh
// temporary one when none is named); the summary goes to stdout either way.
int playAutoplay(const CommandLine& line, const std::string& assetDir) {
    std::unique_ptr<glowup::autoplay::Player> player;
    const std::uint64_t seed = line.seed.value_or(1);
    if (line.autoplay == "monkey") {
        player = std::make_unique<glowup::autoplay::Monkey>(
            glowup::autoplay::Monkey::Options{.seed = seed, .taps = line.taps});
    } else {
        player = glowup::autoplay::makeRoutePlayer(line.autoplay);
    }
    if (player == nullptr) {
        std::fprintf(stderr, "glowup: no autoplay route \"%s\"\n", line.autoplay.c_str());
        return 2;
    }
    // Thousands of touches and story lines: the log goes to --log FILE only,
    // and a fault line is named in the summary.
    engine::log::setStderrEnabled(false);
    glowup::autoplay::AutoplayGame game(
        {.dataDir = line.dataDir,
         .assetDirs = {assetDir},
         .seed = seed,
         .clockEpoch = line.clockEpoch.value_or(engine::Harness::kDefaultEpoch)});
    if (!game.launch()) {
        engine::log::setStderrEnabled(true);
        engine::log::line("glowup: the game did not start");
        return 1;
    }
    glowup::autoplay::RunOptions options;
    options.outDir = line.autoplayOut;
    if (line.autoplay == "monkey") {
        // Its run is as long as its taps (a quarter of a game second each, on
        // average): a long one must not run out of time.
        constexpr double kMonkeySecondsPerTap = 2.0;
        options.maxGameSeconds = std::max(options.maxGameSeconds, kMonkeySecondsPerTap * line.taps);
    }
    const glowup::autoplay::RunResult result = game.play(*player, options);
    engine::log::setStderrEnabled(true);
    std::printf("autoplay %s, seed %llu\n%s", line.autoplay.c_str(), static_cast<unsigned long long>(seed),
                glowup::autoplay::summaryText(result).c_str());
    if (!result.ok) {
        std::fprintf(stderr, "glowup: autoplay failed: %s (report in %s)\n", result.failure.c_str(),
                     line.autoplayOut.c_str());
    }
    std::fflush(stdout);
    return result.ok ? 0 : 1;
}

bool isRealDisplayDriver(const char* driver) {
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

// Without a display server SDL falls back to drivers that draw nowhere; say
// so before touching them. A driver chosen by hand is respected.
bool displayMayExist() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0';
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int playInWindow(const CommandLine& line, const std::string& assetDir, const std::string& dataDir) {
    // SIGINT and SIGTERM close the game the way the window's close button
    // does, so it saves first; from the start, so one that comes during the
    // launch is not lost. SDL keeps its own handlers out of the way.
    engine::QuitSignals quitSignals;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::string error = "no DISPLAY or WAYLAND_DISPLAY is set";
    std::unique_ptr<engine::WindowBackend> window;
    if (displayMayExist()) {
        window = engine::WindowBackend::open({kWindowTitle, {640, 1136}}, error);
    }
    if (window != nullptr && !isRealDisplayDriver(SDL_GetCurrentVideoDriver())) {
        error = std::string("only the \"") + SDL_GetCurrentVideoDriver() + "\" video driver is available";
        window.reset();
    }
    if (window == nullptr) {
        std::fprintf(stderr,
                     "glowup: there is no display to open the game window on (%s).\n"
                     "Play on a desktop session, or replay a script without a window:\n"
                     "  glowup --headless --script FILE\n",
                     error.c_str());
        return 1;
    }

    std::shared_ptr<engine::WallClock> clock;
    if (line.clockEpoch) {
        clock = std::make_shared<engine::OffsetWallClock>(*line.clockEpoch);
    }
    const std::uint64_t seed = line.seed ? *line.seed : std::random_device{}();
    auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{clock, seed});
    engine->setAudio(std::make_unique<engine::SdlAudioEngine>());
    engine->setTextInput(std::make_unique<engine::SdlTextInput>());
    engine->attachRenderer(window->renderer());
    engine->director().setView(window.get());
    engine::prepareEngine(*engine, {dataDir, {assetDir}});

    auto app = std::make_unique<glowup::GameApp>([&dataDir](engine::Engine& e) {
        return std::make_unique<glowup::DesktopHost>(e, dataDir, glowup::versionText());
    });
    glowup::GameApp& game = *app;
    // Declared after the window, which outlives it (textures belong to its
    // renderer); it takes the screens down before the game they use.
    engine::AppSession session(std::move(engine), std::move(app));
    if (!session.launch()) {
        engine::log::line("glowup: the game did not start");
        return 1;
    }
    engine::WindowHost host(session, *window);
    std::optional<glowup::desktop::StoryReload> storyReload;
    if (line.story) {
        glowup::story_start::open(*game.game(), storyPlaceOf(line));
        storyReload.emplace(*game.game(), assetDir, storyPlaceOf(line));
        // Keys arrive while the host reads events; the reload runs at the
        // start of the next frame, never in the middle of the event loop.
        engine::Director& director = session.engine().director();
        window->setKeyHandler([&director, &storyReload](std::string_view key) {
            if (key == "F5") {
                director.mainThread().post([&storyReload] { storyReload->reload(); });
            }
        });
    }
    const int status = host.run();
    window->setKeyHandler({});
    return status;
}

int checkAssetTree(const std::string& dir) {
#if GLOWUP_HAS_CHECKER
    if (dir.empty()) {
        std::fprintf(stderr, "glowup: no asset tree found to check; name one: --check-assets DIR\n");
        return 2;
    }
    const assetcheck::Report report = assetcheck::checkAssets(dir);
    std::fputs(assetcheck::formatReport(report).c_str(), report.ok() ? stdout : stderr);
    return report.ok() ? 0 : 1;
#else
    std::fprintf(stderr, "glowup: this build has no asset checker (%s)\n", dir.c_str());
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const std::optional<CommandLine> line = glowup::desktop::parseCommandLine(argc, argv, exitCode);
    if (!line) {
        return exitCode;
    }
    if (line->story) {
        if (const int status = checkStoryPlace(*line); status != 0) {
            return status;
        }
    }
    if (!line->logFile.empty() && !engine::log::setFile(line->logFile)) {
        std::fprintf(stderr, "glowup: cannot write the log file \"%s\"\n", line->logFile.c_str());
        return 2;
    }

    if (line->checkAssets) {
        return checkAssetTree(
            line->checkAssetsDir.empty()
                ? (line->assetDir.empty() ? glowup::desktop::findAssetDir() : line->assetDir)
                : line->checkAssetsDir);
    }

    std::string assetDir = line->assetDir.empty() ? glowup::desktop::findAssetDir() : line->assetDir;
    if (assetDir.empty()) {
        std::fprintf(stderr,
                     "glowup: the game's asset files were not found next to the program; "
                     "pass their folder with --assets DIR\n");
        return 2;
    }
    if (!line->atlas.empty()) {
        // Dozens of launches and thousands of lines: the log goes to --log
        // FILE only; each picture not reached is a line of its own.
        engine::log::setStderrEnabled(false);
        const int status = glowup::atlas::runAtlas(
            {.outDir = line->atlas,
             .assetDirs = {assetDir},
             .seed = line->seed.value_or(1),
             .clockEpoch = line->clockEpoch.value_or(engine::Harness::kDefaultEpoch)});
        engine::log::setStderrEnabled(true);
        SDL_Quit();
        return status;
    }
    if (!line->autoplay.empty()) {
        const int status = playAutoplay(*line, assetDir);
        SDL_Quit();
        return status;
    }
    const std::string playerDataDir =
        line->dataDir.empty() ? glowup::desktop::defaultDataDir() : line->dataDir;
    // A writer's story run plays on a copy of the saved game, thrown away at the end.
    std::optional<glowup::desktop::StoryScratch> storyScratch;
    if (line->story) {
        storyScratch.emplace(playerDataDir);
        if (storyScratch->path().empty()) {
            return 1;
        }
    }
    const std::string dataDir = storyScratch ? storyScratch->path() : playerDataDir;

    const int status =
        line->headless ? replayHeadless(*line, assetDir, dataDir) : playInWindow(*line, assetDir, dataDir);
    SDL_Quit();
    return status;
}

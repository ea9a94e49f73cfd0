#include "desktop/command_line.h"

#include "game/app/version.h"

#include <CLI/CLI.hpp>

namespace glowup::desktop {

std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitCode) {
    CommandLine line;
    CLI::App app{"glowup: raise an unpopular girl into a popular one."};
    app.set_version_flag("--version", std::string("glowup ") + versionText());
    app.add_option("--data-dir", line.dataDir,
                   "Folder for the saved game (default: $XDG_DATA_HOME/glowup, else ~/.local/share/glowup)");
    app.add_option("--assets", line.assetDir,
                   "Folder of the game's asset files (default: found next to the program)");
    app.add_flag("--headless", line.headless, "Run without a window; needs --script or --autoplay");
    app.add_option("--script", line.script, "Replay script to play (see docs/script_format.md)");
    app.add_option("--seed", line.seed, "Random seed, for a run that can be replayed exactly");
    app.add_option("--clock", line.clockEpoch,
                   "Wall clock at launch, in epoch seconds (default: the real time)");
    app.add_option("--log", line.logFile, "Also write the log to this file");
    auto* check =
        app.add_option("--check-assets", line.checkAssetsDir,
                       "Check an asset tree (default: the game's own) for everything the game needs, "
                       "report every problem and exit (status 0 only when complete)")
            ->expected(0, 1);
    app.add_option("--autoplay", line.autoplay,
                   "Let a bot play headless (implies --headless) and check the game after every action: "
                   "idol, actress or bride play a fresh install to that ending; monkey taps at random. "
                   "Prints a summary; exit status 0 only when the bot got there and every check held. "
                   "The data folder is a fresh one unless --data-dir is given, the clock a fixed date "
                   "unless --clock is; the game's log goes only to --log FILE (see docs/autoplay.md)")
        ->check(CLI::IsMember({"idol", "actress", "bride", "monkey"}));
    app.add_option("--taps", line.taps, "How many taps the monkey makes (default 2000)")
        ->check(CLI::PositiveNumber);
    app.add_option("--autoplay-out", line.autoplayOut,
                   "Folder for a failed autoplay run's report: screenshot, node tree, state, store, "
                   "last actions and log (default: autoplay-failure)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    }
    line.checkAssets = check->count() > 0;
    if (!line.autoplay.empty()) {
        if (!line.script.empty()) {
            std::fprintf(stderr, "glowup: --autoplay and --script each play the game; give one of them\n");
            exitCode = 2;
            return std::nullopt;
        }
        line.headless = true;
    }
    if (line.headless && line.script.empty() && line.autoplay.empty()) {
        std::fprintf(stderr,
                     "glowup: --headless needs --script FILE or --autoplay ROUTE (there is no one to play "
                     "without a window)\n");
        exitCode = 2;
        return std::nullopt;
    }
    return line;
}

}  // namespace glowup::desktop

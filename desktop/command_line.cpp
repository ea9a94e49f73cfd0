/*
 * Turns argv into a CommandLine in two stages. Each option is first bound to a field of `line`,
 * which the parser fills in and checks value by value; the tests after the parse then refuse
 * combinations that cannot run together and derive the fields that follow from others. Whatever
 * ends the program early sets exitCode and returns nullopt, so a returned CommandLine has passed
 * all these tests.
 */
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
    app.add_flag("--headless", line.headless, "Run without a window; needs --script, --autoplay or --atlas");
    app.add_option("--script", line.script, "Replay script to play (see docs/script_format.md)");
    // The seed stays an empty optional when not given, so each way of playing picks its own
    // default: 1 for a replay, a random one in a window.
    app.add_option("--seed", line.seed, "Random seed, for a run that can be replayed exactly");
    app.add_option("--clock", line.clockEpoch,
                   "Wall clock at launch, in epoch seconds (default: the real time)");
    app.add_option("--log", line.logFile, "Also write the log to this file");
    // The folder after --check-assets may be left out, so an empty checkAssetsDir does not tell
    // whether the option was given. The option pointer is kept to ask for its count after the
    // parse.
    auto* check =
        app.add_option("--check-assets", line.checkAssetsDir,
                       "Check an asset tree (default: the game's own) for everything the game needs, "
                       "report every problem and exit (status 0 only when complete)")
            ->expected(0, 1);
    // The member check runs inside the parse, so from there on the route is either empty or one of
    // these four words.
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
    // Only the number's form is checked here. Whether the chapter and line exist depends on the
    // asset tree, which the caller reads later.
    auto* story = app.add_option("--story", line.story,
                                 "Open the home screen of chapter N and play its story at once, for writers; "
                                 "the saved game is copied and left as it was. In a window F5 reloads "
                                 "settings.plist and the layouts (see docs/story_writing.md)")
                      ->type_name("N");
    app.add_option("--line", line.storyLine, "With --story: start at line K of the story (counted from 1)")
        ->type_name("K")
        ->needs(story);
    app.add_option("--atlas", line.atlas,
                   "Picture every screen and dialog of the game headless, each reached the way a player "
                   "reaches it from a saved game of its own (never the player's), one PNG each and "
                   "contact_sheet.png into DIR; a fixed seed and clock unless --seed or --clock is given. "
                   "Exit status 0 only when every picture was taken (see docs/atlas.md)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too. Its exit() prints the help, version or error
        // text and returns the status: 0 for those two, nonzero for a real error.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    line.checkAssets = check->count() > 0;
    // Conflicts between options are usage errors with status 2, each printed here because the
    // parser knows nothing of them.
    if (!line.autoplay.empty()) {
        if (!line.script.empty()) {
            std::fprintf(stderr, "glowup: --autoplay and --script each play the game; give one of them\n");
            exitCode = 2;
            return std::nullopt;
        }
        line.headless = true;
    }
    // A script is allowed beside --story: the headless replay opens the story first and then runs
    // the script from there.
    if (line.story && (!line.autoplay.empty() || line.checkAssets)) {
        std::fprintf(
            stderr,
            "glowup: --story plays a story of its own; give it without --autoplay or --check-assets\n");
        exitCode = 2;
        return std::nullopt;
    }
    if (!line.atlas.empty()) {
        if (!line.script.empty() || !line.autoplay.empty() || line.story) {
            std::fprintf(stderr,
                         "glowup: --atlas walks the game on its own; give it without --script, --autoplay or "
                         "--story\n");
            exitCode = 2;
            return std::nullopt;
        }
        // The atlas run draws without a window, so --atlas DIR alone is enough, as with
        // --autoplay.
        line.headless = true;
    }
    // Comes after the modes above have set headless themselves, so this catches a --headless with
    // nothing to drive the game: "--headless --seed 5" ends with status 2, "--headless --script
    // FILE" passes.
    if (line.headless && line.script.empty() && line.autoplay.empty() && line.atlas.empty()) {
        std::fprintf(stderr,
                     "glowup: --headless needs --script FILE, --autoplay ROUTE or --atlas DIR (no one "
                     "plays without a window)\n");
        exitCode = 2;
        return std::nullopt;
    }
    return line;
}

}  // namespace glowup::desktop

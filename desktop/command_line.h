#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glowup::desktop {

// What the player (or a replay) asked for on the command line.
struct CommandLine {
    std::string dataDir;
    std::string assetDir;
    bool headless = false;
    std::string script;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> clockEpoch;
    std::string logFile;
    // --check-assets [DIR]: check the asset tree (DIR, or the one found) and exit.
    bool checkAssets = false;
    std::string checkAssetsDir;
    // --autoplay ROUTE: a bot plays, headless ("idol", "actress", "bride" or
    // "monkey"); empty when not asked for.
    std::string autoplay;
    // --taps N: how many taps the monkey makes.
    int taps = 2000;
    // --autoplay-out DIR: where a failed autoplay run leaves its report.
    std::string autoplayOut = "autoplay-failure";
    // --story N [--line K]: the home screen of chapter N playing its story
    // from line K (1 when not given), on a scratch copy of the saved game.
    std::optional<int> story;
    std::optional<int> storyLine;
    // --atlas DIR: every screen and dialog pictured headless into DIR (one
    // PNG each and a contact sheet); empty when not asked for.
    std::string atlas;
};

// Parses argv. Returns nullopt when the program should exit at once (after
// --help, --version or a usage error, with the message already printed), and
// then `exitCode` holds the status to exit with.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace glowup::desktop

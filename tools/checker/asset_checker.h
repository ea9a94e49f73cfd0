#pragma once

#include <string>
#include <vector>

// Checks an asset tree against everything the game asks of it, and reports
// every problem at once, by file and key.
namespace assetcheck {

struct Problem {
    // The asset file the problem is in (or that is missing), relative to the tree.
    std::string file;
    // Where in it: a key path ("scenario/3/12/chara"), a frame, a widget path.
    std::string key;
    // What is wrong and what was expected.
    std::string message;
};

struct Report {
    std::vector<Problem> problems;
    bool ok() const { return problems.empty(); }
};

Report checkAssets(const std::string& assetDir);

// The checks a story writer needs after editing the scripts or the layouts,
// read afresh from the tree on every call: the configuration, the story
// scripts with the frames, pictures and letters they use, and every layout.
// Problems come in the order of the passes, so the first one is the first
// fault a writer meets (a script's keys before the layouts that show them).
Report checkStoryAndLayouts(const std::string& assetDir);

// One line per problem ("FILE: KEY: MESSAGE"), then a summary line.
std::string formatReport(const Report& report);

}  // namespace assetcheck

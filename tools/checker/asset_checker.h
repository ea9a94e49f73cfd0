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

// One line per problem ("FILE: KEY: MESSAGE"), then a summary line.
std::string formatReport(const Report& report);

}  // namespace assetcheck

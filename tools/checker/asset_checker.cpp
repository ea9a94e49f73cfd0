#include "tools/checker/asset_checker.h"

#include <filesystem>

namespace assetcheck {

Report checkAssets(const std::string& assetDir) {
    Report report;
    if (!std::filesystem::is_directory(assetDir)) {
        report.problems.push_back({assetDir, "", "not a folder"});
    }
    return report;
}

std::string formatReport(const Report& report) {
    std::string out;
    for (const Problem& p : report.problems) {
        out += p.file;
        if (!p.key.empty()) {
            out += ": " + p.key;
        }
        out += ": " + p.message + "\n";
    }
    out += report.ok() ? "assets: complete\n"
                       : "assets: " + std::to_string(report.problems.size()) + " problem(s)\n";
    return out;
}

}  // namespace assetcheck

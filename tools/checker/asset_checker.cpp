#include "tools/checker/asset_checker.h"

#include "engine/core/log.h"
#include "tools/checker/armature_checks.h"
#include "tools/checker/check_context.h"
#include "tools/checker/font_checks.h"
#include "tools/checker/format_checks.h"
#include "tools/checker/image_checks.h"
#include "tools/checker/layout_checks.h"
#include "tools/checker/scenario_checks.h"
#include "tools/checker/settings_checks.h"
#include "tools/checker/sheet_checks.h"
#include "tools/checker/sound_checks.h"

#include <filesystem>

namespace assetcheck {

namespace {

// The engine logs every fault it meets while the passes read the tree; each
// becomes a problem in the report, so the copy on stderr would only repeat it.
class QuietStderr {
public:
    QuietStderr() { engine::log::setStderrEnabled(false); }
    ~QuietStderr() { engine::log::setStderrEnabled(true); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
};

// Every layout pass, in one place, so the whole check and the writer's check
// never drift apart.
void checkAllLayouts(Context& ctx) {
    checkLayouts(ctx);
    checkLayoutGeometry(ctx);
}

// The passes in their order. The data passes come first: they gather the
// frames, pictures, sounds, movements and letters the data names, which the
// resource passes verify together with the code's own needs. A writer's check
// (`whole` false) leaves out the passes that read no text a writer edits
// (formats, armatures, sounds).
Report runChecks(const std::string& assetDir, bool whole) {
    if (!std::filesystem::is_directory(assetDir)) {
        Report report;
        report.problems.push_back({assetDir, "", "not a folder"});
        return report;
    }
    const QuietStderr quiet;
    Context ctx(assetDir);
    checkSettings(ctx);
    if (whole) {
        checkFormats(ctx);
    }
    checkScenarios(ctx);
    loadSharedSheets(ctx);
    // Before anything else adds frames: the layouts cache loose pictures as
    // frames and armature files bring sheets of their own.
    checkFrames(ctx);
    loadFonts(ctx);
    checkAllLayouts(ctx);
    checkImages(ctx);
    if (whole) {
        checkArmatures(ctx);
        checkSounds(ctx);
    }
    checkLetters(ctx);
    return ctx.takeReport();
}

}  // namespace

Report checkAssets(const std::string& assetDir) {
    return runChecks(assetDir, true);
}

Report checkStoryAndLayouts(const std::string& assetDir) {
    return runChecks(assetDir, false);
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

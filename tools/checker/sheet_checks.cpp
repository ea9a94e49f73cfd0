/*
 * Fills the context's frame table from the shared sheets, then looks up the frame names that the
 * code and the data need. Needs gather in the context, so a name recorded after checkFrames has
 * run is not looked at.
 */
#include "tools/checker/sheet_checks.h"

#include "engine/media/sprite_frame_cache.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

namespace assetcheck {

namespace req = requirements;

namespace {

constexpr const char* kSheets = "panels/*.plist";

}  // namespace

void loadSharedSheets(Context& ctx) {
    LogCollector log;
    for (const std::string& sheet : req::sharedSheets()) {
        if (!ctx.exists(sheet)) {
            ctx.problem(sheet, "", "missing; every scene registers this shared sprite sheet");
            continue;
        }
        ctx.frames().addSheet(sheet);
        // Taken after each sheet, so that a logged line is filed under the sheet just added.
        for (std::string& line : log.take()) {
            ctx.problem(sheet, "", std::move(line));
        }
    }
}

void checkFrames(Context& ctx) {
    // The code's own frames join the needs first, so that the one loop below covers both kinds.
    for (const req::Named& frame : req::frames()) {
        ctx.needFrame(frame.name, {"", frame.by});
    }
    for (const auto& [name, need] : ctx.frameNeeds()) {
        if (ctx.frames().frame(name) == nullptr) {
            ctx.problem(kSheets, "frames/" + name,
                        fmt::format("no shared sprite sheet has this frame; {}", neededBy(need)));
        }
    }
}

}  // namespace assetcheck

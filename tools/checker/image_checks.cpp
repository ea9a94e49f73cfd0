/*
 * Adds the pictures the code names to those the data passes recorded, then tries to load each one
 * through the texture cache, reporting it with its first user.
 */
#include "tools/checker/image_checks.h"

#include "engine/media/texture_cache.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

namespace assetcheck {

namespace req = requirements;

void checkImages(Context& ctx) {
    for (const req::Named& image : req::images()) {
        ctx.needImage(image.name, {"", image.by});
    }
    LogCollector log;
    for (const auto& [path, need] : ctx.imageNeeds()) {
        if (!ctx.exists(path)) {
            ctx.problem(path, "", fmt::format("missing picture; {}", neededBy(need)));
            continue;
        }
        if (ctx.textures().get(path) == nullptr) {
            std::string why;
            for (const std::string& line : log.take()) {
                why += why.empty() ? line : "; " + line;
            }
            ctx.problem(path, "",
                        fmt::format("does not load as a PNG or JPEG ({}); {}", why, neededBy(need)));
        }
        // Drops lines left by a picture that did load, so they are not given as the reason when a
        // later one fails.
        log.take();
    }
}

}  // namespace assetcheck

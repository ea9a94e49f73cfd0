/*
 * Checks the printf formats in the settings against the arguments required of them. Each format is
 * found by its path, scanned, and compared; one that fails a step is reported and goes no further.
 * Those that pass split two ways: share formats are measured together with each text they may be
 * filled with, and the others have their letters recorded for the font check.
 */
#include "tools/checker/format_checks.h"

#include "tools/checker/check_context.h"
#include "tools/checker/data_reader.h"
#include "tools/checker/printf_format.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

namespace assetcheck {

namespace req = requirements;

namespace {

using engine::Value;

// The game keeps a formatted share text in 499 bytes; the store link it
// inserts is the game's own setting, so this much is left for it.
constexpr std::size_t kShareBytes = 499;
// An allowance in bytes, since the link's real length is not known here.
constexpr std::size_t kStoreLinkRoom = 100;

// Walks one dict level per path part: "a/b" looks up "a", then "b" inside it. An empty path gives
// the root itself.
const Value& at(const Value& root, std::string_view path) {
    const Value* v = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        v = &(*v)[path.substr(0, slash)];
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *v;
}

// Sizes are in bytes, so a letter that takes three bytes in UTF-8 counts as three. With a 50-byte
// literal and the 100 bytes for the link, a part of 349 bytes just fits at 499 and one of 350 is
// reported. The problem is filed under the part, not the format.
void shareFits(DataReader& data, const FormatScan& format, const Value& part, const std::string& partPath) {
    if (!part.isString()) {
        return;
    }
    const std::size_t bytes = format.literal.size() + part.asString().size() + kStoreLinkRoom;
    if (bytes > kShareBytes) {
        data.problem(partPath,
                     fmt::format("the share text made with it is {} bytes with a {}-byte store link; "
                                 "the game keeps {}",
                                 bytes, kStoreLinkRoom, kShareBytes));
    }
}

}  // namespace

void checkFormats(Context& ctx) {
    const Value& root = ctx.settings();
    // Without a settings dict there is nothing to look up.
    if (!root.isMap()) {
        return;
    }
    DataReader data(ctx, kSettingsFile);
    for (const req::FormatNeed& need : req::formats()) {
        const Value& v = at(root, need.path);
        if (v.isNull()) {
            continue;  // the settings pass reports what is missing
        }
        if (!data.isString(v, need.path, true)) {
            continue;
        }
        const FormatScan scan = scanFormat(v.asString());
        if (!scan.error.empty()) {
            data.problem(need.path, "printf format: " + scan.error);
            // A format that does not scan has no dependable literal or arguments, so neither its
            // length nor its letters are judged.
            continue;
        }
        if (scan.args != need.args) {
            data.problem(need.path, fmt::format("printf format has {}; expected exactly {} ({})",
                                                describeArgs(scan.args), describeArgs(need.args), need.what));
            continue;
        }
        // The share formats are each tied to the texts that fill them: a single one, one per
        // closet slot, or one per illustration. Each text is measured alone, so the report points
        // at the entry that is too long.
        if (need.path == "share_ed_android") {
            shareFits(data, scan, root["share_normal"], "share_normal");
        } else if (need.path == "share_closet_android") {
            for (const auto& [page, slots] : root["closet"].asMap()) {
                for (const auto& [slot, entry] : slots.asMap()) {
                    shareFits(data, scan, entry["share"], fmt::format("closet/{}/{}/share", page, slot));
                }
            }
        } else if (need.path == "share_android") {
            for (const auto& [n, entry] : root["illust"].asMap()) {
                shareFits(data, scan, entry["share"], fmt::format("illust/{}/share", n));
            }
        } else {
            // Shown on screen: its own letters, and the digits of its numbers.
            std::string shown = scan.literal;
            for (req::FormatArg arg : scan.args) {
                if (arg == req::FormatArg::Int) {
                    shown += "0123456789";
                    // One integer already brings in all ten digits, so further ones add nothing.
                    break;
                }
            }
            ctx.needText(req::kTextFont, shown, {kSettingsFile, need.path});
        }
    }
}

}  // namespace assetcheck

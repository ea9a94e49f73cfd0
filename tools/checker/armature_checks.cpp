/*
 * Checks the armatures the game plays against the asset files. checkArmatures() merges the needs
 * listed in the requirements with those held by the context into one map, so each name is checked
 * once, and checkOne() takes it through file, sheets, armature, movements and bone pictures. A
 * missing file, a failed parse or an absent armature ends the check of that name, because the
 * later steps need its data; other problems are reported and the check goes on.
 */
#include "tools/checker/armature_checks.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_loader.h"
#include "engine/core/file_system.h"
#include "engine/media/sprite_frame_cache.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetcheck {

namespace req = requirements;

namespace {

// Called straight after each engine step, so that the lines it logged are reported under the file
// that step worked on.
void reportLog(Context& ctx, const std::string& file, LogCollector& log) {
    for (const std::string& line : log.take()) {
        LogParts parts = splitEngineLog(line);
        ctx.problem(file, std::move(parts.key), std::move(parts.message));
    }
}

void checkOne(Context& ctx, const std::string& name, const std::string& by, Needs movements) {
    const std::string file = req::armatureFile(name);
    if (!ctx.exists(file)) {
        ctx.problem(file, "", fmt::format("missing armature file; {} plays armature \"{}\"", by, name));
        return;
    }
    LogCollector log;
    const std::optional<std::string> text = ctx.files().readFile(file);
    // A file that cannot be read becomes an empty result and leaves by the same return as one that
    // does not parse.
    std::optional<engine::ArmatureFileData> parsed =
        text ? engine::parseArmatureFile(*text, file) : std::optional<engine::ArmatureFileData>();
    reportLog(ctx, file, log);
    if (!parsed) {
        return;  // the reader's lines said why
    }
    for (const std::string& sheet : parsed->sheets) {
        if (!ctx.exists(sheet)) {
            ctx.problem(file, "sheets", fmt::format("names the sheet \"{}\", which is missing", sheet));
            continue;
        }
        // The sheets have to be registered before the armature is made below, since it looks up
        // its pictures in these frames.
        ctx.frames().addSheet(sheet);
        reportLog(ctx, sheet, log);
    }
    const auto it = std::find_if(parsed->armatures.begin(), parsed->armatures.end(),
                                 [&](const engine::ArmatureData& a) { return a.name == name; });
    if (it == parsed->armatures.end()) {
        ctx.problem(file, "armatures",
                    fmt::format("has no armature named \"{}\"; {} creates it by that name", name, by));
        return;
    }
    const std::string at = fmt::format("armatures/{}/movements", name);
    if (it->movements.empty()) {
        ctx.problem(file, at, fmt::format("no movement; {} plays the first one", by));
    }
    for (const auto& [movement, need] : movements) {
        if (it->movementIndex(movement) < 0) {
            ctx.problem(file, at + "/" + movement, fmt::format("missing movement; {}", neededBy(need)));
        }
    }
    // Making it resolves every bone picture (a miss is logged).
    engine::Armature armature(std::make_shared<const engine::ArmatureData>(*it), ctx.frames());
    reportLog(ctx, file, log);
}

}  // namespace

void checkArmatures(Context& ctx) {
    std::map<std::string, std::pair<std::string, Needs>> all;
    for (const req::ArmatureNeed& need : req::armatures()) {
        auto& [by, movements] = all[need.name];
        by = need.by;
        for (const std::string& movement : need.movements) {
            Need& m = movements[movement];
            m.first = {"", need.by};
            ++m.count;
        }
    }
    for (const auto& [name, movements] : ctx.movementNeeds()) {
        auto& [by, wanted] = all[name];
        // The name is still empty when the requirements did not list this armature, so the need
        // came from the context alone.
        if (by.empty()) {
            by = "the story";
        }
        for (const auto& [movement, need] : movements) {
            Need& m = wanted[movement];
            // A count of zero means the entry was just created. Otherwise the requirement entered
            // above stays as the one named, and the counts add up: one from there and three from
            // here make four.
            if (m.count == 0) {
                m.first = need.first;
            }
            m.count += need.count;
        }
    }
    for (auto& [name, entry] : all) {
        // The needs can be moved out because the map is not used again; its order makes the
        // reports come sorted by armature name.
        checkOne(ctx, name, entry.first, std::move(entry.second));
    }
}

}  // namespace assetcheck

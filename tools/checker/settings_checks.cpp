/*
 * Loads the game's settings property list, stores it in the shared Context and checks its sections
 * one by one. checkSettings() stops with a single problem when the file is absent, cannot be
 * parsed or has no dict at its root, so SettingsPass starts from a dict. Its run() reports missing
 * top-level keys first, then calls a method per section, which returns quietly if its key is
 * absent. Besides reporting problems, the sections record the sprite frames, armature movements
 * and texts by font that the values call for. The tree is stored before the pass begins, because
 * the pass reads it back from the context.
 */
#include "tools/checker/settings_checks.h"

#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "tools/checker/check_context.h"
#include "tools/checker/data_reader.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetcheck {

namespace req = requirements;

namespace {

using engine::Value;

class SettingsPass {
public:
    // Binds `root_` to the tree held by the context, so setSettings() has to come before
    // construction and must not be called again while the pass is alive.
    explicit SettingsPass(Context& ctx) : ctx_(ctx), data_(ctx, kSettingsFile), root_(ctx.settings()) {}

    void run() {
        // Absent keys are reported here, once, which is why top(), textKey() and character()
        // return silently on them. A new section therefore needs an entry in settingsKeys() too,
        // or its absence would go unnoticed.
        for (const req::Named& key : req::settingsKeys()) {
            if (!root_.contains(key.name)) {
                data_.problem(key.name, fmt::format("missing; the game reads it for {}", key.by));
            }
        }
        exp();
        dialog();
        textKey("go_home", true);
        tutorial();
        heroine();
        enemy();
        item();
        closet();
        illust();
        animation();
        nameList();
        character();
        positions("character_position");
        positions("ase_position");
        heroineItem();
        help();
        app();
        // Unlike "go_home", this text is not recorded for a font; it only has to be a string that
        // is not empty.
        textKey("share_normal", false);
    }

private:
    // The map under a top-level key; null when it is absent (reported by
    // run()) or not a map (reported here).
    const Value* top(const char* key) {
        if (!root_.contains(key)) {
            return nullptr;
        }
        // The pointer leads into the stored tree and is not a copy, so callers may use it for as
        // long as the settings stay in place.
        return data_.isMap(root_[key], key) ? &root_[key] : nullptr;
    }

    // A dict entry that must be a dict itself.
    const Value* subMap(const Value& map, const std::string& path, const std::string& key,
                        std::string_view what) {
        // `path` is the place of the parent and `key` is added for the report on the entry itself.
        // `what` describes the expected entry in both cases, missing or of the wrong kind. A null
        // result means the caller has nothing to descend into and just moves on.
        const Value* v = data_.require(map, path, key, what);
        return v != nullptr && data_.isMap(*v, DataReader::join(path, key), what) ? v : nullptr;
    }

    // Compares whole key paths such as "item/1/0/text", so a caller has to pass the path in the
    // same slash-joined form that the format table uses.
    static bool isFormatted(const std::string& path) {
        const auto& formats = req::formats();
        return std::any_of(formats.begin(), formats.end(),
                           [&](const req::FormatNeed& f) { return f.path == path; });
    }

    // A string shown in `font`; formatted texts are the format pass's.
    void shownText(const Value& v, const std::string& path, bool nonEmpty,
                   const char* font = req::kTextFont) {
        // The kind is checked for formatted texts as well; only recording the text for the font is
        // left out for them.
        if (data_.isString(v, path, nonEmpty) && !isFormatted(path)) {
            ctx_.needText(font, v.asString(), {kSettingsFile, path});
        }
    }

    // Needs the key to be present and to hold a string that is not empty before the frame is
    // recorded. `path` is that of the containing dict; the key is added here.
    void frameName(const Value& map, const std::string& path, const char* key) {
        const Value* v = data_.require(map, path, key, "a sprite frame name");
        const std::string at = DataReader::join(path, key);
        if (v != nullptr && data_.isString(*v, at, true)) {
            ctx_.needFrame(v->asString(), {kSettingsFile, at});
        }
    }

    // A top-level string; the formatted ones are the format pass's.
    void textKey(const char* key, bool shown) {
        // A formatted top-level text is skipped altogether here, its kind check included, while
        // shownText() still does that check.
        if (!root_.contains(key) || isFormatted(key)) {
            return;
        }
        if (shown) {
            shownText(root_[key], key, true);
        } else {
            data_.isString(root_[key], key, true);
        }
    }

    void exp() {
        const Value* exp = top("exp");
        if (exp == nullptr) {
            return;
        }
        // The run of keys "1" to "10" is judged here, the values in the loop below.
        data_.decimalRun(*exp, "exp", 1, 10, "chapter");
        for (int chapter = 1; chapter <= 10; ++chapter) {
            const std::string key = std::to_string(chapter);
            // Without this test, a missing chapter would be judged a second time as a wrong value.
            if (exp->contains(key)) {
                data_.isInt((*exp)[key], DataReader::join("exp", key), 1);
            }
        }
    }

    void dialog() {
        const Value* dialog = top("dialog");
        if (dialog == nullptr) {
            return;
        }
        // Goes by the ids the game asks for, so further entries in the dict are not looked at.
        for (const req::Named& id : req::dialogIds()) {
            if (!dialog->contains(id.name)) {
                data_.problem(DataReader::join("dialog", id.name),
                              fmt::format("missing; the game shows it in {}", id.by));
                continue;
            }
            shownText((*dialog)[id.name], DataReader::join("dialog", id.name), true);
        }
    }

    void tutorial() {
        const Value* tutorial = top("tutorial");
        if (tutorial == nullptr) {
            return;
        }
        // Only steps that show a speech are visited, so the numbers may have gaps and the other
        // steps need no entry.
        for (int step : req::tutorialSpeechSteps()) {
            const std::string key = std::to_string(step);
            if (!tutorial->contains(key)) {
                data_.problem(DataReader::join("tutorial", key),
                              fmt::format("missing; tutorial step {} shows a speech", step));
                continue;
            }
            shownText((*tutorial)[key], DataReader::join("tutorial", key), true);
        }
    }

    // A dict of lines "1".."m" (at least one); empty lines show no balloon.
    void lines(const Value& map, const std::string& path) {
        // With 3 as the result, lines "1", "2" and "3" are checked; with a result below 1 the loop
        // does not run.
        const int last = data_.decimalRun(map, path, 1, 1, "line");
        for (int n = 1; n <= last; ++n) {
            const std::string key = std::to_string(n);
            shownText(map[key], DataReader::join(path, key), false);
        }
    }

    void heroine() {
        const Value* heroine = top("heroine");
        if (heroine == nullptr) {
            return;
        }
        // Starts at costume 1, while animation() starts at 0: the plain look needs movements but
        // no reaction lines here.
        for (int costume = 1; costume <= req::kLastCostume; ++costume) {
            const std::string c = std::to_string(costume);
            const Value* reactions =
                subMap(*heroine, "heroine", c, fmt::format("the dict of costume {}'s reactions", costume));
            if (reactions == nullptr) {
                continue;
            }
            const std::string path = DataReader::join("heroine", c);
            // Key "0" is the yawn and the tap reactions follow from "1", hence the `<=`. A costume
            // with 3 reactions needs the four dicts "0" to "3".
            for (int r = 0; r <= req::reactionCount(costume); ++r) {
                const std::string what =
                    r == 0 ? std::string("the yawn's lines") : fmt::format("the lines of tap reaction {}", r);
                if (const Value* l = subMap(*reactions, path, std::to_string(r), what)) {
                    lines(*l, DataReader::join(path, std::to_string(r)));
                }
            }
        }
    }

    void enemy() {
        const Value* enemy = top("enemy");
        if (enemy == nullptr) {
            return;
        }
        // The kinds are numbered from 1, and each needs two sprite frames, "name" and "attack".
        for (int kind = 1; kind <= 5; ++kind) {
            const std::string k = std::to_string(kind);
            if (const Value* e = subMap(*enemy, "enemy", k, fmt::format("passer-by kind {}", kind))) {
                frameName(*e, DataReader::join("enemy", k), "name");
                frameName(*e, DataReader::join("enemy", k), "attack");
            }
        }
    }

    void item() {
        const Value* item = top("item");
        if (item == nullptr) {
            return;
        }
        const Value* page = subMap(*item, "item", "1", "the shop's page 1");
        if (page == nullptr) {
            return;
        }
        // Each member of a slot is fetched and judged by itself, so a slot with several mistakes
        // gets a report for each. The paths read like "item/1/2/price".
        for (int i = 0; i <= 3; ++i) {
            const std::string path = fmt::format("item/1/{}", i);
            const Value* slot = subMap(*page, "item/1", std::to_string(i), fmt::format("item {}", i));
            if (slot == nullptr) {
                continue;
            }
            if (const Value* v = data_.require(*slot, path, "name", "the item's name")) {
                shownText(*v, path + "/name", true);
            }
            if (const Value* v = data_.require(*slot, path, "text", "the item's description")) {
                shownText(*v, path + "/text", true);
            }
            frameName(*slot, path, "img");
            frameName(*slot, path, "img_name");
            if (const Value* v = data_.require(*slot, path, "price", "the price in coins")) {
                data_.isInt(*v, path + "/price", 0);
            }
            // Only slots 0 to 2 must give experience; slot 3 is accepted without "exp".
            if (i < 3) {
                if (const Value* v = data_.require(*slot, path, "exp", "the experience per item used")) {
                    data_.isInt(*v, path + "/exp", 0);
                }
            }
        }
    }

    void closet() {
        const Value* closet = top("closet");
        if (closet == nullptr) {
            return;
        }
        for (int costume = 1; costume <= req::kLastCostume; ++costume) {
            // Four costumes share a page; pages count from 1 and slots from 0. Costume 4 is page 1
            // slot 3, costume 5 is page 2 slot 0, and costume 13 is page 4 slot 0, so the last
            // page needs only one slot. The subtraction of 1 comes first because costumes count
            // from 1.
            const int page = (costume - 1) / 4 + 1;
            const int slot = (costume - 1) % 4;
            const Value* p =
                subMap(*closet, "closet", std::to_string(page), fmt::format("closet page {}", page));
            if (p == nullptr) {
                continue;
            }
            const std::string pagePath = fmt::format("closet/{}", page);
            const Value* s =
                subMap(*p, pagePath, std::to_string(slot), fmt::format("the slot of costume {}", costume));
            if (s == nullptr) {
                continue;
            }
            const std::string path = fmt::format("{}/{}", pagePath, slot);
            if (const Value* v = data_.require(*s, path, "rare", "the rarity, 0 to 5 stars")) {
                data_.isInt(*v, path + "/rare", 0, 5);
            }
            if (const Value* v = data_.require(*s, path, "intro", "the costume's description")) {
                shownText(*v, path + "/intro", true);
            }
            // The share text is checked as a string but not recorded for a font, in contrast to
            // the description above it.
            if (const Value* v = data_.require(*s, path, "share", "the costume's share text")) {
                data_.isString(*v, path + "/share", true);
            }
        }
    }

    void illust() {
        const Value* illust = top("illust");
        if (illust == nullptr) {
            return;
        }
        // Thirteen entries, numbered from 1. "release" is shown in the text font and so recorded
        // for it; "share" only has to be a string that is not empty.
        for (int n = 1; n <= 13; ++n) {
            const std::string path = fmt::format("illust/{}", n);
            const Value* entry =
                subMap(*illust, "illust", std::to_string(n), fmt::format("illustration {}", n));
            if (entry == nullptr) {
                continue;
            }
            if (const Value* v =
                    data_.require(*entry, path, "release", "the locked illustration's message")) {
                shownText(*v, path + "/release", true);
            }
            if (const Value* v = data_.require(*entry, path, "share", "the illustration's share text")) {
                data_.isString(*v, path + "/share", true);
            }
        }
    }

    void animation() {
        const Value* animation = top("animation");
        if (animation == nullptr) {
            return;
        }
        // Costume 0 is included, since the scenario pass looks up the numbers of scenarios 0 to 2
        // under it. That makes fourteen dicts, "0" to "13".
        for (int costume = 0; costume <= req::kLastCostume; ++costume) {
            const std::string c = std::to_string(costume);
            const Value* numbers =
                subMap(*animation, "animation", c, fmt::format("costume {}'s animation numbers", costume));
            if (numbers == nullptr) {
                continue;
            }
            const std::string path = DataReader::join("animation", c);
            // The closet picks key r + 1 for r below the key count, so the
            // keys run 1..N.
            const int last = data_.decimalRun(*numbers, path, 1, 1, "animation number");
            for (int n = 1; n <= last; ++n) {
                const std::string key = std::to_string(n);
                const std::string at = DataReader::join(path, key);
                // The value, not the key, is the movement's name. What "animation"/"3"/"2" holds
                // is recorded as a movement of "Chara03".
                if (data_.isString((*numbers)[key], at, true)) {
                    ctx_.needMovement(req::heroineArmature(costume), (*numbers)[key].asString(),
                                      {kSettingsFile, at});
                }
            }
        }
    }

    void nameList() {
        const Value* names = top("name_list");
        if (names == nullptr) {
            return;
        }
        // There is no fixed set of speakers, so each entry present is checked. The scenario pass
        // looks up the speaker names of the story lines among these keys.
        for (const auto& [key, value] : names->asMap()) {
            shownText(value, DataReader::join("name_list", key), true);
        }
    }

    void character() {
        // This section is an array, with the position as the portrait's id, so top(), which
        // insists on a dict, cannot serve here.
        if (!root_.contains("character") || !data_.isArray(root_["character"], "character")) {
            return;
        }
        const auto& portraits = root_["character"].asVector();
        for (std::size_t id = 0; id < portraits.size(); ++id) {
            const std::string path = fmt::format("character/{}", id);
            if (!data_.isMap(portraits[id], path, "a dict of portrait parts")) {
                continue;
            }
            // Parts count from 0, unlike the runs of lines and chapters, so a result of 0 means a
            // portrait with a body and no overlay.
            const int last = data_.decimalRun(portraits[id], path, 0, 1, "part");
            // The report points at part "3", the first one too many, however many follow.
            if (last > 2) {
                data_.problem(fmt::format("{}/{}", path, 3), "parts are \"0\" (body), \"1\" and \"2\" only");
            }
            // A portrait past 30 is accepted as long as it has a body only: entry 31 with just "0"
            // passes, and with "0" and "1" it is reported.
            if (last >= 1 && id > 30) {
                data_.problem(path, "has overlays, but only portraits 0 to 30 have overlay positions");
            }
            // The cap leaves surplus parts to the single report above. If no part was found,
            // `last` is below 0 and the loop does not run.
            for (int part = 0; part <= std::min(last, 2); ++part) {
                // The temporary string lives until the end of this full expression, so the pointer
                // stays valid for the whole call. frameName() must not keep it.
                frameName(portraits[id], path, std::to_string(part).c_str());
            }
        }
    }

    // Serves both position sections, which have the same shape: groups "1" and "2", each with an
    // "x" and a "y".
    void positions(const char* key) {
        const Value* groups = top(key);
        if (groups == nullptr) {
            return;
        }
        for (const char* group : {"1", "2"}) {
            const Value* g = subMap(*groups, key, group, fmt::format("portrait group {}'s position", group));
            if (g == nullptr) {
                continue;
            }
            const std::string path = DataReader::join(key, group);
            for (const char* axis : {"x", "y"}) {
                // No range is set for a coordinate; being a number is enough.
                if (const Value* v = data_.require(*g, path, axis, "a number")) {
                    data_.isNumber(*v, DataReader::join(path, axis));
                }
            }
        }
    }

    void heroineItem() {
        const Value* items = top("heroine_item");
        if (items == nullptr) {
            return;
        }
        // Three items with three variants each make nine dicts of lines, at paths like
        // "heroine_item/2/1". lines() then asks for at least one line in each.
        for (int i = 0; i <= 2; ++i) {
            const std::string path = fmt::format("heroine_item/{}", i);
            const Value* variants =
                subMap(*items, "heroine_item", std::to_string(i), fmt::format("item {}", i));
            if (variants == nullptr) {
                continue;
            }
            for (int v = 0; v <= 2; ++v) {
                if (const Value* l =
                        subMap(*variants, path, std::to_string(v), fmt::format("variant {}'s lines", v))) {
                    lines(*l, fmt::format("{}/{}", path, v));
                }
            }
        }
    }

    void help() {
        const Value* help = top("help");
        if (help == nullptr) {
            return;
        }
        // The rows count from 0, so five of them run from "0" to "4".
        for (int row = 0; row <= 4; ++row) {
            const std::string path = fmt::format("help/{}", row);
            const Value* r = subMap(*help, "help", std::to_string(row), fmt::format("help row {}", row));
            if (r == nullptr) {
                continue;
            }
            frameName(*r, path, "img");
            if (const Value* v = data_.require(*r, path, "text", "the answer")) {
                // Help answers are drawn in their own font, so they are recorded for kHelpFont and
                // not for the default of shownText().
                shownText(*v, path + "/text", true, req::kHelpFont);
            }
        }
    }

    void app() {
        const Value* app = top("app");
        if (app == nullptr) {
            return;
        }
        if (const Value* v = data_.require(*app, "app", "PACKAGE_NAME", "the game's package name")) {
            data_.isString(*v, "app/PACKAGE_NAME", true);
        }
        const Value* ad = data_.require(*app, "app", "ad", "the advertised apps (an array of at least 6)");
        if (ad == nullptr || !data_.isArray(*ad, "app/ad")) {
            return;
        }
        // Too short an array is reported without returning, so the entries that do exist are still
        // checked below.
        if (ad->size() < 6) {
            data_.problem("app/ad", fmt::format("has {} entries; the banner shows 6", ad->size()));
        }
        // Covers the whole array, including entries past the six that must exist.
        for (std::size_t i = 0; i < ad->size(); ++i) {
            const std::string path = fmt::format("app/ad/{}", i);
            if (!data_.isArray((*ad)[i], path, "an array whose element 1 is the banner's address")) {
                continue;
            }
            // Element 1 can be read only if there are at least two elements. Element 0 may hold
            // anything; it is not examined.
            if ((*ad)[i].size() < 2) {
                data_.problem(path, "has no element 1; expected the address the banner opens");
                continue;
            }
            data_.isString((*ad)[i][1], path + "/1", true);
        }
    }

    Context& ctx_;
    DataReader data_;
    const Value& root_;
};

}  // namespace

// The three early returns leave before setSettings(), so a file that cannot be used gives one
// problem and no tree is stored from it.
void checkSettings(Context& ctx) {
    if (!ctx.exists(kSettingsFile)) {
        ctx.problem(kSettingsFile, "", "missing; every scene reads the game's configuration from it");
        return;
    }
    engine::PlistReadResult read = engine::readPlistFile(ctx.files().fullPath(kSettingsFile));
    if (!read.ok) {
        ctx.problem(kSettingsFile, "", "not a property list: " + read.error);
        return;
    }
    if (!read.value.isMap()) {
        ctx.problem(kSettingsFile, "", "the root is " + DataReader::kindOf(read.value) + "; expected a dict");
        return;
    }
    // Moves the tree out of `read`, so `read.value` must not be used after this line. It has to
    // come before SettingsPass is built, because the constructor takes its reference from
    // ctx.settings().
    ctx.setSettings(std::move(read.value));
    SettingsPass(ctx).run();
}

}  // namespace assetcheck

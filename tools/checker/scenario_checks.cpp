/*
 * Walks the story scripts in the parsed settings, ids 0 to 17, and holds each line to the keys,
 * value kinds and staging rules coded here. checkScenarios() builds one ScenarioPass on the
 * settings root; its run() goes down from scenario to line to a small method for the keys that
 * need more than a kind check. Findings leave as problems, while the frames, images, sounds,
 * movements and texts a line uses are recorded in the shared Context. Lines are visited in
 * ascending order because a Stage, fresh for each scenario, carries what earlier lines put up. The
 * tables kLineKeys and kActions decide which keys and action keywords are known.
 */
#include "tools/checker/scenario_checks.h"

#include "tools/checker/check_context.h"
#include "tools/checker/data_reader.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace assetcheck {

namespace req = requirements;

namespace {

using engine::Value;

// run() demands a script for each id up to this one. isEnding() and costumeOf() carry their own
// scenario numbers, so they have to change together with it: an id of 18 would give costume 14,
// past req::kLastCostume.
constexpr int kLastScenario = 17;
constexpr int kPrologue = 0;

// Endings differ from the other scenarios in two ways: "ending" may close them, and actions marked
// Where::Ending may stand in them.
bool isEnding(int scenario) {
    return scenario >= 15 && scenario <= 17;
}

// The costume the heroine wears while a scenario plays in the first run:
// plain before the tutorial's first evolution, costume 1 after it, and the
// chapter's own costume for the chapter stories (chapter n is scenario
// n + 4). The prologue has no heroine on screen; its "chara" numbers are
// still looked up, with the plain look of a first run.
int costumeOf(int scenario) {
    if (scenario <= 2) {
        return 0;
    }
    // Scenario 5 is chapter 1, and 5 - 4 is also 1, so this branch meets the formula below without
    // a jump. Scenarios 3 and 4 need the branch, since the formula would give them -1 and 0.
    if (scenario <= 5) {
        return 1;
    }
    // Scenario 6 gives costume 2 and scenario 17 gives 13, the last costume, so ids 0 to 17 stay
    // within 0 to 13.
    return scenario - 4;
}

// line() reports a key that is not listed here, so a new key needs an entry as well as its check.
// "stopBgm" and "fadeOutBgm" are accepted with whatever value they hold.
constexpr std::array kLineKeys = {
    "wipe",      "contents", "contents_speed", "name",     "black",     "bg",           "background",
    "chara",     "left",     "right",          "playSeId", "playSeId2", "playLoopSeId", "stopSeId",
    "playBgmId", "stopBgm",  "fadeOutBgm",     "finished", "ending",    "action",
};

// The scenarios an action may stand in: Prologue means scenario 0, Ending means 15 to 17. A
// misplaced action is reported, but its staging and its needs still count.
enum class Where { Anywhere, Prologue, Ending };

// One row of kActions. The rows are filled by position, so reordering the members changes their
// meaning; members left out at the end keep the defaults given here.
struct Action {
    const char* name;
    Where where;
    // Puts up a layer with tag 17 (faded later by "prologue_whiteout").
    bool addsLayer = false;
    // Removes the "blackFadeIn" curtain.
    bool liftsCurtain = false;
    // A still picture it shows ("panels/<still>.jpg" on "panels/ed_bg.jpg").
    const char* still = nullptr;
    // The inset movement and heroine animation of its portrait change.
    const char* inset = nullptr;
    // Set this whenever `inset` is set: action() tests only `inset` and then uses both.
    const char* heroine = nullptr;
};

// Read by position, "ed2_still" belongs to the endings, adds no layer, lifts the curtain and shows
// "panels/ed2_01.jpg". A keyword without a row here is reported as unknown.
constexpr std::array kActions = {
    Action{"prologue_whitein", Where::Prologue, true},
    Action{"prologue_whiteout", Where::Prologue},
    Action{"delayBlackFadeIn", Where::Anywhere, true},
    Action{"blackFadeIn", Where::Anywhere},
    Action{"blackFadeOut", Where::Anywhere, false, true},
    Action{"blackBg", Where::Anywhere, true},
    Action{"blackFadeInOut", Where::Anywhere},
    Action{"shake", Where::Anywhere},
    Action{"replaceTop", Where::Anywhere},
    Action{"prologue", Where::Prologue},
    Action{"fadein_text", Where::Prologue},
    Action{"ed01", Where::Ending, true, false, "ed01"},
    Action{"ed02", Where::Ending, true, false, "ed02"},
    Action{"ed03", Where::Ending, true, false, "ed03"},
    Action{"ed1_white", Where::Ending, true, true},
    Action{"ed1_last", Where::Ending, true, false, "ed01"},
    Action{"ed2_still", Where::Ending, false, true, "ed2_01"},
    Action{"ed2_white", Where::Ending, true, false, nullptr, "6", "13"},
    Action{"ed2_last", Where::Ending, true, false, "ed02"},
    Action{"ed2_white2", Where::Ending, true, false, nullptr, "2", "7"},
    Action{"ed3_still", Where::Ending, true, false, "ed3_01"},
    Action{"ed3_white", Where::Ending, true, true, nullptr, "3", "14"},
    Action{"ed3_last", Where::Ending, true, false, "ed03"},
};

// Finds a row by its exact name, or gives null for an unknown keyword. The comparison is by
// content, because `name` is a string_view. The pointer leads into the constant table, so it stays
// valid after the call.
const Action* findAction(std::string_view name) {
    const auto it =
        std::find_if(kActions.begin(), kActions.end(), [&](const Action& a) { return a.name == name; });
    return it == kActions.end() ? nullptr : &*it;
}

// Keeps references to the context and to the settings tree, so the stored settings must not be
// replaced while a pass runs.
class ScenarioPass {
public:
    ScenarioPass(Context& ctx, const Value& root) : ctx_(ctx), data_(ctx, kSettingsFile), root_(root) {}

    void run() {
        const Value& scenarios = root_["scenario"];
        if (!data_.isMap(scenarios, "scenario", "a dict of scenarios by id")) {
            return;
        }
        // Counting through the ids, instead of walking the entries present, is what reveals a
        // missing scenario. A bad one does not stop the loop, so a single run covers all eighteen.
        for (int id = 0; id <= kLastScenario; ++id) {
            const std::string key = std::to_string(id);
            const std::string path = DataReader::join("scenario", key);
            if (!scenarios.contains(key)) {
                data_.problem(path, fmt::format("missing; expected the script of scenario {}", id));
                continue;
            }
            if (data_.isMap(scenarios[key], path, "a dict of lines by number")) {
                scenario(id, scenarios[key], path);
            }
        }
    }

private:
    // Staging that lines of one scenario build up for later lines.
    struct Stage {
        // A count, since several layers can be up at once: "prologue_whitein" followed by
        // "blackBg" makes 2, and each "prologue_whiteout" takes one off.
        int layers = 0;
        // A flag is enough here: a second "blackFadeIn" changes nothing, and one lift clears it.
        bool curtain = false;
    };

    void scenario(int id, const Value& lines, const std::string& path) {
        // The highest line number to visit. Below 1 there is no line to look at, and the closing
        // checks after the loop are skipped too.
        const int last = data_.decimalRun(lines, path, 1, 1, "line");
        Stage stage;
        std::optional<int> end;  // the line that closes the scenario
        bool pages = false;
        for (int n = 1; n <= last; ++n) {
            const std::string at = DataReader::join(path, std::to_string(n));
            const Value& line = lines[std::to_string(n)];
            if (!data_.isMap(line, at, "a dict of line keys")) {
                continue;
            }
            if (end) {
                data_.problem(
                    at, fmt::format("comes after line {}, which ends the scenario; it is never shown", *end));
            }
            this->line(id, line, at, stage);
            // The kind is tested first, so only a real boolean true closes a scenario. A value of
            // another kind is left to line(), which reports it.
            const bool finished = line["finished"].isBool() && line["finished"].asBool();
            const bool ending = line["ending"].isBool() && line["ending"].asBool();
            // The first closing line is kept, so later reports all name the same one.
            if ((finished || ending) && !end) {
                end = n;
            }
            if (line["action"].asString() == "prologue") {
                pages = true;
                if (n != last) {
                    data_.problem(at + "/action",
                                  "\"prologue\" hands the taps to the picture pages; the lines "
                                  "after it are never shown");
                }
            }
        }
        if (last < 1) {
            return;
        }
        const std::string lastLine = DataReader::join(path, std::to_string(last));
        // The prologue closes by moving on to the picture pages, so it is asked for the action and
        // not for a closing flag. `pages` is set wherever the action stands; a place before the
        // last line was already reported in the loop.
        if (id == kPrologue) {
            if (!pages) {
                data_.problem(lastLine,
                              "the prologue must end with the action \"prologue\" (into the picture "
                              "pages); without it the opening never ends");
            }
        } else if (!end) {
            // Either flag sets `end`, so this is reached only when no line has one, and the kind
            // of scenario picks which flag to ask for. An ordinary scenario closed by "ending"
            // gets the report from line() instead.
            data_.problem(lastLine,
                          isEnding(id)
                              ? "the last line of an ending needs \"ending\" true; the ending never closes"
                              : "the last line needs \"finished\" true; the scenario never ends");
        }
    }

    // No key is mandatory, so each is checked only when present. Only action() reads or changes
    // `stage`; the other keys are judged without regard to earlier lines.
    void line(int id, const Value& line, const std::string& at, Stage& stage) {
        for (const auto& [key, value] : line.asMap()) {
            if (std::find(kLineKeys.begin(), kLineKeys.end(), std::string_view(key)) == kLineKeys.end()) {
                data_.problem(DataReader::join(at, key), "is not a line key the story engine reads");
            }
        }
        if (line.contains("wipe")) {
            wipe(line["wipe"], at + "/wipe");
        }
        // The kind check comes first in the condition, so a value that is not a string is reported
        // and never recorded as a text. The same pattern guards the frames, images and sounds
        // below.
        if (line.contains("contents") && data_.isString(line["contents"], at + "/contents")) {
            ctx_.needText(req::kTextFont, line["contents"].asString(), {kSettingsFile, at + "/contents"});
        }
        if (line.contains("contents_speed")) {
            data_.isInt(line["contents_speed"], at + "/contents_speed", 1);
        }
        if (line.contains("name")) {
            name(line["name"], at + "/name");
        }
        if (line.contains("black")) {
            data_.isString(line["black"], at + "/black", true);
        }
        if (line.contains("bg") && data_.isString(line["bg"], at + "/bg", true)) {
            ctx_.needFrame(line["bg"].asString(), {kSettingsFile, at + "/bg"});
        }
        // "bg" names a sprite frame and "background" an image, so they are recorded as different
        // needs.
        if (line.contains("background") && data_.isString(line["background"], at + "/background", true)) {
            ctx_.needImage(line["background"].asString(), {kSettingsFile, at + "/background"});
        }
        if (line.contains("chara")) {
            chara(id, line["chara"], at + "/chara");
        }
        for (const char* side : {"left", "right"}) {
            if (line.contains(side)) {
                portrait(line[side], DataReader::join(at, side));
            }
        }
        // Ids start at 1; a lower one is reported and not recorded. "stopSeId" counts as a needed
        // sound like the others.
        for (const char* key : {"playSeId", "playSeId2", "playLoopSeId", "stopSeId", "playBgmId"}) {
            const std::string where = DataReader::join(at, key);
            if (line.contains(key) && data_.isInt(line[key], where, 1)) {
                ctx_.needSound(line[key].asInt(), {kSettingsFile, where});
            }
        }
        for (const char* key : {"finished", "ending"}) {
            if (line.contains(key)) {
                data_.isBool(line[key], DataReader::join(at, key));
            }
        }
        if (line["ending"].asBool() && line["ending"].isBool()) {
            // The clash with "finished" is looked at only inside an ending; elsewhere the report
            // about the misplaced "ending" stands alone.
            if (!isEnding(id)) {
                data_.problem(at + "/ending",
                              "only the endings (scenarios 15 to 17) close with \"ending\"; "
                              "elsewhere the tap after it leaves the input off for good");
            } else if (line["finished"].isBool() && line["finished"].asBool()) {
                data_.problem(
                    at + "/finished",
                    "with \"ending\" on the same line, \"finished\" wins and the ending never closes");
            }
        }
        // The whole line goes along with the keyword, because "blackBg" is judged together with
        // the line's "black".
        if (line.contains("action") && data_.isString(line["action"], at + "/action", true)) {
            action(id, line, line["action"].asString(), at + "/action", stage);
        }
    }

    void wipe(const Value& wipe, const std::string& at) {
        if (!data_.isMap(wipe, at, "a dict with \"id\" and \"action\"")) {
            return;
        }
        // Both members are looked up before either is judged, so trouble with one does not hide
        // trouble with the other.
        const Value* id = data_.require(wipe, at, "id", "the inset's movement number");
        const Value* action = data_.require(wipe, at, "action", "1 (show) or 2 (remove)");
        const bool idOk = id != nullptr && data_.isInt(*id, at + "/id", 0);
        if (action == nullptr || !data_.isInt(*action, at + "/action", 1, 2)) {
            return;
        }
        // Only showing an inset plays a movement. Id 4 with action 1 records movement "4" of
        // "Wipe00"; with action 2 the id is checked as a number and nothing is recorded.
        if (action->asInt() == 1 && idOk) {
            ctx_.needMovement("Wipe00", std::to_string(id->asInt()), {kSettingsFile, at + "/id"});
        }
    }

    void name(const Value& name, const std::string& at) {
        if (!data_.isString(name, at, true)) {
            return;
        }
        const std::string speaker = name.asString();
        // "hide" is a keyword and not a speaker. The isMap() test keeps one broken or absent
        // "name_list", which the settings pass reports, from being repeated for each named line.
        if (speaker != "hide" && root_["name_list"].isMap() && !root_["name_list"].contains(speaker)) {
            data_.problem(at, fmt::format("speaker \"{}\" is not in \"name_list\"", speaker));
        }
    }

    void chara(int id, const Value& chara, const std::string& at) {
        if (!data_.isInt(chara, at, 0)) {
            return;
        }
        const int v = chara.asInt();
        if (v == 0 || v == 88 || v == 99) {
            return;  // "stand", "yawn", "outing"
        }
        // The same number can be valid in one scenario and not in another. Number 5 in scenario 7
        // is looked up under costume 3, as "animation"/"3"/"5".
        const int costume = costumeOf(id);
        const Value& numbers = root_["animation"][std::to_string(costume)];
        if (root_["animation"].isMap() && !numbers.contains(std::to_string(v))) {
            data_.problem(at,
                          fmt::format("animation number {} is not in \"animation\"/{} (costume {}, which the "
                                      "heroine wears in scenario {})",
                                      v, costume, costume, id));
        }
    }

    void portrait(const Value& side, const std::string& at) {
        if (!data_.isMap(side, at, "a dict with \"action\" and \"id\"")) {
            return;
        }
        if (!side.contains("action")) {
            data_.problem(at, "has no \"action\" (1 show, 2 remove, 3 replace), so it does nothing");
            return;
        }
        // Show (1) and replace (3) go on to the id. Remove (2) needs none, so an id beside it is
        // not examined.
        if (!data_.isInt(side["action"], at + "/action", 1, 3) || side["action"].asInt() == 2) {
            return;
        }
        const Value* id = data_.require(side, at, "id", "the portrait id");
        if (id == nullptr || !data_.isInt(*id, at + "/id", 0, 30)) {
            return;
        }
        const Value& portraits = root_["character"];
        // The range check above has ruled out negative ids, so the cast cannot wrap. The array may
        // be shorter than that range: with 20 portraits, id 25 passes the range and is reported
        // here.
        if (portraits.isVector() && static_cast<std::size_t>(id->asInt()) >= portraits.size()) {
            data_.problem(at + "/id", fmt::format("portrait {} is not in \"character\" (it has {})",
                                                  id->asInt(), portraits.size()));
        }
    }

    // Judges the keyword against the stage that earlier lines left, then updates the stage, then
    // records what the action loads. Keep that order, or an action would be judged against its own
    // effect. Only an unknown keyword returns early; after the other reports the bookkeeping goes
    // on, so later lines are judged by a complete stage.
    void action(int id, const Value& line, const std::string& name, const std::string& at, Stage& stage) {
        const Action* action = findAction(name);
        if (action == nullptr) {
            data_.problem(at, fmt::format("\"{}\" is not an action keyword; the taps would stay off", name));
            return;
        }
        if (action->where == Where::Prologue && id != kPrologue) {
            data_.problem(at, fmt::format("\"{}\" stages the prologue and works only in scenario 0", name));
        }
        if (action->where == Where::Ending && !isEnding(id)) {
            data_.problem(at,
                          fmt::format("\"{}\" stages an ending and works only in scenarios 15 to 17", name));
        }
        if (name == "blackBg" && line["black"].asString() != "fadeOut") {
            data_.problem(at,
                          "\"blackBg\" does not give the taps back; only a line whose \"black\" is "
                          "\"fadeOut\" does, so it must stand on such a line");
        }
        if (name == "prologue_whiteout" && stage.layers == 0) {
            data_.problem(at,
                          "\"prologue_whiteout\" fades a layer that no earlier line put up "
                          "(\"prologue_whitein\", \"delayBlackFadeIn\" or \"blackBg\")");
        }
        if (name == "blackFadeOut" && !stage.curtain) {
            data_.problem(at, "\"blackFadeOut\" lifts a curtain that no earlier \"blackFadeIn\" lowered");
        }
        // The guard keeps the count from going below zero. After one "prologue_whitein" and two
        // "prologue_whiteout" the count is 0 and the second fade is reported; at -1, the next
        // layer would only bring it back to 0 and its own fade would be reported wrongly.
        if (name == "prologue_whiteout" && stage.layers > 0) {
            --stage.layers;
        }
        if (action->addsLayer) {
            ++stage.layers;
        }
        // One keyword lowers the curtain, while several rows lift it. Of those, only
        // "blackFadeOut" is reported when no curtain is down; the ending actions may lift nothing.
        if (name == "blackFadeIn") {
            stage.curtain = true;
        } else if (action->liftsCurtain) {
            stage.curtain = false;
        }
        const Use from{kSettingsFile, at};
        // A still needs two images, the shared backdrop and the picture itself: "ed01" adds
        // "panels/ed01.jpg".
        if (action->still != nullptr) {
            ctx_.needImage("panels/ed_bg.jpg", from);
            ctx_.needImage(fmt::format("panels/{}.jpg", action->still), from);
        }
        // The heroine's movement belongs to the costume of this scenario. "ed2_white" in scenario
        // 16 asks for movement "6" of "Wipe00" and movement "13" of "Chara12".
        if (action->inset != nullptr) {
            ctx_.needMovement("Wipe00", action->inset, from);
            ctx_.needMovement(req::heroineArmature(costumeOf(id)), action->heroine, from);
        }
    }

    Context& ctx_;
    DataReader data_;
    const Value& root_;
};

}  // namespace

// Works on the tree that checkSettings() stores in the context, so that call has to come first.
// The pass object lives only for this call.
void checkScenarios(Context& ctx) {
    const Value& root = ctx.settings();
    if (!root.isMap() || !root.contains("scenario")) {
        return;  // the settings pass reports it
    }
    ScenarioPass(ctx, root).run();
}

}  // namespace assetcheck

// The asset checker: the built tree passes once it is complete, and a copy of
// it with one thing taken away (a key, a frame, a widget, a movement, a
// glyph, a sound) or one piece of staging broken fails with a problem that
// names the file and the key.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/plist.h"
#include "support/layout_nodes.h"
#include "support/temp_dir.h"
#include "tools/checker/asset_checker.h"
#include "tools/checker/check_context.h"
#include "tools/checker/printf_format.h"
#include "tools/checker/requirements.h"
#include "tools/checker/sound_file.h"

namespace {

namespace fs = std::filesystem;
namespace req = assetcheck::requirements;
using engine::Value;
using testsupport::findLayoutNode;

// Root of the built asset tree, whose path the build passes in as a macro. Tests read it in place,
// and those that change something work on a TreeCopy.
const fs::path kAssets = GLOWUP_TEST_ASSETS;

// The result of the read is dropped, so a caller learns of a failed read from the text alone: the
// parse or search that follows finds nothing usable and the edit returns false.
std::string readOrEmpty(const fs::path& path) {
    std::string bytes;
    engine::FileSystem::readWholeFile(path.string(), bytes);
    return bytes;
}

// The built tree mirrored with links, so a case pays only for the few files
// it rewrites. A rewritten file replaces its link (never writing through it).
class TreeCopy {
public:
    // Walks the built tree and repeats its folders as real folders and its files as links, so
    // kAssets/panels/op.json appears as root()/panels/op.json. The iterator yields a folder before
    // what lies in it, which is why a link's parent exists by the time the link is made.
    TreeCopy() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kAssets)) {
            const fs::path to = root() / fs::relative(entry.path(), kAssets);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else {
                // A relative link target is resolved from the link's own folder, not from the
                // working directory, so kAssets has to be an absolute path for these links to lead
                // anywhere.
                fs::create_symlink(entry.path(), to);
            }
        }
    }

    fs::path root() const { return dir_.path(); }
    // has() and read() look at the built tree, not at the copy. They don't see earlier writes or
    // removals, so a second edit of the same file starts again from the built bytes and replaces
    // the first edit.
    bool has(const std::string& name) const { return fs::exists(kAssets / name); }
    std::string read(const std::string& name) const { return readOrEmpty(kAssets / name); }

    void write(const std::string& name, const std::string& bytes) {
        // Removing first is what protects the built tree: fs::remove deletes the link and not its
        // target, while opening the link for writing would follow it. A name that isn't there yet
        // is no error here.
        fs::remove(root() / name);
        testsupport::writeFileOrDie((root() / name).string(), bytes);
    }
    // Takes away the link, so the file is gone from the copy while the built one stays.
    void remove(const std::string& name) { fs::remove(root() / name); }

    // Rewrites a plist or JSON file through a Value; false when it does not
    // read or the edit finds nothing to change.
    bool editPlist(const std::string& name, const std::function<bool(Value&)>& edit) {
        // The edit works on the parsed value in memory. The file is written after the edit has
        // returned true, so a failed parse or a refused edit leaves the link to the built file as
        // it was.
        engine::PlistReadResult plist = engine::parsePlist(read(name), name);
        if (!plist.ok || !edit(plist.value)) {
            return false;
        }
        write(name, engine::toPlistXml(plist.value));
        return true;
    }
    bool editJson(const std::string& name, const std::function<bool(Value&)>& edit) {
        engine::JsonReadResult json = engine::parseJson(read(name));
        // The order of the tests matters: json.value is empty when the text didn't parse, and the
        // edit receives it dereferenced.
        if (!json.value || !edit(*json.value)) {
            return false;
        }
        write(name, engine::toJson(*json.value));
        return true;
    }
    bool editSettings(const std::function<bool(Value&)>& edit) { return editPlist("settings.plist", edit); }

private:
    testsupport::TempDir dir_;
};

// Erasing from the map gives the number of entries removed, so an absent key yields false. That
// turns a case into a skip instead of running the checker on a tree where nothing changed.
bool erase(Value& map, const std::string& key) {
    return map.isMap() && map.map().erase(key) == 1;
}

// Sets a value that differs from the one there (so the problem is the edit's).
bool replace(Value& map, const std::string& key, Value value) {
    // A value equal to the present one is refused, since the checker would then see the same tree
    // as before and the expected problem could not come from the edit.
    if (!map.isMap() || map[key] == value) {
        return false;
    }
    // Assigning through the map also adds a key that was absent, so a case can give a script line
    // an "action" or "ending" it didn't have.
    map.map()[key] = std::move(value);
    return true;
}

// Looks at the direct children of node alone and removes the first one with this name. A widget of
// the same name deeper down stays, which the two btnSkip cases depend on.
bool removeChild(Value& node, const std::string& name) {
    if (!node["children"].isVector()) {
        return false;
    }
    std::vector<Value>& children = node.map()["children"].vector();
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&](const Value& c) { return c["name"].asString() == name; });
    if (it == children.end()) {
        return false;
    }
    children.erase(it);
    return true;
}

// The shared sheet that holds a frame, or "".
std::string sheetWith(const TreeCopy& tree, const std::string& frame) {
    // Sheets are tried in the order of sharedSheets() and the first holder wins; a sheet that
    // doesn't parse is passed over. If two sheets held the frame, removeFrame would edit the
    // earlier one and leave the other.
    for (const std::string& sheet : req::sharedSheets()) {
        const engine::PlistReadResult plist = engine::parsePlist(tree.read(sheet), sheet);
        if (plist.ok && plist.value["frames"].contains(frame)) {
            return sheet;
        }
    }
    return {};
}

// An empty sheet name means no shared sheet holds the frame, and the && then stops before
// editPlist is asked to open a file with no name.
bool removeFrame(TreeCopy& tree, const std::string& frame) {
    const std::string sheet = sheetWith(tree, frame);
    return !sheet.empty() && tree.editPlist(sheet, [&](Value& v) { return erase(v.map()["frames"], frame); });
}

// Follows path one key at a time, so {"item", "1", "2", "img"} ends at item/1/2/img. The numbers
// are dictionary keys, not list positions. v points into plist, and the string is returned by
// value so it can outlive it.
std::string settingsString(const TreeCopy& tree, const std::vector<std::string>& path) {
    const engine::PlistReadResult plist = engine::parsePlist(tree.read("settings.plist"), "settings.plist");
    const Value* v = &plist.value;
    for (const std::string& key : path) {
        v = &(*v)[key];
    }
    return v->asString();
}

// One change to the tree and the problem it has to cause. file, key and message describe a single
// problem: three different problems that match one field apiece don't satisfy the case.
struct Case {
    const char* name;
    // Applies the change; false when the built tree has nothing to change
    // (the complete-tree test reports that gap).
    std::function<bool(TreeCopy&)> change;
    std::string file;  // "" for any
    std::string key;   // "" for any; ending in '/' for a prefix
    // A part of the problem's text, so the wording around it may change without touching the case.
    std::string message;
};

// GoogleTest prints parameters with this operator in its messages; without it a Case would show up
// as a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// Rows read: test name, change, file, key, message. A key is the path from the top of the file
// joined with '/', so erasing "14" from "tutorial" is expected as tutorial/14. A change should be
// as small as the problem allows, and return false when it could not be made, so that the test
// skips.
const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"SettingsKey", [](TreeCopy& t) { return t.editSettings([](Value& s) { return erase(s, "help"); }); },
         "settings.plist", "help", "missing"},
        {"DialogText",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) { return erase(s.map()["dialog"], "closet_head"); });
         },
         "settings.plist", "dialog/closet_head", "missing"},
        {"TutorialSpeech",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) { return erase(s.map()["tutorial"], "14"); });
         },
         "settings.plist", "tutorial/14", "missing"},
        {"HeroineReaction",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) { return erase(s.map()["heroine"].map()["12"], "14"); });
         },
         "settings.plist", "heroine/12/14", "missing"},
        {"SheetFrame", [](TreeCopy& t) { return removeFrame(t, "life.png"); }, "panels/*.plist",
         "frames/life.png", "no shared sprite sheet"},
        {"FrameTheDataNames",
         [](TreeCopy& t) {
             // The frame's name comes from the settings at run time, so the row can't spell out
             // the key and leaves it "". The message identifies the problem by the settings entry
             // that needs the frame.
             return removeFrame(t, settingsString(t, {"item", "1", "2", "img"}));
         },
         "panels/*.plist", "", "needed by settings.plist: item/1/2/img"},
        {"WidgetUnderOpBg",
         [](TreeCopy& t) {
             return t.editJson("panels/op.json", [](Value& v) {
                 Value* opBg = findLayoutNode(v.map()["root"], "opBg");
                 return opBg != nullptr && removeChild(*opBg, "btnSkip");
             });
         },
         "panels/op.json", "bg/opBg/btnSkip", "no widget \"btnSkip\" under \"opBg\""},
        {"WidgetUnderBg",
         [](TreeCopy& t) {
             // Two widgets are called btnSkip, one directly in "bg" and one in "opBg" below it.
             // This case takes the first and the previous case the second; the keys bg/btnSkip and
             // bg/opBg/btnSkip tell the problems apart.
             return t.editJson("panels/op.json", [](Value& v) {
                 Value* bg = findLayoutNode(v.map()["root"], "bg");
                 return bg != nullptr && removeChild(*bg, "btnSkip");
             });
         },
         "panels/op.json", "bg/btnSkip", "not inside \"opBg\""},
        {"WidgetGeometry",
         [](TreeCopy& t) {
             return t.editJson("panels/textbox.json", [](Value& v) {
                 Value* box = findLayoutNode(v.map()["root"], "imgNameBox");
                 // The expected message quotes both numbers, so the edit is made when the built x
                 // is exactly 170; with another value the case is skipped.
                 if (box == nullptr || (*box)["position"][0].asDouble() != 170) {
                     return false;
                 }
                 box->map()["position"].vector()[0] = Value(171);
                 return true;
             });
         },
         "panels/textbox.json", "imgNameBox", "x is 171; the game expects 170"},
        {"LayoutFile",
         [](TreeCopy& t) {
             // remove() returns nothing, so the comma operator supplies the true that the &&
             // needs. The has() test comes first because removing an absent file would go
             // unnoticed.
             return t.has("panels/dialogClothes.json") && (t.remove("panels/dialogClothes.json"), true);
         },
         "panels/dialogClothes.json", "", "missing layout"},
        {"ArmatureMovement",
         [](TreeCopy& t) {
             return t.editJson(req::armatureFile("Chara03"), [](Value& v) {
                 for (Value& armature : v.map()["armatures"].vector()) {
                     // Movements are looked up within one armature. Others in the same file may
                     // have a "tap_walk" too, and taking theirs would not give the problem
                     // expected here.
                     if (armature["name"].asString() != "Chara03") {
                         continue;
                     }
                     std::vector<Value>& moves = armature.map()["movements"].vector();
                     const auto it = std::find_if(moves.begin(), moves.end(), [](const Value& m) {
                         return m["name"].asString() == "tap_walk";
                     });
                     if (it != moves.end()) {
                         // Erasing invalidates iterators into the list, so the function returns
                         // right after it.
                         moves.erase(it);
                         return true;
                     }
                 }
                 return false;
             });
         },
         req::armatureFile("Chara03"), "armatures/Chara03/movements/tap_walk", "missing movement"},
        {"ArmatureName",
         [](TreeCopy& t) {
             return t.editJson(req::armatureFile("GetExp"), [](Value& v) {
                 std::vector<Value>& armatures = v.map()["armatures"].vector();
                 // Renaming keeps bones and movements in place, so what fails is the lookup by
                 // name and not the reading of the file.
                 return !armatures.empty() && replace(armatures.front(), "name", Value("GetExpOld"));
             });
         },
         req::armatureFile("GetExp"), "armatures", "no armature named \"GetExp\""},
        {"Glyph",
         [](TreeCopy& t) {
             // こ (U+3053) opens the prologue's first line.
             std::string font = t.read(req::kTextFont);
             // 0x3053 is 12371 in decimal, the form the font file uses. The newline in front ties
             // the match to the start of a line, and the space behind keeps a longer id such as
             // 123710 from matching.
             const std::size_t at = font.find("\nchar id=12371 ");
             if (at == std::string::npos) {
                 return false;
             }
             // Cuts from the newline before the entry up to, but not including, the newline after
             // it, so the neighbouring lines stay separate. If the entry is the last line, the
             // second find gives npos and the cut runs to the end of the text.
             font.erase(at, font.find('\n', at + 1) - at);
             t.write(req::kTextFont, font);
             return true;
         },
         req::kTextFont, "char U+3053", "no glyph for \"こ\""},
        {"SoundId",
         [](TreeCopy& t) { return t.editPlist("sounds.plist", [](Value& v) { return erase(v, "22"); }); },
         "sounds.plist", "22", "missing sound id"},
        {"SoundFile",
         [](TreeCopy& t) {
             const engine::PlistReadResult sounds =
                 engine::parsePlist(t.read("sounds.plist"), "sounds.plist");
             // The file behind id 20 is looked up in the built data, so the row leaves file and
             // key empty and recognises the problem by the id in its message.
             const std::string file = sounds.value["20"].asString();
             if (file.empty() || !t.has(file)) {
                 return false;
             }
             // The file still exists under its name, so the problem has to come from its content:
             // the bytes start with neither "RIFF" nor "OggS".
             t.write(file, "ID3 not a wave");
             return true;
         },
         "", "", "(sound id 20)"},
        {"Speaker",
         [](TreeCopy& t) {
             const std::string speaker = settingsString(t, {"scenario", "0", "5", "name"});
             // A line whose name is "hide" offers no speaker to take away, so the case is skipped.
             // Otherwise the speaker leaves "name_list" while the line stays, and the problem is
             // expected at the line that uses the name, not at the list.
             return speaker != "hide" &&
                    t.editSettings([&](Value& s) { return erase(s.map()["name_list"], speaker); });
         },
         "settings.plist", "scenario/0/5/name", "is not in \"name_list\""},
        {"PrologueActionOutsideThePrologue",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 return replace(s.map()["scenario"].map()["3"].map()["1"], "action",
                                Value("prologue_whitein"));
             });
         },
         "settings.plist", "scenario/3/1/action", "works only in scenario 0"},
        {"BlackBgWithoutFadeOut",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 Value& line = s.map()["scenario"].map()["7"].map()["1"];
                 // The result is ignored because a line without "black" is already in the wanted
                 // state. Whether the case runs is decided by the replace below.
                 erase(line, "black");
                 return replace(line, "action", Value("blackBg"));
             });
         },
         "settings.plist", "scenario/7/1/action", "\"fadeOut\""},
        {"EndingOutsideTheEndings",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 return replace(s.map()["scenario"].map()["6"].map()["1"], "ending", Value(true));
             });
         },
         "settings.plist", "scenario/6/1/ending", "only the endings"},
        {"CurtainNeverLowered",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 return replace(s.map()["scenario"].map()["8"].map()["1"], "action", Value("blackFadeOut"));
             });
         },
         "settings.plist", "scenario/8/1/action", "no earlier \"blackFadeIn\""},
        {"ScenarioNeverEnds",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 Value& lines = s.map()["scenario"].map()["7"];
                 // Lines are keyed "1" to "n", so the number of entries is also the last key: 12
                 // lines give "12". With a gap in the numbering that key is absent, the isMap()
                 // test fails and the case is skipped. The row's key ends in '/' because this
                 // number isn't known there.
                 const std::string last = std::to_string(lines.size());
                 return lines[last].isMap() && erase(lines.map()[last], "finished");
             });
         },
         "settings.plist", "scenario/7/", "\"finished\" true; the scenario never ends"},
        {"FormatConversions",
         [](TreeCopy& t) {
             // Three conversions where the game passes two numbers; the literal text plays no part
             // in this problem.
             return t.editSettings([](Value& s) { return replace(s, "life_state", Value("%d:%02d %d")); });
         },
         "settings.plist", "life_state", "expected exactly %d, %d"},
        {"FormatStrayPercent",
         [](TreeCopy& t) {
             return t.editSettings([](Value& s) {
                 // The "%d" is a proper conversion, so the problem can only come from the last
                 // '%', which has nothing after it. A literal percent sign is written "%%".
                 return replace(s.map()["dialog"], "movie_text_res", Value("%d coins, 100%"));
             });
         },
         "settings.plist", "dialog/movie_text_res", "starts no conversion"},
    };
    return list;
}

class CheckerCase : public testing::TestWithParam<Case> {};

TEST_P(CheckerCase, FailsNamingFileAndKey) {
    const Case& c = GetParam();
    // A fresh copy for each case keeps one change from hiding or causing another case's problem.
    TreeCopy tree;
    if (!c.change(tree)) {
        GTEST_SKIP() << "the built tree has nothing for this case to change";
    }
    const assetcheck::Report report = assetcheck::checkAssets(tree.root().string());
    // Further problems in the report are allowed, since one change may upset several checks, as a
    // removed speaker does for each line that names him.
    const bool found =
        std::any_of(report.problems.begin(), report.problems.end(), [&](const assetcheck::Problem& p) {
            // "scenario/7/" accepts a key such as scenario/7/12, while "help" accepts just "help".
            // An empty key doesn't end in '/', so it reaches the second branch and fits whatever
            // the problem names.
            const bool keyFits =
                c.key.ends_with('/') ? p.key.starts_with(c.key) : c.key.empty() || p.key == c.key;
            return (c.file.empty() || p.file == c.file) && keyFits &&
                   p.message.find(c.message) != std::string::npos;
        });
    EXPECT_TRUE(found) << "wanted " << c.file << ": " << c.key << ": ..." << c.message << "...\n"
                       << assetcheck::formatReport(report);
}

INSTANTIATE_TEST_SUITE_P(OneThingBroken, CheckerCase, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             // The name becomes part of the test's name, so Case::name has to be
                             // unique in the list and made of letters, digits and underscores.
                             return std::string(param.param.name);
                         });

// The other half of the cases above: they show that a change is reported, and this shows the
// report is empty without one. It runs on the built tree itself, so the failure text lists what
// the build still lacks.
TEST(AssetChecker, BuiltTreeIsComplete) {
    const assetcheck::Report report = assetcheck::checkAssets(kAssets.string());
    EXPECT_TRUE(report.ok()) << assetcheck::formatReport(report);
}

// Both fields must match exactly; an empty key means a problem without a key here, not "any" as it
// does in Case.
bool hasProblemIn(const assetcheck::Report& report, const std::string& file, const std::string& key) {
    return std::any_of(report.problems.begin(), report.problems.end(),
                       [&](const assetcheck::Problem& p) { return p.file == file && p.key == key; });
}

TEST(AssetChecker, UnreadableFilesAreProblemsNotCrashes) {
    // Some of these fail to parse and others parse into the wrong shape, such as a plist whose top
    // is an array or an armature file that is a JSON list. The two fail at different steps of
    // reading.
    const std::pair<std::string, std::string> broken[] = {
        {"sounds.plist", "<?xml version=\"1.0\"?><plist><array/></plist>"},
        {"panels/home.plist", "not a plist"},
        {"panels/tabbar.json", "{\"root\": "},
        {req::armatureFile("Arrow"), "[]"},
        {req::kHelpFont, "garbage\n"},
        {"panels/white.png", "not a picture"},
    };
    TreeCopy tree;
    for (const auto& [file, bytes] : broken) {
        // The files are broken together in one tree, so the check has to carry on past the first
        // bad one to name the rest.
        tree.write(file, bytes);
    }
    const assetcheck::Report report = assetcheck::checkAssets(tree.root().string());
    for (const auto& [file, bytes] : broken) {
        const bool named = std::any_of(report.problems.begin(), report.problems.end(),
                                       [&](const assetcheck::Problem& p) { return p.file == file; });
        EXPECT_TRUE(named) << file << "\n" << assetcheck::formatReport(report);
    }
}

TEST(AssetChecker, EveryConfigurationKeyOfTheWrongKindIsNamed) {
    TreeCopy tree;
    ASSERT_TRUE(tree.editSettings([](Value& s) {
        // The loop takes the checker's own list of keys, so a key added there is covered here
        // without a change. One number serves for the whole list, which means no entry may accept
        // a plain number.
        for (const req::Named& key : req::settingsKeys()) {
            s.map()[key.name] = Value(7);
        }
        return true;
    }));
    const assetcheck::Report report = assetcheck::checkAssets(tree.root().string());
    for (const req::Named& key : req::settingsKeys()) {
        EXPECT_TRUE(hasProblemIn(report, "settings.plist", key.name)) << key.name;
    }
}

TEST(AssetChecker, NoFolderIsOneProblem) {
    // A wrong path has to stop the check at once; going on would report the required files one by
    // one and bury the cause.
    const assetcheck::Report report = assetcheck::checkAssets((kAssets / "no-such-folder").string());
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(assetcheck::formatReport(report).find("not a folder"), std::string::npos);
}

TEST(PrintfFormat, ScansConversionsWithoutRunningPrintf) {
    using A = req::FormatArg;
    // literal is the text left once the conversions are taken out and "%%" is folded to "%", so
    // "100%% off" leaves "100% off". For a row with error set, args and literal are not compared.
    struct Row {
        const char* format;
        std::vector<A> args;
        std::string literal;
        bool error;
    };
    // Flags, width and precision may accompany %d, %i and %s. Length prefixes, positions, '*' and
    // the other conversion letters have to be errors, as do huge widths: 99 passes, 999999999 does
    // not.
    const Row rows[] = {
        {"全回復まで %d:%02d", {A::Int, A::Int}, "全回復まで :", false},
        {"%s\n%s", {A::String, A::String}, "\n", false},
        {"%-5.3s|%+i", {A::String, A::Int}, "|", false},
        {"100%% off", {}, "100% off", false},
        {"", {}, "", false},
        {"50%", {}, "", true},
        {"%ld", {}, "", true},
        {"%x", {}, "", true},
        {"%1$s", {}, "", true},
        {"%*d", {}, "", true},
        {"%n", {}, "", true},
        {"%99s|%.99d", {A::String, A::Int}, "|", false},
        {"%999999999s", {}, "", true},
        {"%.999999999d", {}, "", true},
        {"%u", {}, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        const assetcheck::FormatScan scan = assetcheck::scanFormat(row.format);
        EXPECT_EQ(!scan.error.empty(), row.error) << scan.error;
        if (!row.error) {
            EXPECT_EQ(scan.args, row.args);
            EXPECT_EQ(scan.literal, row.literal);
        }
    }
}

// Writes v with its lowest byte first, as RIFF stores numbers: le(22050, 4) gives 22 56 00 00 in
// hex. bytes may be at most 4, since shifting a 32-bit value by 32 is undefined; with 2, the upper
// half of v is dropped.
std::string le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return out;
}

// dataSize is the length the header claims and dataBytes the length really present, so wav(1, 16,
// 400, 4) promises 396 bytes too many.
std::string wav(int format, int bits, std::uint32_t dataSize, std::uint32_t dataBytes) {
    std::string fmt = "fmt " + le(16, 4) + le(static_cast<std::uint32_t>(format), 2) + le(1, 2) +
                      le(22050, 4) + le(44100, 4) + le(2, 2) + le(static_cast<std::uint32_t>(bits), 2);
    std::string data = "data" + le(dataSize, 4) + std::string(dataBytes, '\0');
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, and 8 plus the
    // samples for the data chunk, so 40 with 4 bytes of data.
    return "RIFF" + le(static_cast<std::uint32_t>(4 + fmt.size() + data.size()), 4) + "WAVE" + fmt + data;
}

// Builds a single first page around one packet. The 20 zero bytes cover position, serial, sequence
// number and checksum, so the playable rows hold only while soundFileProblem leaves the checksum
// alone. The packet's length sits in one byte and must stay below 255, the value that means
// "continued". Adding '\0' as a char keeps it; inside a literal it would end the string.
std::string ogg(const std::string& packet) {
    return std::string("OggS") + '\0' + '\2' + std::string(20, '\0') + '\1' +
           static_cast<char>(packet.size()) + packet;
}

TEST(SoundFile, TellsPlayableHeadersFromTheRest) {
    struct Row {
        const char* name;
        std::string bytes;
        bool playable;
    };
    // "\x01vorbis" with 23 more bytes makes 30, the length of a Vorbis identification header;
    // "OpusHead" with 11 more makes 19, the shortest Opus one. Wave rows vary the format code, the
    // bit depth and the data size.
    const Row rows[] = {
        {"pcm16 wave", wav(1, 16, 4, 4), true},
        {"float wave", wav(3, 32, 4, 4), true},
        {"adpcm wave", wav(2, 4, 4, 4), false},
        {"empty data", wav(1, 16, 0, 0), false},
        {"data past the end", wav(1, 16, 400, 4), false},
        {"riff, not wave", "RIFF" + le(4, 4) + "AVI ", false},
        {"vorbis", ogg(std::string("\x01vorbis", 7) + std::string(23, '\0')), true},
        {"opus", ogg("OpusHead" + std::string(11, '\0')), true},
        {"ogg of something else", ogg("\x80theora" + std::string(20, '\0')), false},
        {"mp3", "ID3\x03\x00 and more bytes", false},
        {"empty file", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty string means the file is playable, so the test compares that with the row and
        // prints the reason when they disagree.
        EXPECT_EQ(assetcheck::soundFileProblem(row.bytes).empty(), row.playable)
            << assetcheck::soundFileProblem(row.bytes);
    }
}

TEST(EngineLog, SplitsFileKeyAndWhat) {
    struct Row {
        const char* line;
        const char* key;
        const char* message;
    };
    // The first two rows have a file prefix, which is dropped, and a place, which becomes the key.
    // The third has a file but no place, so the key is empty. The last doesn't open with a kind of
    // file the split knows and has to come through whole, so nothing of an unfamiliar line is
    // lost.
    const Row rows[] = {
        {"layout \"panels/a.json\": /root/children/2/size: expected [w, h]", "/root/children/2/size",
         "expected [w, h]"},
        {"armature file \"x.ExportJson\": key \"armatures[0].bones\": expected an array, found a string; "
         "skipped",
         "key \"armatures[0].bones\"", "expected an array, found a string; skipped"},
        {"layout \"panels/a.json\": not valid JSON (at 3); the layout is empty", "",
         "not valid JSON (at 3); the layout is empty"},
        {"SpriteFrameCache: \"panels/home.plist\": frames/\"x.png\"/\"w\" is missing", "",
         "SpriteFrameCache: \"panels/home.plist\": frames/\"x.png\"/\"w\" is missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const assetcheck::LogParts parts = assetcheck::splitEngineLog(row.line);
        EXPECT_EQ(parts.key, row.key);
        EXPECT_EQ(parts.message, row.message);
    }
}

}  // namespace

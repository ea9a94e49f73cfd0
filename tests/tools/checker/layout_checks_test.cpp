// The layout geometry pass of the asset checker: the built tree passes, and
// a copy of one of its files with one thing moved or lengthened fails with
// one problem that names the file and the widget (or the key).

#include "tools/checker/layout_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "support/layout_nodes.h"
#include "support/temp_dir.h"
#include "tools/checker/asset_checker.h"
#include "tools/checker/check_context.h"
#include "tools/checker/font_checks.h"
#include "tools/checker/settings_checks.h"
#include "tools/checker/sheet_checks.h"

namespace {

namespace fs = std::filesystem;
using engine::Value;
using testsupport::findLayoutNode;

const std::string kAssets = GLOWUP_TEST_ASSETS;

// Reads straight from the built tree, not through an overlay, so each edit starts from the
// unedited file.
std::string builtFile(const std::string& name) {
    std::string bytes;
    engine::FileSystem::readWholeFile((fs::path(kAssets) / name).string(), bytes);
    return bytes;
}

// A layout position is a two-element list, x then y, with y growing upwards: point(0, -120) lies
// 120 below the origin it is measured from.
Value point(double x, double y) {
    return Value(engine::ValueVector{Value(x), Value(y)});
}

// Runs the geometry pass on the built tree with the files of `fixtures`
// (relative name -> bytes) laid over it.
assetcheck::Report checkWith(const std::vector<std::pair<std::string, std::string>>& fixtures) {
    testsupport::TempDir over;
    for (const auto& [name, bytes] : fixtures) {
        // Fixture names carry subfolders such as panels/, which opening a file for writing would
        // not create.
        fs::create_directories(fs::path(over.file(name)).parent_path());
        testsupport::writeFileOrDie(over.file(name), bytes);
    }
    assetcheck::Context ctx(kAssets);
    // The overlay is listed ahead of the built tree so that an edited copy stands in for the built
    // file of the same name, while the other files still come from the tree.
    ctx.files().setSearchPaths({over.path(), kAssets});
    assetcheck::checkSettings(ctx);
    assetcheck::loadSharedSheets(ctx);
    assetcheck::loadFonts(ctx);
    // The geometry pass runs last, on the context that the settings, sheet and font steps have
    // already worked on. They share one report, so a fixture that also upset an earlier step would
    // break the count of one problem.
    assetcheck::checkLayoutGeometry(ctx);
    return ctx.takeReport();
}

// A copy of the built layout `file` with `edit` applied to its root node.
std::pair<std::string, std::string> editedLayout(const std::string& file,
                                                 const std::function<void(Value&)>& edit) {
    engine::JsonReadResult json = engine::parseJson(builtFile(file), file);
    // EXPECT, because ASSERT needs a function returning void; the empty fixture below then ends
    // the edit without touching a missing value.
    EXPECT_TRUE(json.value.has_value()) << file;
    if (!json.value) {
        return {file, ""};
    }
    // Only the root node is handed to the edit, but the whole document is written back, so
    // top-level keys beside it, such as the design size, are kept.
    edit(json.value->map()["root"]);
    return {file, engine::toJson(*json.value)};
}

// Unlike editedLayout, the edit gets the whole top-level map, so a nested setting is reached key
// by key, as in tutorial, then 1.
std::pair<std::string, std::string> editedSettings(const std::function<void(Value&)>& edit) {
    engine::PlistReadResult plist = engine::parsePlist(builtFile("settings.plist"), "settings.plist");
    EXPECT_TRUE(plist.ok);
    edit(plist.value);
    return {"settings.plist", engine::toPlistXml(plist.value)};
}

// Sets `key` of the node named `name` in the root.
std::function<void(Value&)> setOf(const std::string& name, const std::string& key, Value value) {
    // Captures by copy, since the returned function outlives the parameters. A name that is not
    // found records a failure and leaves the layout unedited.
    return [=](Value& root) {
        Value* node = findLayoutNode(root, name);
        ASSERT_NE(node, nullptr) << name;
        node->map()[key] = value;
    };
}

// The baseline for the fault cases: with no problems in the unedited tree, the single problem each
// of them expects must come from its edit.
TEST(LayoutGeometry, TheBuiltTreePasses) {
    const assetcheck::Report report = checkWith({});
    EXPECT_TRUE(report.ok()) << assetcheck::formatReport(report);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The fixture is a function so that files are read, and failures recorded, inside the
// running test rather than while parameters are built. The key is a path joined by slashes, and
// `says` is a part of the message.
struct FaultCase {
    const char* name;
    std::function<std::pair<std::string, std::string>()> fixture;
    std::string file;
    std::string key;
    std::string says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FaultCase's namespace;
// otherwise failures would print the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutGeometryFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutGeometryFault, IsOneProblemNamingTheFileAndTheWidget) {
    const FaultCase& c = GetParam();
    const assetcheck::Report report = checkWith({c.fixture()});
    // Must be an ASSERT: front() on an empty list is undefined. The exact count also catches one
    // fault being reported twice.
    ASSERT_EQ(report.problems.size(), 1u) << assetcheck::formatReport(report);
    const assetcheck::Problem& p = report.problems.front();
    EXPECT_EQ(p.file, c.file);
    EXPECT_EQ(p.key, c.key);
    EXPECT_NE(p.message.find(c.says), std::string::npos) << p.message;
}

// The parentheses matter: braces would make a two-character string from the codes 40 and 'a'. With
// no line break in it, the text can only be too wide, not too tall.
const std::string kLongLine(40, 'a');

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutGeometryFault,
    ::testing::Values(
        // The costume dialog's share buttons below its window, over the tab bar.
        FaultCase{"ControlsBelowTheirWindow",
                  [] {
                      return editedLayout("panels/dialogClothes.json",
                                          setOf("layoutShare", "position", point(0, -120)));
                  },
                  "panels/dialogClothes.json", "imgDialog/layoutShare", "outside \"imgDialog\""},
        FaultCase{"WidgetOutOfItsPanel",
                  [] {
                      return editedLayout("panels/shopPage01.json",
                                          setOf("btnItem03", "position", point(472, 800)));
                  },
                  "panels/shopPage01.json", "btnItem03", "outside \"shopPage01\""},
        FaultCase{
            "BadgeOffTheScreen",
            [] { return editedLayout("panels/tabbar.json", setOf("imgBatch", "position", point(126, 90))); },
            "panels/tabbar.json", "btnGallery/imgBatch", "design area"},
        // The first item's card where it stood when the shop's arrow missed it.
        FaultCase{"ArrowMissesItsWidget",
                  [] {
                      return editedLayout("panels/shopPage01.json",
                                          setOf("btnItem00", "position", point(168, 478)));
                  },
                  "panels/shopPage01.json", "btnItem00", "tutorial step 4 (shop)"},
        FaultCase{"TextOverflowsItsPlate",
                  [] {
                      return editedLayout("panels/shop.json", [](Value& root) {
                          Value* plate = findLayoutNode(root, "btnCoin");
                          ASSERT_NE(plate, nullptr);
                          Value text{engine::ValueMap{}};
                          text.map()["type"] = Value("text");
                          text.map()["name"] = Value("txtNote");
                          text.map()["font"] = Value("fonts/a-otf60.fnt");
                          text.map()["fontSize"] = Value(22);
                          text.map()["text"] = Value("ほしいアイテムをタップしてね");
                          text.map()["position"] = point(110, 24);
                          // Replaces whatever children the plate had, so the new text is its only
                          // child.
                          plate->map()["children"] = Value(engine::ValueVector{text});
                      });
                  },
                  "panels/shop.json", "bg/btnCoin/txtNote", "outside \"bg/btnCoin\""},
        FaultCase{"BalloonLineTooWide",
                  [] { return editedSettings([](Value& s) { s.map()["go_home"] = Value(kLongLine); }); },
                  "settings.plist", "go_home", "the balloon"},
        FaultCase{"SpeechTooTallForItsWindow",
                  [] {
                      return editedSettings([](Value& s) {
                          std::string tall;
                          for (int i = 0; i < 12; ++i) {
                              // Twelve short lines of eleven characters each, so the speech
                              // outgrows its window in height and not in width.
                              tall += "ここがわたしのお部屋。\n";
                          }
                          s.map()["tutorial"].map()["1"] = Value(tall);
                      });
                  },
                  "settings.plist", "tutorial/1", "\"imgDialog\" holds"}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

}  // namespace

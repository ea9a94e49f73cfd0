// The checks a story writer's reload runs (assetcheck::checkStoryAndLayouts):
// a clean built tree passes, and a script key, a layout or a letter broken in
// a copy of it comes first in the report, named by file and key, while a
// fault no writer's edit can make (a sound) is left to the whole check.

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "support/layout_nodes.h"
#include "support/temp_dir.h"
#include "tools/checker/asset_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::Value;
using testsupport::findLayoutNode;

const fs::path kAssets = GLOWUP_TEST_ASSETS;

// The built tree mirrored with links; an edited file replaces its link.
class LinkedTree {
public:
    // A directory is visited before what it holds, so each folder exists by the time links are put
    // in it. A link stores the path as it was found, so the asset root has to be absolute for the
    // links to resolve from the temporary folder.
    LinkedTree() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kAssets)) {
            const fs::path to = fs::path(dir_.path()) / fs::relative(entry.path(), kAssets);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
    }
    std::string root() const { return dir_.path(); }

    // Reads the file from the built tree, not from this copy, so a second edit of the same name
    // would discard the first. A failed ASSERT leaves only this function: the caller's test runs
    // on with the file unchanged.
    void edit(const std::string& name, const std::function<void(Value&)>& change) {
        std::string bytes;
        ASSERT_TRUE(engine::FileSystem::readWholeFile((kAssets / name).string(), bytes));
        // The extension picks both the parser here and the writer below, so a file goes back in
        // the format it came in.
        const bool plist = name.ends_with(".plist");
        Value value;
        if (plist) {
            engine::PlistReadResult read = engine::parsePlist(bytes, name);
            ASSERT_TRUE(read.ok);
            value = std::move(read.value);
        } else {
            engine::JsonReadResult read = engine::parseJson(bytes);
            ASSERT_TRUE(read.value);
            value = std::move(*read.value);
        }
        change(value);
        // The link has to go before the write. Opening it for writing would follow it and
        // overwrite the file in the built tree, which the other tests read.
        fs::remove(fs::path(dir_.path()) / name);
        testsupport::writeFileOrDie((fs::path(dir_.path()) / name).string(),
                                    plist ? engine::toPlistXml(value) : engine::toJson(value));
    }
    // Takes away only the link; the built file it points to stays.
    void remove(const std::string& name) { fs::remove(fs::path(dir_.path()) / name); }

private:
    testsupport::TempDir dir_;
};

// Line 3 of chapter 7's story (scenario 11).
Value& chapterSevenLineThree(Value& settings) {
    // The result refers into `settings` itself, so a set() on it changes the value that edit()
    // then writes out.
    return settings.map()["scenario"].map()["11"].map()["3"];
}

// One way to break a tree and the problem it must lead to. `file` and `key` have to match exactly,
// while `message` need only occur somewhere in the reported text.
struct WriterFault {
    const char* name;
    std::function<void(LinkedTree&)> change;
    std::string file;
    std::string key;
    std::string message;
};

class StoryChecks : public ::testing::TestWithParam<WriterFault> {};

TEST_P(StoryChecks, TheWritersFaultComesFirstByFileAndKey) {
    // Each case gets a tree of its own, so the faults cannot mix.
    LinkedTree tree;
    GetParam().change(tree);
    const assetcheck::Report report = assetcheck::checkStoryAndLayouts(tree.root());
    // Stops here when nothing was found, since there would be no first problem to look at.
    ASSERT_FALSE(report.ok());
    // Only the first problem is judged. One edit may lead to more, and a failing check prints the
    // whole report.
    const assetcheck::Problem& first = report.problems.front();
    EXPECT_EQ(first.file, GetParam().file) << assetcheck::formatReport(report);
    EXPECT_EQ(first.key, GetParam().key) << assetcheck::formatReport(report);
    EXPECT_NE(first.message.find(GetParam().message), std::string::npos) << assetcheck::formatReport(report);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoryChecks,
    ::testing::Values(WriterFault{"UnknownSpeaker",
                                  [](LinkedTree& tree) {
                                      // The expected key spells the way through the nested maps:
                                      // scenario, 11, 3, then the field that was set.
                                      tree.edit("settings.plist", [](Value& s) {
                                          chapterSevenLineThree(s).set("name", Value("99"));
                                      });
                                  },
                                  "settings.plist", "scenario/11/3/name",
                                  "speaker \"99\" is not in \"name_list\""},
                      WriterFault{"TextBoxGeometry",
                                  [](LinkedTree& tree) {
                                      tree.edit("panels/textbox.json", [](Value& v) {
                                          // If the node is missing, the ASSERT leaves just this
                                          // lambda; edit() then writes the layout back without the
                                          // fault, and the test fails for want of a problem.
                                          Value* box = findLayoutNode(v.map()["root"], "imgNameBox");
                                          ASSERT_NE(box, nullptr);
                                          // Element 0 is x. One unit off the expected 170 is
                                          // enough to be reported.
                                          box->map()["position"].vector()[0] = Value(171);
                                      });
                                  },
                                  "panels/textbox.json", "imgNameBox", "x is 171; the game expects 170"},
                      WriterFault{"LetterTheFontLacks",
                                  [](LinkedTree& tree) {
                                      // The edit is made in settings.plist, but the problem is
                                      // expected under the font file, with the letter's code point
                                      // as its key.
                                      tree.edit("settings.plist", [](Value& s) {
                                          chapterSevenLineThree(s).set("contents", Value("鬱"));
                                      });
                                  },
                                  "fonts/a-otf60.fnt", "char U+9B31", "no glyph for \"鬱\""}),
    [](const ::testing::TestParamInfo<WriterFault>& row) { return std::string(row.param.name); });

// The second half also shows that mirroring with links brings in no problem of its own, which the
// cases above rely on when they look at the first one.
TEST(StoryChecks, TheBuiltTreeIsCleanAndSoundsAreNotTheirs) {
    EXPECT_TRUE(assetcheck::checkStoryAndLayouts(kAssets.string()).ok());
    LinkedTree tree;
    tree.remove("sounds.plist");
    const assetcheck::Report report = assetcheck::checkStoryAndLayouts(tree.root());
    EXPECT_TRUE(report.ok()) << assetcheck::formatReport(report);
}

}  // namespace

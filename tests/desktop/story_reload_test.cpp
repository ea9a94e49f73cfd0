// A story writer's F5 on the real game, headless: chapter 7's story open at a
// line on a copy of the built asset tree, the copy edited, then the reload.

#include "desktop/story_reload.h"
#include "desktop/fault_overlay.h"
#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "game/app/game.h"
#include "game/scenes/story_start.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"
#include "support/temp_dir.h"
#include "tools/checker/asset_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::Value;
using glowup::desktop::FaultNotice;

const fs::path kAssets = GLOWUP_TEST_ASSETS;

// The built tree mirrored with links, but for its own copy of settings.plist
// that the test edits as a writer would.
class WritersTree {
public:
    // A subfolder is visited before its contents, so it exists by the time they are linked. The
    // settings file is copied because writing through a link would change the built tree that
    // other tests read.
    WritersTree() {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kAssets)) {
            const fs::path to = root() / fs::relative(entry.path(), kAssets);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else if (entry.path().filename() == "settings.plist") {
                fs::copy_file(entry.path(), to);
            } else {
                fs::create_symlink(entry.path(), to);
            }
        }
    }
    fs::path root() const { return fs::path(dir_.path()) / "assets"; }

    // Sets `key` of line `line` of chapter 7's story (scenario 11).
    void setLineKey(int line, const std::string& key, Value value) {
        // The whole file is read, changed and written back on each call, so edits add up: a test
        // can set two keys of one line with two calls. A failed assertion leaves this helper but
        // does not stop the test that called it.
        const std::string path = (root() / "settings.plist").string();
        engine::PlistReadResult read = engine::readPlistFile(path);
        ASSERT_TRUE(read.ok);
        read.value.map()["scenario"].map()["11"].map()[std::to_string(line)].set(key, std::move(value));
        testsupport::writeFileOrDie(path, engine::toPlistXml(read.value));
    }

private:
    testsupport::TempDir dir_;
};

struct StoryReloadTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        glowup::story_start::open(services(), {7, 3});
        game.harness().advanceFrames(2);
        ASSERT_NE(home(), nullptr) << game.screenType();
        reload.emplace(services(), tree.root().string(), glowup::story_start::StoryPlace{7, 3});
    }

    glowup::Game& services() { return *game.app().game(); }
    glowup::TopScene* home() { return game.screen<glowup::TopScene>(); }
    FaultNotice* notice() { return glowup::desktop::fault_overlay::shown(services().engine()); }
    void typeOutAndTap() {
        game.harness().advance(5.0);
        game.harness().tap({320, 300});
    }

    // The order of these members matters: the tree must be on disk before the game boots from it
    // and must outlast it, and the reloader, built from the game's services, has to go before the
    // game does.
    WritersTree tree;
    gametest::BootedGame game{{tree.root().string()}};
    // Made once the game has launched.
    std::optional<glowup::desktop::StoryReload> reload;
};

TEST_F(StoryReloadTest, ACleanEditRestartsTheLineOnShowWithTheNewText) {
    typeOutAndTap();
    ASSERT_EQ(home()->scenario().shownLineNo, 4);
    tree.setLineKey(4, "contents", Value("New line four."));

    reload->reload();
    game.harness().advanceFrames(2);
    // The home is looked up again after the reload rather than kept in a pointer from before it.
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(home()->scenario().shownLineNo, 4);
    EXPECT_EQ(home()->scenario().currentText, "New line four.");
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(StoryReloadTest, AFaultIsNoticedByFileScenarioLineAndKeyAndTheStoryStays) {
    // Kept to compare addresses later: a refused reload must leave the very same scene in place,
    // not an equal new one.
    glowup::TopScene* before = home();
    const std::string text = before->scenario().currentText;
    tree.setLineKey(3, "name", Value("99"));

    reload->reload();
    game.harness().advanceFrames(1);
    ASSERT_NE(notice(), nullptr);
    // The parts are searched for one by one, so their order and spacing are not checked here;
    // FaultTextTest compares the full text.
    for (const char* part : {"File: settings.plist", "Scenario: 11 (chapter 7)", "Line: 3", "Key: name",
                             "speaker \"99\" is not in \"name_list\""}) {
        EXPECT_NE(notice()->text().find(part), std::string::npos) << part << " in\n" << notice()->text();
    }
    EXPECT_EQ(home(), before);
    EXPECT_EQ(home()->scenario().currentText, text);

    // The tap that closes the notice is the notice's alone.
    typeOutAndTap();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(home()->scenario().shownLineNo, 3);

    // The speaker must be valid again or the reload would stop at the same fault; the changed
    // contents prove that the new file was really read.
    tree.setLineKey(3, "name", Value("1"));
    tree.setLineKey(3, "contents", Value("Fixed."));
    reload->reload();
    game.harness().advanceFrames(2);
    EXPECT_EQ(home()->scenario().currentText, "Fixed.");
}

// One row of the table: a problem as the checker reports it (file, path inside the file, message),
// the number of further problems, and the exact text expected.
struct NoticeCase {
    const char* name;
    assetcheck::Problem problem;
    std::size_t more;
    const char* expected;
};

class FaultTextTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(FaultTextTest, PutsFileScenarioLineAndKeyOnLinesOfTheirOwn) {
    EXPECT_EQ(glowup::desktop::faultText(GetParam().problem, GetParam().more), GetParam().expected);
}

// The path is split by its shape. In "scenario/11/3/left/id" 11 is the scenario, 3 the line and
// the rest, "left/id", the key; scenario 11 also gets its chapter. "scenario/3" has no line or
// key, so those rows are left out, and a path in a layout file becomes the key whole. A count of 0
// adds no remark about more faults.
INSTANTIATE_TEST_SUITE_P(
    Table, FaultTextTest,
    ::testing::Values(
        NoticeCase{
            "ChapterLineKey",
            {"settings.plist", "scenario/11/3/left/id", "portrait 99 is not in \"character\""},
            0,
            "Story check: fault\n\nFile: settings.plist\nScenario: 11 (chapter 7)\nLine: 3\nKey: left/id\n\n"
            "portrait 99 is not in \"character\"\n\nFix it and press F5 again."},
        NoticeCase{
            "TutorialScenarioHasNoChapter",
            {"settings.plist", "scenario/3", "never ends"},
            0,
            "Story check: fault\n\nFile: settings.plist\nScenario: 3\n\nnever ends\n\nFix it and press F5 "
            "again."},
        NoticeCase{
            "LayoutAndMore",
            {"panels/textbox.json", "imgNameBox", "x is 171"},
            2,
            "Story check: fault\n\nFile: panels/textbox.json\nKey: imgNameBox\n\nx is 171\n\n(2 more after "
            "this one: glowup --check-assets lists them)\n\nFix it and press F5 again."}),
    [](const ::testing::TestParamInfo<NoticeCase>& row) { return std::string(row.param.name); });

}  // namespace

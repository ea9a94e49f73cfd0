// The player hears once about saved progress that could not be read or cannot
// be saved, and the game goes on either way.

#include "game/app/store_notices.h"

#include "engine/app/host_setup.h"
#include "engine/core/file_system.h"
#include "engine/media/label.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/store_keys.h"
#include "game/dialogs/modal_dialog.h"
#include "game/scenes/scene_router.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/top_scene.h"
#include "support/booted_game.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

using glowup::StoreNotices;

// The result of the read is dropped, so a failed read is not reported here; it shows up when the
// caller compares the text with what it expects.
std::string readOrEmpty(const std::string& path) {
    std::string content;
    engine::FileSystem::readWholeFile(path, content);
    return content;
}

// Counts lines, not matches: a line that holds the needle twice still adds one.
int linesWith(const testsupport::LogLines& log, std::string_view needle) {
    int count = 0;
    for (const std::string& line : log.lines) {
        count += line.find(needle) != std::string::npos ? 1 : 0;
    }
    return count;
}

// Searches depth first, the node itself before its children, and gives nullptr when the subtree
// has no label. The label still belongs to the tree, so the pointer is good only as long as its
// node lives.
const engine::Label* firstLabel(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        return label;
    }
    for (const engine::Node* child : node.children()) {
        if (const engine::Label* found = firstLabel(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The text of the message on the splash, or "" when none is up.
std::string splashMessage(gametest::BootedGame& game) {
    // A running screen other than the splash gives a null pointer, and a splash without a message
    // gives a null node. Both end as "", while a message that has no label gets a text of its own
    // so that the two cases cannot be confused.
    glowup::SplashScene* splash = game.screen<glowup::SplashScene>();
    if (splash == nullptr || splash->modalDialog().node() == nullptr) {
        return {};
    }
    const engine::Label* label = firstLabel(*splash->modalDialog().node());
    return label != nullptr ? label->text() : "(a message without text)";
}

// Reads the wording from the settings the game has loaded, so the tests do not depend on the exact
// text.
std::string dialogText(gametest::BootedGame& game, const char* key) {
    return (*game.app().game()->settings())["dialog"][key].asString();
}

// Taps the message away and lets the splash move on.
void closeTheMessage(gametest::BootedGame& game) {
    // The extra 0.1 carries the clock past the tap delay before the tap is sent.
    game.harness().advance(glowup::ModalDialog::kMessageTapDelay + 0.1);
    game.harness().tap({320, 568});
    game.harness().advance(1.0);
}

TEST(StoreNotices, BothStoreFilesDamagedAreKeptAndThePlayerIsToldOnce) {
    testsupport::TempDir data;
    const std::string store = data.file(engine::kStoreFileName);
    // Both texts break off in the middle of an element, the first inside the number and the backup
    // inside a tag, so neither file can be parsed and there is no good copy to fall back on.
    testsupport::writeFileOrDie(store, "<plist><dict><key>exp</key><integer>4");
    testsupport::writeFileOrDie(store + ".bak", "<plist><dict><key>exp</key><inte");
    // Declared outside the inner block so that it spans both launches; the last count of 1
    // therefore covers the first run and the second together.
    testsupport::LogLines log;
    {
        gametest::BootedGame game({GLOWUP_TEST_ASSETS}, engine::Harness::kDefaultEpoch, data.path());
        ASSERT_TRUE(game.launch());
        // The kept copies are named after the launch time, and the fixed epoch makes those names
        // predictable.
        const std::string epoch = std::to_string(engine::Harness::kDefaultEpoch);
        EXPECT_EQ(readOrEmpty(store + ".damaged-" + epoch), "<plist><dict><key>exp</key><integer>4");
        EXPECT_EQ(readOrEmpty(store + ".bak.damaged-" + epoch), "<plist><dict><key>exp</key><inte");
        EXPECT_TRUE(log.any({"kept the damaged", store + ".damaged-" + epoch})) << log.text();

        game.harness().advance(0.5);
        // An empty text would equal what splashMessage() returns when no message is up, and the
        // comparison below could then pass with nothing on the screen.
        ASSERT_FALSE(dialogText(game, StoreNotices::kDamagedText).empty());
        EXPECT_EQ(splashMessage(game), dialogText(game, StoreNotices::kDamagedText));
        // The title waits for the player to read it.
        game.harness().advance(glowup::SplashScene::kShowSeconds + 2);
        EXPECT_EQ(game.screen<glowup::SplashScene>() != nullptr, true) << game.screenType();
        closeTheMessage(game);
        EXPECT_EQ(game.screen<glowup::SplashScene>(), nullptr) << "the game goes on";
        // The stored mark is gone once the player has been told, which is what keeps the next
        // launch quiet.
        EXPECT_FALSE(game.store().contains(glowup::keys::kStoreDamageNotice));
        // Saving works again: the fresh store is on disk, the kept files untouched.
        EXPECT_TRUE(engine::FileSystem::pathExists(store));
        EXPECT_EQ(readOrEmpty(store + ".damaged-" + epoch), "<plist><dict><key>exp</key><integer>4");
    }
    EXPECT_EQ(linesWith(log, "store notice: showing"), 1) << log.text();

    // The next launch has nothing more to say.
    gametest::BootedGame again({GLOWUP_TEST_ASSETS}, engine::Harness::kDefaultEpoch + 600, data.path());
    ASSERT_TRUE(again.launch());
    again.harness().advance(1.0);
    EXPECT_EQ(splashMessage(again), "");
    EXPECT_EQ(linesWith(log, "store notice: showing"), 1) << log.text();
}

TEST(StoreNotices, ADamageNotYetToldIsStillToldAfterARestart) {
    testsupport::TempDir data;
    {
        // What a launch that found the damage saved before it was gone,
        // ahead of its splash.
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(data.file(engine::kStoreFileName)));
        store.setBool(glowup::keys::kStoreDamageNotice, true);
        // The mark has to be on disk before the game below opens the same file, so the flush is
        // asserted and not left to chance.
        ASSERT_TRUE(store.flush());
    }
    gametest::BootedGame again({GLOWUP_TEST_ASSETS}, engine::Harness::kDefaultEpoch + 60, data.path());
    ASSERT_TRUE(again.launch());
    again.harness().advance(0.5);
    EXPECT_EQ(splashMessage(again), dialogText(again, StoreNotices::kDamagedText));
}

TEST(StoreNotices, ALaunchOnAReadOnlyDataFolderSaysSoOnceAndKeepsPlaying) {
    testsupport::TempDir data;
    const std::string store = data.file(engine::kStoreFileName);
    // Root writes into read-only folders, so there the obstacle is a folder
    // (with a file in it, so it cannot be cleared away) where each save
    // writes its temporary file: every flush fails as on a read-only folder.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mkdir((store + ".tmp").c_str(), 0755), 0);
        testsupport::writeFileOrDie(store + ".tmp/keep", "");
    } else {
        // Mode 0555 lets the folder be listed and entered, but no file can be created in it.
        ASSERT_EQ(::chmod(data.path().c_str(), 0555), 0);
    }
    testsupport::LogLines log;
    {
        gametest::BootedGame game({GLOWUP_TEST_ASSETS}, engine::Harness::kDefaultEpoch, data.path());
        // The launch itself must succeed although nothing can be saved.
        ASSERT_TRUE(game.launch());
        game.harness().advance(0.5);
        EXPECT_EQ(splashMessage(game), dialogText(game, StoreNotices::kSaveFailedText));
        EXPECT_TRUE(game.store().saveFailing());
        closeTheMessage(game);
        // Play on: the loading screen, the opening, taps, time; every one of
        // their saves fails too.
        game.harness().advance(6.0);
        EXPECT_NE(game.screenType(), "glowup::SplashScene");
        // An empty type would also differ from the splash, so this rules out that no screen is
        // running at all.
        EXPECT_NE(game.screenType(), "");
        for (int i = 0; i < 6; ++i) {
            game.harness().tap({320, 568});
            game.harness().advance(1.0);
        }
        EXPECT_TRUE(game.store().saveFailing());
        // The default is 0, so 1 can only come from the value held in memory; the next check shows
        // that no store file was ever made.
        EXPECT_EQ(game.store().getInt(glowup::keys::kLaunchingCount, 0), 1) << "kept in memory";
        EXPECT_FALSE(engine::FileSystem::pathExists(store));
    }
    // Write permission comes back only after the game's block has closed, so that a save made
    // while it shuts down would meet the same obstacle. The temporary folder needs the permission
    // again to be cleared.
    if (!root) {
        ::chmod(data.path().c_str(), 0755);
    }
    // Many saves failed in this run, yet the log has one line for them all, and so has the notice.
    EXPECT_EQ(linesWith(log, "settings: cannot save"), 1) << log.text();
    EXPECT_EQ(linesWith(log, "store notice: showing"), 1) << log.text();
}

TEST(StoreNotices, ASaveThatStartsFailingAtHomeIsToldThereOncePerRun) {
    testsupport::TempDir data;
    const std::string store = data.file(engine::kStoreFileName);
    gametest::BootedGame game({GLOWUP_TEST_ASSETS}, engine::Harness::kDefaultEpoch, data.path());
    ASSERT_TRUE(game.launch());
    // These marks and the tutorial step of -1 are set before home is opened, so that it comes up
    // without a dialog of its own.
    game.store().setBool(glowup::keys::kTutorialEnd, true);
    game.store().setBool(glowup::keys::kShowOpeningTalk, true);
    game.store().setBool("show_story1", true);
    game.manager().tutorialStep = -1;
    glowup::scene_router::open(*game.app().game(), glowup::scene_id::kHome, engine::Transition::none());
    game.harness().advance(1.0);
    glowup::TopScene* home = game.screen<glowup::TopScene>();
    ASSERT_NE(home, nullptr) << game.screenType();
    // Home must start without a dialog, or the one found later might not be the notice.
    ASSERT_EQ(home->modalDialog().node(), nullptr);

    testsupport::LogLines log;
    // The obstacle appears only now, after a launch that could save. A folder with the name of the
    // temporary file stops root as well, and it stays empty so that rmdir() can remove it below.
    ASSERT_EQ(::mkdir((store + ".tmp").c_str(), 0755), 0);
    // Each round changes the value so that there is something new to write. Three failed flushes
    // in a row must still lead to one log line and one notice.
    for (int i = 0; i < 3; ++i) {
        game.store().setInt(glowup::keys::kExp, i + 1);
        EXPECT_FALSE(game.store().flush());
    }
    // The failure is noticed by a check that runs at intervals, so the clock has to pass one whole
    // interval before the dialog can be expected.
    game.harness().advance(glowup::Common::kStoreNoticeCheckSeconds + 0.1);
    ASSERT_NE(home->modalDialog().node(), nullptr);
    const engine::Label* label = firstLabel(*home->modalDialog().node());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), dialogText(game, StoreNotices::kSaveFailedText));
    game.harness().advance(0.5);
    game.harness().tap({320, 568});
    // Waits on after the tap, so that the missing dialog means both that the tap closed the notice
    // and that no second one followed.
    game.harness().advance(3.0);
    EXPECT_EQ(home->modalDialog().node(), nullptr) << "told once for this run of failures";

    // The obstacle goes: the next save keeps everything memory held, and says so.
    ASSERT_EQ(::rmdir((store + ".tmp").c_str()), 0);
    game.store().setInt(glowup::keys::kExp, 9);
    EXPECT_TRUE(game.store().flush());
    EXPECT_TRUE(log.any({"settings: saved", "again after"})) << log.text();
    // A second store reads the file from disk, so the 9 is proved to be saved and not merely held
    // in the memory of the game's own store.
    engine::SettingsStore reread;
    ASSERT_TRUE(reread.open(store));
    EXPECT_EQ(reread.getInt(glowup::keys::kExp, 0), 9);
    EXPECT_EQ(linesWith(log, "settings: cannot save"), 1) << log.text();
    EXPECT_EQ(linesWith(log, "store notice: showing"), 1) << log.text();
}

}  // namespace

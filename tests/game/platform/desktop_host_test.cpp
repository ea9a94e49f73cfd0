#include "game/platform/desktop_host.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopHostTest, OnlyPlainWebAddressesAreHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/app?id=1", true},
        {"http://example.org", true},
        {"HTTPS://example.org", false},  // refused rather than normalised
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nsecond", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glowup::DesktopHost::isOpenableUrl(c.url), c.openable) << c.url;
    }
}

}  // namespace

#include "engine/event/notification_center.h"
#include "game/platform/host_events.h"
#include "support/booted_game.h"
#include "support/temp_dir.h"

namespace {

TEST(DesktopHostTest, TheStandInVideoCoversTheScreenThenReportsTheWatchedVideo) {
    gametest::BootedGame game;
    ASSERT_TRUE(game.launch());
    testsupport::TempDir dir;
    engine::Engine& engine = game.harness().engine();
    glowup::DesktopHost host(engine, dir.path(), "1.0");
    glowup::HostEvents events(engine.notifications(), host);
    host.attach(events);
    int watched = 0;
    engine.notifications().addObserver(&watched, glowup::kMovieShowNotification,
                                       [&watched](const engine::Value&) { ++watched; });

    ASSERT_TRUE(host.canShowVideo());
    host.showVideo();
    EXPECT_NE(game.harness().find("desktopVideo"), nullptr);
    game.harness().advance(glowup::DesktopHost::kVideoSeconds - 0.1);
    EXPECT_EQ(watched, 0);
    game.harness().advance(0.2);
    EXPECT_EQ(watched, 1);
    game.harness().advanceFrames(1);
    EXPECT_EQ(game.harness().find("desktopVideo"), nullptr);
    engine.notifications().removeAllObservers(&watched);
}

TEST(DesktopHostTest, TheInstallationIdIsKeptInTheDataFolder) {
    gametest::BootedGame game;
    ASSERT_TRUE(game.launch());
    testsupport::TempDir dir;
    std::string first;
    {
        glowup::DesktopHost host(game.harness().engine(), dir.path(), "1.0");
        first = host.getUniqueId();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(host.getVersionNo(), "1.0");
        EXPECT_EQ(host.getApiLevel(), 0);
    }
    glowup::DesktopHost again(game.harness().engine(), dir.path(), "1.0");
    EXPECT_EQ(again.getUniqueId(), first);
}

}  // namespace

#include "support/log_lines.h"

namespace {

TEST(DesktopHostTest, ARefusedAddressIsLoggedOnOneEscapedLine) {
    gametest::BootedGame game;
    ASSERT_TRUE(game.launch());
    testsupport::TempDir dir;
    glowup::DesktopHost host(game.harness().engine(), dir.path(), "1.0");
    testsupport::LogLines log;
    host.showOpenUrl("javascript:x\nhttp: GET https://forged.example/\r\x1b[2J");
    ASSERT_EQ(log.lines.size(), 1u) << log.text();
    EXPECT_TRUE(log.any({"refusing to open", "javascript:x\\nhttp: GET https://forged.example/\\r\\x1b[2J"}))
        << log.text();
    EXPECT_EQ(log.lines[0].find_first_of("\n\r\x1b"), std::string::npos);
}

}  // namespace

#include "game/platform/video_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/notification_center.h"
#include "game/platform/host_events.h"
#include "game/platform/recording_host.h"
#include "support/log_lines.h"

namespace {

using glowup::RecordingHost;
using glowup::ads::AdManager;

std::vector<std::string> methods(const RecordingHost& host) {
    std::vector<std::string> names;
    for (const RecordingHost::Call& call : host.calls) {
        names.push_back(call.method);
    }
    return names;
}

TEST(VideoRoutingTest, AVideoIsOfferedOnlyWhenTheHostHasOneReady) {
    for (const bool ready : {true, false}) {
        RecordingHost host;
        host.videoReady = ready;
        EXPECT_EQ(AdManager::canShowVideo(host), ready);
        EXPECT_EQ(methods(host), std::vector<std::string>{"canShowVideo"}) << ready;
    }
}

TEST(VideoRoutingTest, AWatchedVideoPaysOutThenPreparesTheNext) {
    RecordingHost host;
    host.videoReady = true;
    engine::NotificationCenter notifications;
    std::vector<std::vector<std::string>> seenByTheReward;
    int owner = 0;
    notifications.addObserver(&owner, glowup::kMovieShowNotification,
                              [&](const engine::Value&) { seenByTheReward.push_back(methods(host)); });
    testsupport::LogLines log;

    ASSERT_TRUE(AdManager::canShowVideo(host));
    AdManager::showVideo(host);
    EXPECT_EQ(methods(host), (std::vector<std::string>{"canShowVideo", "showVideo"}))
        << "nothing is preloaded before a video was watched";

    AdManager::movieWatched(notifications, host);
    EXPECT_EQ(seenByTheReward, (std::vector<std::vector<std::string>>{{"canShowVideo", "showVideo"}}));
    EXPECT_EQ(methods(host), (std::vector<std::string>{"canShowVideo", "showVideo", "loadVideo"}));
    EXPECT_TRUE(log.any("movie callback")) << log.text();
}

TEST(VideoRoutingTest, ExplicitLoadingReachesTheHost) {
    RecordingHost host;
    AdManager::loadVideo(host);
    EXPECT_EQ(methods(host), std::vector<std::string>{"loadVideo"});
}

}  // namespace

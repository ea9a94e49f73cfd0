#pragma once

#include "game/platform/host.h"

#include <string>

namespace engine {
class Engine;
}

namespace glowup {

// The host of an unattended run (the autoplay): a rewarded video is always
// ready and plays as a stand-in over the running scene that takes every touch
// for kVideoSeconds of game time, then reports itself watched, so a run in
// virtual time sees the whole video cycle. Nothing else leaves the process:
// no browser, share sheet or notification; those calls do nothing.
class AutoplayHost final : public Host {
public:
    // Game seconds, as long as a short rewarded video.
    static constexpr double kVideoSeconds = 15.0;
    static constexpr const char* kUniqueId = "autoplay";

    // `engine` outlives the host (the game owns the host, the engine the game).
    AutoplayHost(engine::Engine& engine, std::string versionText);

    void attach(HostEvents& events) override { events_ = &events; }

    bool canShowVideo() override { return true; }
    void loadVideo() override {}
    void showVideo() override;
    void showShareDialog(const std::string&, int, const std::string&) override {}
    void trackView(const std::string&) override {}
    void trackEvent(const std::string&, const std::string&, const std::string&) override {}
    void showLocalNotification(const std::string&, int, int) override {}
    void cancelLocalNotification(int) override {}
    void showOpenUrl(const std::string&) override {}
    int getApiLevel() override { return 0; }
    std::string getVersionNo() override { return versionText_; }
    std::string getUniqueId() override { return kUniqueId; }

private:
    engine::Engine& engine_;
    std::string versionText_;
    HostEvents* events_ = nullptr;
};

}  // namespace glowup

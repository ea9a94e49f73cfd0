#pragma once

#include "game/platform/host.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class Engine;
}

namespace glowup {

class HostEvents;

// The host on a Linux desktop. Rewarded videos are a few seconds of an
// on-screen stand-in over the running scene; share, analytics and
// notifications go to the log (a notification also to the desktop, when
// notify-send is installed, once its delay has passed while the game runs);
// web pages open in the desktop's browser. Programs are started directly,
// never through a shell, so no text of the game can become a command.
class DesktopHost final : public Host {
public:
    static constexpr double kVideoSeconds = 3.0;

    // `dataDir` keeps the installation id.
    DesktopHost(engine::Engine& engine, std::string dataDir, std::string versionText);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void attach(HostEvents& events) override { events_ = &events; }

    bool canShowVideo() override { return true; }
    void loadVideo() override {}
    void showVideo() override;
    void showShareDialog(const std::string& message, int target, const std::string& imagePath) override;
    void trackView(const std::string& screenName) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label) override;
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void showOpenUrl(const std::string& url) override;
    int getApiLevel() override { return 0; }
    std::string getVersionNo() override { return versionText_; }
    std::string getUniqueId() override;

    // Whether `url` may be handed to the browser: http or https, and nothing
    // a program could read as an option or a second argument.
    static bool isOpenableUrl(const std::string& url);

private:
    struct Pending {
        std::string message;
        std::chrono::steady_clock::time_point due;
    };
    void notifierLoop();

    engine::Engine& engine_;
    std::string dataDir_;
    std::string versionText_;
    HostEvents* events_ = nullptr;
    std::string uniqueId_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<int, Pending> pending_;
    bool stopping_ = false;
    std::thread notifier_;
};

}  // namespace glowup

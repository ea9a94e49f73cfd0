#pragma once

#include "game/platform/host.h"

#include <string>
#include <vector>

namespace glowup {

// A host for tests and headless replays: remembers every call, in order, and
// answers queries with values the test sets.
class RecordingHost final : public Host {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool canShowVideo() override;
    void loadVideo() override;
    void showVideo() override;
    void showShareDialog(const std::string& message, int target, const std::string& imagePath) override;
    void trackView(const std::string& screenName) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label) override;
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelLocalNotification(int id) override;
    void showOpenUrl(const std::string& url) override;
    int getApiLevel() override;
    std::string getVersionNo() override;
    std::string getUniqueId() override;

    // The calls of one method, oldest first.
    std::vector<Call> callsOf(const std::string& method) const;

    std::vector<Call> calls;
    bool videoReady = false;
    int apiLevel = 0;
    std::string versionNo = "1.0.0";
    std::string uniqueId = "test-installation";

private:
    void record(std::string method, std::vector<std::string> args = {});
};

}  // namespace glowup

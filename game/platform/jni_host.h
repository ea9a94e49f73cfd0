#pragma once

#include "game/platform/host.h"

#include <string>

struct JavaVM_;
struct JNIEnv_;

namespace glowup {

class HostEvents;

// The Android host: every call goes to a static Java method of the host
// activity class, looked up by name and signature each time, so a host that
// lacks a method (an older app build) only loses that feature. Java exceptions
// are cleared and logged; they never cross into the game.
class JniHost final : public Host {
public:
    static constexpr const char* kDefaultActivityClass = "org/glowup/app/GlowupActivity";
    static constexpr const char* kDefaultPinwheelClass = "jp/norvo/Pinwheel/Pinwheel";

    explicit JniHost(JavaVM_* vm, std::string activityClass = kDefaultActivityClass,
                     std::string pinwheelClass = kDefaultPinwheelClass);

    // Binds the activity's natives to `events`.
    void attach(HostEvents& events) override;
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

private:
    JNIEnv_* env() const;

    JavaVM_* vm_;
    std::string activityClass_;
    std::string pinwheelClass_;
};

// Binds the activity class's two native methods, movieAdsCallBack and
// postShareNotification (both "()V"), to `events`, which must outlive the
// binding; null unbinds them (a call then only logs). Returns false, logged,
// when the class or a method is not there. JNI_OnLoad calls it on Android.
bool registerHostNatives(JNIEnv_* env, const char* activityClass, HostEvents* events);

}  // namespace glowup

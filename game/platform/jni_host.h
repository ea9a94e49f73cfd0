#pragma once

#include "game/platform/host.h"

#include <functional>
#include <string>
#include <utility>

struct JavaVM_;
struct JNIEnv_;
class _jstring;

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

    // Share images are asset names; the Java side needs a file it can hand to
    // the share sheet, so a resolver may turn the name into a path first.
    using ImagePathResolver = std::function<std::string(const std::string& assetName)>;

    explicit JniHost(JavaVM_* vm, std::string activityClass = kDefaultActivityClass,
                     std::string pinwheelClass = kDefaultPinwheelClass);
    // Unbinds the activity's natives from the events attached, so a callback
    // that comes later only logs.
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void setImagePathResolver(ImagePathResolver resolve) { resolveImage_ = std::move(resolve); }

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
    ImagePathResolver resolveImage_;
    HostEvents* attached_ = nullptr;
};

// Binds the activity class's two native methods, movieAdsCallBack and
// postShareNotification (both "()V"), to `events`, which must outlive the
// binding; null unbinds them (a call then only logs). Where they deliver is
// kept in the class's static long field "nativeEvents", not in the library,
// so the library holds no state of a run outside the run's own objects.
// Returns false, logged, when the class, a method or the field is not there.
// JNI_OnLoad calls it (unbound) on Android; JniHost::attach binds.
bool registerHostNatives(JNIEnv_* env, const char* activityClass, HostEvents* events);

// Java strings to and from UTF-8, through UTF-16 rather than JNI's "modified
// UTF-8", so letters outside the basic plane (emoji) cross intact. A null
// Java string, or one with a lone surrogate, reads as empty; text that is not
// UTF-8 is cut at its first bad byte. The result of toJavaString is a local
// reference.
std::string fromJavaString(JNIEnv_* env, _jstring* text);
_jstring* toJavaString(JNIEnv_* env, const std::string& text);

}  // namespace glowup

#pragma once

#include <string>

namespace glowup {

class HostEvents;

// What the game asks of the device around it: rewarded videos, the share
// sheet, analytics, local notifications, opening web pages, and a few facts
// about the device. Android answers through JNI, the desktop with stand-ins,
// tests with a recording fake. A call the host cannot make does nothing (and a
// query answers false, 0 or an empty text). Main thread only.
class Host {
public:
    // Share targets, in the order the share buttons pass them.
    enum ShareTarget : int { kTwitter = 0, kFacebook = 1, kLine = 2 };

    virtual ~Host() = default;

    // Where the host reports back (a watched video, the share sheet closing);
    // called once at launch, `events` outlives the host's use of it.
    virtual void attach(HostEvents& events) { (void)events; }

    // Rewarded videos: whether one is ready, preload one, play it. A watched
    // video is reported back through HostEvents::movieAdsCallBack.
    virtual bool canShowVideo() = 0;
    virtual void loadVideo() = 0;
    virtual void showVideo() = 0;

    virtual void showShareDialog(const std::string& message, int target, const std::string& imagePath) = 0;

    virtual void trackView(const std::string& screenName) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label) = 0;

    virtual void showLocalNotification(const std::string& message, int delaySeconds, int id) = 0;
    virtual void cancelLocalNotification(int id) = 0;

    // Opens a web page outside the game.
    virtual void showOpenUrl(const std::string& url) = 0;

    // The device's Android API level; 0 elsewhere.
    virtual int getApiLevel() = 0;
    // The app's version text and a per-installation id, for the ad service.
    virtual std::string getVersionNo() = 0;
    virtual std::string getUniqueId() = 0;
};

}  // namespace glowup

#pragma once

#include <functional>
#include <utility>

namespace engine {
class NotificationCenter;
}

namespace glowup {

class Host;

// The notification a watched rewarded video posts.
inline constexpr const char* kMovieShowNotification = "movie_show";

// What the host reports back to the game. Called on the main thread.
class HostEvents {
public:
    HostEvents(engine::NotificationCenter& notifications, Host& host)
        : notifications_(notifications), host_(host) {}

    // A rewarded video was watched to the end: the game pays out, and the
    // next video is preloaded.
    void movieAdsCallBack();
    // The player came back from the share sheet: `shareClosed` hears it.
    void postShareNotification();
    void setShareClosed(std::function<void()> shareClosed) { shareClosed_ = std::move(shareClosed); }

private:
    std::function<void()> shareClosed_;
    engine::NotificationCenter& notifications_;
    Host& host_;
};

}  // namespace glowup

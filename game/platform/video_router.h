#pragma once

namespace engine {
class NotificationCenter;
}

namespace glowup {

class Host;

namespace ads {

// The one way the game reaches advertisements. It shows rewarded videos
// only, played by the host's video SDK (AdfurikunMovie); there are no banners
// and no interstitials. Routing never looks at the ad configuration: whether
// to offer a video at all is the caller's draw against Pinwheel's rates, and
// then only when canShowVideo() is true. Stateless; main thread only.
class AdManager {
public:
    AdManager() = delete;

    // True when a rewarded video is ready to play.
    static bool canShowVideo(Host& host);
    // Plays one; the player accepted the offer.
    static void showVideo(Host& host);
    // Prepares the next one. The game asks only after a watched video;
    // preparing the first video of a run is the host's own work.
    static void loadVideo(Host& host);

    // The host reported a video watched to the end: logs "movie callback",
    // posts kMovieShowNotification (whose observer pays the reward), then
    // asks for the next video.
    static void movieWatched(engine::NotificationCenter& notifications, Host& host);
};

}  // namespace ads
}  // namespace glowup

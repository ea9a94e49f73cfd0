#pragma once

namespace glowup {

class Host;

// The host's rewarded-video SDK (Adfurikun), as the game calls it: whether a
// video is ready, preload one, play one. Stateless; a host without the SDK
// answers false and ignores the rest. Main thread only.
class AdfurikunMovie {
public:
    AdfurikunMovie() = delete;

    static bool canShowVideo(Host& host);
    static void loadVideo(Host& host);
    // A watched video comes back through HostEvents::movieAdsCallBack; a video
    // closed early never does.
    static void showVideo(Host& host);
};

}  // namespace glowup

/*
 * Passes the host's reports on: watched videos to the ad manager, share returns to the callback.
 */
#include "game/platform/host_events.h"

#include "engine/core/log.h"
#include "engine/event/notification_center.h"
#include "game/platform/host.h"
#include "game/platform/video_router.h"

namespace glowup {

void HostEvents::movieAdsCallBack() {
    ads::AdManager::movieWatched(notifications_, host_);
}

void HostEvents::postShareNotification() {
    engine::log::line("host: back from the share sheet");
    // An empty std::function would throw when called.
    if (shareClosed_) {
        shareClosed_();
    }
}

}  // namespace glowup

#include "game/platform/host_events.h"

#include "engine/core/log.h"
#include "engine/event/notification_center.h"
#include "game/platform/host.h"

namespace glowup {

void HostEvents::movieAdsCallBack() {
    notifications_.post(kMovieShowNotification);
    host_.loadVideo();
}

void HostEvents::postShareNotification() {
    engine::log::line("host: back from the share sheet");
}

}  // namespace glowup

#include "game/platform/video_router.h"

#include "engine/core/log.h"
#include "engine/event/notification_center.h"
#include "game/platform/adfurikun_movie.h"
#include "game/platform/host_events.h"

namespace glowup::ads {

bool AdManager::canShowVideo(Host& host) {
    return AdfurikunMovie::canShowVideo(host);
}

void AdManager::showVideo(Host& host) {
    AdfurikunMovie::showVideo(host);
}

void AdManager::loadVideo(Host& host) {
    AdfurikunMovie::loadVideo(host);
}

void AdManager::movieWatched(engine::NotificationCenter& notifications, Host& host) {
    engine::log::line("movie callback");
    // The reward is paid before the next video is asked for, so a host that
    // answers loadVideo at once cannot race the payout.
    notifications.post(kMovieShowNotification);
    loadVideo(host);
}

}  // namespace glowup::ads

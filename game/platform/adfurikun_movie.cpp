/*
 * Hands each call straight to the Host passed in, so readiness and playback are the host's alone.
 */
#include "game/platform/adfurikun_movie.h"

#include "game/platform/host.h"

namespace glowup {

bool AdfurikunMovie::canShowVideo(Host& host) {
    return host.canShowVideo();
}

void AdfurikunMovie::loadVideo(Host& host) {
    host.loadVideo();
}

void AdfurikunMovie::showVideo(Host& host) {
    host.showVideo();
}

}  // namespace glowup

/*
 * Plays a rewarded video as an opaque black cover, whose callback reports the video watched
 * through the attached events.
 */
#include "game/platform/autoplay_host.h"

#include "game/platform/host_events.h"
#include "game/platform/stand_in_video.h"

namespace glowup {
namespace {

constexpr const char* kVideoLayerName = "autoplayVideo";

}  // namespace

AutoplayHost::AutoplayHost(engine::Engine& engine, std::string versionText)
    : engine_(engine), versionText_(std::move(versionText)) {}

void AutoplayHost::showVideo() {
    showStandInVideo(engine_, kVideoSeconds, engine::Color3{0, 0, 0}, 255, kVideoLayerName, [this] {
        // Tested when the callback runs; with nothing attached the report is dropped.
        if (events_ != nullptr) {
            events_->movieAdsCallBack();
        }
    });
}

}  // namespace glowup

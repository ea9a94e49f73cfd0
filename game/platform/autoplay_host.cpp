#include "game/platform/autoplay_host.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/platform/host_events.h"

namespace glowup {
namespace {

// Above every dialog of the game, as a full-screen video is.
constexpr int kVideoLayerZ = 100000;
constexpr const char* kVideoLayerName = "autoplayVideo";

}  // namespace

AutoplayHost::AutoplayHost(engine::Engine& engine, std::string versionText)
    : engine_(engine), versionText_(std::move(versionText)) {}

void AutoplayHost::showVideo() {
    engine::Scene* scene = engine_.director().runningScene();
    if (scene == nullptr) {
        return;
    }
    namespace act = engine::act;
    auto cover =
        std::make_unique<engine::ColorLayer>(engine::Color3{0, 0, 0}, 255, engine_.director().visibleSize());
    auto blocker = engine::TouchListener::make();
    blocker->swallowTouches = true;
    blocker->onBegan = [](const engine::Touch&) { return true; };
    cover->addTouchListener(blocker);
    // Actions run in game time, and a cover removed with its scene never
    // reports: a video cut short pays nothing, as on a device.
    cover->runAction(act::sequence(act::delay(kVideoSeconds), act::call([this] {
                                       engine::log::line("host: the stand-in video was watched");
                                       if (events_ != nullptr) {
                                           events_->movieAdsCallBack();
                                       }
                                   }),
                                   act::removeSelf()));
    engine::log::print("host: playing a {:.0f} s stand-in for a rewarded video", kVideoSeconds);
    scene->addChild(std::move(cover), kVideoLayerZ, kVideoLayerName);
}

}  // namespace glowup

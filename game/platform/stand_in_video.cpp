/*
 * Puts a coloured layer over the running scene, blocks touches with it, and times the whole show
 * with one action sequence on that layer.
 */
#include "game/platform/stand_in_video.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/input/touch_listener.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <memory>
#include <utility>

namespace glowup {
namespace {

// Above everything a screen draws.
constexpr int kVideoLayerZ = 100000;

}  // namespace

// The scene owns the cover, so the returned pointer is only borrowed and must not be used once the
// cover has removed itself or the scene is gone.
engine::Node* showStandInVideo(engine::Engine& engine, double seconds, engine::Color3 colour,
                               std::uint8_t opacity, const char* name, std::function<void()> watched) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    namespace act = engine::act;
    auto cover = std::make_unique<engine::ColorLayer>(colour, opacity, engine.director().visibleSize());
    // The stand-in takes every touch, as a full-screen video would.
    auto blocker = engine::TouchListener::make();
    blocker->swallowTouches = true;
    // Accepting each touch wherever it lands lets swallowTouches keep it from the screen beneath.
    blocker->onBegan = [](const engine::Touch&) { return true; };
    cover->addTouchListener(blocker);
    // The order matters: watched runs after the delay, while the cover is still in the scene, and
    // removal comes last. An empty watched is allowed and skipped.
    cover->runAction(act::sequence(act::delay(seconds), act::call([watched = std::move(watched)] {
                                       engine::log::line("host: the stand-in video was watched");
                                       if (watched) {
                                           watched();
                                       }
                                   }),
                                   act::removeSelf()));
    engine::log::print("host: playing a {:.0f} s stand-in for a rewarded video", seconds);
    return scene->addChild(std::move(cover), kVideoLayerZ, name);
}

}  // namespace glowup

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace testsupport {

// One engine frame at 60 fps, the only clock the engine tests use.
inline constexpr double kFrame = 1.0 / 60.0;

// A director already running an empty scene, stepped in virtual frames the way
// the backend steps it (tick, then end of frame). Frame numbers are the
// director's: the first tick after construction is frame 2, because frame 1
// started the scene.
class Stage {
public:
    Stage() {
        auto scene = std::make_unique<engine::Scene>();
        scene_ = scene.get();
        director.runWithScene(std::move(scene));
        step();
    }

    engine::Scene& scene() { return *scene_; }

    // Adds a plain node to the scene.
    engine::Node* addNode(std::string name = {}, int zOrder = 0) {
        auto node = scene_->addChild(engine::Node::make<engine::Node>(), zOrder);
        node->setName(std::move(name));
        return node;
    }

    void step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            director.tick(dt);
            director.endFrame();
        }
    }

    // The frame being stepped now, or the last one stepped.
    int frame() const { return static_cast<int>(director.lastStartedTick()); }
    // Frames after `start` (the last frame before something was set up):
    // 1 is the first frame that steps it.
    int framesSince(int start) const { return frame() - start; }

    engine::Director director;

private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport

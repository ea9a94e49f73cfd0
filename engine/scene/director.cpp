/*
 * Steps the frame and owns the running scene, a waiting replacement and the fade between them. A
 * tick frees removed nodes, runs posted tasks, applies a waiting scene, steps the actions and then
 * the timers of listed nodes, and last moves the fade on. Nodes put themselves in a list of raw
 * pointers, and their slot index must match their place in it until they leave. Removed nodes are
 * parked in a second, owning list, so code still running inside them stays valid until the frame
 * ends.
 */
#include "engine/scene/director.h"

#include "engine/action/action.h"
#include "engine/backend/renderer.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Director::Director() : touches_(*this) {}

Director::~Director() {
    // Leave the tree in order so that exit hooks run while everything is alive.
    transition_.reset();
    pending_.reset();
    // exitTree calls into touches_, so it has to run in this body: members are destroyed in
    // reverse order, and touches_ would go before running_.
    if (running_) {
        running_->exitTree();
    }
    running_.reset();
    retired_.clear();
}

// ---- scenes -----------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene), Transition::none());
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
    assert(scene && "replaceScene needs a scene");
    // Overwriting a request that still waits destroys its scene, which has never entered the tree
    // and so gets no hooks.
    pending_ = PendingScene{std::move(scene), transition};
}

Scene* Director::runningScene() const {
    return running_.get();
}

void Director::startScene(std::unique_ptr<Scene> scene) {
    // Size and running_ are set before entering, so the enter hooks see the design size and
    // runningScene() already returns the new scene.
    scene->setContentSize(design_);
    running_ = std::move(scene);
    running_->enterTree(this);
}

void Director::retireRunningScene() {
    if (!running_) {
        return;
    }
    touches_.cancelAll();
    running_->exitTree();
    // Like any removed node: its actions, timers and listeners are over.
    running_->cleanup();
    retire(std::move(running_));
}

void Director::applyPendingScene() {
    if (!pending_ || transition_) {
        return;
    }
    // Moved out and cleared before any hook runs, so a replaceScene() made by a hook lands in an
    // empty slot and waits for the next tick.
    PendingScene next = std::move(*pending_);
    pending_.reset();
    if (next.transition.duration <= 0 || !running_) {
        retireRunningScene();
        startScene(std::move(next.scene));
        running_->transitionFinishedInTree();
        return;
    }
    // The old scene keeps running until the middle of the fade, but its touches end now.
    touches_.cancelAll();
    transition_ = ActiveTransition{std::move(next.scene), next.transition, 0, false};
}

// With a duration of 1 s and frames of 0.25 s, the scenes swap at 0.5 and the fade ends at 1.0.
// One frame longer than the whole fade does both in a single call.
void Director::advanceTransition(double dt) {
    if (!transition_) {
        return;
    }
    ActiveTransition& t = *transition_;
    t.elapsed += dt;
    const double half = t.look.duration / 2;
    if (!t.swapped && t.elapsed + kTimeEpsilon >= half) {
        // The old scene is fully covered: swap under the colour.
        t.swapped = true;
        retireRunningScene();
        startScene(std::move(t.incoming));
    }
    if (t.swapped && t.elapsed + kTimeEpsilon >= t.look.duration) {
        // Cleared before the hook, so isInTransition() is already false inside it.
        transition_.reset();
        if (running_) {
            running_->transitionFinishedInTree();
        }
    }
}

std::uint8_t Director::transitionCoverAlpha() const {
    if (!transition_) {
        return 0;
    }
    // The cover rises to full at the middle and falls again: for a 1 s fade, both 0.25 s and 0.75
    // s give k = 0.5 and alpha 128.
    const double half = transition_->look.duration / 2;
    const double k = transition_->swapped ? (transition_->look.duration - transition_->elapsed) / half
                                          : transition_->elapsed / half;
    return static_cast<std::uint8_t>(std::lround(std::clamp(k, 0.0, 1.0) * 255.0));
}

// ---- view and resolution -----------------------------------------------------------

void Director::setView(View* view) {
    view_ = view;
}

Size Director::frameSize() const {
    return view_ != nullptr ? view_->frameSize() : Size{};
}

void Director::setDesignResolution(Size design) {
    // viewport() divides by both sides, so neither may be zero.
    if (design.width <= 0 || design.height <= 0) {
        log::print("Director: ignoring a design resolution of {} x {}", design.width, design.height);
        return;
    }
    design_ = design;
    designSet_ = true;
}

Size Director::windowSize() const {
    return designSet_ ? design_ : frameSize();
}

Size Director::visibleSize() const {
    return design_;
}

Viewport Director::viewport() const {
    Viewport v;
    v.designSize = design_;
    const Size frame = frameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        // The default scale of 1 keeps the division in frameToDesign() valid without a frame.
        return v;
    }
    // The smaller ratio fits both sides: a 640 x 1136 design in a 1280 x 1136 frame gets scale 1
    // and bars of 320 pixels left and right.
    v.scale = std::min(frame.width / design_.width, frame.height / design_.height);
    v.offsetX = (frame.width - design_.width * v.scale) / 2;
    v.offsetY = (frame.height - design_.height * v.scale) / 2;
    return v;
}

Vec2 Director::frameToDesign(Vec2 pixels) const {
    const Viewport v = viewport();
    // Removes the bars and the scale, then flips y: in that frame, pixel (320, 0) becomes (0,
    // 1136), the top left of the design area.
    return {(pixels.x - v.offsetX) / v.scale, design_.height - (pixels.y - v.offsetY) / v.scale};
}

void Director::setFrameInterval(double seconds) {
    if (seconds <= 0) {
        log::print("Director: ignoring a frame interval of {} s", seconds);
        return;
    }
    frameInterval_ = seconds;
}

// ---- frame loop -----------------------------------------------------------------------

void Director::tick(double dt) {
    // Nodes removed since the last frame (by a touch handler, or in a frame the
    // backend did not end) have no code left on the stack by now.
    retired_.clear();
    tasks_.drain();
    if (paused_) {
        return;
    }
    // Advanced before the scene is applied, so whatever starts from here on gets a first tick of
    // tick_ + 1 and waits a frame.
    ++tick_;
    applyPendingScene();
    // Fixed before the loops: nodes that callbacks append wait for the next frame. Indexing also
    // survives the vector growing.
    const std::size_t count = ticking_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Node* node = ticking_[i]) {
            node->tickActions(dt);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Read again, because an action may have removed the node and emptied its slot.
        if (Node* node = ticking_[i]) {
            node->tickTimers(dt);
        }
    }
    advanceTransition(dt);
    compactTicking();

    ++stats_.frames;
    stats_.lastFrameSeconds = dt;
    if (dt > 0) {
        // A smoothed rate, steady enough to read in a title bar.
        const double fps = 1.0 / dt;
        stats_.framesPerSecond =
            stats_.framesPerSecond == 0 ? fps : stats_.framesPerSecond * 0.95 + fps * 0.05;
    }
}

void Director::draw(Renderer& renderer) {
    if (paused_) {
        // The last picture stays on screen.
        return;
    }
    renderer.beginFrame(viewport());
    if (running_) {
        running_->visit(renderer, Affine::identity(), 1.0f, Color3::white());
    }
    if (const std::uint8_t alpha = transitionCoverAlpha(); alpha > 0) {
        const Color3 c = transition_->look.color;
        renderer.fillRect({{0, 0}, design_}, Color4{c.r, c.g, c.b, alpha});
    }
    renderer.endFrame();
}

void Director::endFrame() {
    retired_.clear();
}

void Director::startTicking(Node* node) {
    assert(node->tickSlot_ < 0);
    node->tickSlot_ = static_cast<int>(ticking_.size());
    ticking_.push_back(node);
}

void Director::stopTicking(Node* node) {
    if (node->tickSlot_ >= 0 && static_cast<std::size_t>(node->tickSlot_) < ticking_.size() &&
        ticking_[static_cast<std::size_t>(node->tickSlot_)] == node) {
        // Emptied rather than erased, so the indices used by tick() and by other nodes' slots stay
        // right during the loops.
        ticking_[static_cast<std::size_t>(node->tickSlot_)] = nullptr;
        tickingHasGaps_ = true;
    }
    node->tickSlot_ = -1;
}

void Director::compactTicking() {
    // Nodes with nothing left to step leave the list; they come back when they
    // start an action or a timer.
    std::size_t out = 0;
    for (Node* node : ticking_) {
        if (node == nullptr) {
            continue;
        }
        if (node->actions_.empty() && node->timers_.empty()) {
            node->tickSlot_ = -1;
            continue;
        }
        // Nodes move forward, so each needs its new index, or stopTicking() would no longer find
        // it.
        node->tickSlot_ = static_cast<int>(out);
        ticking_[out++] = node;
    }
    ticking_.resize(out);
    tickingHasGaps_ = false;
}

void Director::retire(std::unique_ptr<Node> node) {
    if (node) {
        retired_.push_back(std::move(node));
    }
}

}  // namespace engine

/*
 * Maps elapsed time to a frame index and puts that frame on the target sprite. start() remembers
 * the sprite's original frame and shows the first one, update() picks later ones, and finishing
 * either keeps the last frame or restores the original.
 */
#include "engine/media/animate.h"

#include "engine/core/log.h"
#include "engine/media/animation.h"
#include "engine/media/sprite.h"

#include <cmath>
#include <utility>

namespace engine {

// The base is initialised first, so the duration is read before the pointer is moved into
// animation_.
Animate::Animate(std::shared_ptr<const Animation> animation)
    : TimedAction(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

std::unique_ptr<Action> Animate::clone() const {
    // The copy shares the animation but not original_, which it captures on its own first start.
    return std::make_unique<Animate>(animation_);
}

void Animate::start(Node* target) {
    TimedAction::start(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite == nullptr) {
        if (target != nullptr && originalOwner_ != target) {
            log::print("Animate: a {} named \"{}\" is not a Sprite; the animation is not played",
                       target->kind(), target->name());
        }
        originalOwner_ = target;
        return;
    }
    if (originalOwner_ != target) {
        originalOwner_ = target;
        original_ = sprite->spriteFrame();
    }
    if (animation_ && !animation_->frames().empty()) {
        show(0);
    }
}

void Animate::show(std::size_t index) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (sprite == nullptr) {
        return;
    }
    // Setting a frame resets the content size, so only on a change.
    const std::shared_ptr<const SpriteFrame>& wanted = animation_->frames()[index];
    if (sprite->spriteFrame() != wanted) {
        sprite->setSpriteFrame(wanted);
    }
}

void Animate::update(float) {
    if (!animation_ || animation_->frames().empty()) {
        return;
    }
    const std::size_t count = animation_->frames().size();
    if (isDone()) {
        if (animation_->restoresOriginalFrame()) {
            if (auto* sprite = dynamic_cast<Sprite*>(target())) {
                sprite->setSpriteFrame(original_);
            }
        } else {
            show(count - 1);
        }
        return;
    }
    // Elapsed time in double, not the float progress: a long animation must
    // still switch on the very frame its delay runs out.
    const double delay = animation_->delayPerFrame();
    std::size_t index = count - 1;
    if (delay > 0) {
        // With a delay of 0.1, an elapsed 0.25 gives 2.5, so index 2. The epsilon lifts a sum that
        // falls just short of a boundary through rounding; the clamp keeps the index on the last
        // frame at the end of the pass.
        const double steps = std::floor((elapsed() + kTimeEpsilon) / delay);
        index = std::min(count - 1, static_cast<std::size_t>(std::max(0.0, steps)));
    }
    show(index);
}

}  // namespace engine

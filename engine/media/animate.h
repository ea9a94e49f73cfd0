#pragma once

#include "engine/action/action.h"

#include <memory>

namespace engine {

class Animation;
struct SpriteFrame;

// Plays an Animation on the Sprite that runs it, one pass:
//   sprite->runAction(act::forever(act::animate(walk)), kWalkTag);
// Frame k shows from k delays after the start until k + 1 delays, counted in
// the engine's frames (a frame boundary that falls on a frame's tick counts),
// and the first frame shows as soon as the action starts. At the end the last
// frame stays, or the original frame comes back when the animation says so;
// an action that is stopped leaves the sprite as it is. On a node that is not
// a Sprite it logs once and does nothing.
class Animate final : public TimedAction {
public:
    // A null animation plays nothing and takes no time.
    explicit Animate(std::shared_ptr<const Animation> animation);

    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;

    const std::shared_ptr<const Animation>& animation() const { return animation_; }

protected:
    void update(float) override;

private:
    void show(std::size_t index);

    std::shared_ptr<const Animation> animation_;
    // The sprite's frame when this action first started on it; a repeat
    // starts it again and must not take the animation's last frame for it.
    std::shared_ptr<const SpriteFrame> original_;
    Node* originalOwner_ = nullptr;
};

namespace act {

inline std::unique_ptr<Animate> animate(std::shared_ptr<const Animation> animation) {
    return std::make_unique<Animate>(std::move(animation));
}

}  // namespace act

}  // namespace engine

#pragma once

#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class SpriteFrameCache;
struct SpriteFrame;

// A skeletal character or effect: one Sprite child per bone, posed by its
// movements (see ArmatureAnimation). The content size is the union of the
// bones' pictures at rest, with the origin at its bottom left, so anchor
// (0.5, 0) stands the armature's feet on its position. Opacity and colour
// cascade to every bone; a negative scale mirrors it like any node.
//
// Bones are drawn in their file z-order among the armature's children (other
// children the game adds mix in by their own z-order). Bone sprites belong to
// the armature: do not remove them (a removed bone is left unposed).
class Armature : public Node {
public:
    // `frames` resolves the bones' display names now (a sheet frame, or a whole
    // image); a name that resolves to nothing is logged and shows nothing.
    Armature(std::shared_ptr<const ArmatureData> data, SpriteFrameCache& frames);
    ~Armature() override;

    const char* kind() const override { return "Armature"; }
    void describe(Value& out) const override;

    const ArmatureData& data() const { return *data_; }
    const std::string& armatureName() const { return data_->name; }
    ArmatureAnimation& animation() { return animation_; }
    const ArmatureAnimation& animation() const { return animation_; }

    // The sprite of the bone of that name, or null. Its transform is in the
    // armature's content space (parent bones already applied).
    Sprite* bone(std::string_view name) const;

protected:
    void onEnter() override;

private:
    friend class ArmatureAnimation;

    // Puts the animation's current pose on the bone sprites.
    void applyPose();
    void showDisplay(std::size_t bone, int display);
    void startTicking();

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Sprite*> bones_;
    // Expires when a bone sprite is destroyed, in case game code removed one
    // despite the contract: the pose then skips it instead of crashing.
    std::vector<std::weak_ptr<const void>> boneAlive_;
    // Per bone, the resolved frame of each display name (null: shows nothing).
    std::vector<std::vector<std::shared_ptr<const SpriteFrame>>> displays_;
    // Per bone, the display index on its sprite now (-2: none set yet).
    std::vector<int> shown_;
    // Content space <- bone space: moves the rest boxes' union to the origin.
    Vec2 origin_;
    ArmatureAnimation animation_;
};

}  // namespace engine

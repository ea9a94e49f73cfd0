#include "engine/anim/armature.h"

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr const char* kTickKey = "armature.animation";
constexpr int kNothingShown = -2;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The same matrix Node builds from position, rotation (clockwise) and scale,
// without an anchor: a bone's origin is its pivot.
Affine boneMatrix(const BoneTransform& t) {
    const float radians = t.rotation / kDegrees;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs * t.scaleX, -sn * t.scaleX, sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

// Each bone in the armature's bone space: parents come before children in the
// data, so one pass composes the whole tree.
std::vector<Affine> composeBones(const ArmatureData& data, const std::vector<BonePose>& pose) {
    std::vector<Affine> world(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const Affine local = boneMatrix(pose[i].transform);
        const int parent = data.bones[i].parent;
        world[i] = parent < 0 ? local : world[static_cast<std::size_t>(parent)] * local;
    }
    return world;
}

// Node can only hold rotation and scale along its own axes: a parent scaled
// unevenly under a rotated child would need a shear, which is dropped here
// (the child keeps its x axis and the scale across it).
void putOnNode(Node& node, const Affine& m, Vec2 origin) {
    node.setPosition(origin.x + m.tx, origin.y + m.ty);
    const float sx = std::hypot(m.a, m.b);
    if (sx > 1e-6f) {
        const float angle = std::atan2(-m.b, m.a);
        node.setRotation(angle * kDegrees);
        node.setScaleX(sx);
        node.setScaleY(m.c * std::sin(angle) + m.d * std::cos(angle));
    } else {
        const float angle = std::atan2(m.c, m.d);
        node.setRotation(angle * kDegrees);
        node.setScaleX(0);
        node.setScaleY(std::hypot(m.c, m.d));
    }
}

}  // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, SpriteFrameCache& frames)
    : data_(std::move(data)), animation_(*this, data_) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    const std::size_t count = data_->bones.size();
    bones_.reserve(count);
    displays_.resize(count);
    shown_.assign(count, kNothingShown);
    for (std::size_t i = 0; i < count; ++i) {
        const BoneData& bone = data_->bones[i];
        for (const std::string& name : bone.displays) {
            std::shared_ptr<const SpriteFrame> frame = name.empty() ? nullptr : frames.frameOrImage(name);
            if (!frame && !name.empty()) {
                log::print(
                    "armature file \"{}\": armature \"{}\" bone \"{}\": no frame or image \"{}\"; the bone "
                    "shows nothing there",
                    data_->file, data_->name, bone.name, name);
            }
            displays_[i].push_back(std::move(frame));
        }
        auto sprite = Node::make<Sprite>();
        sprite->setAnchor(bone.anchor);
        bones_.push_back(addChild(std::move(sprite), bone.zOrder, bone.name));
        boneAlive_.push_back(bones_.back()->lifetime());
    }

    // The rest boxes decide the content size: with the rest pose on, bound
    // every picture, then shift everything so the union starts at (0, 0).
    applyPose();
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (Sprite* sprite : bones_) {
        if (!sprite->isVisible() || !sprite->texture()) {
            continue;
        }
        const Rect box = sprite->boundingBox();
        minX = any ? std::min(minX, box.minX()) : box.minX();
        minY = any ? std::min(minY, box.minY()) : box.minY();
        maxX = any ? std::max(maxX, box.maxX()) : box.maxX();
        maxY = any ? std::max(maxY, box.maxY()) : box.maxY();
        any = true;
    }
    origin_ = {-minX, -minY};
    setContentSize({maxX - minX, maxY - minY});
    applyPose();
    startTicking();
}

Armature::~Armature() = default;

void Armature::describe(Value& out) const {
    out.set("armature", data_->name);
    out.set("movement", animation_.currentMovement());
    out.set("playing", animation_.isPlaying());
}

Sprite* Armature::bone(std::string_view name) const {
    const int index = data_->boneIndex(name);
    if (index < 0 || boneAlive_[static_cast<std::size_t>(index)].expired()) {
        return nullptr;
    }
    return bones_[static_cast<std::size_t>(index)];
}

void Armature::onEnter() {
    // Someone may have cleared every timer of the node while it was away.
    if (!isScheduled(kTickKey)) {
        startTicking();
    }
}

void Armature::startTicking() {
    schedule(
        kTickKey,
        [this](float) {
            // One movement frame per engine frame at 60 fps; a director set to
            // another frame rate keeps movements at their length in seconds.
            const double frames = director() != nullptr ? director()->frameInterval() * 60.0 : 1.0;
            animation_.advance(frames);
        },
        0);
}

void Armature::showDisplay(std::size_t bone, int display) {
    if (shown_[bone] == display) {
        return;
    }
    shown_[bone] = display;
    Sprite& sprite = *bones_[bone];
    const auto& frames = displays_[bone];
    if (display < 0 || static_cast<std::size_t>(display) >= frames.size() ||
        !frames[static_cast<std::size_t>(display)]) {
        sprite.setVisible(false);
        return;
    }
    sprite.setSpriteFrame(frames[static_cast<std::size_t>(display)]);
    sprite.setVisible(true);
}

void Armature::applyPose() {
    const std::vector<BonePose>& pose = animation_.pose();
    const std::vector<Affine> world = composeBones(*data_, pose);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (boneAlive_[i].expired()) {
            continue;
        }
        showDisplay(i, pose[i].display);
        putOnNode(*bones_[i], world[i], origin_);
        bones_[i]->setOpacity(
            static_cast<std::uint8_t>(std::lround(std::clamp(pose[i].opacity, 0.0f, 255.0f))));
    }
}

}  // namespace engine

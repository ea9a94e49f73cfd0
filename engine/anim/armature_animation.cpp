/*
 * Turns key frames into one pose per bone and steps that pose forward in movement frames. Both
 * play calls check their movement and hand over to start, which maps bones to tracks, sets up an
 * optional blend and queues the Start event. After that advance spends its frames on the blend
 * first and on the movement with what is left, has the owner show pose_, and then delivers the
 * queued events. A blend mixes two stored poses, blendFrom_ and blendTo_, and blendTotal_ is 0
 * whenever no blend is under way.
 */
#include "engine/anim/armature_animation.h"

#include "engine/action/action.h"
#include "engine/anim/armature.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rotation is mixed as a plain number, not along the shorter arc: halfway from 350 to 10 degrees
// is 180, not 0.
BonePose mix(const BonePose& from, const BonePose& to, float t) {
    BonePose out;
    out.transform.x = lerp(from.transform.x, to.transform.x, t);
    out.transform.y = lerp(from.transform.y, to.transform.y, t);
    out.transform.rotation = lerp(from.transform.rotation, to.transform.rotation, t);
    out.transform.scaleX = lerp(from.transform.scaleX, to.transform.scaleX, t);
    out.transform.scaleY = lerp(from.transform.scaleY, to.transform.scaleY, t);
    out.opacity = lerp(from.opacity, to.opacity, t);
    // A picture cannot be half shown: the one being moved towards wins.
    out.display = to.display;
    return out;
}

// The rest transform with a key frame's offsets on it.
BoneTransform onRest(const BoneTransform& rest, const BoneTransform& key) {
    return {rest.x + key.x, rest.y + key.y, rest.rotation + key.rotation, rest.scaleX * key.scaleX,
            rest.scaleY * key.scaleY};
}

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {
    assert(data_ && "an armature needs its data");
    // With -1 for each bone, sample returns the rest pose before it reaches current(), which must
    // not be called while movement_ is still -1.
    trackOf_.assign(data_->bones.size(), -1);
    pose_.resize(data_->bones.size());
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        pose_[i] = restPose(i);
    }
}

const std::string& ArmatureAnimation::currentMovement() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    return movement_ < 0 ? kNone : current().name;
}

bool ArmatureAnimation::play(std::string_view movement, int blendFrames, MovementLoop loop) {
    const int index = data_->movementIndex(movement);
    if (index < 0) {
        log::print("armature \"{}\" ({}): no movement named \"{}\"; playback unchanged", data_->name,
                   data_->file, movement);
        return false;
    }
    start(index, blendFrames, loop);
    return true;
}

bool ArmatureAnimation::playByIndex(int index, int blendFrames, MovementLoop loop) {
    if (index < 0 || index >= movementCount()) {
        log::print("armature \"{}\" ({}): no movement number {} (it has {}); playback unchanged", data_->name,
                   data_->file, index, movementCount());
        return false;
    }
    start(index, blendFrames, loop);
    return true;
}

void ArmatureAnimation::start(int index, int blendFrames, MovementLoop loop) {
    movement_ = index;
    const MovementData& m = current();
    // Rebuilt for each movement: a bone the previous movement animated may have no track in this
    // one and must fall back to rest.
    trackOf_.assign(data_->bones.size(), -1);
    for (std::size_t t = 0; t < m.tracks.size(); ++t) {
        trackOf_[static_cast<std::size_t>(m.tracks[t].bone)] = static_cast<int>(t);
    }
    loop_ = loop == MovementLoop::Own ? m.loop : loop == MovementLoop::Loop;
    playing_ = true;
    complete_ = false;
    position_ = 0;
    blendDone_ = 0;
    blendTotal_ = blendFrames < 0 ? m.blend : blendFrames;
    if (blendTotal_ > 1) {
        // The pose on show has to be saved before samplePose overwrites pose_, which serves here
        // as scratch space for the target.
        blendFrom_ = pose_;
        samplePose(0);
        blendTo_ = pose_;
        for (std::size_t i = 0; i < pose_.size(); ++i) {
            // Mixing at 0 brings back the old transform and opacity but already takes the target's
            // display, so pictures switch when the blend begins, not when it ends.
            pose_[i] = mix(blendFrom_[i], blendTo_[i], 0);
        }
    } else {
        blendTotal_ = 0;
        samplePose(0);
    }
    pending_.push_back({MovementEvent::Start, m.name});
    owner_.applyPose();
}

// A blend cut short leaves pose_ as last mixed. Events already queued are kept, and advance still
// delivers them.
void ArmatureAnimation::stop() {
    playing_ = false;
    blendTotal_ = 0;
}

BonePose ArmatureAnimation::restPose(std::size_t bone) const {
    const BoneData& b = data_->bones[bone];
    return {b.rest, 255, b.display};
}

BonePose ArmatureAnimation::sample(std::size_t bone, double frame) const {
    const int track = trackOf_[bone];
    if (track < 0) {
        return restPose(bone);
    }
    const BoneTransform& rest = data_->bones[bone].rest;
    const std::vector<KeyFrame>& keys = current().tracks[static_cast<std::size_t>(track)].frames;
    // Before the first key and after the last one the bone holds that key.
    std::size_t k = 0;
    // Finds the last key at or before the frame: with keys at 0, 10 and 20, frame 12 stops at the
    // key at 10. The tolerance lets a frame a rounding error short of a key count as on it.
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame + kTimeEpsilon) {
        ++k;
    }
    const KeyFrame& a = keys[k];
    // The second test also catches a frame that the tolerance put on a key slightly early, which
    // would otherwise give a negative fraction below.
    if (k + 1 == keys.size() || frame <= a.frame) {
        return {onRest(rest, a.offset), a.opacity, a.display};
    }
    const KeyFrame& b = keys[k + 1];
    // Key frames strictly increase, so the divisor is at least 1. Frame 15 between keys at 10 and
    // 20 gives 0.5 before easing.
    const auto linear = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    const float t = applyEasing(a.easing, linear);
    BonePose from{onRest(rest, a.offset), a.opacity, a.display};
    BonePose to{onRest(rest, b.offset), b.opacity, b.display};
    BonePose out = mix(from, to, t);
    // Between two keys the earlier key's picture shows.
    out.display = a.display;
    return out;
}

void ArmatureAnimation::samplePose(double frame) {
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        pose_[i] = sample(i, frame);
    }
}

void ArmatureAnimation::advance(double frames) {
    if (playing_ && frames > 0) {
        double left = frames;
        if (blendTotal_ > 0) {
            // The step is split, so no time is lost at the end of a blend: with 3.5 of 4 blend
            // frames done, a step of 1 gives 0.5 to the blend and 0.5 to the movement.
            const double take = std::min(left, blendTotal_ - blendDone_);
            blendDone_ += take;
            left -= take;
            if (blendDone_ + kTimeEpsilon >= blendTotal_) {
                blendTotal_ = 0;
                pose_ = blendTo_;
            } else {
                const auto t = static_cast<float>(blendDone_ / blendTotal_);
                for (std::size_t i = 0; i < pose_.size(); ++i) {
                    pose_[i] = mix(blendFrom_[i], blendTo_[i], t);
                }
            }
        }
        if (blendTotal_ == 0 && left > kTimeEpsilon) {
            const MovementData& m = current();
            const auto length = static_cast<double>(m.length);
            position_ += left;
            if (position_ + kTimeEpsilon >= length) {
                if (loop_) {
                    // A long step can wrap more than once, with one event per wrap: length 30,
                    // position 28 and a step of 65 give 93, then 63, 33 and 3, so three events.
                    // The loop ends because a length is at least 1.
                    while (position_ + kTimeEpsilon >= length) {
                        position_ -= length;
                        pending_.push_back({MovementEvent::LoopComplete, m.name});
                    }
                    // The tolerance can wrap a position just short of the length, which leaves a
                    // tiny negative number.
                    position_ = std::max(position_, 0.0);
                } else {
                    position_ = length;
                    playing_ = false;
                    complete_ = true;
                    pending_.push_back({MovementEvent::Complete, m.name});
                }
            }
            samplePose(position_);
        }
        // The sprites are updated before any callback runs, so game code sees the pose that
        // belongs to the event.
        owner_.applyPose();
    }
    // Outside the playing check, so a Start or Complete still goes out after playback has stopped.
    deliverEvents();
}

void ArmatureAnimation::deliverEvents() {
    // Only what was queued before this delivery: a callback that plays a
    // movement on every Start must not spin inside one frame.
    std::size_t count = pending_.size();
    const std::weak_ptr<const void> alive = owner_.lifetime();
    while (count-- > 0 && !pending_.empty()) {
        // Taken off the queue before the call, since the callback may queue more events; the local
        // copy also keeps the name valid while the callback reads it.
        PendingEvent event = std::move(pending_.front());
        pending_.pop_front();
        if (!callback_) {
            continue;
        }
        // A copy, so the callback may replace itself.
        EventCallback callback = callback_;
        callback(owner_, event.kind, event.movement);
        // The animation is a member of the armature, so once the owner is gone no member here may
        // be touched.
        if (alive.expired()) {
            return;
        }
    }
}

}  // namespace engine

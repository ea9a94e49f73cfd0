#pragma once

#include "engine/anim/armature_data.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Armature;

enum class MovementEvent {
    // The movement was played (delivered first, on the next frame).
    Start,
    // A movement that does not loop reached its last frame.
    Complete,
    // A looping movement wrapped from its last frame back to its first.
    LoopComplete,
};

// Whether a movement loops when played.
enum class MovementLoop {
    // As the movement's own "loop" flag in the file says.
    Own,
    Loop,
    Once,
};

// The pose of one bone now, relative to its parent bone (the rest transform
// already combined with the key frames).
struct BonePose {
    BoneTransform transform;
    float opacity = 255;
    // Index into the bone's displays, or BoneData::kHidden.
    int display = 0;
};

// Plays the movements of one armature. Movement frames are 1/60 s, and the
// armature steps its animation once per engine frame, so a 30-frame movement
// started before frame 1 completes on frame 30, whatever the wall clock does.
//
// Events are queued and delivered from that per-frame step, in the order they
// happened, so a callback set right after play() still hears the Start. An
// event queued by a callback (it played another movement) waits for the next
// frame. The callback may play, stop, or remove the armature from its parent.
class ArmatureAnimation {
public:
    // Blend frames: the movement's own "blend" from the file.
    static constexpr int kDefaultBlend = -1;

    using EventCallback =
        std::function<void(Armature& armature, MovementEvent kind, std::string_view movement)>;

    ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // Starts a movement from its first frame. `blendFrames` 0 or 1 jumps to
    // the first frame at once; N > 1 moves from the pose at the call to the
    // first frame over N frames, and the movement runs from there. Playing
    // the movement already playing starts it over. An unknown name or index
    // logs the armature and the name and changes nothing (false).
    bool play(std::string_view movement, int blendFrames = kDefaultBlend,
              MovementLoop loop = MovementLoop::Own);
    bool playByIndex(int index, int blendFrames = kDefaultBlend, MovementLoop loop = MovementLoop::Own);
    // Holds the pose where it is; no event.
    void stop();

    // Replaces the callback (an empty one is fine); main thread only.
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    int movementCount() const { return static_cast<int>(data_->movements.size()); }
    // The movement last played ("" and -1 before the first).
    const std::string& currentMovement() const;
    int currentMovementIndex() const { return movement_; }
    // Blending or running; false once stopped or complete.
    bool isPlaying() const { return playing_; }
    // A movement that does not loop has reached its last frame.
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }
    // Frames into the movement now (0 while blending into it).
    double currentFrame() const { return position_; }
    // One pose per bone, in the order of ArmatureData::bones.
    const std::vector<BonePose>& pose() const { return pose_; }

    // Moves playback on by `frames` movement frames, then delivers the queued
    // events. The armature calls it once per engine frame.
    void advance(double frames);

private:
    struct PendingEvent {
        MovementEvent kind;
        std::string movement;
    };

    const MovementData& current() const { return data_->movements[static_cast<std::size_t>(movement_)]; }
    void start(int index, int blendFrames, MovementLoop loop);
    BonePose restPose(std::size_t bone) const;
    BonePose sample(std::size_t bone, double frame) const;
    void samplePose(double frame);
    void deliverEvents();

    Armature& owner_;
    std::shared_ptr<const ArmatureData> data_;
    int movement_ = -1;
    // Per bone, the index of its track in the current movement, or -1.
    std::vector<int> trackOf_;
    bool loop_ = false;
    bool playing_ = false;
    bool complete_ = false;
    double position_ = 0;
    int blendTotal_ = 0;
    double blendDone_ = 0;
    std::vector<BonePose> blendFrom_;
    std::vector<BonePose> blendTo_;
    std::vector<BonePose> pose_;
    std::deque<PendingEvent> pending_;
    EventCallback callback_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteFrameCache;
struct SpriteFrame;

// A flip-book: frames shown one after another, each for the same delay. Shared
// read-only once built (the cache and every action playing it hold it).
class Animation {
public:
    // `delayPerFrame` in seconds; a negative delay counts as 0.
    Animation(std::vector<std::shared_ptr<const SpriteFrame>> frames, double delayPerFrame);

    // From frame names of loaded sheets. A name that is not a known frame is
    // logged (with `context`, say the animation's name) and left out.
    static Animation fromFrameNames(const SpriteFrameCache& frames, const std::vector<std::string>& names,
                                    double delayPerFrame, std::string_view context);

    const std::vector<std::shared_ptr<const SpriteFrame>>& frames() const { return frames_; }
    double delayPerFrame() const { return delay_; }
    // Seconds for one pass over every frame.
    double duration() const { return delay_ * static_cast<double>(frames_.size()); }

    // When set, a sprite shows again what it showed before once a pass of
    // this animation has finished playing on it.
    bool restoresOriginalFrame() const { return restoreOriginal_; }
    void setRestoresOriginalFrame(bool restore) { restoreOriginal_ = restore; }

private:
    std::vector<std::shared_ptr<const SpriteFrame>> frames_;
    double delay_;
    bool restoreOriginal_ = false;
};

}  // namespace engine

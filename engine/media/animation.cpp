/*
 * Builds the frame list of an animation, either from given frames or by looking names up in the
 * frame cache.
 */
#include "engine/media/animation.h"

#include "engine/core/log.h"
#include "engine/media/sprite_frame_cache.h"

#include <algorithm>
#include <utility>

namespace engine {

Animation::Animation(std::vector<std::shared_ptr<const SpriteFrame>> frames, double delayPerFrame)
    : frames_(std::move(frames)), delay_(std::max(0.0, delayPerFrame)) {
    // Null entries would otherwise count towards duration(): four entries with one null at 0.1 s
    // last 0.3 s.
    std::erase(frames_, nullptr);
}

Animation Animation::fromFrameNames(const SpriteFrameCache& cache, const std::vector<std::string>& names,
                                    double delayPerFrame, std::string_view context) {
    std::vector<std::shared_ptr<const SpriteFrame>> frames;
    frames.reserve(names.size());
    for (const std::string& name : names) {
        if (auto frame = cache.frame(name)) {
            frames.push_back(std::move(frame));
        } else {
            log::print("Animation \"{}\": no sprite frame \"{}\" in the loaded sheets; left out", context,
                       name);
        }
    }
    // Missing names shorten the animation, and it may end up with no frames.
    return Animation(std::move(frames), delayPerFrame);
}

}  // namespace engine

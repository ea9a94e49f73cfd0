/*
 * Keeps shared animations in a map keyed by name; lookups take a string_view without building a
 * string.
 */
#include "engine/media/animation_cache.h"

#include "engine/core/log.h"

#include <utility>

namespace engine {

void AnimationCache::add(std::string_view name, Animation animation) {
    add(name, std::make_shared<const Animation>(std::move(animation)));
}

void AnimationCache::add(std::string_view name, std::shared_ptr<const Animation> animation) {
    if (!animation) {
        // Storing null under a name removes that name, so get() returns null only for a missing
        // entry.
        remove(name);
        return;
    }
    // Replacing swaps just the map's pointer; whoever holds the old animation keeps it alive.
    animations_.insert_or_assign(std::string(name), std::move(animation));
}

std::shared_ptr<const Animation> AnimationCache::get(std::string_view name) const {
    if (auto it = animations_.find(name); it != animations_.end()) {
        return it->second;
    }
    log::print("AnimationCache: no animation \"{}\"", name);
    return nullptr;
}

bool AnimationCache::has(std::string_view name) const {
    return animations_.contains(name);
}

void AnimationCache::remove(std::string_view name) {
    if (auto it = animations_.find(name); it != animations_.end()) {
        animations_.erase(it);
    }
}

}  // namespace engine

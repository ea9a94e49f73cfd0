#pragma once

#include "engine/media/animation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Frame animations by name, built once (usually from sheet frames) and played
// by many sprites. Main thread only.
class AnimationCache {
public:
    // Stores the animation under `name`, replacing one of that name.
    void add(std::string_view name, Animation animation);
    void add(std::string_view name, std::shared_ptr<const Animation> animation);
    // Null, with a log line naming it, when there is no such animation.
    std::shared_ptr<const Animation> get(std::string_view name) const;
    // Quiet check.
    bool has(std::string_view name) const;
    void remove(std::string_view name);
    void clear() { animations_.clear(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, std::shared_ptr<const Animation>, NameHash, std::equal_to<>> animations_;
};

}  // namespace engine

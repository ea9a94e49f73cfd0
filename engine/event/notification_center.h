#pragma once

#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named broadcasts inside the game ("movie_show", "update_shop"): observers
// register a name for an owner and hear every post of that name, in the order
// they registered. Observers may be added or removed from inside a post; one
// added during a post hears only later posts.
class NotificationCenter {
public:
    using Callback = std::function<void(const Value& payload)>;

    void addObserver(const void* owner, std::string name, Callback callback);
    void removeObserver(const void* owner, std::string_view name);
    // Every observer of this owner, whatever the name (a scene going away).
    void removeAllObservers(const void* owner);
    void post(std::string_view name, const Value& payload = Value());
    std::size_t observerCount(std::string_view name) const;

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine

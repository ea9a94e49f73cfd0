#pragma once

#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Named broadcasts inside the game ("movie_show", "update_shop"): observers
// register a name for an owner and hear every post of that name, in the order
// they registered. Observers may be added or removed from inside a post; one
// added during a post hears only later posts.
class NotificationCenter {
public:
    using Callback = std::function<void(const Value& payload)>;

    // An observer owned by a node of the scene tree: it hears a post only
    // while `owner` is part of the running scene (a screen that is fading
    // out, or one built but not yet on show, hears nothing), and it is gone
    // when the node is destroyed, with no removal to forget. The node is the
    // owner for removeObserver and removeAllObservers too.
    void addObserver(const Node& owner, std::string name, Callback callback);
    // An observer owned by something outside the scene tree, heard until it
    // is removed: the owner must remove it before it goes.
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
        // Set for an observer owned by a node; `lifetime` then expires with it.
        const Node* node = nullptr;
        std::weak_ptr<const void> lifetime;
        bool removed = false;
    };
    // Drops the observers whose node is gone.
    void pruneGoneNodes();
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine

/*
 * Keeps a flat list of shared observer records and delivers a post by walking a copy of it.
 * Records owned by a node hold a weak lifetime token, and expired ones are dropped when a node
 * observer is added or a post begins. Removal also flags the record, which is how a post already
 * under way learns of it.
 */
#include "engine/event/notification_center.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const Node& owner, std::string name, Callback callback) {
    pruneGoneNodes();
    observers_.push_back(std::make_shared<Observer>(
        Observer{&owner, std::move(name), std::move(callback), &owner, owner.lifetime()}));
}

void NotificationCenter::addObserver(const void* owner, std::string name, Callback callback) {
    observers_.push_back(
        std::make_shared<Observer>(Observer{owner, std::move(name), std::move(callback), nullptr, {}}));
}

void NotificationCenter::pruneGoneNodes() {
    std::erase_if(observers_, [](const auto& o) {
        if (o->node != nullptr && o->lifetime.expired()) {
            o->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(observers_, [&](const auto& o) {
        // Matches all registrations of this owner and name, so a pair added twice goes in one
        // call.
        if (o->owner == owner && o->name == name) {
            o->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const auto& o) {
        if (o->owner == owner) {
            o->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::post(std::string_view name, const Value& payload) {
    pruneGoneNodes();
    // Callbacks may change the list (and destroy nodes): walk a copy, skip the
    // removed, and check a node's lifetime before each call.
    const std::vector<std::shared_ptr<Observer>> snapshot = observers_;
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name) {
            continue;
        }
        // The lifetime is tested first because the node pointer dangles once it has expired.
        if (o->node != nullptr && (o->lifetime.expired() || !o->node->isRunning())) {
            continue;
        }
        o->callback(payload);
    }
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    // Nodes outside the running scene are counted too, so this can exceed the number a post would
    // reach.
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(), [&](const auto& o) {
        return o->name == name && (o->node == nullptr || !o->lifetime.expired());
    }));
}

}  // namespace engine

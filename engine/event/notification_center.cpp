#include "engine/event/notification_center.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const void* owner, std::string name, Callback callback) {
    observers_.push_back(std::make_shared<Observer>(Observer{owner, std::move(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(observers_, [&](const auto& o) {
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
    // Callbacks may change the list: walk a copy and skip the removed.
    const std::vector<std::shared_ptr<Observer>> snapshot = observers_;
    for (const auto& o : snapshot) {
        if (!o->removed && o->name == name) {
            o->callback(payload);
        }
    }
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const auto& o) { return o->name == name; }));
}

}  // namespace engine

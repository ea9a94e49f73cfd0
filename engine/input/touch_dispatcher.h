#pragma once

#include "engine/input/touch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Director;
class Node;
class TouchListener;

// Delivers touches to listeners: fixed-priority listeners first (lowest
// priority value first, then order of registration), then node listeners,
// topmost node first. Listeners may be added or removed from inside any touch
// callback, their own included; one added during a touch does not hear the
// rest of that touch. While the director runs a scene transition, new touches
// are ignored.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Director& director);

    // `owner` (optional) ties the listener to a node: when the node leaves the
    // running tree the listener is removed with it.
    void addFixedPriority(std::shared_ptr<TouchListener> listener, int priority, Node* owner = nullptr);
    void remove(const std::shared_ptr<TouchListener>& listener);
    void removeAllFixed();
    std::size_t fixedCount() const;

    // Input from the backend, in design units (y up).
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id, Vec2 location);
    // Cancels every touch in progress (the app going to the background).
    void cancelAll();
    bool hasActiveTouch() const { return !active_.empty(); }

    // Called by nodes leaving the tree; not for game code.
    void forgetOwner(Node* owner);

private:
    struct Active {
        Touch touch;
        std::vector<std::shared_ptr<TouchListener>> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<std::shared_ptr<TouchListener>> listenersInOrder() const;
    void collectNodeListeners(Node* node, std::vector<std::shared_ptr<TouchListener>>& out) const;
    void finish(int id, Vec2 location, Phase phase);
    static bool canHear(const TouchListener& listener);
    Touch makeTouch(int id, Vec2 location, const Touch* previous) const;

    Director& director_;
    std::vector<std::shared_ptr<TouchListener>> fixed_;
    std::uint64_t nextOrder_ = 1;
    std::map<int, Active> active_;
};

}  // namespace engine

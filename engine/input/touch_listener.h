#pragma once

#include "engine/input/touch.h"

#include <functional>
#include <memory>

namespace engine {

class TouchDispatcher;
class Node;

// Hears one finger at a time from began to ended or cancelled. A listener
// claims a touch by returning true from onBegan; only claimers hear the rest
// of that touch. A claiming listener that swallows keeps the touch from the
// listeners after it.
//
// Register it either with a fixed priority (TouchDispatcher::addFixedPriority,
// heard before every node listener, lowest priority first) or on a node
// (Node::addTouchListener, heard in the order the nodes are drawn, topmost
// first, and only while the node is running and visible).
class TouchListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = false;
    bool enabled = true;

    static std::shared_ptr<TouchListener> make() { return std::make_shared<TouchListener>(); }

    // Registered and not removed since.
    bool isRegistered() const { return registered_; }

private:
    friend class TouchDispatcher;
    friend class Node;

    bool registered_ = false;
    int priority_ = 0;
    std::uint64_t order_ = 0;
    // Fixed-priority listeners may belong to a node; they go when it does.
    Node* owner_ = nullptr;
    std::weak_ptr<const void> ownerLifetime_;
};

}  // namespace engine

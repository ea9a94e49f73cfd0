/*
 * Routes each finger from its begin to its end or cancel. A begin walks an ordered snapshot of the
 * fixed-priority listeners followed by those of the running scene's nodes, and the listeners that
 * claim the touch are stored in active_ under the finger's id. Moves, ends and cancels share one
 * path, finish(), which looks that entry up and calls the claimers. Callbacks may change
 * registrations or touches while a delivery is running, so loops that call them work on copies and
 * check each listener again just before its call.
 */
#include "engine/input/touch_dispatcher.h"

#include "engine/input/touch_listener.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

TouchDispatcher::TouchDispatcher(Director& director) : director_(director) {}

void TouchDispatcher::addFixedPriority(std::shared_ptr<TouchListener> listener, int priority, Node* owner) {
    assert(listener && "addFixedPriority needs a listener");
    // Adding a listener again drops its old entry in fixed_, so it is listed once there and queues
    // behind others of equal priority.
    if (listener->registered_) {
        remove(listener);
    }
    listener->registered_ = true;
    listener->priority_ = priority;
    listener->order_ = nextOrder_++;
    listener->owner_ = owner;
    // The weak pointer lets canHear() notice a destroyed owner before it dereferences the raw
    // owner_.
    listener->ownerLifetime_ = owner != nullptr ? owner->lifetime() : std::weak_ptr<const void>{};
    fixed_.push_back(std::move(listener));
    // Priorities 5, -1, 5 added in that order sort to -1, the first 5, the second 5.
    std::stable_sort(fixed_.begin(), fixed_.end(), [](const auto& a, const auto& b) {
        return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->order_ < b->order_;
    });
}

void TouchDispatcher::remove(const std::shared_ptr<TouchListener>& listener) {
    if (!listener) {
        return;
    }
    // Clearing the flag also silences the listener in snapshots a running delivery still holds,
    // because canHear() tests it.
    listener->registered_ = false;
    std::erase(fixed_, listener);
}

void TouchDispatcher::removeAllFixed() {
    for (auto& l : fixed_) {
        l->registered_ = false;
    }
    fixed_.clear();
}

std::size_t TouchDispatcher::fixedCount() const {
    return fixed_.size();
}

void TouchDispatcher::forgetOwner(Node* owner) {
    std::erase_if(fixed_, [owner](const auto& l) {
        if (l->owner_ != owner) {
            return false;
        }
        l->registered_ = false;
        return true;
    });
}

bool TouchDispatcher::canHear(const TouchListener& listener) {
    if (!listener.registered_ || !listener.enabled) {
        return false;
    }
    // A listener whose node is gone, or out of the running tree, hears nothing.
    if (listener.owner_ != nullptr && (listener.ownerLifetime_.expired() || !listener.owner_->isRunning())) {
        return false;
    }
    return true;
}

void TouchDispatcher::collectNodeListeners(Node* node,
                                           std::vector<std::shared_ptr<TouchListener>>& out) const {
    // An invisible node hides its whole subtree from touches.
    if (!node->isVisible()) {
        return;
    }
    const std::vector<Node*>& kids = node->childrenInDrawOrder();
    std::size_t i = 0;
    // Children with negative z are drawn before their parent and so lie beneath it. With children
    // at z -1, 0 and 2, the list gets -1, the node's own listeners, 0, 2; read backwards, 2 hears
    // first and -1 last.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) {
        collectNodeListeners(kids[i], out);
    }
    // The whole list is read back to front (topmost first); a node's own
    // listeners go in reversed so that they are still heard in the order they
    // were added.
    const auto& own = node->touchListeners();
    out.insert(out.end(), own.rbegin(), own.rend());
    for (; i < kids.size(); ++i) {
        collectNodeListeners(kids[i], out);
    }
}

std::vector<std::shared_ptr<TouchListener>> TouchDispatcher::listenersInOrder() const {
    std::vector<std::shared_ptr<TouchListener>> order(fixed_.begin(), fixed_.end());
    if (Scene* scene = director_.runningScene()) {
        std::vector<std::shared_ptr<TouchListener>> graph;
        collectNodeListeners(scene, graph);
        // Drawn last is on top, and is heard first.
        order.insert(order.end(), graph.rbegin(), graph.rend());
    }
    return order;
}

Touch TouchDispatcher::makeTouch(int id, Vec2 location, const Touch* previous) const {
    Touch t;
    t.id = id;
    t.location = location;
    // Flips the y axis: in a design area 640 high, y 100 becomes 540.
    t.viewLocation = {location.x, director_.designResolution().height - location.y};
    t.startLocation = previous != nullptr ? previous->startLocation : location;
    t.previousLocation = previous != nullptr ? previous->location : location;
    return t;
}

void TouchDispatcher::began(int id, Vec2 location) {
    // Only new touches are refused here; moves and ends of a finger already in active_ still go
    // through.
    if (director_.isInTransition() || director_.isPaused()) {
        return;
    }
    if (active_.contains(id)) {
        // A begin without an end for the same finger: close the old one first.
        cancelled(id, location);
    }
    Active active;
    active.touch = makeTouch(id, location, nullptr);
    // The order is fixed when the touch begins, so listeners added by a
    // callback wait for the next touch.
    for (const auto& listener : listenersInOrder()) {
        // Tested per listener, since an earlier onBegan may have removed or disabled this one.
        if (!canHear(*listener) || !listener->onBegan) {
            continue;
        }
        if (!listener->onBegan(active.touch)) {
            continue;
        }
        active.claimers.push_back(listener);
        if (listener->swallowTouches) {
            break;
        }
    }
    // A touch nobody claimed is not stored, so finish() ignores the rest of it.
    if (!active.claimers.empty()) {
        active_[id] = std::move(active);
    }
}

void TouchDispatcher::finish(int id, Vec2 location, Phase phase) {
    auto it = active_.find(id);
    if (it == active_.end()) {
        return;
    }
    // The stored touch becomes the previous one, which makes delta() the distance since the last
    // event while startLocation carries over.
    it->second.touch = makeTouch(id, location, &it->second.touch);
    const Touch touch = it->second.touch;
    // Copied because a callback may end this touch, for example through cancelAll(), and so erase
    // the entry being read.
    std::vector<std::shared_ptr<TouchListener>> claimers = it->second.claimers;
    // Erased before the callbacks run, so a nested cancel of the same finger finds nothing and no
    // claimer is told twice.
    if (phase != Phase::Moved) {
        active_.erase(it);
    }
    for (const auto& listener : claimers) {
        if (!canHear(*listener)) {
            continue;
        }
        switch (phase) {
            case Phase::Moved:
                if (listener->onMoved) {
                    listener->onMoved(touch);
                }
                break;
            case Phase::Ended:
                if (listener->onEnded) {
                    listener->onEnded(touch);
                }
                break;
            case Phase::Cancelled:
                if (listener->onCancelled) {
                    listener->onCancelled(touch);
                }
                break;
        }
    }
}

void TouchDispatcher::moved(int id, Vec2 location) {
    finish(id, location, Phase::Moved);
}

void TouchDispatcher::ended(int id, Vec2 location) {
    finish(id, location, Phase::Ended);
}

void TouchDispatcher::cancelled(int id, Vec2 location) {
    finish(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAll() {
    // Gathered first, because cancelled() erases from active_ and would invalidate an iterator
    // over it.
    std::vector<std::pair<int, Vec2>> open;
    for (const auto& [id, active] : active_) {
        open.emplace_back(id, active.touch.location);
    }
    for (const auto& [id, location] : open) {
        cancelled(id, location);
    }
}

}  // namespace engine

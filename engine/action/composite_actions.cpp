/*
 * Drives groups of actions by passing them the frame's time and using what they return as left
 * over. Each composite gives its parts its own target and stop flag when it starts them, since a
 * clone carries neither. After a part has finished, halted() is checked before going on, because
 * the part may have stopped the action or taken the target off the running tree. That check reads
 * this object's members, so the owner must keep a composite alive until its step() returns.
 */
#include "engine/action/composite_actions.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Needs no null check: the constructors have already dropped null parts.
std::vector<std::unique_ptr<Action>> cloneAll(const std::vector<std::unique_ptr<Action>>& parts) {
    std::vector<std::unique_ptr<Action>> copies;
    copies.reserve(parts.size());
    for (const auto& part : parts) {
        copies.push_back(part->clone());
    }
    return copies;
}

}  // namespace

// ---- Sequence -----------------------------------------------------------------

Sequence::Sequence(std::vector<std::unique_ptr<Action>> parts) : parts_(std::move(parts)) {
    // Lets a caller pass null for an optional part, and lets the loops below dereference each
    // entry freely.
    std::erase(parts_, nullptr);
}

std::unique_ptr<Action> Sequence::clone() const {
    return std::make_unique<Sequence>(cloneAll(parts_));
}

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    currentStarted_ = false;
}

double Sequence::step(double dt) {
    while (current_ < parts_.size()) {
        Action& part = *parts_[current_];
        // A part is started only when its turn comes, which also resets it when the whole sequence
        // is run again.
        if (!currentStarted_) {
            part.setStopFlag(stopFlag());
            part.start(target());
            currentStarted_ = true;
        }
        const double left = part.step(dt);
        if (!part.isDone()) {
            return 0;
        }
        ++current_;
        currentStarted_ = false;
        // With parts of 0.1 and 0.3 s and a step of 0.25, the first hands on 0.15 and the second
        // starts with that in the same frame.
        dt = left;
        if (halted()) {
            return 0;
        }
    }
    return dt;
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& part : parts_) {
        // A negative length means endless, so it must not be added to the sum.
        if (part->duration() < 0) {
            return -1;
        }
        total += part->duration();
    }
    return total;
}

// ---- Spawn --------------------------------------------------------------------

Spawn::Spawn(std::vector<std::unique_ptr<Action>> parts) : parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
}

std::unique_ptr<Action> Spawn::clone() const {
    return std::make_unique<Spawn>(cloneAll(parts_));
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& part : parts_) {
        part->setStopFlag(stopFlag());
        part->start(target);
    }
}

double Spawn::step(double dt) {
    // The part that finishes last leaves the least time over.
    double left = dt;
    bool running = false;
    for (auto& part : parts_) {
        // Parts that ended in an earlier frame are passed over; stepping them again would not use
        // any time.
        if (part->isDone()) {
            continue;
        }
        const double partLeft = part->step(dt);
        if (halted()) {
            return 0;
        }
        if (part->isDone()) {
            left = std::min(left, partLeft);
        } else {
            running = true;
        }
    }
    // Parts leaving 0.04 and 0.01 of a frame give 0.01. An empty spawn gives back all of `dt` and
    // counts as done.
    return running ? 0 : left;
}

bool Spawn::isDone() const {
    return std::all_of(parts_.begin(), parts_.end(), [](const auto& p) { return p->isDone(); });
}

double Spawn::duration() const {
    double longest = 0;
    for (const auto& part : parts_) {
        if (part->duration() < 0) {
            return -1;
        }
        longest = std::max(longest, part->duration());
    }
    return longest;
}

// ---- Repeat -------------------------------------------------------------------

Repeat::Repeat(std::unique_ptr<Action> inner, int times)
    : inner_(std::move(inner)), times_(std::max(0, times)) {
    assert(inner_ && "Repeat needs an action to repeat");
}

std::unique_ptr<Action> Repeat::clone() const {
    return std::make_unique<Repeat>(inner_->clone(), times_);
}

void Repeat::start(Node* target) {
    Action::start(target);
    done_ = 0;
    inner_->setStopFlag(stopFlag());
    // With zero passes isDone() is already true, so the inner action is left untouched.
    if (times_ > 0) {
        inner_->start(target);
    }
}

double Repeat::step(double dt) {
    while (done_ < times_) {
        const double left = inner_->step(dt);
        if (!inner_->isDone()) {
            return 0;
        }
        ++done_;
        dt = left;
        if (halted()) {
            return 0;
        }
        // Not restarted after the last pass, so the inner action stays in its finished state. With
        // a 0.1 s inner action, three passes and a step of 0.25, two passes end and the third
        // begins with 0.05.
        if (done_ < times_) {
            inner_->start(target());
        }
    }
    return dt;
}

double Repeat::duration() const {
    return inner_->duration() < 0 ? -1 : inner_->duration() * times_;
}

// ---- RepeatForever --------------------------------------------------------------

RepeatForever::RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {
    assert(inner_ && "RepeatForever needs an action to repeat");
}

std::unique_ptr<Action> RepeatForever::clone() const {
    return std::make_unique<RepeatForever>(inner_->clone());
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->setStopFlag(stopFlag());
    inner_->start(target);
}

double RepeatForever::step(double dt) {
    // Each pass that ends must have used some time, or the frame is over.
    for (;;) {
        const double left = inner_->step(dt);
        if (!inner_->isDone() || halted()) {
            return 0;
        }
        // Restarted before the time check, so that the next frame finds a fresh pass even when
        // this one returns here.
        inner_->start(target());
        // A 0.04 s inner action in a 0.1 s step leaves 0.06, then 0.02, and the third pass keeps
        // running. An instant one returns `dt` unchanged and would otherwise loop forever.
        if (left <= 0 || left >= dt) {
            return 0;
        }
        dt = left;
    }
}

}  // namespace engine

/*
 * Keeps the clock of timed actions and the one-shot flag of instant ones: start() rewinds them,
 * step() spends frame time and hands back the rest.
 */
#include "engine/action/action.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
}

bool Action::halted() const {
    return (stopFlag_ != nullptr && *stopFlag_) || target_ == nullptr || !target_->isRunning();
}

TimedAction::TimedAction(double duration) : duration_(std::max(0.0, duration)) {}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    begun_ = false;
    done_ = false;
}

double TimedAction::step(double dt) {
    if (done_) {
        return dt;
    }
    if (!begun_) {
        begun_ = true;
        begin();
    }
    elapsed_ += dt;
    // A zero duration always ends here, so the division below never sees 0.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0f);
        // With a duration of 0.2, reaching 0.22 returns 0.02; the clamp covers an end reached
        // slightly early through the epsilon.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void InstantAction::start(Node* target) {
    Action::start(target);
    done_ = false;
}

double InstantAction::step(double dt) {
    if (!done_) {
        done_ = true;
        perform();
    }
    return dt;
}

}  // namespace engine

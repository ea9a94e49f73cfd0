/*
 * Implements the timed actions that change a node's properties. On the first step begin() reads
 * the target's current state and works out the end value; update() then sets a blend of the two
 * for the progress it is given. Because each frame is computed from the stored start, rounding
 * does not build up, but other changes to the same property are overwritten while the action runs.
 */
#include "engine/action/interval_actions.h"

#include "engine/scene/node.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Written so that t = 1 gives exactly b (and t = 0 exactly a): the plain
// a + (b - a) * t can miss b by a rounding step, and a scale of 0.1 must end
// at 0.1, not 0.100000024. Eased progress may overshoot 1 on the way.
float lerp(float a, float b, float t) {
    return (1.0f - t) * a + t * b;
}

// Rounds to the nearest value instead of cutting off: halfway from 0 to 255 is 127.5, stored as
// 128.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(lerp(a, b, t)));
}

}  // namespace

Move::Move(double duration, Vec2 value, Mode mode) : TimedAction(duration), value_(value), mode_(mode) {}

// Copies the value as it was given, not the computed end, so a By copy measures from its own
// starting point.
std::unique_ptr<Action> Move::clone() const {
    return std::make_unique<Move>(duration(), value_, mode_);
}

void Move::begin() {
    from_ = target()->position();
    // By 20 from x = 100 ends at 120; a repeat reads 120 afresh and ends at 140.
    to_ = mode_ == Mode::To ? value_ : from_ + value_;
}

void Move::update(float t) {
    target()->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

Scale::Scale(double duration, float sx, float sy, Mode mode)
    : TimedAction(duration), sx_(sx), sy_(sy), mode_(mode) {}

std::unique_ptr<Action> Scale::clone() const {
    return std::make_unique<Scale>(duration(), sx_, sy_, mode_);
}

void Scale::begin() {
    fromX_ = target()->scaleX();
    fromY_ = target()->scaleY();
    // By multiplies each axis on its own, so a start scale of 0 stays 0.
    toX_ = mode_ == Mode::To ? sx_ : fromX_ * sx_;
    toY_ = mode_ == Mode::To ? sy_ : fromY_ * sy_;
}

void Scale::update(float t) {
    target()->setScaleX(lerp(fromX_, toX_, t));
    target()->setScaleY(lerp(fromY_, toY_, t));
}

Rotate::Rotate(double duration, float degrees, Mode mode)
    : TimedAction(duration), degrees_(degrees), mode_(mode) {}

std::unique_ptr<Action> Rotate::clone() const {
    return std::make_unique<Rotate>(duration(), degrees_, mode_);
}

void Rotate::begin() {
    from_ = target()->rotation();
    // The sum is not wrapped to a full turn, so by 720 really turns twice.
    to_ = mode_ == Mode::To ? degrees_ : from_ + degrees_;
}

void Rotate::update(float t) {
    target()->setRotation(lerp(from_, to_, t));
}

FadeTo::FadeTo(double duration, std::uint8_t opacity) : TimedAction(duration), to_(opacity) {}

std::unique_ptr<Action> FadeTo::clone() const {
    return std::make_unique<FadeTo>(duration(), to_);
}

void FadeTo::begin() {
    from_ = target()->opacity();
}

void FadeTo::update(float t) {
    target()->setOpacity(lerpByte(from_, to_, t));
}

TintTo::TintTo(double duration, Color3 color) : TimedAction(duration), to_(color) {}

std::unique_ptr<Action> TintTo::clone() const {
    return std::make_unique<TintTo>(duration(), to_);
}

void TintTo::begin() {
    from_ = target()->color();
}

void TintTo::update(float t) {
    target()->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

Eased::Eased(std::unique_ptr<TimedAction> inner, Easing easing)
    : TimedAction(inner ? inner->duration() : 0), inner_(std::move(inner)), easing_(easing) {
    assert(inner_ && "Eased needs an action to ease");
}

std::unique_ptr<Action> Eased::clone() const {
    std::unique_ptr<Action> copy = inner_->clone();
    // The cast relies on a timed action's clone() returning a timed action; release() passes the
    // ownership on without a copy.
    return std::make_unique<Eased>(std::unique_ptr<TimedAction>(static_cast<TimedAction*>(copy.release())),
                                   easing_);
}

void Eased::start(Node* target) {
    TimedAction::start(target);
    inner_->setStopFlag(stopFlag());
    // The inner action needs the target for its begin() and update(), but it is never stepped:
    // only this object's clock runs.
    inner_->start(target);
}

void Eased::begin() {
    inner_->begin();
}

void Eased::update(float t) {
    // Calls the inner action's protected update() directly, which is why TimedAction names Eased
    // as a friend.
    inner_->update(applyEasing(easing_, t));
}

}  // namespace engine

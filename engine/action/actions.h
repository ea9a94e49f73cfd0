/*
 * Wraps the action constructors in short functions that return owning pointers, so a whole flow
 * can be written as one nested expression. Each call only builds an object; nothing changes on a
 * node until the action is started and stepped. Composite factories take over the parts they are
 * given, so a part belongs to one flow and needs clone() to be used in another.
 */
#pragma once

// Short factories for building action flows:
//   node->runAction(act::sequence(act::fadeIn(0.3), act::delay(1), act::call([] { ... })));

#include "engine/action/action.h"
#include "engine/action/composite_actions.h"
#include "engine/action/easing.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"

#include <memory>
#include <vector>

namespace engine::act {

inline std::unique_ptr<Delay> delay(double seconds) {
    return std::make_unique<Delay>(seconds);
}
inline std::unique_ptr<Move> moveTo(double seconds, Vec2 to) {
    return std::make_unique<Move>(seconds, to, Move::Mode::To);
}
// The offset counts from the position at the first step of each run, so repeating a move by 10
// three times from x = 0 ends at 30.
inline std::unique_ptr<Move> moveBy(double seconds, Vec2 by) {
    return std::make_unique<Move>(seconds, by, Move::Mode::By);
}
inline std::unique_ptr<Scale> scaleTo(double seconds, float s) {
    return std::make_unique<Scale>(seconds, s, s, Scale::Mode::To);
}
inline std::unique_ptr<Scale> scaleTo(double seconds, float sx, float sy) {
    return std::make_unique<Scale>(seconds, sx, sy, Scale::Mode::To);
}
// Multiplies the scale found at the first step: a node at 0.5 scaled by 2 ends at 1.
inline std::unique_ptr<Scale> scaleBy(double seconds, float s) {
    return std::make_unique<Scale>(seconds, s, s, Scale::Mode::By);
}
// Angles are blended as plain numbers, not by the shortest way round: going from 350 to 10 turns
// back through 340 degrees.
inline std::unique_ptr<Rotate> rotateTo(double seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, Rotate::Mode::To);
}
inline std::unique_ptr<Rotate> rotateBy(double seconds, float degrees) {
    return std::make_unique<Rotate>(seconds, degrees, Rotate::Mode::By);
}
inline std::unique_ptr<FadeTo> fadeTo(double seconds, std::uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds, opacity);
}
// Starts from the current opacity, so a node already at 255 shows no change; set it to 0 first for
// a visible fade.
inline std::unique_ptr<FadeTo> fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}
inline std::unique_ptr<FadeTo> fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}
inline std::unique_ptr<TintTo> tintTo(double seconds, Color3 color) {
    return std::make_unique<TintTo>(seconds, color);
}
// Takes only a TimedAction, since the curve needs a progress value to bend; `inner` must not be
// null.
inline std::unique_ptr<Eased> eased(std::unique_ptr<TimedAction> inner, Easing easing) {
    return std::make_unique<Eased>(std::move(inner), easing);
}

inline std::unique_ptr<Call> call(std::function<void()> fn) {
    return std::make_unique<Call>(std::move(fn));
}
inline std::unique_ptr<SetVisible> show() {
    return std::make_unique<SetVisible>(true);
}
inline std::unique_ptr<SetVisible> hide() {
    return std::make_unique<SetVisible>(false);
}
inline std::unique_ptr<RemoveSelf> removeSelf() {
    return std::make_unique<RemoveSelf>();
}

template <typename... Parts>
std::unique_ptr<Sequence> sequence(Parts&&... parts) {
    // The parts are pushed one by one because an initializer list would copy them, and unique_ptr
    // can only be moved.
    std::vector<std::unique_ptr<Action>> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::forward<Parts>(parts)), ...);
    return std::make_unique<Sequence>(std::move(list));
}
// For parts gathered at run time; null entries are dropped by Sequence.
inline std::unique_ptr<Sequence> sequence(std::vector<std::unique_ptr<Action>> parts) {
    return std::make_unique<Sequence>(std::move(parts));
}

template <typename... Parts>
std::unique_ptr<Spawn> spawn(Parts&&... parts) {
    std::vector<std::unique_ptr<Action>> list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::forward<Parts>(parts)), ...);
    return std::make_unique<Spawn>(std::move(list));
}

// A count of zero or less gives an action that is done at once and never starts `inner`.
inline std::unique_ptr<Repeat> repeat(std::unique_ptr<Action> inner, int times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}
// Never finishes, so anything placed after it in a sequence is not reached.
inline std::unique_ptr<RepeatForever> forever(std::unique_ptr<Action> inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

}  // namespace engine::act

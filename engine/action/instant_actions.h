#pragma once

#include "engine/action/action.h"

#include <functional>
#include <memory>

namespace engine {

// Calls a function. The function runs on the main thread, inside the frame's
// action step; it may stop actions, remove nodes (its own target included) or
// start new actions safely.
class Call final : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<Call>(fn_); }

protected:
    void perform() override;

private:
    std::function<void()> fn_;
};

// Shows or hides the target.
class SetVisible final : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<SetVisible>(visible_); }

protected:
    void perform() override;

private:
    bool visible_;
};

// Removes the target from its parent (which stops its other actions).
class RemoveSelf final : public InstantAction {
public:
    std::unique_ptr<Action> clone() const override { return std::make_unique<RemoveSelf>(); }

protected:
    void perform() override;
};

}  // namespace engine

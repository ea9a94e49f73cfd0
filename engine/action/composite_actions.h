#pragma once

#include "engine/action/action.h"

#include <memory>
#include <vector>

namespace engine {

// Runs its parts one after another; time left over by one part goes to the next
// within the same frame, so a sequence is exact to the frame.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<std::unique_ptr<Action>> parts);

    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return current_ >= parts_.size(); }
    double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> parts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts at the same time; done when the longest is.
class Spawn final : public Action {
public:
    explicit Spawn(std::vector<std::unique_ptr<Action>> parts);

    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override;
    double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> parts_;
};

// Runs its inner action `times` times in a row.
class Repeat final : public Action {
public:
    Repeat(std::unique_ptr<Action> inner, int times);

    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_ >= times_; }
    double duration() const override;

private:
    std::unique_ptr<Action> inner_;
    int times_;
    int done_ = 0;
};

// Runs its inner action over and over until stopped. An inner action that
// takes no time runs once per frame rather than looping without end.
class RepeatForever final : public Action {
public:
    explicit RepeatForever(std::unique_ptr<Action> inner);

    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    double duration() const override { return -1; }

private:
    std::unique_ptr<Action> inner_;
};

}  // namespace engine

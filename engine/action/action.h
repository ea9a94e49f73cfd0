#pragma once

#include <memory>

namespace engine {

class Node;

// Time comparisons allow for the rounding of summed frame steps, so a 0.2 s
// action ends on the 12th frame of 1/60 s and not one frame late.
inline constexpr double kTimeEpsilon = 1e-6;

// Something a node does over time (or at once). An action is owned by the node
// that runs it; a composite owns its parts.
class Action {
public:
    static constexpr int kNoTag = -1;

    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // A fresh copy in its initial state (for repeating and reuse).
    virtual std::unique_ptr<Action> clone() const = 0;

    // Begins on `target`; called again each time a repeat starts it over.
    virtual void start(Node* target);
    // Advances by `dt` seconds and returns the part of `dt` left over after the
    // action finished (0 while it still runs), so the next action of a
    // sequence can use it within the same frame.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Seconds from start to end; 0 for instant actions, negative for endless ones.
    virtual double duration() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The flag the owning node raises when the action is stopped. Composites
    // hand it to their parts so that none of them goes on after a stop.
    void setStopFlag(const bool* flag) { stopFlag_ = flag; }
    const bool* stopFlag() const { return stopFlag_; }

protected:
    // True once the action was stopped or its target left the running tree
    // (a part's callback may do either); composites check it between parts.
    bool halted() const;

private:
    Node* target_ = nullptr;
    const bool* stopFlag_ = nullptr;
    int tag_ = kNoTag;
};

// An action with a fixed length that maps elapsed time to progress 0..1.
class TimedAction : public Action {
public:
    explicit TimedAction(double duration);

    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

protected:
    // Progress in 0..1; called with exactly 1 on the step that finishes.
    virtual void update(float progress) = 0;
    // Called on the first step, to read the target's starting state.
    virtual void begin() {}

private:
    friend class Eased;

    double duration_;
    double elapsed_ = 0;
    bool begun_ = false;
    bool done_ = false;
};

// An action that happens at once on its first step and takes no time.
class InstantAction : public Action {
public:
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return 0; }

protected:
    virtual void perform() = 0;

private:
    bool done_ = false;
};

}  // namespace engine

#pragma once

#include "engine/action/action.h"
#include "engine/action/easing.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>

namespace engine {

// Waits; does nothing else.
class Delay final : public TimedAction {
public:
    using TimedAction::TimedAction;
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(duration()); }

protected:
    void update(float) override {}
};

// Moves to a position, or by an offset from where the target is when it starts.
class Move final : public TimedAction {
public:
    enum class Mode { To, By };
    Move(double duration, Vec2 value, Mode mode);
    std::unique_ptr<Action> clone() const override;

protected:
    void begin() override;
    void update(float t) override;

private:
    Vec2 value_;
    Mode mode_;
    Vec2 from_;
    Vec2 to_;
};

// Scales to a factor, or by a factor of the target's scale when it starts.
class Scale final : public TimedAction {
public:
    enum class Mode { To, By };
    Scale(double duration, float sx, float sy, Mode mode);
    std::unique_ptr<Action> clone() const override;

protected:
    void begin() override;
    void update(float t) override;

private:
    float sx_, sy_;
    Mode mode_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// Rotates to an angle, or by an angle (degrees, clockwise).
class Rotate final : public TimedAction {
public:
    enum class Mode { To, By };
    Rotate(double duration, float degrees, Mode mode);
    std::unique_ptr<Action> clone() const override;

protected:
    void begin() override;
    void update(float t) override;

private:
    float degrees_;
    Mode mode_;
    float from_ = 0, to_ = 0;
};

// Changes opacity from the target's current value to `opacity`.
class FadeTo final : public TimedAction {
public:
    FadeTo(double duration, std::uint8_t opacity);
    std::unique_ptr<Action> clone() const override;

protected:
    void begin() override;
    void update(float t) override;

private:
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

// Changes colour from the target's current colour to `color`.
class TintTo final : public TimedAction {
public:
    TintTo(double duration, Color3 color);
    std::unique_ptr<Action> clone() const override;

protected:
    void begin() override;
    void update(float t) override;

private:
    Color3 to_;
    Color3 from_;
};

// Plays a timed action along an easing curve.
class Eased final : public TimedAction {
public:
    Eased(std::unique_ptr<TimedAction> inner, Easing easing);
    std::unique_ptr<Action> clone() const override;
    void start(Node* target) override;

protected:
    void begin() override;
    void update(float t) override;

private:
    std::unique_ptr<TimedAction> inner_;
    Easing easing_;
};

}  // namespace engine

/*
 * Draws the part of a picture that a percentage reveals, cropping it rather than squeezing it.
 * revealedRect() works out the shown rectangle in content space from the midpoint, change rate and
 * percentage, one axis at a time. draw() converts that rectangle to the frame's pixels, cuts it to
 * the stored pixels and lets a transform stretch the result back to the content size.
 */
#include "engine/media/progress_bar.h"

#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

float unit(float v) {
    // std::clamp would hand a NaN straight back, so it is caught first.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// The shown span of one axis: start and length in units of `size`. Worked in
// percent so that round percentages give exact pixel edges (40 % of 20 is 8,
// not 7.9999995).
std::pair<float, float> shownSpan(float mid, float rate, float percent, float size) {
    // For mid 0.5, rate 1, 40 percent and size 20 the length is 8 and the start 20 * 0.5 * 60 /
    // 100 = 6, leaving equal gaps on both sides. Rate 0 gives the whole length from 0.
    const float lengthPercent = percent * rate + 100.0f * (1.0f - rate);
    return {size * mid * (100.0f - lengthPercent) / 100.0f, size * lengthPercent / 100.0f};
}

}  // namespace

ProgressBar::ProgressBar() {
    setAnchor({0.5f, 0.5f});
}

ProgressBar::ProgressBar(std::shared_ptr<const SpriteFrame> frame) : ProgressBar() {
    setSpriteFrame(std::move(frame));
}

void ProgressBar::describe(Value& out) const {
    Node::describe(out);
    if (frame_ && !frame_->name.empty()) {
        out.set("frame", frame_->name);
    }
    out.set("percentage", static_cast<double>(percentage_));
}

void ProgressBar::setSpriteFrame(std::shared_ptr<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->originalSize : Size{});
}

void ProgressBar::setMidpoint(Vec2 midpoint) {
    midpoint_ = {unit(midpoint.x), unit(midpoint.y)};
}

void ProgressBar::setChangeRate(Vec2 rate) {
    changeRate_ = {unit(rate.x), unit(rate.y)};
}

void ProgressBar::setPercentage(float percent) {
    percentage_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressBar::revealedRect() const {
    const Size size = contentSize();
    const auto [x, w] = shownSpan(midpoint_.x, changeRate_.x, percentage_, size.width);
    const auto [y, h] = shownSpan(midpoint_.y, changeRate_.y, percentage_, size.height);
    return {{x, y}, {w, h}};
}

void ProgressBar::draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) {
    if (!frame_ || !frame_->texture || opacity <= 0) {
        return;
    }
    const Size original = frame_->originalSize;
    const Size size = contentSize();
    // The content size is a divisor just below, and the original size becomes one through 1 / kx.
    if (original.width <= 0 || original.height <= 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    // Work in the frame's own pixels, where the trimmed picture has its place,
    // then stretch to the content size.
    const Rect shown = revealedRect();
    const float kx = original.width / size.width;
    const float ky = original.height / size.height;
    const Rect trimmed = frame_->trimmedRect();
    const float x0 = std::max(shown.minX() * kx, trimmed.minX());
    const float x1 = std::min(shown.maxX() * kx, trimmed.maxX());
    const float y0 = std::max(shown.minY() * ky, trimmed.minY());
    const float y1 = std::min(shown.maxY() * ky, trimmed.maxY());
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    Affine toContent;
    toContent.a = 1 / kx;
    toContent.d = 1 / ky;
    // The part is counted from the stored pixels' corner, the destination from the whole
    // picture's.
    const Rect part{{x0 - trimmed.minX(), y0 - trimmed.minY()}, {x1 - x0, y1 - y0}};
    Sprite::drawFramePart(renderer, *frame_, part, {{x0, y0}, {x1 - x0, y1 - y0}}, world * toContent, opacity,
                          color);
}

}  // namespace engine

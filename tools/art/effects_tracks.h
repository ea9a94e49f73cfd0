#pragma once

#include "tools/artkit/armature_writer.h"

#include <functional>
#include <string>
#include <vector>

// Key-frame tracks for looping effects, built from a pose function so that
// phases, wraps and twinkles need no hand-placed frames.
namespace art::fxt {

// A key frame written as a chain: `Key(22).y(-7).scaleY(0.94).easing("sineOut")`.
// Unset values are the rest pose; the default curve is sineInOut.
class Key {
public:
    explicit Key(int frame) { key_.frame = frame; }
    Key& x(double v) {
        key_.x = v;
        return *this;
    }
    Key& y(double v) {
        key_.y = v;
        return *this;
    }
    Key& rotation(double v) {
        key_.rotation = v;
        return *this;
    }
    Key& scaleX(double v) {
        key_.scaleX = v;
        return *this;
    }
    Key& scaleY(double v) {
        key_.scaleY = v;
        return *this;
    }
    Key& opacity(double v) {
        key_.opacity = v;
        return *this;
    }
    Key& display(int v) {
        key_.display = v;
        return *this;
    }
    Key& easing(std::string v) {
        key_.easing = std::move(v);
        return *this;
    }
    operator artkit::KeyDef() const { return key_; }

private:
    artkit::KeyDef key_;
};

// A looping track of `length` frames: `pose(u)` gives the pose at loop phase
// u in [0, 1), and the track is that pose shifted by `offset` frames (any
// sign), sampled every `step` frames with straight lines between. Where the
// shifted phase wraps from the end back to 0 the track jumps within one
// frame, so poses that are discontinuous there (a heart rising, then starting
// again at the bottom) stay right. The key at `length` equals the key at 0.
std::vector<artkit::KeyDef> sampled(int length, int offset, int step,
                                    const std::function<artkit::KeyDef(double u)>& pose);

// A sparkle's pose at loop phase u: hidden and small, then growing, turning
// and fading out again over `duration` (a fraction of the loop) from `start`.
artkit::KeyDef twinkle(double u, double start, double duration);

}  // namespace art::fxt

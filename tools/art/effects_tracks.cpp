/*
 * Turns a pose function over a loop phase into rounded key frames joined by straight lines.
 * sampled() reduces the offset to a phase shift, calls the pose at regular frames, and adds keys
 * for the loop's end and its phase wrap. The keys gather in a map, so they come out in frame order
 * and a repeated frame is replaced. twinkle() is a pose to hand to it.
 */
#include "tools/art/effects_tracks.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace art::fxt {

std::vector<artkit::KeyDef> sampled(int length, int offset, int step,
                                    const std::function<artkit::KeyDef(double u)>& pose) {
    // Brings negative offsets into range: length 60 and offset -5 give 55.
    const int shift = ((offset % length) + length) % length;
    std::map<int, artkit::KeyDef> keys;
    const auto at = [&](int frame, int phaseFrame) {
        artkit::KeyDef k = pose(static_cast<double>(phaseFrame) / length);
        k.frame = frame;
        k.easing = "linear";
        // Tenths of a unit and of a degree are finer than a screen shows, and
        // keep the files short.
        k.x = std::round(k.x * 10) / 10;
        k.y = std::round(k.y * 10) / 10;
        k.rotation = std::round(k.rotation * 10) / 10;
        k.scaleX = std::round(k.scaleX * 1000) / 1000;
        k.scaleY = std::round(k.scaleY * 1000) / 1000;
        k.opacity = std::round(k.opacity);
        keys[frame] = k;
    };
    for (int frame = 0; frame < length; frame += step) {
        at(frame, (frame + shift) % length);
    }
    at(length, shift);
    if (shift > 0) {
        const int wrap = length - shift;
        // With length 60 and shift 55, frame 4 shows phase 59 and frame 5 phase 0, which confines
        // the jump to one frame.
        at(wrap - 1, length - 1);
        at(wrap, 0);
    }
    std::vector<artkit::KeyDef> out;
    out.reserve(keys.size());
    for (auto& [frame, key] : keys) {
        out.push_back(key);
    }
    return out;
}

artkit::KeyDef twinkle(double u, double start, double duration) {
    artkit::KeyDef k;
    double t = u - start;
    // Wraps a twinkle that runs past the loop's end: u = 0.1 and start = 0.8 give 0.3.
    t -= std::floor(t);
    if (t >= duration) {
        k.scaleX = k.scaleY = 0.2;
        k.opacity = 0;
        return k;
    }
    const double p = t / duration;
    const double s = std::sin(p * M_PI);
    k.scaleX = k.scaleY = 0.2 + 0.8 * s;
    // The factor holds full opacity while s is above 0.625.
    k.opacity = 255 * std::min(1.0, s * 1.6);
    k.rotation = 90 * p;
    return k;
}

}  // namespace art::fxt

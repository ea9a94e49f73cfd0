#include "tools/synth/mastering.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::vector<std::int16_t> toPcm(const std::vector<float>& samples, double targetPeak) {
    double peak = 0.0;
    for (const float s : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
    const double gain = peak > 0.0 ? std::clamp(targetPeak, 0.0, 1.0) * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = std::clamp(std::round(samples[i] * gain), -32767.0, 32767.0);
        out[i] = static_cast<std::int16_t>(v);
    }
    return out;
}

Levels measure(const std::vector<std::int16_t>& samples, int sampleRate) {
    Levels levels;
    if (samples.empty()) {
        return levels;
    }
    levels.seconds = static_cast<double>(samples.size()) / sampleRate;
    double sum = 0.0;
    int peak = 0;
    for (const std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
        if (s >= 32767 || s <= -32768) {
            ++levels.clipped;
        }
    }
    levels.peak = peak / 32768.0;
    levels.rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    levels.first = samples.front();
    levels.last = samples.back();
    return levels;
}

}  // namespace synth

/*
 * Turns float mixes into 16-bit samples in two ways: toPcm scales by peak, while masterTune scales
 * by the level loudnessDb reports and then bends high peaks with softLimit. measure works on the
 * finished 16-bit samples and changes nothing.
 */
#include "tools/synth/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/voice.h"

namespace synth {
namespace {

constexpr double kKnee = 0.7;

// Identity below the knee; above it the excess is squeezed by a tanh into the
// room left under the ceiling, so the curve stays smooth and never reaches it.
double softLimit(double x, double ceiling) {
    const double knee = std::min(kKnee, ceiling);
    const double a = std::abs(x);
    // With a ceiling of 0.7 or less there is no room for a curve, so this becomes a plain clamp.
    if (a <= knee || ceiling <= knee) {
        return std::clamp(x, -ceiling, ceiling);
    }
    const double room = ceiling - knee;
    // With a ceiling of 0.89 the room is 0.19, and an input of 1.0 comes out at about 0.874. The
    // slope is 1 at the knee, so the two parts join smoothly.
    const double y = knee + room * std::tanh((a - knee) / room);
    return x < 0.0 ? -y : y;
}

}  // namespace

std::vector<std::int16_t> toPcm(const std::vector<float>& samples, double targetPeak) {
    double peak = 0.0;
    for (const float s : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
    // A mix peaking at 0.5 with a target of 0.6 puts its peak at 19660. Silence gets a gain of 0,
    // which avoids dividing by zero.
    const double gain = peak > 0.0 ? std::clamp(targetPeak, 0.0, 1.0) * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = std::clamp(std::round(samples[i] * gain), -32767.0, 32767.0);
        out[i] = static_cast<std::int16_t>(v);
    }
    return out;
}

double loudnessDb(const std::vector<float>& samples, int channels) {
    if (samples.empty() || channels <= 0) {
        return -200.0;
    }
    const auto c = static_cast<std::size_t>(channels);
    const double a = std::exp(-2.0 * std::numbers::pi * 150.0 / kSampleRate);
    std::vector<double> low1(c);
    std::vector<double> low2(c);
    double sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Samples are interleaved, so a channel needs its own filter state; sharing it would blend
        // left into right.
        const std::size_t ch = i % c;
        low1[ch] = samples[i] + a * (low1[ch] - samples[i]);
        low2[ch] = low1[ch] + a * (low2[ch] - low1[ch]);
        const double high = samples[i] - low2[ch];
        sum += high * high;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    // The floor of 1e-10 avoids the logarithm of zero and equals -200 dB, the value returned for
    // empty input.
    return 20.0 * std::log10(std::max(rms, 1e-10));
}

std::vector<std::int16_t> masterTune(const std::vector<float>& samples, int channels, double targetDb,
                                     double ceiling) {
    const double level = loudnessDb(samples, channels);
    // A tune at -25 dB with a target of -19 needs 6 dB, a gain of about 2. At -150 dB or lower it
    // counts as silence and is muted, not boosted enormously.
    const double gain = level > -150.0 ? std::pow(10.0, (targetDb - level) / 20.0) : 0.0;
    ceiling = std::clamp(ceiling, 0.0, 1.0);
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = softLimit(samples[i] * gain, ceiling);
        out[i] = static_cast<std::int16_t>(std::clamp(std::round(v * 32767.0), -32767.0, 32767.0));
    }
    return out;
}

Levels measure(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    Levels levels;
    if (samples.empty() || channels <= 0) {
        return levels;
    }
    const auto c = static_cast<std::size_t>(channels);
    levels.seconds = static_cast<double>(samples.size() / c) / sampleRate;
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
    // Steps back one whole frame to reach the first channel, so that first and last compare the
    // same channel across the loop join.
    levels.last = samples[samples.size() - c];
    return levels;
}

}  // namespace synth

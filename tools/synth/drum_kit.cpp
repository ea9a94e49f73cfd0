/*
 * Synthesises percussion hits from two ingredients, filtered noise and decaying sines, under a
 * shared envelope. renderDrum picks a zero-filled buffer whose size fixes the hit's length, and
 * the helpers read that length back from the buffer. kick and noiseBurst overwrite the buffer
 * while addTone adds to it, so a noise layer has to be written before a tone is laid over it.
 * Nothing is kept from one hit to the next; the seed alone decides the noise.
 */
#include "tools/synth/drum_kit.h"

#include <cmath>
#include <numbers>

#include "tools/synth/voice.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Fractions of a sample are dropped. The zero fill matters, because addTone and the clap mix into
// the buffer without clearing it.
std::vector<float> samplesFor(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate));
}

// Rises over 1 ms, decays with time constant `tau`, and is forced to zero over
// the last 10% so the hit never ends on a step.
double hitEnvelope(double t, double tau, double length) {
    const double rise = std::min(1.0, t / 0.001);
    // For the 0.35 s kick the fade begins at 0.315 s and has reached one half at 0.3325 s.
    const double tail = std::min(1.0, (length - t) / (0.1 * length));
    return rise * std::exp(-t / tau) * std::max(0.0, tail);
}

// A soft, round kick: a sine whose pitch falls quickly from 150 Hz to 52 Hz.
void kick(std::vector<float>& out, double velocity) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = 52.0 + 98.0 * std::exp(-t / 0.03);
        // Summing f / kSampleRate counts cycles, which keeps the wave continuous while the pitch
        // falls. At 0.03 s the frequency is 52 + 98 / e, about 88 Hz.
        phase += f / kSampleRate;
        out[i] = static_cast<float>(velocity * std::sin(kTwoPi * phase) * hitEnvelope(t, 0.09, length));
    }
}

// Noise through a first-difference (bright) or one-pole low-pass (dull) filter.
void noiseBurst(std::vector<float>& out, double velocity, std::uint32_t seed, double tau, double brightness,
                double attack) {
    Noise noise(seed);
    const double length = static_cast<double>(out.size()) / kSampleRate;
    // The dull side's one-pole low-pass sits near 1.5 kHz whatever the rate.
    const double dull = 1.0 - std::exp(-kTwoPi * 1500.0 / kSampleRate);
    double previous = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double n = noise.next();
        const double high = n - previous;
        previous = n;
        low += dull * (n - low);
        // Halving the difference of two samples keeps the bright part within the noise's own
        // range. Brightness 1 gives pure difference, as for the hats, and 0 pure low-pass.
        const double v = brightness * 0.5 * high + (1.0 - brightness) * low;
        // An attack of zero skips the division and leaves the envelope's 1 ms rise; the shaker's
        // 0.015 s gives a softer onset.
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        out[i] = static_cast<float>(velocity * v * rise * hitEnvelope(t, tau, length));
    }
}

void addTone(std::vector<float>& out, double velocity, double frequency, double tau) {
    const double length = static_cast<double>(out.size()) / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] +=
            static_cast<float>(velocity * std::sin(kTwoPi * frequency * t) * hitEnvelope(t, tau, length));
    }
}

}  // namespace

std::vector<float> renderDrum(Drum drum, double velocity, std::uint32_t seed) {
    std::vector<float> out;
    switch (drum) {
        case Drum::Kick:
            out = samplesFor(0.35);
            kick(out, velocity);
            break;
        case Drum::Snare:
            out = samplesFor(0.22);
            noiseBurst(out, 0.55 * velocity, seed, 0.05, 0.6, 0.0);
            addTone(out, 0.35 * velocity, 190.0, 0.04);
            break;
        case Drum::Rim:
            out = samplesFor(0.06);
            addTone(out, 0.5 * velocity, 820.0, 0.012);
            break;
        case Drum::Clap: {
            // Three quick bursts then a short tail: the sound of several hands.
            out = samplesFor(0.2);
            for (int burst = 0; burst < 3; ++burst) {
                // Starts are 0, 12 and 24 ms, and a part is shortened by its own delay so that it
                // ends with the buffer. The last burst decays over 50 ms instead of 6 ms and so
                // forms the tail.
                std::vector<float> part = samplesFor(0.2 - 0.012 * burst);
                noiseBurst(part, 0.45 * velocity, seed + static_cast<std::uint32_t>(burst),
                           burst == 2 ? 0.05 : 0.006, 0.5, 0.0);
                const std::size_t offset = static_cast<std::size_t>(0.012 * burst * kSampleRate);
                for (std::size_t i = 0; i < part.size() && offset + i < out.size(); ++i) {
                    out[offset + i] += part[i];
                }
            }
            break;
        }
        case Drum::HatClosed:
            out = samplesFor(0.05);
            noiseBurst(out, 0.4 * velocity, seed, 0.012, 1.0, 0.0);
            break;
        case Drum::HatOpen:
            out = samplesFor(0.25);
            noiseBurst(out, 0.35 * velocity, seed, 0.07, 1.0, 0.0);
            break;
        case Drum::Shaker:
            out = samplesFor(0.09);
            noiseBurst(out, 0.3 * velocity, seed, 0.025, 0.9, 0.015);
            break;
    }
    return out;
}

}  // namespace synth

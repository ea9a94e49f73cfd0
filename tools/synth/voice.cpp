#include "tools/synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The decay reaches 1% of its span after `decay` seconds: e^-4.6 ~ 0.01.
constexpr double kDecayConstant = 4.6;
// The vibrato fades in over this long once its delay has passed.
constexpr double kVibratoFadeIn = 0.3;

// Band-limited step correction: removes most of the aliasing of the hard
// edges of pulse and saw waves, which is what makes naive chip waves harsh.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double wrap(double phase) {
    return phase - std::floor(phase);
}

double oscillator(const Instrument& in, double phase, double step, Noise& noise) {
    switch (in.wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(wrap(phase + 0.25) - 0.5);
        case Wave::Pulse: {
            const double duty = std::clamp(in.duty, 0.01, 0.99);
            double v = phase < duty ? 1.0 : -1.0;
            v += polyBlep(phase, step);
            v -= polyBlep(wrap(phase - duty + 1.0), step);
            // Centre it: a narrow pulse otherwise carries a large DC offset.
            return v - (2.0 * duty - 1.0);
        }
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        case Wave::Noise:
            return noise.next();
    }
    return 0.0;
}

}  // namespace

double midiFrequency(double midiNote) {
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

std::vector<float> renderNote(const Instrument& in, double frequency, double gate, double velocity) {
    const Envelope& e = in.envelope;
    const double attack = std::max(e.attack, 0.002);  // never a click
    gate = std::max(gate, attack);
    const auto length = static_cast<std::size_t>(std::ceil((gate + e.release) * kSampleRate));
    std::vector<float> out(length);

    const double sr = kSampleRate;
    const double decayStep = std::exp(-kDecayConstant / (std::max(e.decay, 1e-4) * sr));
    const double fmStep = std::exp(-1.0 / (std::max(in.fmDecay, 1e-4) * sr));
    const double glideStep = std::exp(-1.0 / (std::max(in.glideTime, 1e-4) * sr));
    const double detune = std::exp2(in.detuneCents / 1200.0);
    const double lowpass = in.lowpassHz > 0.0 ? 1.0 - std::exp(-kTwoPi * in.lowpassHz / sr) : 1.0;
    Noise noise(static_cast<std::uint32_t>(frequency * 1000.0) | 1u);

    double phase = 0.0;
    double phase2 = 0.25;  // a detuned twin that does not start in step
    double modPhase = 0.0;
    double decaySpan = 1.0;
    // High notes lose their FM brightness before the upper sidebands would
    // fold back below the Nyquist frequency as harsh, unrelated tones.
    const double fmTop = frequency * (1.0 + in.fmRatio) / sr;
    double fmDepth = in.fmIndex * std::clamp((0.8 - fmTop) / 0.4, 0.0, 1.0);
    double glide = in.glideSemitones;
    double gateLevel = -1.0;
    double low1 = 0.0;
    double low2 = 0.0;
    const auto releaseSamples = std::max(e.release, 1e-4) * sr;
    const auto gateSample = gate * sr;

    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sr;
        // Envelope, stepped per sample (the decay as a running product).
        double level;
        if (t < attack) {
            level = t / attack;
        } else {
            level = e.sustain + (1.0 - e.sustain) * decaySpan;
            decaySpan *= decayStep;
        }
        if (static_cast<double>(i) >= gateSample) {
            if (gateLevel < 0.0) {
                gateLevel = level;
            }
            const double u = (static_cast<double>(i) - gateSample) / releaseSamples;
            level = u >= 1.0 ? 0.0 : gateLevel * (1.0 - u) * (1.0 - u);
        }

        double semitones = glide;
        glide *= glideStep;
        if (in.vibratoDepth > 0.0 && t > in.vibratoDelay) {
            const double fade = std::min(1.0, (t - in.vibratoDelay) / kVibratoFadeIn);
            semitones += in.vibratoDepth * fade * std::sin(kTwoPi * in.vibratoRate * t);
        }
        const double f = semitones != 0.0 ? frequency * std::exp2(semitones / 12.0) : frequency;
        const double step = f / sr;

        double v;
        if (in.fmRatio > 0.0) {
            const double mod = fmDepth * std::sin(kTwoPi * modPhase);
            v = std::sin(kTwoPi * phase + mod);
            modPhase = wrap(modPhase + step * in.fmRatio);
            fmDepth *= fmStep;
        } else {
            v = oscillator(in, phase, step, noise);
        }
        if (in.detuneCents != 0.0) {
            v = 0.5 * (v + oscillator(in, phase2, step * detune, noise));
            phase2 = wrap(phase2 + step * detune);
        }
        phase = wrap(phase + step);

        low1 += lowpass * (v - low1);
        low2 += lowpass * (low1 - low2);
        out[i] = static_cast<float>(low2 * level * velocity);
    }
    return out;
}

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits, which are the well-mixed ones of an LCG.
    return static_cast<float>(static_cast<double>(state_ >> 8) / 8388607.5 - 1.0);
}

}  // namespace synth

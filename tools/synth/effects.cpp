/*
 * Builds the one-shot effects by layering three sources: pitch glides from sweep, filtered noise
 * from swish, and instrument notes from renderNote. An effect starts from an empty buffer or from
 * its first layer, then addAt mixes further layers in at their start times and lengthens the
 * buffer where needed. Levels are relative gains between the layers, not final loudness. Noise
 * seeds are constants, so repeated calls give the same samples.
 */
#include "tools/synth/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/voice.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest sample; the result is unsigned, so the time must not be negative.
std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Mixes `sound` into `out` from `start` seconds on, growing `out` as needed.
void addAt(std::vector<float>& out, const std::vector<float>& sound, double start, double gain) {
    const std::size_t from = sampleAt(start);
    // Growth fills with zeros, so a gap between two sounds becomes silence. A layer that ends
    // inside the buffer leaves its length alone.
    if (out.size() < from + sound.size()) {
        out.resize(from + sound.size());
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        out[from + i] += static_cast<float>(sound[i] * gain);
    }
}

void addNote(std::vector<float>& out, const Instrument& in, double midi, double start, double gate,
             double gain) {
    // The note is rendered with 1.0 and its level set by addAt's gain, so balancing layers does
    // not touch the instrument.
    addAt(out, renderNote(in, midiFrequency(midi), gate, 1.0), start, gain);
}

// The two frequencies must be positive, since their ratio is raised to a power, and duration,
// attack and release must not be zero, since they are divisors. duty matters for Pulse alone, and
// a lowpassHz of 0 turns the filter off.
struct Sweep {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double from = 440.0;  // Hz
    double to = 440.0;    // Hz, reached exponentially over the duration
    double duration = 0.1;
    double attack = 0.003;
    double release = 0.05;  // the last part fades out (squared)
    double lowpassHz = 0.0;
};

// A tone whose pitch glides, for pops, bubbles and swooshes.
std::vector<float> sweep(const Sweep& s) {
    std::vector<float> out(sampleAt(s.duration));
    Noise noise(0x5eedu);
    // A coefficient of 1 makes the filter copy its input, so the loop needs no separate unfiltered
    // path.
    const double lowpass = s.lowpassHz > 0.0 ? 1.0 - std::exp(-kTwoPi * s.lowpassHz / kSampleRate) : 1.0;
    double phase = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Equal times cover equal musical intervals. tapBubble, from 320 to 1250 Hz, passes about
        // 632 Hz at its midpoint, not the 785 Hz of a straight line.
        const double f = s.from * std::pow(s.to / s.from, t / s.duration);
        double v = 0.0;
        switch (s.wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                v = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
            case Wave::Pulse:
                // Subtracting 2 * duty - 1 removes the wave's mean, which would otherwise add a
                // constant offset. At duty 0.25 the levels become 1.5 and -0.5, which average to
                // zero over a cycle.
                v = (phase < s.duty ? 1.0 : -1.0) - (2.0 * s.duty - 1.0);
                break;
            case Wave::Saw:
                v = 2.0 * phase - 1.0;
                break;
            case Wave::Noise:
                v = noise.next();
                break;
        }
        phase += f / kSampleRate;
        // The phase must stay in 0..1 because the triangle, pulse and saw shapes read it directly;
        // the sine alone would not need this.
        phase -= std::floor(phase);
        low += lowpass * (v - low);
        const double rise = std::min(1.0, t / s.attack);
        const double left = (s.duration - t) / s.release;
        // For buttonClick, 0.09 s long with a 0.07 s release, the fade starts at 0.02 s; at 0.055
        // s half the release is left and the gain is 0.25.
        const double fall = left < 1.0 ? std::max(0.0, left) * std::max(0.0, left) : 1.0;
        out[i] = static_cast<float>(low * rise * fall);
    }
    return out;
}

// Noise through a low-pass whose cutoff glides from `fromHz` to `toHz`, shaped
// by a rise and a fall: wind, swishes and puffs.
std::vector<float> swish(double duration, double fromHz, double toHz, double peakAt, std::uint32_t seed) {
    std::vector<float> out(sampleAt(duration));
    Noise noise(seed);
    double low1 = 0.0;
    double low2 = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cutoff = fromHz * std::pow(toHz / fromHz, t / duration);
        // Recomputed per sample because the cutoff moves. Both low-pass stages share it, which
        // gives a steeper roll-off than one stage.
        const double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
        low1 += a * (noise.next() - low1);
        low2 += a * (low1 - low2);
        // peakAt is in seconds, between 0 and duration. In pageFlip (0.16 s, peak at 0.06 s) the
        // shape is 0.5 at both 0.03 s and 0.11 s, and squaring it gives a gain of 0.25.
        const double shape = t < peakAt ? t / peakAt : (duration - t) / (duration - peakAt);
        out[i] = static_cast<float>(low2 * shape * shape);
    }
    return out;
}

// With a sustain of 0 the note dies away by itself. The ratio of 3.5 is not a whole number, so the
// partials fall off the harmonic series and sound like a bell; closeSound and heartFlight replace
// it with whole ratios.
Instrument chime() {
    return {.wave = Wave::Sine,
            .envelope = {.attack = 0.002, .decay = 0.5, .sustain = 0.0, .release = 0.12},
            .fmRatio = 3.5,
            .fmIndex = 0.9,
            .fmDecay = 0.1};
}

Instrument chip(double duty) {
    return {.wave = Wave::Pulse,
            .duty = duty,
            .envelope = {.attack = 0.002, .decay = 0.35, .sustain = 0.5, .release = 0.06},
            .lowpassHz = 5000.0};
}

}  // namespace

// Four notes start 50 ms apart, the last one louder so that the run lands on it, over a faint airy
// swish.
std::vector<float> expChime() {
    std::vector<float> out;
    const double notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) {
        addNote(out, chime(), notes[i], 0.05 * i, 0.05, i == 3 ? 0.8 : 0.6);
    }
    addAt(out, swish(0.45, 6000.0, 9000.0, 0.1, 20u), 0.05, 0.25);
    return out;
}

std::vector<float> coinSound() {
    std::vector<float> out;
    Instrument in = chip(0.25);
    // The sustain of 0 lets the second note ring out instead of holding at the chip's half level.
    in.envelope = {.attack = 0.002, .decay = 0.35, .sustain = 0.0, .release = 0.04};
    addNote(out, in, 83, 0.0, 0.06, 0.5);  // B5
    addNote(out, in, 88, 0.06, 0.3, 0.5);  // E6
    // Starts together with the second coin note and lies an octave above it (100 against 88).
    addNote(out, chime(), 100, 0.06, 0.05, 0.25);
    return out;
}

std::vector<float> buttonClick() {
    std::vector<float> out = sweep({.wave = Wave::Sine,
                                    .from = 700.0,
                                    .to = 1300.0,
                                    .duration = 0.09,
                                    .attack = 0.002,
                                    .release = 0.07});
    // The 15 ms tick sharpens the onset and lies wholly within the pop, so the length stays 0.09
    // s.
    addAt(out,
          sweep({.wave = Wave::Triangle, .from = 2600.0, .to = 2400.0, .duration = 0.015, .release = 0.012}),
          0.0, 0.3);
    return out;
}

std::vector<float> pageFlip() {
    std::vector<float> out = swish(0.16, 900.0, 4500.0, 0.06, 23u);
    // Runs from 0.1 to 0.14 s, in the falling part of the 0.16 s swish, and so does not lengthen
    // the sound.
    addAt(out, sweep({.wave = Wave::Sine, .from = 1500.0, .to = 1100.0, .duration = 0.04, .release = 0.035}),
          0.1, 0.35);
    return out;
}

std::vector<float> tapBubble() {
    return sweep({.wave = Wave::Sine,
                  .from = 320.0,
                  .to = 1250.0,
                  .duration = 0.11,
                  .attack = 0.004,
                  .release = 0.05});
}

std::vector<float> stepBlip() {
    // Equal end frequencies make the ratio 1, so the pitch holds steady.
    return sweep({.wave = Wave::Pulse,
                  .duty = 0.5,
                  .from = 1320.0,
                  .to = 1320.0,
                  .duration = 0.055,
                  .attack = 0.002,
                  .release = 0.03,
                  .lowpassHz = 3500.0});
}

std::vector<float> closeSound() {
    std::vector<float> out;
    Instrument in = chime();
    in.fmRatio = 1.0;
    in.fmIndex = 0.8;
    in.envelope = {.attack = 0.003, .decay = 0.25, .sustain = 0.0, .release = 0.06};
    addNote(out, in, 79, 0.0, 0.06, 0.6);   // G5
    addNote(out, in, 72, 0.07, 0.12, 0.6);  // C5
    return out;
}

std::vector<float> wrongBuzz() {
    std::vector<float> out;
    const Sweep low{.wave = Wave::Pulse,
                    .duty = 0.5,
                    .from = 200.0,
                    .to = 190.0,
                    .duration = 0.11,
                    .attack = 0.004,
                    .release = 0.03,
                    .lowpassHz = 1400.0};
    addAt(out, sweep(low), 0.0, 0.8);
    // The copy keeps the wave, duty, attack and filter of the first buzz. Starting at 0.14 s,
    // after the first has ended at 0.11 s, leaves 30 ms of silence that separates the two.
    Sweep lower = low;
    lower.from = 160.0;
    lower.to = 150.0;
    lower.duration = 0.16;
    lower.release = 0.06;
    addAt(out, sweep(lower), 0.14, 0.8);
    return out;
}

std::vector<float> heartFlight() {
    // The puff peaks at 0.08 s, between the note starts at 0.02 and 0.12 s.
    std::vector<float> out = swish(0.3, 500.0, 2500.0, 0.08, 28u);
    Instrument glass = chime();
    glass.fmRatio = 2.0;
    glass.fmIndex = 0.6;
    glass.glideSemitones = 5.0;
    glass.glideTime = 0.05;
    addNote(out, glass, 84, 0.02, 0.08, 0.6);  // C6, sliding in from above
    addNote(out, glass, 91, 0.12, 0.1, 0.45);  // G6
    return out;
}

std::vector<float> getJingle() {
    std::vector<float> out;
    Instrument in = chip(0.25);
    in.vibratoDepth = 0.15;
    in.vibratoDelay = 0.08;
    const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // The last note starts at 0.195 s and is held for 0.32 s instead of 0.05 s; the glint
        // below uses the same start time.
        addNote(out, in, notes[i], 0.065 * i, i == 3 ? 0.32 : 0.05, 0.45);
    }
    addNote(out, chime(), 96, 0.195, 0.05, 0.25);  // a glint on top
    return out;
}

std::vector<float> dressSparkle() {
    std::vector<float> out;
    const double notes[] = {84, 86, 88, 91, 93, 96, 98, 100};  // C major pentatonic, C6 up to E7
    for (int i = 0; i < 8; ++i) {
        // The run's last note starts at 0.315 s, which leaves a short breath before the twinkle at
        // 0.4 s. The swish peaks between them at 0.35 s.
        addNote(out, chime(), notes[i], 0.045 * i, 0.04, 0.45);
    }
    addNote(out, chime(), 103, 0.4, 0.05, 0.35);  // a last twinkle, G7
    addAt(out, swish(0.8, 4000.0, 9000.0, 0.35, 30u), 0.0, 0.2);
    return out;
}

std::vector<float> evolveFanfare() {
    std::vector<float> out = sweep({.wave = Wave::Saw,
                                    .from = 180.0,
                                    .to = 1400.0,
                                    .duration = 0.9,
                                    .attack = 0.3,
                                    .release = 0.2,
                                    .lowpassHz = 2500.0});
    // Scales the whole buffer, so it has to run before any other layer is mixed in.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= 0.35f;
    }
    addAt(out, swish(0.9, 400.0, 6000.0, 0.8, 31u), 0.0, 0.4);
    Instrument brass = chip(0.5);
    brass.lowpassHz = 3000.0;
    brass.detuneCents = 8.0;
    brass.vibratoDepth = 0.15;
    brass.vibratoDelay = 0.2;
    brass.envelope = {.attack = 0.01, .decay = 0.5, .sustain = 0.7, .release = 0.5};
    // The two pick-up notes begin at 0.85 s, while the 0.9 s sweep is fading, so the rise runs
    // into the fanfare without a gap.
    addNote(out, brass, 67, 0.85, 0.1, 0.35);             // G4
    addNote(out, brass, 72, 0.97, 0.1, 0.35);             // C5
    for (const double midi : {72.0, 76.0, 79.0, 84.0}) {  // the held C major chord
        // Four notes sound at once here, hence a lower gain than the single pick-up notes.
        addNote(out, brass, midi, 1.09, 0.7, 0.25);
    }
    const double sparkle[] = {96, 100, 103, 100, 108};  // C7 E7 G7 E7 C8
    for (int i = 0; i < 5; ++i) {
        addNote(out, chime(), sparkle[i], 1.09 + 0.08 * i, 0.05, 0.3);
    }
    return out;
}

}  // namespace synth

#pragma once

#include <cstdint>
#include <vector>

// Oscillators, envelopes and instruments: the sound of one note. A note is
// mono at kSampleRate (the tunes place it in the stereo field), samples are
// floats around -1..1, times in seconds.
namespace synth {

// The mixer's own rate, so nothing is resampled on the way out and the bells'
// and cymbals' top octave is kept.
inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Pulse, Saw, Noise };

// Attack (linear), decay toward the sustain level, release (to exactly zero
// after `release` seconds once the gate closes).
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.7;  // 0..1 of the peak
    double release = 0.08;
};

struct Instrument {
    Wave wave = Wave::Pulse;
    double duty = 0.5;  // pulse width, 0..1 (0.125, 0.25 and 0.5 are the chip classics)
    Envelope envelope;
    // Two-operator FM on a sine carrier (0 ratio: off). The modulation depth
    // starts at `fmIndex` and decays with the time constant `fmDecay`, which
    // gives bells, music boxes and soft electric pianos.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmDecay = 0.3;
    // A second oscillator this many cents above the first (0: one oscillator).
    double detuneCents = 0.0;
    // Vibrato in semitones, fading in after `vibratoDelay`.
    double vibratoDepth = 0.0;
    double vibratoRate = 5.5;
    double vibratoDelay = 0.25;
    // Starts this many semitones off pitch and glides in over `glideTime`.
    double glideSemitones = 0.0;
    double glideTime = 0.03;
    // Two one-pole low-pass stages (0: none); softens chip waves for quiet listening.
    double lowpassHz = 0.0;
};

// Equal temperament, A4 (MIDI 69) = 440 Hz.
double midiFrequency(double midiNote);

// The whole sound of one note held `gate` seconds (the release follows), at
// `velocity` 0..1. Starts and ends at zero.
std::vector<float> renderNote(const Instrument& instrument, double frequency, double gate, double velocity);

// A small deterministic noise source (32-bit LCG): the same seed gives the same
// samples on every run and machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in -1..1.
    float next();

private:
    std::uint32_t state_;
};

}  // namespace synth

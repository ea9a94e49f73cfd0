#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// From the float mix to 16-bit samples, and the level readings printed for
// every file so that a build log shows durations, peaks and loop joins.
namespace synth {

// Scales the sound so that its peak sits at `targetPeak` (0..1 of full scale)
// and rounds to 16 bits. A silent sound stays silent. For the short effects,
// whose loudness is their peak.
std::vector<std::int16_t> toPcm(const std::vector<float>& samples, double targetPeak);

// How loud a sound seems, in dB of full scale: the RMS of all channels after
// a gentle low cut (two one-pole stages at 150 Hz), so that a tune with a big
// bass is not judged louder than it sounds on a phone's speaker.
double loudnessDb(const std::vector<float>& samples, int channels);

// Masters a tune: scales it to `targetDb` of loudness, then rounds every
// sample above 0.7 of full scale softly towards `ceiling` (0..1), so that the
// rare chord-and-drum peaks are tamed instead of clipped. Interleaved in and out.
std::vector<std::int16_t> masterTune(const std::vector<float>& samples, int channels, double targetDb,
                                     double ceiling);

struct Levels {
    double seconds = 0.0;
    double peak = 0.0;  // 0..1 of full scale
    double rms = 0.0;   // 0..1 of full scale
    int first = 0;      // the first and last sample values of the first channel
    int last = 0;
    std::size_t clipped = 0;  // samples at the 16-bit limits
};

Levels measure(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

}  // namespace synth

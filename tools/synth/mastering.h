#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// From the float mix to 16-bit samples, and the level readings printed for
// every file so that a build log shows durations, peaks and loop joins.
namespace synth {

// Scales the sound so that its peak sits at `targetPeak` (0..1 of full scale)
// and rounds to 16 bits. A silent sound stays silent.
std::vector<std::int16_t> toPcm(const std::vector<float>& samples, double targetPeak);

struct Levels {
    double seconds = 0.0;
    double peak = 0.0;  // 0..1 of full scale
    double rms = 0.0;   // 0..1 of full scale
    int first = 0;      // the first and last sample values
    int last = 0;
    std::size_t clipped = 0;  // samples at the 16-bit limits
};

Levels measure(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace synth

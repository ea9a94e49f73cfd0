#pragma once

#include <cstdint>
#include <vector>

// Light percussion for the tunes: each hit is a short one-shot that starts and
// ends at zero (mono, kSampleRate; the tune places it in the stereo field).
namespace synth {

enum class Drum { Kick, Snare, Rim, Clap, HatClosed, HatOpen, Shaker };

// One hit at `velocity` 0..1; `seed` varies the noise from hit to hit so a
// repeated pattern does not sound machine-stamped, while staying deterministic.
std::vector<float> renderDrum(Drum drum, double velocity, std::uint32_t seed);

}  // namespace synth

#pragma once

#include <vector>

// A small stereo room for the tunes: parallel damped combs and two all-pass
// diffusers per side, the right side's delays a little longer than the left's,
// so a centred sound comes back from both sides at once but not alike.
namespace synth {

// Adds the room's answer to `send` (mono, one loop at kSampleRate) into
// `stereo` (interleaved left/right, the same number of frames) at `mix`. The
// room runs round the loop twice and keeps the second pass, so the tail of the
// loop's end is heard at its start, as it is when the file repeats. `size`
// 0..1 sets the tail's length (about 0.8 s to 2.5 s).
void addRoom(const std::vector<float>& send, std::vector<float>& stereo, double size, double mix);

}  // namespace synth

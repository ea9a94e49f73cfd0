#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every sound the game plays, by the id the game asks for, and the writing of
// the whole set: the tunes as stereo Ogg Vorbis, the effects as mono WAV, and
// "sounds.plist" (id as a decimal string -> file name relative to the asset
// folder).
namespace synth {

enum class SoundKind { Music, Effect };

struct SoundEntry {
    int id = 0;
    std::string_view file;  // relative to the asset folder, e.g. "sounds/bgm_home.ogg"
    SoundKind kind = SoundKind::Effect;
    std::string_view use;  // where the game plays it, for the build log
    // An effect's mastered peak, 0..1 of full scale: sets how loud it is among the others.
    double peak = 0.6;
};

// Every tune is mastered to this loudness (see loudnessDb), so that moving
// from one screen to the next never jumps in level.
inline constexpr double kTuneLoudnessDb = -19.0;
// And its peaks are rounded off below this share of full scale, which leaves
// the Vorbis decoder room for the small overshoots of lossy coding.
inline constexpr double kTuneCeiling = 0.89;
// The Vorbis quality of the tunes: clean synth tones at 80 to 120 kbit/s
// (the quiet tunes take less), about 1 MB a tune.
inline constexpr float kTuneQuality = 0.4f;

// Ordered by id; ids and files are unique.
const std::vector<SoundEntry>& soundCatalogue();

struct RenderedSound {
    std::vector<std::int16_t> samples;  // mastered, at kSampleRate, interleaved when stereo
    int channels = 1;                   // music 2, effects 1
    std::string error;                  // empty when the sound rendered
};

// Renders one entry's sound (music: exactly one loop).
RenderedSound renderSound(const SoundEntry& entry);

// Writes every file and OUTDIR/sounds.plist, and one line per file to
// `report` (duration, peak, loudness, loop join). Other files left in
// OUTDIR/sounds/ by an older set are removed, since that folder is the
// synthesizer's alone. False when anything failed.
bool writeSoundSet(const std::string& outDir, const std::function<void(std::string_view)>& report);

}  // namespace synth

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every sound the game plays, by the id the game asks for, and the writing of
// the whole set: the WAV files and "sounds.plist" (id as a decimal string ->
// file name relative to the asset folder).
namespace synth {

enum class SoundKind { Music, Effect };

struct SoundEntry {
    int id = 0;
    std::string_view file;  // relative to the asset folder, e.g. "sounds/bgm_home.wav"
    SoundKind kind = SoundKind::Effect;
    std::string_view use;  // where the game plays it, for the build log
    double peak = 0.6;     // the mastered peak, 0..1 of full scale: sets how loud it is among the others
};

// Ordered by id; ids and files are unique.
const std::vector<SoundEntry>& soundCatalogue();

struct RenderedSound {
    std::vector<std::int16_t> samples;  // mastered, at kSampleRate
    std::string error;                  // empty when the sound rendered
};

// Renders one entry's sound (music: exactly one loop).
RenderedSound renderSound(const SoundEntry& entry);

// Writes every file and OUTDIR/sounds.plist, and one line per file to
// `report` (duration, peak, loudness, loop join). False when anything failed.
bool writeSoundSet(const std::string& outDir, const std::function<void(std::string_view)>& report);

}  // namespace synth

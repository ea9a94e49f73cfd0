/*
 * Renders a fixed table of tunes and effects, writes them as Ogg and WAV files, and writes
 * sounds.plist, which maps each sound id to its file. For each entry, writeSoundSet renders the
 * samples, saves them, reads the header back and only then lists the file. A failure is carried as
 * a text, where empty means success, so one bad sound is reported and the others are still made.
 * The list of files written successfully also decides what is kept in the sounds folder at the
 * end.
 */
#include "tools/synth/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "engine/core/value.h"
#include "tools/synth/effects.h"
#include "tools/synth/mastering.h"
#include "tools/synth/ogg_writer.h"
#include "tools/synth/tunes.h"
#include "tools/synth/voice.h"
#include "tools/synth/wav_writer.h"

namespace synth {
namespace {

// The ids must match the Effect rows of soundCatalogue. An unknown id gives an empty buffer, which
// renderSound turns into an error.
std::vector<float> renderEffect(int id) {
    switch (id) {
        case 20:
            return expChime();
        case 21:
            return coinSound();
        case 22:
            return buttonClick();
        case 23:
            return pageFlip();
        case 24:
            return tapBubble();
        case 25:
            return stepBlip();
        case 26:
            return closeSound();
        case 27:
            return wrongBuzz();
        case 28:
            return heartFlight();
        case 29:
            return getJingle();
        case 30:
            return dressSparkle();
        case 31:
            return evolveFanfare();
        default:
            return {};
    }
}

// The ids must match the Music rows of soundCatalogue. An unknown id gives a default Tune, and
// this function reports nothing itself.
Tune tuneOf(int id) {
    switch (id) {
        case 1:
            return shopTune();
        case 2:
            return storyTune();
        case 3:
            return homeTune();
        case 4:
            return chapterTune();
        case 5:
            return endingTune();
        case 6:
            return outingTune();
        case 7:
            return closetTune();
        default:
            return {};
    }
}

// Reads the written file's header back: what the game's audio will see.
std::string checkWritten(const std::string& path, const RenderedSound& sound, bool ogg) {
    std::string bytes;
    if (!engine::FileSystem::readWholeFile(path, bytes)) {
        return "cannot be read back";
    }
    // Samples of all channels lie in one buffer, so 96000 samples in 2 channels are 48000 frames.
    // The channel count must not be zero.
    const std::size_t frames = sound.samples.size() / static_cast<std::size_t>(sound.channels);
    if (ogg) {
        const OggInfo info = readOggInfo(bytes);
        if (!info.ok) {
            return "reads back wrong: " + info.error;
        }
        // A wrong frame count shows a cut or padded tune, which would be heard where the loop
        // joins.
        if (info.channels != sound.channels || info.sampleRate != kSampleRate || info.frames != frames) {
            return fmt::format("reads back as {} channels, {} Hz, {} frames", info.channels, info.sampleRate,
                               info.frames);
        }
        return {};
    }
    const WavInfo info = readWavInfo(bytes);
    if (!info.ok) {
        return "reads back wrong: " + info.error;
    }
    // Format 1 is plain PCM. writeWavFile is given no channel count, so this comparison is what
    // ties the file's header to sound.channels.
    if (info.format != 1 || info.channels != sound.channels || info.sampleRate != kSampleRate ||
        info.bitsPerSample != 16 || info.frames != frames) {
        return fmt::format("reads back as format {}, {} channels, {} Hz, {} bits, {} frames", info.format,
                           info.channels, info.sampleRate, info.bitsPerSample, info.frames);
    }
    return {};
}

// Removes what an older set left in OUTDIR/sounds/ (the tunes were WAV once),
// so the asset tree holds only the files the table names.
void removeStale(const std::filesystem::path& folder, const std::vector<std::string>& written,
                 const std::function<void(std::string_view)>& report) {
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and nothing is removed.
    // Subfolders are not entered, and the check below leaves them in place.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        // Built with the same "sounds/" prefix as the file names in the catalogue, since the two
        // are compared as plain strings.
        const std::string name = "sounds/" + item.path().filename().string();
        if (item.is_regular_file(ec) && std::find(written.begin(), written.end(), name) == written.end()) {
            std::filesystem::remove(item.path(), ec);
            report(fmt::format("{}: removed, no sound uses it", name));
        }
    }
}

}  // namespace

// Tunes are mastered to one loudness (kTuneLoudnessDb), below the effects so
// that a click is heard over a tune; dense, buzzy effects peak lower than thin
// ones so that they sound no louder. Everything leaves headroom: players keep
// this kind of game quiet.
const std::vector<SoundEntry>& soundCatalogue() {
    // An id does three jobs: it picks the generator in renderEffect or tuneOf, becomes the key in
    // sounds.plist, and serves as the stream serial of a tune. A new row therefore needs a
    // matching case in one of those switches, an id of its own and a file under "sounds/". The
    // last number is the peak an effect is scaled to; music rows leave it out because renderSound
    // does not use it for them.
    static const std::vector<SoundEntry> kCatalogue = {
        {1, "sounds/bgm_shop.ogg", SoundKind::Music, "coin shop, gallery"},
        {2, "sounds/bgm_story.ogg", SoundKind::Music, "prologue and story scenes"},
        {3, "sounds/bgm_home.ogg", SoundKind::Music, "home, splash, loading"},
        {4, "sounds/bgm_chapter.ogg", SoundKind::Music, "chapter stories"},
        {5, "sounds/bgm_ending.ogg", SoundKind::Music, "ending stories"},
        {6, "sounds/bgm_outing.ogg", SoundKind::Music, "outing"},
        {7, "sounds/bgm_closet.ogg", SoundKind::Music, "closet"},
        {20, "sounds/se_exp.wav", SoundKind::Effect, "experience from a passer-by", 0.7},
        {21, "sounds/se_coin.wav", SoundKind::Effect, "coins", 0.8},
        {22, "sounds/se_button.wav", SoundKind::Effect, "accepted button", 0.6},
        {23, "sounds/se_page.wav", SoundKind::Effect, "paging, tabs", 0.6},
        {24, "sounds/se_tap.wav", SoundKind::Effect, "hidden spot, video button, item use", 0.5},
        {25, "sounds/se_blip.wav", SoundKind::Effect, "quantity step, video not ready", 0.45},
        {26, "sounds/se_close.wav", SoundKind::Effect, "dialog closed", 0.6},
        {27, "sounds/se_wrong.wav", SoundKind::Effect, "refused button", 0.45},
        {28, "sounds/se_heart.wav", SoundKind::Effect, "heart spent", 0.7},
        {29, "sounds/se_get.wav", SoundKind::Effect, "reward, item bought", 0.75},
        {30, "sounds/se_dress.wav", SoundKind::Effect, "costume changed", 0.7},
        {31, "sounds/se_evolve.wav", SoundKind::Effect, "evolution", 0.8},
    };
    return kCatalogue;
}

// On failure the result carries only an error text and no samples, so callers must look at error
// first.
RenderedSound renderSound(const SoundEntry& entry) {
    RenderedSound out;
    if (entry.kind == SoundKind::Music) {
        const RenderedTune tune = renderTune(tuneOf(entry.id));
        if (!tune.error.empty()) {
            out.error = tune.error;
            return out;
        }
        // Tunes are handled as stereo throughout: the 2 passed to the mastering must agree with
        // the channel count set below.
        out.samples = masterTune(tune.samples, 2, kTuneLoudnessDb, kTuneCeiling);
        out.channels = 2;
    } else {
        const std::vector<float> effect = renderEffect(entry.id);
        if (effect.empty()) {
            out.error = "no effect is written for this id";
            return out;
        }
        // The channel count keeps its default for effects; only tunes set it.
        out.samples = toPcm(effect, entry.peak);
    }
    return out;
}

// Returns false if any sound failed or clipped, or if the plist could not be written. Failed
// sounds do not stop the run, and the plist then lists only those that succeeded.
bool writeSoundSet(const std::string& outDir, const std::function<void(std::string_view)>& report) {
    bool ok = true;
    engine::Value table{engine::ValueMap{}};
    std::uintmax_t bytes = 0;
    std::vector<std::string> written;
    for (const SoundEntry& entry : soundCatalogue()) {
        const std::string path = (std::filesystem::path(outDir) / entry.file).string();
        const bool ogg = entry.kind == SoundKind::Music;
        const RenderedSound sound = renderSound(entry);
        std::string error = sound.error;
        if (error.empty()) {
            // The id as serial gives each tune a stream number of its own that stays the same from
            // run to run.
            const bool saved = ogg ? writeOggFile(path, sound.samples,
                                                  {.channels = sound.channels,
                                                   .sampleRate = kSampleRate,
                                                   .quality = kTuneQuality,
                                                   .serial = entry.id},
                                                  error)
                                   : writeWavFile(path, sound.samples, kSampleRate, error);
            if (saved) {
                // Checked only after a successful save. A failed save must have filled `error`
                // itself, because the code below looks at that text and not at `saved`.
                error = checkWritten(path, sound, ogg);
            }
        }
        if (!error.empty()) {
            report(fmt::format("{} (sound {}): {}", entry.file, entry.id, error));
            ok = false;
            continue;
        }
        // Reached only by files that were saved and read back correctly. A sound that failed is
        // missing from both lists, so removeStale deletes any file under its name, even one from
        // an earlier run.
        written.emplace_back(entry.file);
        table.set(std::to_string(entry.id), std::string(entry.file));
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // On an error file_size returns the largest uintmax_t, which would wrap the total, so 0 is
        // added instead.
        bytes += ec ? 0 : size;
        const Levels levels = measure(sound.samples, kSampleRate, sound.channels);
        // Levels are shown in decibels relative to full scale: a peak of 0.5 prints as -6.0. The
        // floor of 1e-9 keeps silence at -180 instead of minus infinity.
        std::string line =
            fmt::format("{:>2} {:<24} {:6.2f} s  peak {:5.1f} dBFS  rms {:5.1f} dBFS", entry.id, entry.file,
                        levels.seconds, 20.0 * std::log10(std::max(levels.peak, 1e-9)),
                        20.0 * std::log10(std::max(levels.rms, 1e-9)));
        if (ogg) {
            // The join of the loop: the last sample runs on into the first.
            line += fmt::format("  loop join {} -> {}  {:.0f} kB", levels.last, levels.first, size / 1024.0);
        } else {
            line += fmt::format("  ends {} {}", levels.first, levels.last);
        }
        // A clipped sound keeps its file and its place in the table, but the whole run counts as
        // failed.
        if (levels.clipped > 0) {
            line += fmt::format("  CLIPPED {} samples", levels.clipped);
            ok = false;
        }
        report(line + "  (" + std::string(entry.use) + ")");
    }
    // Must come after the loop, when `written` is complete; earlier, it would delete files of
    // sounds still to be listed.
    removeStale(std::filesystem::path(outDir) / "sounds", written, report);

    const std::string plistPath = (std::filesystem::path(outDir) / "sounds.plist").string();
    std::ofstream plist(plistPath, std::ios::binary | std::ios::trunc);
    plist << engine::toPlistXml(table);
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // end, such as on a full disk.
    plist.close();
    if (!plist) {
        report(plistPath + ": cannot be written");
        return false;
    }
    // The total covers the sound files alone, in units of 1048576 bytes: 3145728 bytes print as
    // 3.0 MB.
    report(fmt::format("sounds.plist: {} sounds, {:.1f} MB of files", table.size(), bytes / 1048576.0));
    return ok;
}

}  // namespace synth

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
#include "tools/synth/tunes.h"
#include "tools/synth/voice.h"
#include "tools/synth/wav_writer.h"

namespace synth {
namespace {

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
std::string checkWritten(const std::string& path, std::size_t frames) {
    std::string bytes;
    if (!engine::FileSystem::readWholeFile(path, bytes)) {
        return "cannot be read back";
    }
    const WavInfo info = readWavInfo(bytes);
    if (!info.ok) {
        return "reads back wrong: " + info.error;
    }
    if (info.format != 1 || info.channels != 1 || info.sampleRate != kSampleRate ||
        info.bitsPerSample != 16 || info.frames != frames) {
        return fmt::format("reads back as format {}, {} channels, {} Hz, {} bits, {} frames", info.format,
                           info.channels, info.sampleRate, info.bitsPerSample, info.frames);
    }
    return {};
}

}  // namespace

// Music peaks lower than most effects so that a click is heard over a tune;
// dense, buzzy effects peak lower still so that they sound no louder than the
// thin ones. Everything leaves headroom: players keep this kind of game quiet.
const std::vector<SoundEntry>& soundCatalogue() {
    static const std::vector<SoundEntry> kCatalogue = {
        {1, "sounds/bgm_shop.wav", SoundKind::Music, "coin shop, gallery", 0.6},
        {2, "sounds/bgm_story.wav", SoundKind::Music, "prologue and story scenes", 0.6},
        {3, "sounds/bgm_home.wav", SoundKind::Music, "home, splash, loading", 0.6},
        {4, "sounds/bgm_chapter.wav", SoundKind::Music, "chapter stories", 0.6},
        {5, "sounds/bgm_ending.wav", SoundKind::Music, "ending stories", 0.6},
        {6, "sounds/bgm_outing.wav", SoundKind::Music, "outing", 0.6},
        {7, "sounds/bgm_closet.wav", SoundKind::Music, "closet", 0.6},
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

RenderedSound renderSound(const SoundEntry& entry) {
    RenderedSound out;
    if (entry.kind == SoundKind::Music) {
        const RenderedTune tune = renderTune(tuneOf(entry.id));
        if (!tune.error.empty()) {
            out.error = tune.error;
            return out;
        }
        out.samples = toPcm(tune.samples, entry.peak);
    } else {
        const std::vector<float> effect = renderEffect(entry.id);
        if (effect.empty()) {
            out.error = "no effect is written for this id";
            return out;
        }
        out.samples = toPcm(effect, entry.peak);
    }
    return out;
}

bool writeSoundSet(const std::string& outDir, const std::function<void(std::string_view)>& report) {
    bool ok = true;
    engine::Value table{engine::ValueMap{}};
    std::size_t bytes = 0;
    for (const SoundEntry& entry : soundCatalogue()) {
        const std::string path = (std::filesystem::path(outDir) / entry.file).string();
        const RenderedSound sound = renderSound(entry);
        std::string error = sound.error;
        if (error.empty() && writeWavFile(path, sound.samples, kSampleRate, error)) {
            error = checkWritten(path, sound.samples.size());
        }
        if (!error.empty()) {
            report(fmt::format("{} (sound {}): {}", entry.file, entry.id, error));
            ok = false;
            continue;
        }
        table.set(std::to_string(entry.id), std::string(entry.file));
        bytes += 44 + 2 * sound.samples.size();
        const Levels levels = measure(sound.samples, kSampleRate);
        std::string line =
            fmt::format("{:>2} {:<24} {:6.2f} s  peak {:5.1f} dBFS  rms {:5.1f} dBFS", entry.id, entry.file,
                        levels.seconds, 20.0 * std::log10(std::max(levels.peak, 1e-9)),
                        20.0 * std::log10(std::max(levels.rms, 1e-9)));
        if (entry.kind == SoundKind::Music) {
            // The join of the loop: the last sample runs on into the first.
            line += fmt::format("  loop join {} -> {}", levels.last, levels.first);
        } else {
            line += fmt::format("  ends {} {}", levels.first, levels.last);
        }
        if (levels.clipped > 0) {
            line += fmt::format("  CLIPPED {} samples", levels.clipped);
            ok = false;
        }
        report(line + "  (" + std::string(entry.use) + ")");
    }

    const std::string plistPath = (std::filesystem::path(outDir) / "sounds.plist").string();
    std::ofstream plist(plistPath, std::ios::binary | std::ios::trunc);
    plist << engine::toPlistXml(table);
    plist.close();
    if (!plist) {
        report(plistPath + ": cannot be written");
        return false;
    }
    report(fmt::format("sounds.plist: {} sounds, {:.1f} MB of audio", table.size(), bytes / 1048576.0));
    return ok;
}

}  // namespace synth

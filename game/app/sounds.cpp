/*
 * Plays music and effects by turning a numeric id into a file path through the sound table and
 * handing that path to the audio engine. Each play call first asks its own switch in the settings
 * store; an empty path then ends the call with nothing played and no id or handle recorded. What
 * is remembered between calls lives in the store: one key for the current music's id, 0 meaning
 * none, and one key per effect id for its latest handle.
 */
#include "game/app/sounds.h"

#include "engine/app/engine.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/core/plist.h"
#include "engine/store/settings_store.h"
#include "game/app/store_keys.h"

#include <string>

namespace glowup {

std::string Sounds::fileOf(int id) const {
    const std::string path = engine_.files().fullPath(kTableFile);
    if (path.empty()) {
        engine::log::print("sounds: {} is missing; sound {} is not played", kTableFile, id);
        return {};
    }
    const engine::PlistReadResult table = engine::readPlistFile(path);
    if (!table.ok) {
        return {};  // already logged with the reason
    }
    const engine::Value& entry = table.value[std::to_string(id)];
    if (!entry.isString() || entry.asString().empty()) {
        engine::log::print("sounds: {} has no file for sound id \"{}\"", kTableFile, id);
        return {};
    }
    return getFullPath(entry.asString());
}

std::string Sounds::getFullPath(const std::string& name) const {
    const std::string path = engine_.files().fullPath(name);
    if (path.empty()) {
        // The audio engine logs that it cannot open it; the id still counts
        // as playing, as it would with a damaged file.
        engine::log::print("play:{} (not found in the asset folders)", name);
        return name;
    }
    engine::log::print("play:{}", path);
    return path;
}

void Sounds::playBgm(int id, bool loop) {
    engine::AudioEngine& audio = engine_.audio();
    engine::SettingsStore& store = engine_.store();
    // Set before the switch is read, so every call undoes an earlier setBgmVolume, even when no
    // new music starts.
    audio.setMusicVolume(1.0f);
    if (!store.getBool(keys::kBgmOn, true)) {
        return;
    }
    // The old id is cleared before the new file is looked up, so a failed lookup leaves 0 and not
    // the name of stopped music. Going from 3 to 4, the stored id runs 3, 0, 4.
    if (audio.isMusicPlaying() && id != store.getInt(keys::kPlayBgmId, 0)) {
        audio.stopMusic();
        store.setInt(keys::kPlayBgmId, 0);
        store.flush();
    }
    if (id == store.getInt(keys::kPlayBgmId, 0)) {
        return;
    }
    const std::string path = fileOf(id);
    if (path.empty()) {
        return;
    }
    audio.playMusic(path, loop);
    store.setInt(keys::kPlayBgmId, id);
    store.flush();
}

void Sounds::stopBgm() {
    engine_.audio().stopMusic();
    engine_.store().setInt(keys::kPlayBgmId, 0);
    engine_.store().flush();
}

void Sounds::setBgmVolume(float volume) {
    if (volume < 0) {
        stopBgm();
        return;
    }
    engine_.audio().setMusicVolume(volume);
}

float Sounds::getBgmVolume() const {
    return engine_.audio().musicVolume();
}

void Sounds::playSE(int id, bool loop) {
    engine::SettingsStore& store = engine_.store();
    if (!store.getBool(keys::kSeOn, true)) {
        return;
    }
    const std::string path = fileOf(id);
    if (path.empty()) {
        return;
    }
    const engine::EffectHandle handle = engine_.audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
    // Overwrites the handle of an earlier play of this id, so stopSe reaches only the latest one.
    store.setInt(keys::effectHandle(id), static_cast<int>(handle.id));
    store.flush();
}

void Sounds::stopSe(int id) {
    const int stored = engine_.store().getInt(keys::effectHandle(id), 0);
    engine_.audio().stopEffect(engine::EffectHandle{static_cast<std::uint32_t>(stored)});
}

void Sounds::stopAllSe() {
    engine_.audio().stopAllEffects();
}

}  // namespace glowup

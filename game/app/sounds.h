#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace glowup {

// Music and sound effects by id, through "sounds.plist" (id as a decimal
// string -> file name). Honours the two sound switches, does not restart the
// music already playing, and keeps the handle of each effect's last play in
// the store so a looping effect can be stopped later. Main thread only.
class Sounds {
public:
    static constexpr const char* kTableFile = "sounds.plist";

    explicit Sounds(engine::Engine& engine) : engine_(engine) {}

    void playBgm(int id, bool loop);
    void stopBgm();
    // 0 or more sets the music volume; a negative volume stops the music.
    void setBgmVolume(float volume);
    float getBgmVolume() const;

    void playSE(int id) { playSE(id, false); }
    void playSE(int id, bool loop);
    void stopSe(int id);
    void stopAllSe();

    // The full path of a sound file (logged as "play:PATH"); the name itself
    // when no asset folder has it.
    std::string getFullPath(const std::string& name) const;

private:
    // The file of `id`, read afresh from the table; empty (logged) when the
    // table or the id is missing.
    std::string fileOf(int id) const;

    engine::Engine& engine_;
};

}  // namespace glowup

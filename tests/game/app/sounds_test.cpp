/*
 * Plays music and effects by id through the sound layer and checks what reached the audio engine,
 * using a recorder that keeps each call as an event. The fixture gives the recorder to the engine,
 * points the file search at the fixture sounds and opens a store in a temporary folder. Tests then
 * compare event counts with the ids and handles left in that store, since the sound layer reads
 * its switches from it and writes its state to it.
 */
#include "game/app/sounds.h"

#include "engine/app/engine.h"
#include "engine/audio/recording_audio_engine.h"
#include "engine/core/file_system.h"
#include "engine/store/settings_store.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::AudioEvent::Kind;

struct SoundsTest : ::testing::Test {
    SoundsTest() : engine(engine::Engine::Options{}) {
        auto owned = std::make_unique<engine::RecordingAudioEngine>();
        // The raw pointer is taken before the move: afterwards the engine owns the recorder and
        // owned is empty.
        audio = owned.get();
        engine.setAudio(std::move(owned));
        engine.files().setSearchPaths({GLOWUP_TEST_FIXTURES "/game/sounds"});
        engine.store().open(dir.file("store.plist"));
    }
    std::size_t count(Kind kind) const { return audio->eventsOf(kind).size(); }

    // Members are destroyed in reverse order, so sounds goes before the engine it refers to, and
    // the engine before the folder that holds its store file.
    testsupport::TempDir dir;
    engine::Engine engine;
    engine::RecordingAudioEngine* audio = nullptr;
    glowup::Sounds sounds{engine};
};

TEST_F(SoundsTest, TheMusicAlreadyPlayingIsNotRestartedButItsVolumeIsRestored) {
    sounds.playBgm(3, true);
    sounds.setBgmVolume(0.3f);
    sounds.playBgm(3, true);
    EXPECT_EQ(count(Kind::PlayMusic), 1u);
    EXPECT_FLOAT_EQ(sounds.getBgmVolume(), 1.0f);
    EXPECT_EQ(engine.store().getInt("play_bgm_id", 0), 3);
    EXPECT_TRUE(audio->musicLoop());
}

TEST_F(SoundsTest, AnotherMusicStopsTheFirst) {
    sounds.playBgm(3, true);
    sounds.playBgm(6, true);
    EXPECT_EQ(count(Kind::StopMusic), 1u);
    EXPECT_EQ(count(Kind::PlayMusic), 2u);
    EXPECT_NE(audio->musicPath().find("outing.wav"), std::string::npos);
    EXPECT_EQ(engine.store().getInt("play_bgm_id", 0), 6);
}

TEST_F(SoundsTest, SwitchedOffMusicPlaysNothingAndKeepsTheStoredId) {
    engine.store().setBool("bgm_on", false);
    // Stored as 0 beforehand and read back with a default of -1, so the 0 below shows the key was
    // neither removed nor overwritten with 3.
    engine.store().setInt("play_bgm_id", 0);
    sounds.playBgm(3, true);
    EXPECT_EQ(count(Kind::PlayMusic), 0u);
    EXPECT_EQ(engine.store().getInt("play_bgm_id", -1), 0);
}

TEST_F(SoundsTest, ANegativeVolumeStopsTheMusicSoTheSameIdStartsAgain) {
    sounds.playBgm(3, true);
    sounds.setBgmVolume(-0.01f);
    EXPECT_EQ(engine.store().getInt("play_bgm_id", -1), 0);
    sounds.playBgm(3, true);
    EXPECT_EQ(count(Kind::PlayMusic), 2u);
}

TEST_F(SoundsTest, EffectsKeepTheirLastHandleAndHonourTheSwitch) {
    sounds.playSE(22, true);
    // The handle is stored under the effect's id written as text; the default 0 would mean that
    // nothing was stored.
    const int handle = engine.store().getInt("22", 0);
    EXPECT_NE(handle, 0);
    sounds.stopSe(22);
    ASSERT_EQ(count(Kind::StopEffect), 1u);
    EXPECT_EQ(audio->eventsOf(Kind::StopEffect)[0].handle.id, static_cast<std::uint32_t>(handle));

    engine.store().setBool("se_on", false);
    sounds.playSE(22);
    EXPECT_EQ(count(Kind::PlayEffect), 1u);
    // A play that is switched off leaves the earlier handle in place.
    EXPECT_EQ(engine.store().getInt("22", 0), handle);
}

TEST_F(SoundsTest, StoppingAnEffectNeverPlayedStopsTheNullHandle) {
    sounds.stopSe(25);
    ASSERT_EQ(count(Kind::StopEffect), 1u);
    EXPECT_TRUE(audio->eventsOf(Kind::StopEffect)[0].handle.isNull());
}

TEST_F(SoundsTest, AnIdMissingFromTheTableIsLoggedAndPlaysNothing) {
    testsupport::LogLines log;
    sounds.playSE(99);
    sounds.playBgm(42, true);
    EXPECT_EQ(count(Kind::PlayEffect), 0u);
    EXPECT_EQ(count(Kind::PlayMusic), 0u);
    EXPECT_TRUE(log.any({"sounds.plist", "99"}));
    EXPECT_FALSE(engine.store().contains("play_bgm_id"));
}

}  // namespace

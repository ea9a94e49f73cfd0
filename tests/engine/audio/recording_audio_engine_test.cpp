/*
 * Drives a RecordingAudioEngine and checks the two things it keeps side by side: a log of the
 * requests made to it, and the state those requests leave behind, such as the track, the volumes,
 * the loops in play and the pause flag. A test makes its calls, then reads the log through
 * events() or eventsOf() and the state through the query methods. Effect handles tie the two
 * together: the value playEffect() returns is the one logged, and the one stopEffect() and
 * isEffectPlaying() take. Each test builds its own engine, so its log starts empty.
 */
#include "engine/audio/recording_audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

TEST(RecordingAudioEngine, MusicPlayStopAndState) {
    RecordingAudioEngine audio;
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "");

    audio.playMusic("/data/bgm3.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "/data/bgm3.ogg");
    EXPECT_TRUE(audio.musicLoop());

    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicPath(), "/data/bgm3.ogg");  // the last track asked for is kept

    audio.playMusic("/data/bgm6.ogg", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.musicLoop());

    // Three requests make three events, so the queries in between leave no trace in the log. This
    // is an ASSERT because the lines below index up to events()[2], which a shorter log would not
    // have.
    ASSERT_EQ(audio.events().size(), 3u);
    EXPECT_EQ(audio.events()[0].kind, Kind::PlayMusic);
    EXPECT_EQ(audio.events()[0].path, "/data/bgm3.ogg");
    EXPECT_TRUE(audio.events()[0].loop);
    EXPECT_EQ(audio.events()[1].kind, Kind::StopMusic);
    EXPECT_EQ(audio.events()[2].kind, Kind::PlayMusic);
    EXPECT_FALSE(audio.events()[2].loop);
}

TEST(RecordingAudioEngine, MusicVolumeIsClampedAndKeptAcrossTracks) {
    struct Case {
        float asked;
        float kept;
    };
    // NaN compares false with both bounds, so a plain clamp would let it through; it has to end as
    // 0. Infinity compares normally and ends at the upper bound, 1.
    const Case cases[] = {{0.5f, 0.5f},
                          {1.5f, 1.0f},
                          {-0.25f, 0.0f},
                          {0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    // A fresh engine for each row keeps events()[0] the event of that row's own call.
    for (const Case& c : cases) {
        RecordingAudioEngine audio;
        audio.setMusicVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.musicVolume(), c.kept) << "asked " << c.asked;
        ASSERT_EQ(audio.events().size(), 1u);
        EXPECT_EQ(audio.events()[0].kind, Kind::MusicVolume);
        // The log holds the clamped value, not the one asked for: 1.5 is logged as 1.0.
        EXPECT_FLOAT_EQ(audio.events()[0].volume, c.kept);
    }

    RecordingAudioEngine audio;
    EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
    audio.playMusic("/a.ogg", true);
    audio.setMusicVolume(0.3f);
    audio.stopMusic();
    audio.playMusic("/b.ogg", true);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    // A PlayMusic event carries the music volume in force when the track was asked for. back()
    // picks the second track, since the first was asked for before the volume became 0.3.
    EXPECT_FLOAT_EQ(audio.eventsOf(Kind::PlayMusic).back().volume, 0.3f);
}

// Loops (even i) and one-shots (odd i) alternate, so both kinds must draw on ids that never clash.
// The set drops duplicates: one repeated id would leave it at 99.
TEST(RecordingAudioEngine, EffectHandlesAreUniqueAndNeverNull) {
    RecordingAudioEngine audio;
    std::set<std::uint32_t> ids;
    for (int i = 0; i < 100; ++i) {
        EffectHandle h = audio.playEffect("/se/22.ogg", i % 2 == 0, 1.0f, 0.0f, 1.0f);
        EXPECT_FALSE(h.isNull());
        EXPECT_TRUE(static_cast<bool>(h));
        ids.insert(h.id);
    }
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(audio.effectPlayCount("/se/22.ogg"), 100u);
    EXPECT_TRUE(EffectHandle{}.isNull());
}

TEST(RecordingAudioEngine, PlayEffectRecordsWhatWasAsked) {
    RecordingAudioEngine audio;
    audio.setEffectsVolume(0.5f);
    EffectHandle h = audio.playEffect("/se/31.wav", false, 1.5f, -0.5f, 0.8f);
    // Unlike setMusicVolume(), setEffectsVolume() adds no event, so the play is the only one.
    ASSERT_EQ(audio.events().size(), 1u);
    const AudioEvent& e = audio.events()[0];
    EXPECT_EQ(e.kind, Kind::PlayEffect);
    EXPECT_EQ(e.path, "/se/31.wav");
    EXPECT_FALSE(e.loop);
    EXPECT_FLOAT_EQ(e.pitch, 1.5f);
    EXPECT_FLOAT_EQ(e.pan, -0.5f);
    EXPECT_FLOAT_EQ(e.gain, 0.8f);
    // The gain of the single play and the volume of all effects are logged apart, 0.8 and 0.5, not
    // multiplied into 0.4.
    EXPECT_FLOAT_EQ(e.volume, 0.5f);
    EXPECT_EQ(e.handle, h);
    EXPECT_EQ(audio.effectPathsPlayed(), std::vector<std::string>{"/se/31.wav"});
}

TEST(RecordingAudioEngine, OneShotEffectsFinishAtOnceLoopsPlayUntilStopped) {
    RecordingAudioEngine audio;
    EffectHandle once = audio.playEffect("/se/22.ogg", false, 1.0f, 0.0f, 1.0f);
    EffectHandle loop = audio.playEffect("/se/28.ogg", true, 1.0f, 0.0f, 1.0f);
    // No time passes in this engine, so a one-shot already counts as ended when playEffect()
    // returns. Code that waits for a one-shot to finish goes on at once.
    EXPECT_FALSE(audio.isEffectPlaying(once));
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    ASSERT_EQ(audio.playingEffects().size(), 1u);
    EXPECT_EQ(audio.playingEffects()[0].path, "/se/28.ogg");

    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectPlaying(loop));
    EXPECT_TRUE(audio.playingEffects().empty());
    ASSERT_EQ(audio.eventsOf(Kind::StopEffect).size(), 1u);
    EXPECT_EQ(audio.eventsOf(Kind::StopEffect)[0].handle, loop);
}

TEST(RecordingAudioEngine, StaleHandleDoesNotStopANewerSound) {
    RecordingAudioEngine audio;
    EffectHandle first = audio.playEffect("/se/28.ogg", true, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(first);
    EffectHandle second = audio.playEffect("/se/28.ogg", true, 1.0f, 0.0f, 1.0f);
    // The same path played again gets a new handle, which is why a late stop with the old one
    // finds nothing to stop.
    EXPECT_NE(first, second);

    audio.stopEffect(first);  // stale: already stopped
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopEffect(EffectHandle{});  // null
    EXPECT_TRUE(audio.isEffectPlaying(second));
    EXPECT_EQ(audio.eventsOf(Kind::StopEffect).size(), 3u);  // each request is still recorded
}

TEST(RecordingAudioEngine, StopAllEffects) {
    RecordingAudioEngine audio;
    EffectHandle a = audio.playEffect("/se/a.ogg", true, 1.0f, 0.0f, 1.0f);
    EffectHandle b = audio.playEffect("/se/b.ogg", true, 1.0f, 0.0f, 1.0f);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.playingEffects().empty());
    // Stopping two loops at once ends the log with a single StopAllEffects event, not with a
    // StopEffect for each of them.
    EXPECT_EQ(audio.events().back().kind, Kind::StopAllEffects);
}

TEST(RecordingAudioEngine, EffectsVolumeIsClamped) {
    RecordingAudioEngine audio;
    audio.setEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    audio.setEffectsVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
    audio.setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.25f);
}

TEST(RecordingAudioEngine, PauseAndResumeAreRecorded) {
    RecordingAudioEngine audio;
    audio.playMusic("/bgm.ogg", true);
    audio.pauseAll();
    EXPECT_TRUE(audio.isPaused());
    EXPECT_TRUE(audio.isMusicPlaying());  // paused music is still the track in play
    audio.resumeAll();
    EXPECT_FALSE(audio.isPaused());
    ASSERT_EQ(audio.events().size(), 3u);
    EXPECT_EQ(audio.events()[1].kind, Kind::PauseAll);
    EXPECT_EQ(audio.events()[2].kind, Kind::ResumeAll);
}

TEST(RecordingAudioEngine, PreloadAndUnload) {
    RecordingAudioEngine audio;
    audio.preloadEffect("/se/a.ogg");
    EXPECT_TRUE(audio.isPreloaded("/se/a.ogg"));
    // A loop, because a one-shot would count as ended anyway and the last check would prove
    // nothing.
    EffectHandle h = audio.playEffect("/se/a.ogg", true, 1.0f, 0.0f, 1.0f);
    audio.unloadEffect("/se/a.ogg");
    EXPECT_FALSE(audio.isPreloaded("/se/a.ogg"));
    EXPECT_FALSE(audio.isEffectPlaying(h));  // unloading stops its plays
}

TEST(RecordingAudioEngine, ClearForgetsEventsButKeepsState) {
    RecordingAudioEngine audio;
    audio.playMusic("/bgm.ogg", true);
    audio.setMusicVolume(0.4f);
    EffectHandle h = audio.playEffect("/se/a.ogg", true, 1.0f, 0.0f, 1.0f);
    audio.clear();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.4f);
    EXPECT_TRUE(audio.isEffectPlaying(h));
    // If clear() restarted the counter, this play could get the handle of the loop still in play,
    // and stopping one would stop the other.
    EffectHandle next = audio.playEffect("/se/a.ogg", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(next, h);  // the handle counter is not reset
}

TEST(RecordingAudioEngine, UsableThroughTheInterface) {
    RecordingAudioEngine recording;
    AudioEngine& audio = recording;
    audio.playMusic("/bgm.ogg", true);
    EffectHandle h = audio.playEffect("/se.ogg", true, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(h);
    audio.stopMusic();
    // The calls go through the base reference, the log is read from the concrete object. Four
    // calls, four events.
    EXPECT_EQ(recording.events().size(), 4u);
}

}  // namespace
}  // namespace engine

#pragma once

#include "game/app/sound_ids.h"

namespace glowup {

// The scenarios the code starts by number, keys of the configuration's
// "scenario" dictionary. The story of chapter n is scenario n + 4.
namespace scenario_id {

inline constexpr int kPrologue = 0;
inline constexpr int kOpeningTalk = 1;
inline constexpr int kTutorial = 2;
inline constexpr int kTalkAfterFirstEvolution = 3;
inline constexpr int kOutingTutorial = 4;
inline constexpr int kTalkBeforeCloset = 5;

// The chapters with a story of their own, and the ending chapters among them.
inline constexpr int kFirstStoryChapter = 2;
inline constexpr int kFirstEndingChapter = 11;
inline constexpr int kLastStoryChapter = 13;

// The scenario of `chapter`'s story, and back.
constexpr int scenarioOfChapter(int chapter) {
    return chapter + 4;
}
constexpr int chapterOfScenario(int scenario) {
    return scenario - 4;
}

// The music of `chapter`'s story; 0 for a chapter without a story.
constexpr int storyMusicOfChapter(int chapter) {
    if (chapter >= kFirstEndingChapter && chapter <= kLastStoryChapter) {
        return sound_id::kEndingMusic;
    }
    if (chapter >= kFirstStoryChapter && chapter < kFirstEndingChapter) {
        return sound_id::kChapterMusic;
    }
    return 0;
}

}  // namespace scenario_id
}  // namespace glowup

#pragma once

namespace engine {
class SettingsStore;
class Value;
}  // namespace engine

namespace glowup {

// Chapters 1..10 each end in an evolution into the next one; after the tenth
// the hidden stats choose one of the three ending chapters.
inline constexpr int kLastRegularChapter = 10;
// The ending chapters, one per hidden stat that won ("exp_geek", "exp_real",
// "exp_mojo"). Each ending's costume has the same number.
inline constexpr int kGeekEnding = 11;
inline constexpr int kRealEnding = 12;
inline constexpr int kMojoEnding = 13;
// The outing and the item drain stop for an evolution only up to here.
inline constexpr int kLastChapterForEvolution = kGeekEnding;

// Whether the heroine has the experience her chapter asks for (settings
// "exp" -> chapter). Never after chapter 10. A chapter missing from the
// configuration is logged and counts as not ready.
bool checkLevelUp(const engine::SettingsStore& store, const engine::Value& settings);

// Ready to evolve where gains can start the evolution at once (the outing's
// talks, the item drain): the tutorial is over, the chapter is 11 or below,
// and checkLevelUp holds. During the tutorial its own script evolves her.
bool evolutionDue(const engine::SettingsStore& store, const engine::Value& settings);

// The ending the three stats choose. The mojo ending wins every tie it is
// part of, the real one wins its ties with geek: the geek ending needs a
// strict lead over both others.
int endingChapter(int geek, int real, int mojo);

// The chapter (and costume) an evolution out of `chapter` leads to: the next
// one in 1..9, the ending of the stored stats after 10. The ending chapters
// lead nowhere and are returned as they are.
int chapterAfterEvolution(const engine::SettingsStore& store, int chapter);

}  // namespace glowup

#pragma once

namespace engine {
class SettingsStore;
class Value;
}  // namespace engine

namespace glowup {

inline constexpr int kLastRegularChapter = 10;

// Whether the heroine has the experience her chapter asks for (settings
// "exp" -> chapter). Never after chapter 10. A chapter missing from the
// configuration is logged and counts as not ready.
bool checkLevelUp(const engine::SettingsStore& store, const engine::Value& settings);

}  // namespace glowup

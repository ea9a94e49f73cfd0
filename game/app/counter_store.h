#pragma once

#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace glowup {

// Named integer counters kept in the settings store. The game's one counter is
// the coin balance, kCoins. Every change is flushed at once.
class CounterStore {
public:
    static constexpr std::string_view kCoins = "game_money";
    // Counter keys start with this; no key of the game's schema does (they are
    // lower snake case words), so a counter can never overwrite one.
    static constexpr std::string_view kKeyPrefix = "counter.";

    explicit CounterStore(engine::SettingsStore& store) : store_(store) {}

    // 0 when the counter was never written.
    int getItemCount(std::string_view id) const;
    void setItemCount(std::string_view id, int value);
    void addItemCount(std::string_view id, int delta);

    static std::string keyFor(std::string_view id);

private:
    engine::SettingsStore& store_;
};

}  // namespace glowup

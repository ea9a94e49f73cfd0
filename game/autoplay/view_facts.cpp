/*
 * Answers questions about the player's progress by looking up keys in the store that a ScreenView
 * carries, each with a default that fits a fresh game, and maps kind numbers to stat keys and log
 * names without touching the store.
 */
#include "game/autoplay/view_facts.h"

#include "game/app/counter_store.h"
#include "game/app/store_keys.h"
#include "game/autoplay/screen_view.h"

#include <array>

namespace glowup::autoplay {
namespace {

constexpr int kFullHearts = 5;
// The closet holds costumes 1..13.
constexpr int kClosetCostumes = 13;

}  // namespace

int heartsLeft(const ScreenView& view) {
    return view.storeInt(keys::kLifeCount, kFullHearts);
}

int coinsHeld(const ScreenView& view) {
    return view.storeInt(CounterStore::keyFor(CounterStore::kCoins), 0);
}

int itemsHeld(const ScreenView& view, int item) {
    return view.storeInt(keys::itemCount(item), 0);
}

bool tutorialOver(const ScreenView& view) {
    return view.storeBool(keys::kTutorialEnd, false);
}

int newCostume(const ScreenView& view) {
    // The lowest number wins: with 3 and 7 both owned and not yet looked at, the answer is 3 until
    // its dialog key is set. Absent keys read as false.
    for (int costume = 1; costume <= kClosetCostumes; ++costume) {
        if (view.storeBool(keys::getCostume(costume), false) &&
            !view.storeBool(keys::showCostumeDialog(costume), false)) {
            return costume;
        }
    }
    return 0;
}

std::string_view statOfKind(int kind) {
    static constexpr std::array<std::string_view, 3> kStats{keys::kExpGeek, keys::kExpReal, keys::kExpMojo};
    // Kind 1 sits at index 0, hence the shift; 0 or 4 gives an empty view instead of an index
    // outside the array.
    return kind >= 1 && kind <= 3 ? kStats[static_cast<std::size_t>(kind - 1)] : std::string_view();
}

std::string_view kindName(int kind) {
    static constexpr std::array<std::string_view, 6> kNames{"passer-by", "geek",     "real",
                                                            "mojo",      "rich one", "oil-rich one"};
    return kind >= 1 && kind <= 5 ? kNames[static_cast<std::size_t>(kind)] : kNames[0];
}

}  // namespace glowup::autoplay

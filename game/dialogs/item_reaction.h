#pragma once

#include <string>

namespace engine {
class Value;
}

namespace glowup {

class ItemBar;

// What one use of an item gives. Items 0..2 raise a hidden stat; the
// sukiyaki (3) has no stat and counts one meal per use.
struct ItemKind {
    const char* useCounter;
    // Null for the sukiyaki.
    const char* stat;
    // The name the stat has in the log line of its new value.
    const char* statLabel;
};
// The kind of `item` 0..3 (asserts on anything else).
const ItemKind& itemKind(int item);

// Each item used raises its stat by this much.
inline constexpr int kStatPerItem = 5;

// The heroine's reaction to items 0..2 and their gains (`itemUse`): the
// item's movement "itemNN_V" with a line in a balloon for 3 s, the item's
// experience for the drain and its stat. At the tutorial's item step (first
// play or replay) the end of the reaction is the heroine's first evolution,
// behind its own white flash; any other use is a plain one, the dressing-room
// tutorial after chapter 2 included. Owned by ItemBar; main thread only.
class ItemReaction {
public:
    static constexpr double kReactionSeconds = 3.0;
    static constexpr int kReactionActionTag = 0x17E5;
    static constexpr int kTutorialItemStep = 6;
    static constexpr const char* kMoveNotification = "call_move_animation";
    static constexpr const char* kShowCharacterNotification = "call_show_character";
    static constexpr const char* kReplayShowCharacterNotification = "vr_call_show_character";

    explicit ItemReaction(ItemBar& bar) : bar_(bar) {}

    void itemUse(int item, int quantity);

    // The line of variant `variant` of `item` chosen by `draw` ("heroine_item"
    // -> item -> variant -> "1".."k"); "" (logged) when there is none.
    static std::string chooseLine(const engine::Value& settings, int item, int variant, unsigned draw);

private:
    void showBalloon(const std::string& line);
    void finish();
    void firstEvolution();

    ItemBar& bar_;
    // The use in progress is the tutorial's item step.
    bool firstEvolutionDue_ = false;
};

}  // namespace glowup

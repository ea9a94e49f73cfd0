#pragma once

#include "game/scenario/scene_flags.h"

namespace engine::ui {
class Widget;
}

namespace glowup {

class ItemBar;

// The quantity a press of the up (`up`) or down button leaves, from
// `quantity` with `held` items: one more while below the held count, one
// less while above 1; otherwise unchanged (the caller plays the refusal).
int steppedQuantity(int quantity, int held, bool up);

// The item-use dialog ("panels/dialogItemUse.json"): the item's title plate,
// picture and description, the quantity (1 .. held) with up and down
// buttons, use and close. Using takes the items from the store, then hands
// items 0..2 to the heroine's reaction and refills the hearts for the
// sukiyaki. In the tutorial and in a replay it cannot be closed, and a
// replay takes nothing. One per screen (owned by ItemBar); main thread only.
class ItemUseDialog {
public:
    static constexpr const char* kLayout = "panels/dialogItemUse.json";
    static constexpr const char* kCountBox = "imgCount";
    static constexpr int kQuantityTag = 45;
    static constexpr int kQuantityZ = 3;
    static constexpr int kQuantitySize = 36;
    static constexpr int kTextSize = 23;
    static constexpr double kPopSeconds = 0.15;
    static constexpr float kCloseTapDelay = 0.3f;
    static constexpr float kUseTapDelay = 0.5f;
    static constexpr float kButtonNudge = 10;
    static constexpr double kNudgeSeconds = 0.1;

    explicit ItemUseDialog(ItemBar& bar) : bar_(bar) {}

    // `createItemUseDialog`: the dialog of `item` (0..3), quantity 1.
    void create(int item);

    int quantity() const { return quantity_; }
    engine::ui::Widget* node() const;
    engine::Node* quantityBox() const { return countBox_.get(); }

private:
    void step(int item, bool up);
    void close();
    void use(int item);
    void restoreCascade();
    // Hides the dialog and forgets it.
    void dismiss(engine::ui::Widget& root);

    ItemBar& bar_;
    int quantity_ = 1;
    NodeRef node_;
    NodeRef countBox_;
};

}  // namespace glowup

#pragma once

#include "game/scenario/scene_flags.h"
#include "game/scenario/tutorial_arrows.h"

#include <memory>

namespace engine::ui {
class Button;
class Widget;
}  // namespace engine::ui

namespace glowup {

class Common;
class EvolutionDialog;
class Hearts;
class Hud;
class ItemReaction;
class ItemUseDialog;
struct HudHooks;

// The item drawer of the heroine's room ("panels/itembar.json"): a switch
// that slides it in from the right edge, above the tab bar, and one button
// per item (0 game, 1 sweets, 2 doll, 3 sukiyaki) with the number held. A
// tap on an item opens the item-use dialog (ItemUseDialog); using items 0..2
// makes the heroine react (ItemReaction).
//
// The item-use mark is set when a use starts and cleared when the
// experience drain ends (HudHooks::itemUseFinished, see wire) or when the
// tutorial's first evolution is over; after the first use the item buttons
// ignore touches while it is set.
//
// The bar is a child of the screen (z-order 10, tag 75) and lives as long
// as it; this object belongs to the screen too. Main thread only.
class ItemBar {
public:
    static constexpr const char* kLayout = "panels/itembar.json";
    static constexpr int kZOrder = 10;
    static constexpr int kItems = 4;
    static constexpr int kSukiyaki = 3;
    // Closed, only the switch shows at the right edge of the room.
    static constexpr float kClosedX = 600;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr int kCountTag = 45;
    static constexpr int kCountZ = 3;
    static constexpr int kCountSize = 21;
    // The tutorial's arrow moves with the drawer, to the first item and back.
    static constexpr float kArrowOpenX = tutorial_arrows::kFirstItem.x;
    static constexpr float kArrowClosedX = tutorial_arrows::kItemBarSwitch.x;
    static constexpr int kTutorialItemStep = 5;
    static constexpr double kWalkSeconds = 0.8;
    static constexpr float kMiddleBelowCentre = 90;

    ItemBar(Common& screen, Hud& hud, EvolutionDialog& evolution);
    ~ItemBar();
    ItemBar(const ItemBar&) = delete;
    ItemBar& operator=(const ItemBar&) = delete;

    // Clears the item-use mark when the experience drain is done.
    void wire(HudHooks& hooks);

    // `createItemBar`: builds the bar closed and adds it to the screen.
    void createItemBar();
    // `updateItemBar`: the held counts again, and the item buttons with the
    // handler that waits for the last use to finish.
    void updateItemBar();
    // `createItemUseDialog` and `itemUse` (with the quantity chosen).
    void createItemUseDialog(int item);
    void itemUse(int item);

    bool itemUseMark() const { return itemUseMark_; }
    void setItemUseMark(bool on) { itemUseMark_ = on; }
    engine::ui::Widget* bar() const;
    engine::ui::Button* itemButton(int item) const;

    Common& screen() { return screen_; }
    Hud& hud() { return hud_; }
    // The screen's own hearts, which the sukiyaki refills.
    Hearts& hearts();
    EvolutionDialog& evolution() { return evolution_; }
    ItemUseDialog& useDialog() { return *dialog_; }
    ItemReaction& reaction() { return *reaction_; }

private:
    // `afterUse`: the handler bound by updateItemBar. `held` is the count
    // when the handler was bound.
    void bindItem(int item, int held, bool afterUse);
    void pressItem(int item, int held);
    void pressSwitch();
    void callHeroineToMiddle();
    int shownCount(int item) const;

    Common& screen_;
    Hud& hud_;
    EvolutionDialog& evolution_;
    std::unique_ptr<ItemUseDialog> dialog_;
    std::unique_ptr<ItemReaction> reaction_;
    NodeRef bar_;
    bool itemUseMark_ = false;
};

}  // namespace glowup

#pragma once

#include "game/scenario/scene_flags.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Scene;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

// One slot of the item table ("item" / page / slot): what the page and the
// item dialog show. `forSale` is false when the table lacks a key the sale
// needs; such a slot is drawn but cannot be bought.
struct ShopItem {
    std::string name;
    std::string picture;
    std::string titlePlate;
    std::string text;
    int price = 0;
    bool forSale = false;
};

// The coin shop ("panels/shop.json"): one page of four consumable items with
// their prices and the number owned. A slot opens the item dialog (quantity
// 1..99, buy), then a yes/no question, then the sale, paid in coins
// ("game_money") and counted in "item_count%d". Before the tutorial ends only
// slot 0 reacts and its first purchase is free.
//
// The page node is tag 26 on the layout root. The item dialog stands at
// z-order 15, the question at 16. Main thread only; the screen owns every
// node it makes.
class ShopScene : public Common {
public:
    static constexpr const char* kLayout = "panels/shop.json";
    static constexpr const char* kItemDialogLayout = "panels/dialogItem.json";
    static constexpr const char* kConfirmLayout = "panels/dialogYesNo.json";
    static constexpr const char* kFont = "fonts/a-otf60.fnt";
    static constexpr const char* kUpdateNotification = "update_shop";
    static constexpr const char* kReplayUpdateNotification = "vr_update_shop";
    static constexpr int kPage = 1;
    static constexpr int kSlots = 4;
    static constexpr int kPageTagBase = 25;
    static constexpr int kPageZ = 3;
    // Where the page layout's bottom-left corner sits in the shop, design units.
    static constexpr engine::Vec2 kPageAt{0, 300};
    static constexpr int kItemDialogZ = 15;
    static constexpr int kConfirmZ = 16;
    static constexpr int kMaxQuantity = 99;

    explicit ShopScene(Game& game);
    ~ShopScene() override;

    const char* kind() const override { return "ShopScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);
    bool init() override;

    void initCoin();
    void updateCoin();
    void initShopPage();
    // Observer of "update_shop" (the replay copy: "vr_update_shop"): the coin
    // display and the page drawn afresh.
    void updateShop();
    // The item dialog of slot `index` (0..3); the shop has one page.
    void createShopDialog(int page, int index);
    // The yes/no question of the item dialog's purchase.
    void itemConfirmDialog(int page, int index);

    // The slot's entry of the item table; missing keys are logged.
    ShopItem item(int page, int index) const;

    Hud& hud() { return hud_; }
    engine::ui::Widget* layout() const { return layout_; }
    engine::Node* page() const;
    engine::Label* coinLabel() const { return coinLabel_; }
    // The open dialogs, or null.
    engine::Node* itemDialog() const { return itemDialog_.get(); }
    engine::Node* confirmDialog() const { return confirmDialog_.get(); }
    int quantity() const { return quantity_; }

protected:
    // The tutorial replay's copy: nothing it does is stored.
    ShopScene(Game& game, bool replayCopy);
    void onTransitionFinished() override;

private:
    // The page layout at (0, 300) on the root, its slots drawn; `rebuilt`
    // after a purchase (prices sit 10 lower).
    void buildPage(bool rebuilt);
    void addSlotHandler(engine::ui::Button& slot, int index);
    void drawSlot(engine::ui::Button& slot, const ShopItem& shown, const std::string& count, float priceY);
    void changeQuantity(engine::ui::Button& button, int delta);
    void sell(int index);
    void closeDialogs();
    bool replaying() const;
    bool tutorialOver();

    const bool replayCopy_;
    Hud hud_;
    engine::ui::Widget* layout_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    NodeRef itemDialog_;
    NodeRef countLabel_;
    NodeRef confirmDialog_;
    int quantity_ = 1;
};

// The shop of the tutorial replay the gallery runs: it looks like the shop,
// shows "xxx" coins and lets the player go through buying the first item,
// storing nothing.
class VrShopScene final : public ShopScene {
public:
    explicit VrShopScene(Game& game) : ShopScene(game, true) {}
    const char* kind() const override { return "VrShopScene"; }
    static std::unique_ptr<engine::Scene> createScene(Game& game);
};

}  // namespace glowup

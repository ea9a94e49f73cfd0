/*
 * Shows the shop page and carries a purchase from the slot tap to the stored count. init() loads
 * the layout, then the coin display and the page; a slot tap opens the item dialog, its yes button
 * the question, and the question's yes button sell(). sell() writes the stores and posts a
 * notification, whose observer, updateShop(), redraws coins and page from what is stored. The two
 * dialog references act as locks: a button handler works only while its own dialog is the current
 * one. The replay copy runs the same path with fixed texts and without writing anything.
 */
#include "game/scenes/shop_scene.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/event/notification_center.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/counter_store.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/data_format.h"
#include "game/dialogs/dialog_frame.h"

#include <fmt/format.h>

namespace glowup {
namespace {

constexpr float kCoinRightInset = 17;
constexpr float kCoinLabelY = 10;
constexpr int kCoinSize = 22;
constexpr int kCountSize = 36;
constexpr float kCountY = 30;
constexpr float kCoinIconRightInset = 30;
constexpr float kPriceX = 160;
// The first build draws prices at 50, a rebuild of the real shop at 40; the replay copy stays at
// 50 both times. The coin icon and the digits share this height.
constexpr float kPriceYFirst = 50;
constexpr float kPriceYRebuilt = 40;
constexpr engine::Size kPriceBox{100, 50};
// Distance between the left edges of neighbouring price digits. Digits are placed by these fixed
// steps, not by the width of their pictures.
constexpr float kDigitStep = 23;
constexpr float kReplayDigitStep = 21;
constexpr float kPressedScale = 1.1f;

constexpr float kTitleY = 3;
constexpr float kPictureBelowMiddle = 55;
constexpr float kTextBelowMiddle = 60;
constexpr int kTextSize = 23;
constexpr float kTextLineHeight = 78;
constexpr int kQuantitySize = 36;
constexpr float kQuantityRightInset = 30;
constexpr float kQuantityY = 18;
constexpr double kItemDialogShowSeconds = 0.15;
constexpr double kConfirmShowSeconds = 0.2;
constexpr int kConfirmSize = 28;
constexpr float kConfirmAboveMiddle = 70;
constexpr double kNudgeSeconds = 0.1;
constexpr float kNudge = 10;

constexpr int kTutorialShopStep = 2;
constexpr float kTutorialTapsDelay = 1.0f;
constexpr const char* kReplayCoins = "xxx";

// Names the place of a table entry for the log only. Page 1, slot 0 and key "price" give: key
// "item" / "1" / "0" / "price".
std::string slotWhere(int page, int index, std::string_view key) {
    return fmt::format("settings.plist: key \"item\" / \"{}\" / \"{}\" / \"{}\"", page, index, key);
}

}  // namespace

ShopScene::ShopScene(Game& game) : ShopScene(game, false) {}

// Which notification redraws the page is settled here, once, from the constructor's flag. The
// replay copy listens under its own name, so an update meant for the real shop does not reach it.
ShopScene::ShopScene(Game& game, bool replayCopy) : Common(game), replayCopy_(replayCopy), hud_(*this) {
    observe(replayCopy_ ? kReplayUpdateNotification : kUpdateNotification, [this] { updateShop(); });
}

ShopScene::~ShopScene() = default;

std::unique_ptr<engine::Scene> ShopScene::createScene(Game& game) {
    return createSceneWith<ShopScene>(game);
}

std::unique_ptr<engine::Scene> VrShopScene::createScene(Game& game) {
    return createSceneWith<VrShopScene>(game);
}

// The order matters: initCoin() and buildPage() both work on layout_, so the layout must be placed
// first. When it fails to load, layout_ stays null, the tab bar is still made, and later updates
// find nothing to draw and return.
bool ShopScene::init() {
    std::unique_ptr<engine::ui::Widget> loaded = game().engine().layouts().load(kLayout);
    if (loaded == nullptr) {
        engine::log::print("{}: {} did not load; the shop stays empty", kind(), kLayout);
        hud_.tabBar().createTabBar();
        return false;
    }
    // Has to come before the next line, which moves the widget out of `loaded` and leaves that
    // pointer empty.
    positionFillDefference(*loaded);
    layout_ = addChild(std::move(loaded), 0);
    initCoin();
    initShopPage();
    hud_.tabBar().createTabBar();
    return true;
}

// True for the replay copy and also for a plain ShopScene while the manager's replay flag is set.
// sell() asks this before it writes, whereas the drawing code looks at replayCopy_ alone.
bool ShopScene::replaying() const {
    return replayCopy_ || GameManager::getInstance().isReplay;
}

// Read from the store on each call, with a missing key counting as not over, so a new player
// starts with the restricted shop.
bool ShopScene::tutorialOver() {
    return store().getBool(keys::kTutorialEnd, false);
}

// Looks the page up by tag (25 + 1 = 26) instead of keeping a pointer, which would dangle after
// buildPage() removes the old page. Null before the first page or when its layout did not load.
engine::Node* ShopScene::page() const {
    return layout_ != nullptr ? layout_->childByTag(kPageTagBase + kPage) : nullptr;
}

// ---- coins --------------------------------------------------------------------------

void ShopScene::initCoin() {
    // Without the plate there is no label: coinLabel_ stays null, and updateCoin() checks for
    // that.
    engine::ui::Button* plate = engine::ui::findPath<engine::ui::Button>(layout_, "bg/btnCoin");
    if (plate == nullptr) {
        return;
    }
    std::unique_ptr<engine::Label> label = createWithFont("", kFont, kCoinSize);
    label->setColor(engine::Color3::white());
    label->setAlignment(engine::TextAlign::Right);
    label->setAnchor({1, 0});
    label->setPosition(plate->contentSize().width - kCoinRightInset, kCoinLabelY);
    coinLabel_ = plate->addChild(std::move(label), 0, "coins");
    if (replayCopy_) {
        // The replay shows no balance of the real game, and never a new one.
        coinLabel_->setText(kReplayCoins);
        return;
    }
    updateCoin();
}

// Also runs on every shop update. The replay copy returns early, so its placeholder text is never
// replaced by the real balance.
void ShopScene::updateCoin() {
    if (coinLabel_ == nullptr || replayCopy_) {
        return;
    }
    coinLabel_->setText(std::to_string(game().counters().getItemCount(CounterStore::kCoins)));
}

// ---- the page -----------------------------------------------------------------------

ShopItem ShopScene::item(int page, int index) const {
    // Page and slot are looked up as plain decimal text, "1" and "0", without the zero padding
    // used in the layout and button names.
    const engine::Value& slot = settings()["item"][std::to_string(page)][std::to_string(index)];
    ShopItem shown;
    bool complete = true;
    // Notes a missing text in `complete` and leaves the field empty, so one absent key out of the
    // four texts is enough to take the item off sale.
    const auto text = [&](const char* key, std::string& into) {
        const engine::Value& value = slot[key];
        if (!value.isString()) {
            engine::log::print("{}: expected a text; it shows empty", slotWhere(page, index, key));
            complete = false;
            return;
        }
        into = value.asString();
    };
    text("name", shown.name);
    text("img", shown.picture);
    text("img_name", shown.titlePlate);
    text("text", shown.text);
    const engine::Value& price = slot["price"];
    if (!price.isNumber() || price.asInt() < 0) {
        // A missing price must never read as free: the slot is not for sale.
        engine::log::print("{}: expected a price in coins (0 or more); the item is not for sale",
                           slotWhere(page, index, "price"));
        complete = false;
    } else {
        // Set only for a valid price. Otherwise the field keeps 0 and the slot draws "0", so
        // forSale, not the price, is what tells whether the item can be bought.
        shown.price = price.asInt();
    }
    shown.forSale = complete;
    return shown;
}

void ShopScene::initShopPage() {
    buildPage(false);
}

void ShopScene::updateShop() {
    updateCoin();
    buildPage(true);
}

// Makes the page from scratch each time, because drawSlot() only adds children and would stack new
// counts and prices on old ones. The dialogs hang on the scene, not on the page, so a rebuild
// leaves them alone.
void ShopScene::buildPage(bool rebuilt) {
    if (layout_ == nullptr) {
        return;
    }
    // The old page goes first, so that two pages never share the tag page() searches for. If the
    // new layout then fails to load, the shop is left without a page.
    if (engine::Node* old = page()) {
        old->removeFromParent();
    }
    const std::string file = fmt::format("panels/shopPage{:02d}.json", kPage);
    std::unique_ptr<engine::ui::Widget> loaded = game().engine().layouts().load(file);
    if (loaded == nullptr) {
        engine::log::print("{}: {} did not load; the shop shows no items", kind(), file);
        return;
    }
    loaded->setPosition(kPageAt);
    engine::ui::Widget* placed = layout_->addChild(std::move(loaded), kPageZ, kPageTagBase + kPage);
    const bool over = tutorialOver();
    for (int i = 0; i < kSlots; ++i) {
        const ShopItem shown = item(kPage, i);
        engine::ui::Button* slot =
            engine::ui::find<engine::ui::Button>(placed, fmt::format("btnItem{:02d}", i));
        if (slot == nullptr) {
            continue;
        }
        // The replay pretends the first item was just bought, whatever the
        // real game owns; the real shop shows its counts.
        std::string count = std::to_string(store().getInt(keys::itemCount(i), 0));
        // After the tutorial all slots react. Before its end only slot 0 does, and only on the
        // first build: the rebuild that follows the purchase leaves every slot dead, so the
        // present cannot be taken twice from this page.
        bool reacts = over || (!rebuilt && i == 0);
        if (replayCopy_) {
            count = rebuilt && i == 0 ? "1" : "0";
            reacts = !rebuilt && i == 0;
        }
        // A slot that fails this test is still drawn below; it just gets no touch handler.
        if (reacts && shown.forSale) {
            addSlotHandler(*slot, i);
        }
        drawSlot(*slot, shown, count, rebuilt && !replayCopy_ ? kPriceYRebuilt : kPriceYFirst);
    }
}

// Scales the button up while it is held and back on both ways a touch can end, so it never stays
// enlarged. Only Ended opens the dialog; a cancelled touch has no other effect.
void ShopScene::addSlotHandler(engine::ui::Button& slot, int index) {
    slot.setTouchCallback([this, index](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
        switch (event) {
            case engine::ui::TouchEvent::Began:
                sender.setScale(kPressedScale);
                break;
            case engine::ui::TouchEvent::Cancelled:
                sender.setScale(1.0f);
                break;
            case engine::ui::TouchEvent::Ended:
                sender.setScale(1.0f);
                game().sounds().playSE(sound_id::kButton);
                createShopDialog(kPage, index);
                break;
            case engine::ui::TouchEvent::Moved:
                break;
        }
    });
}

void ShopScene::drawSlot(engine::ui::Button& slot, const ShopItem& shown, const std::string& count,
                         float priceY) {
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    // The count needs its holder node; if the layout has none, the slot shows its price without a
    // count.
    if (engine::Node* have = engine::ui::find<engine::Node>(&slot, "imgHave")) {
        std::unique_ptr<engine::Label> label = createWithFont(count, kFont, kCountSize);
        label->setColor(engine::Color3::white());
        label->setAlignment(engine::TextAlign::Center);
        label->setAnchor({0.5f, 0.5f});
        label->setPosition(have->contentSize().width / 2, kCountY);
        have->addChild(std::move(label), 0, "count");
    }

    auto icon = std::make_unique<engine::Sprite>(frames.frameOrImage("snum_coin.png"));
    icon->setAnchor({1, 0});
    icon->setPosition(slot.contentSize().width - kCoinIconRightInset, priceY);
    slot.addChild(std::move(icon), 0, "coinIcon");

    auto price = std::make_unique<engine::Node>();
    price->setContentSize(kPriceBox);
    price->setAnchor({1, 0});
    price->setPosition(kPriceX, priceY);
    // Written from the last digit leftwards; a price of 0 still shows "0".
    const float step = replayCopy_ ? kReplayDigitStep : kDigitStep;
    // With a price of 250 the loop puts "0" at x 100, "5" at 77 and "2" at 54; the replay's step
    // of 21 gives 100, 79 and 58. The last digit therefore starts at the right edge of the box,
    // whatever the length of the number.
    int rest = shown.price;
    int k = 0;
    do {
        auto digit =
            std::make_unique<engine::Sprite>(frames.frameOrImage(fmt::format("snum_{}.png", rest % 10)));
        digit->setAnchor({0, 0});
        digit->setPosition(kPriceBox.width - step * static_cast<float>(k), 0);
        price->addChild(std::move(digit));
        rest /= 10;
        ++k;
    } while (rest > 0);
    slot.addChild(std::move(price), 0, "price");
}

// ---- the item dialog ----------------------------------------------------------------

void ShopScene::createShopDialog(int page, int index) {
    if (itemDialog_.get() != nullptr) {
        // One purchase at a time: a second slot tap under the dialog is ignored.
        return;
    }
    // Reset before the quantity label is made from it below, so each dialog starts at 1 whatever
    // the last one was left at.
    quantity_ = 1;
    const ShopItem shown = item(page, index);
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    DialogFrame& frame = dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kItemDialogLayout);
    engine::Node& window = frame.window(*root);
    const engine::Size box = window.contentSize();

    if (engine::Node* title = engine::ui::find<engine::Node>(root.get(), "imgTitle")) {
        auto plate = std::make_unique<engine::Sprite>(frames.frameOrImage(shown.titlePlate));
        plate->setAnchor({0.5f, 0});
        plate->setPosition(title->contentSize().width / 2, kTitleY);
        title->addChild(std::move(plate), 0, "titlePlate");
    }
    auto picture = std::make_unique<engine::Sprite>(frames.frameOrImage(shown.picture));
    picture->setAnchor({0.5f, 0});
    picture->setPosition(box.width / 2, box.height / 2 - kPictureBelowMiddle);
    window.addChild(std::move(picture), 0, "picture");

    std::unique_ptr<engine::Label> text = createWithFont(shown.text, kFont, kTextSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setLineHeight(kTextLineHeight);
    text->setAnchor({0.5f, 1});
    text->setPosition(box.width / 2, box.height / 2 - kTextBelowMiddle);
    window.addChild(std::move(text), 0, "text");

    if (engine::Node* counter = engine::ui::find<engine::Node>(root.get(), "imgCount")) {
        std::unique_ptr<engine::Label> count =
            createWithFont(std::to_string(quantity_), kFont, kQuantitySize);
        count->setColor(engine::Color3::white());
        count->setAnchor({1, 0});
        count->setPosition(counter->contentSize().width - kQuantityRightInset, kQuantityY);
        countLabel_.reset(counter->addChild(std::move(count), 0, "quantity"));
    }

    // Decides whether the player has a choice. If true, the close button is hidden and the up and
    // down buttons get no handler, which holds the quantity at 1.
    const bool free = replaying() || !tutorialOver();
    // Moving `root` into addChild() later hands over ownership but not a new object, so this
    // address stays the right one to compare with.
    engine::Node* const dialog = root.get();
    if (engine::ui::Button* close = frame.button(*root, "btnClose")) {
        if (free) {
            // The tutorial and its replay go through with the purchase.
            close->setVisible(false);
        } else {
            DialogFrame::onEnded(close, [this, dialog] {
                // An open question blocks this dialog as well, so it cannot be closed from under
                // the question.
                if (itemDialog_.get() != dialog || confirmDialog_.get() != nullptr) {
                    return;
                }
                game().sounds().playSE(sound_id::kClose);
                itemDialog_.reset();
                hideDialog(*dialog);
            });
        }
    }
    DialogFrame::onEnded(frame.button(*root, "btnYes"), [this, dialog, page, index] {
        if (itemDialog_.get() != dialog || confirmDialog_.get() != nullptr) {
            return;
        }
        game().sounds().playSE(sound_id::kCoins);
        // The down button may reach 0, so the check belongs here. The message opens over the item
        // dialog, which stays open for another try.
        if (quantity_ < 1) {
            createModalDialog(dialogText("no_item_count"));
            return;
        }
        itemConfirmDialog(page, index);
    });
    if (!free) {
        // The step of each button is copied into its handler as `step`, so both buttons share one
        // handler body.
        for (const auto& [name, delta] : {std::pair{"btnUp", 1}, std::pair{"btnDown", -1}}) {
            engine::ui::Button* button = frame.button(*root, name);
            DialogFrame::onEnded(button, [this, dialog, button, step = delta] {
                if (itemDialog_.get() == dialog && confirmDialog_.get() == nullptr) {
                    changeQuantity(*button, step);
                }
            });
        }
    }

    engine::ui::Widget* added = addChild(std::move(root), kItemDialogZ, "itemDialog");
    itemDialog_.reset(added);
    showDialog(*added, kItemDialogShowSeconds);
}

// The nudge of 10 up or down and back plays even if the change is refused. The allowed range is 0
// to 99: from 99 the up button would give 100, so the wrong sound plays and the quantity stays.
void ShopScene::changeQuantity(engine::ui::Button& button, int delta) {
    const float nudge = delta > 0 ? kNudge : -kNudge;
    button.runAction(engine::act::sequence(engine::act::moveBy(kNudgeSeconds, {0, nudge}),
                                           engine::act::moveBy(kNudgeSeconds, {0, -nudge})));
    const int next = quantity_ + delta;
    if (next < 0 || next > kMaxQuantity) {
        game().sounds().playSE(sound_id::kWrong);
        return;
    }
    game().sounds().playSE(sound_id::kBlip);
    quantity_ = next;
    // The reference is empty if the layout has no counter; the cast then gives null and the
    // quantity changes without being shown.
    if (auto* label = dynamic_cast<engine::Label*>(countLabel_.get())) {
        label->setText(std::to_string(quantity_));
    }
}

// ---- the question and the sale ------------------------------------------------------

void ShopScene::itemConfirmDialog(int page, int index) {
    const ShopItem shown = item(page, index);
    DialogFrame& frame = dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kConfirmLayout);
    engine::Node& window = frame.window(*root);
    const std::string message =
        data_format::format("settings.plist: key \"dialog\" / \"confirm_item\"", dialogText("confirm_item"),
                            {data_format::Arg::text(shown.name), data_format::Arg::number(quantity_)})
            .value_or("");
    std::unique_ptr<engine::Label> label = frame.bodyLabel(message, kConfirmSize, window, false);
    label->setAnchor({0.5f, 1});
    label->setPosition(window.contentSize().width / 2, window.contentSize().height / 2 + kConfirmAboveMiddle);
    window.addChild(std::move(label), 0, "text");

    engine::Node* const dialog = root.get();
    // Each button below tests this first, so a second tap during the fade-out cannot sell twice.
    const auto current = [this, dialog] { return confirmDialog_.get() == dialog; };
    DialogFrame::onEnded(frame.button(*root, "btnNo"), [this, dialog, current] {
        if (!current()) {
            return;
        }
        game().sounds().playSE(sound_id::kClose);
        // Only the question is forgotten here. The item dialog stays current, and its buttons work
        // again as soon as confirmDialog_ is empty.
        confirmDialog_.reset();
        hideDialog(*dialog);
    });
    DialogFrame::onEnded(frame.button(*root, "btnClose"), [this, current] {
        if (!current()) {
            return;
        }
        game().sounds().playSE(sound_id::kClose);
        closeDialogs();
    });
    DialogFrame::onEnded(frame.button(*root, "btnYes"), [this, index, current] {
        if (current()) {
            sell(index);
        }
    });

    engine::ui::Widget* added = addChild(std::move(root), kConfirmZ, "confirmDialog");
    confirmDialog_.reset(added);
    showDialog(*added, kConfirmShowSeconds);
}

// Either reference may be empty, in which case only the other dialog is hidden.
void ShopScene::closeDialogs() {
    // Forgotten at once, so a second tap while they fade out does nothing.
    for (NodeRef* ref : {&confirmDialog_, &itemDialog_}) {
        if (engine::Node* dialog = ref->get()) {
            hideDialog(*dialog);
        }
        ref->reset();
    }
    countLabel_.reset();
}

// Has three ways through: a replay stores nothing, the tutorial adds the item without charge, and
// a normal sale checks the balance and then adds and charges. All that succeed share the ending:
// sound, closed dialogs, message and notification.
void ShopScene::sell(int index) {
    const ShopItem shown = item(kPage, index);
    GameManager& manager = game().manager();
    const bool tutorial = manager.isTutorialActive;
    const std::string countKey = keys::itemCount(index);
    if (!replaying()) {
        if (tutorial) {
            // The tutorial's first item is a present.
            store().setInt(countKey, store().getInt(countKey, 0) + quantity_);
            store().flush();
        } else {
            const int coins = game().counters().getItemCount(CounterStore::kCoins);
            // Widened before multiplying, since 99 items at 30,000,000 coins make 2,970,000,000,
            // more than a 32-bit int holds. The cast back to int further down loses nothing,
            // because by then the total is no larger than `coins`.
            const long long total = static_cast<long long>(quantity_) * shown.price;
            if (coins < total) {
                game().sounds().playSE(sound_id::kWrong);
                createModalDialog(dialogText("not_coin"));
                // Leaves before anything is written and with both dialogs open, so the player can
                // answer no and lower the quantity.
                return;
            }
            store().setInt(countKey, store().getInt(countKey, 0) + quantity_);
            store().flush();
            game().counters().setItemCount(CounterStore::kCoins, coins - static_cast<int>(total));
        }
    }
    game().sounds().playSE(sound_id::kGet);
    if (replaying() || tutorial) {
        // The purchase itself counts as a tutorial step, in the tutorial and in its replay alike;
        // an ordinary sale leaves the step alone.
        ++manager.tutorialStep;
    }
    closeDialogs();
    createModalDialog(data_format::format("settings.plist: key \"dialog\" / \"item_buy\"",
                                          dialogText("item_buy"), {data_format::Arg::text(shown.name)})
                          .value_or(""));
    // Posted after the stores are written, because updateShop() reads the new count and balance
    // from them.
    game().engine().notifications().post(replaying() ? kReplayUpdateNotification : kUpdateNotification);
}

// ---- entry --------------------------------------------------------------------------

void ShopScene::onTransitionFinished() {
    GameManager& manager = game().manager();
    // Acts only on arrival at step 2. The step is moved to 3 before the tutorial dialog is made,
    // so a later call at that step does nothing.
    if (manager.isTutorialActive && manager.tutorialStep == kTutorialShopStep) {
        manager.tutorialStep = kTutorialShopStep + 1;
        createTutorialDialog(-999);
        addTouchEvent(kTutorialTapsDelay);
    }
}

}  // namespace glowup

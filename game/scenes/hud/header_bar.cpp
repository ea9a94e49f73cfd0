/*
 * Builds a screen's header from its layout and keeps the level number, experience heart, coins and
 * outing bar in step with the game's values. createHeaderBar finds the layout's nodes, adds the
 * drawn parts and wires the buttons; the update methods then redraw from the settings store, the
 * counters or outingCount_. The nodes belong to the tree under root_ and the members only point
 * into it. A part that was not found or not built stays null, and the update methods skip it.
 */
#include "game/scenes/hud/header_bar.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/progress_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/exp_drain.h"
#include "game/scenes/hud/hud_hooks.h"
#include "game/scenes/scene_router.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace glowup {
namespace {

// The ending chapters (11..13) have no threshold: the heart stays full.
constexpr int kFullHeartAfterChapter = kLastRegularChapter;
// Chapter 11 draws no level number.
constexpr int kChapterWithoutNumber = 11;
// Above the heart and the outing bar, which sit at z 0 in the same parents.
constexpr int kLabelZ = 5;
constexpr float kDigitStep = 18;
constexpr engine::Size kNumberBox{100, 30};
constexpr const char* kCoinFont = "fonts/a-otf60.fnt";
constexpr int kCoinSize = 22;

}  // namespace

// Only stores the references. The drain holds a reference to this bar in turn, so one of the two
// is constructed before the other and neither constructor may use its partner.
HeaderBar::HeaderBar(Common& screen, const ExpDrain& drain, HudHooks& hooks)
    : screen_(screen), drain_(drain), hooks_(hooks) {}

void HeaderBar::createHeaderBar() {
    // A second build would add another bar to the screen and point the members at it, leaving the
    // first one behind, so it is refused.
    if (root_ != nullptr) {
        engine::log::print("{}: the header bar is built already", screen_.kind());
        return;
    }
    Game& game = screen_.game();
    engine::Engine& engine = game.engine();
    const GameManager& manager = game.manager();
    engine::SettingsStore& store = screen_.store();
    const int chapter = store.getInt(keys::kCurrentStoryNo, 1);

    std::unique_ptr<engine::ui::Widget> layout = engine.layouts().load(kLayout);
    // These pointers are taken while the layout is still owned here. They stay good after the move
    // into the screen below, which changes the owner but not the nodes.
    status_ = engine::ui::find(layout.get(), "imgStatus");
    frame_ = engine::ui::find(layout.get(), "imgFrame");
    setting_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnSetting");
    dressed_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnDressed");
    help_ = engine::ui::find<engine::ui::Button>(layout.get(), "btnHelp");

    // The outing shows its frame (passers-by left, coins) where the buttons
    // would be.
    const bool outing = manager.sceneId == scene_id::kOuting;
    if (frame_ != nullptr) {
        frame_->setVisible(outing);
    }
    for (engine::ui::Button* button : {setting_, dressed_, help_}) {
        if (button != nullptr && outing) {
            button->setVisible(false);
        }
    }

    // Anchored at its top left corner and placed at the window's height, the bar hangs from the
    // top edge.
    layout->setAnchor({0, 1});
    layout->setPosition(0, engine.director().windowSize().height);
    if (layout->name().empty()) {
        // The story finds the bar by this name to hide it.
        layout->setName("header");
    }
    root_ = screen_.addChild(std::move(layout), kZOrder);
    attachButtons();

    // The closet is not worth showing in the first play-through before the
    // heroine owns a second look, nor in a replay.
    if (dressed_ != nullptr && store.getInt(keys::kGameLoopCount, 0) < 1 &&
        (manager.replayEvolved != 0 || chapter <= 1)) {
        // With a loop count of 0, chapter 1 hides the button, and chapter 2 hides it only when
        // replayEvolved is set. From a loop count of 1 on, this step leaves it alone.
        dressed_->setVisible(false);
    }
    if (dressed_ != nullptr && screen_.isClosetBatch()) {
        if (engine::ui::Widget* badge = engine::ui::child(dressed_, "imgBatch")) {
            badge->setVisible(true);
        }
    }
    // The frame is visible only in the outing. Elsewhere outingBar_ and coinLabel_ stay null,
    // which turns updateLifeGauge and updateCoin into calls that do nothing.
    if (frame_ != nullptr && frame_->isVisible()) {
        buildOutingFrame();
    }
    buildExpHeart();
    if (chapter != kChapterWithoutNumber) {
        // A replay shows the number of the chapter being replayed, not the stored one.
        drawLevelNumber(manager.isReplay ? manager.replayStoryNo : chapter);
    }
    if (status_ != nullptr) {
        auto caption = std::make_unique<engine::Sprite>(engine.spriteFrames().frameOrImage("expnum_.png"));
        caption->setAnchor({0, 0});
        caption->setPosition(20, 25);
        status_->addChild(std::move(caption), kLabelZ, kHudLabelTag);
    }
    if (manager.isReplay) {
        // A replay writes no progress: nothing to set up or ask for.
        for (engine::ui::Button* button : {setting_, help_}) {
            if (button != nullptr) {
                button->setVisible(false);
            }
        }
    } else {
        // A replay leaves the heart unfilled at this point; a screen that wants it filled calls
        // updateExpGauge itself, as HomeRoom::build does.
        updateExpGauge();
    }
}

void HeaderBar::buildOutingFrame() {
    engine::Engine& engine = screen_.game().engine();
    auto bar = std::make_unique<engine::ProgressBar>(engine.spriteFrames().frameOrImage("odekake_bar.png"));
    // The midpoint at the left and a change rate in x only make the bar shrink towards its left
    // end at full height.
    bar->setMidpoint({0, 0});
    bar->setChangeRate({1, 0});
    bar->setAnchor({0, 0.5f});
    bar->setPosition(75, 69);
    outingBar_ = frame_->addChild(std::move(bar), 0, "outingBar");
    // Fills the bar at once from outingCount_, which may have been set before the bar existed.
    updateLifeGauge();

    // The game's label, white and right-aligned against the frame's coin
    // slot.
    std::unique_ptr<engine::Label> coins = screen_.createWithFont("", kCoinFont, kCoinSize);
    coins->setColor(engine::Color3::white());
    coins->setAlignment(engine::TextAlign::Right);
    // Anchored by its right edge, so a longer amount grows to the left and stays clear of the
    // slot's right side.
    coins->setAnchor({1, 0});
    coins->setPosition(frame_->contentSize().width - 45, 22);
    coinLabel_ = frame_->addChild(std::move(coins), kLabelZ, kHudLabelTag);
    updateCoin();
}

void HeaderBar::buildExpHeart() {
    if (status_ == nullptr) {
        return;
    }
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    auto empty = std::make_unique<engine::Sprite>(frames.frameOrImage("expheart_00.png"));
    empty->setAnchor({0, 0});
    empty->setPosition(20, 55);
    auto fill = std::make_unique<engine::ProgressBar>(frames.frameOrImage("expheart_01.png"));
    // The midpoint at the bottom and a change rate in y only make the heart fill upwards at full
    // width.
    fill->setMidpoint({0, 0});
    fill->setChangeRate({0, 1});
    fill->setAnchor({0.5f, 0.5f});
    // The fill becomes a child of the empty heart, so its position is measured inside that
    // picture: half its size centres it.
    fill->setPosition(empty->contentSize().width / 2, empty->contentSize().height / 2);
    expHeart_ = empty->addChild(std::move(fill), 0, "expHeart");
    status_->addChild(std::move(empty), 0, "expHeartFrame");
}

void HeaderBar::drawLevelNumber(int number) {
    if (status_ == nullptr) {
        return;
    }
    // The box is made once and kept; later calls only replace the digits in it.
    if (levelNumber_ == nullptr) {
        auto box = std::make_unique<engine::Node>();
        box->setContentSize(kNumberBox);
        box->setAnchor({1, 0});
        box->setPosition(105, 25);
        box->setName("levelNumber");
        // The caption under status_ carries the same tag, so the box is reached through
        // levelNumber_ and not by tag.
        levelNumber_ = status_->addChild(std::move(box), kLabelZ, kHudLabelTag);
    }
    levelNumber_->removeAllChildren();
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    // Least significant digit first, each 18 to the left of the one before.
    int rest = std::max(number, 0);
    int k = 0;
    // The test comes last so that 0 still draws one digit. For 13 the first pass draws 3 at x 100
    // and leaves 1, the second draws 1 at x 82 and leaves 0, which ends the loop.
    do {
        auto digit =
            std::make_unique<engine::Sprite>(frames.frameOrImage(fmt::format("expnum_{}.png", rest % 10)));
        digit->setAnchor({0, 0});
        digit->setPosition(kNumberBox.width - kDigitStep * static_cast<float>(k), 0);
        levelNumber_->addChild(std::move(digit));
        rest /= 10;
        ++k;
    } while (rest > 0);
}

// The stored experience as a share of the chapter's threshold: 30 points of 120 give 25. The
// result is not clamped, so experience beyond the threshold gives more than 100.
float HeaderBar::expPercent() const {
    const engine::SettingsStore& store = screen_.store();
    const int chapter = store.getInt(keys::kCurrentStoryNo, 1);
    if (chapter > kFullHeartAfterChapter) {
        return 100;
    }
    // The thresholds are keyed by the chapter written as text, so chapter 3 is looked up as "3".
    const engine::Value& threshold = screen_.settings()["exp"][std::to_string(chapter)];
    // A number written as a string is accepted too. Refusing 0 and below also keeps the division
    // further down from dividing by zero.
    if ((!threshold.isNumber() && !threshold.isString()) || threshold.asInt() <= 0) {
        engine::log::print(
            "settings.plist: exp/\"{}\" should be a positive number; the experience heart stays empty",
            chapter);
        return 0;
    }
    return static_cast<float>(store.getInt(keys::kExp, 0)) / static_cast<float>(threshold.asInt()) * 100.0f;
}

void HeaderBar::updateExpGauge() {
    if (expHeart_ != nullptr) {
        expHeart_->setPercentage(expPercent());
    }
}

void HeaderBar::updateExpLabel() {
    const int chapter = screen_.store().getInt(keys::kCurrentStoryNo, 1);
    if (chapter == kChapterWithoutNumber) {
        // No number for this chapter: one drawn before an evolution into it
        // must not stay.
        if (levelNumber_ != nullptr) {
            levelNumber_->removeAllChildren();
        }
        return;
    }
    const GameManager& manager = screen_.game().manager();
    drawLevelNumber(manager.isReplay ? manager.replayStoryNo : chapter);
}

void HeaderBar::updateCoin() {
    if (coinLabel_ != nullptr) {
        coinLabel_->setText(std::to_string(screen_.game().counters().getItemCount(CounterStore::kCoins)));
    }
}

void HeaderBar::setOutingCount(int count) {
    // The clamp keeps the gauge within 0 to 100 percent. This only stores the count; the bar moves
    // at the next updateLifeGauge.
    outingCount_ = std::clamp(count, 0, kOutingLength);
}

void HeaderBar::updateLifeGauge() {
    if (outingBar_ != nullptr) {
        // The bar shows what is left of the outing: a count of 0 gives 100, a count of
        // kOutingLength gives 0. The casts keep the division from being cut to whole numbers.
        outingBar_->setPercentage(static_cast<float>(kOutingLength - outingCount_) /
                                  static_cast<float>(kOutingLength) * 100.0f);
    }
}

void HeaderBar::showHeaderBar() {
    if (root_ != nullptr) {
        root_->setVisible(true);
    }
}

void HeaderBar::hideHeaderBar() {
    if (root_ != nullptr) {
        root_->setVisible(false);
    }
}

bool HeaderBar::buttonsLocked() const {
    // Asked at each touch rather than by disabling the buttons, so nothing has to be switched back
    // on when the drain ends.
    return drain_.isRunning() || screen_.flags().leavingHome;
}

void HeaderBar::attachButtons() {
    // Settings and help are refused (with the refusal sound) until the
    // tutorial is over, and in replays, which must not change anything.
    const auto dialogButton = [this](std::function<void()>* hook) {
        // Captures the address of the hook, not a copy, so a function put into hooks_ after the
        // bar was built is the one that runs. The hooks must therefore outlive the buttons.
        return [this, hook](engine::ui::Widget&, engine::ui::TouchEvent event) {
            // Only a finished tap counts. Other touch events, and taps while the buttons are
            // locked, are dropped without the refusal sound.
            if (event != engine::ui::TouchEvent::Ended || buttonsLocked()) {
                return;
            }
            Game& game = screen_.game();
            if (game.manager().isReplay || !screen_.store().getBool(keys::kTutorialEnd, false)) {
                game.sounds().playSE(sound_id::kWrong);
                return;
            }
            game.sounds().playSE(sound_id::kButton);
            screen_.removeTouchEvent();
            (*hook)();
        };
    };
    if (setting_ != nullptr) {
        setting_->setTouchCallback(dialogButton(&hooks_.openSettings));
    }
    if (help_ != nullptr) {
        help_->setTouchCallback(dialogButton(&hooks_.openHelp));
    }
    if (dressed_ != nullptr) {
        // Unlike settings and help, the closet is not refused during the tutorial or in a replay;
        // a replay opens a closet scene of its own.
        dressed_->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
            if (event != engine::ui::TouchEvent::Ended || buttonsLocked()) {
                return;
            }
            Game& game = screen_.game();
            game.sounds().playSE(sound_id::kButton);
            scene_router::open(game, game.manager().isReplay ? scene_id::kReplayCloset : scene_id::kCloset);
        });
    }
}

}  // namespace glowup

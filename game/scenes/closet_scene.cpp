/*
 * Shows the costumes page by page and opens a dialog for an owned one, where it can be put on,
 * shared or made to move. init() loads the layout, then buildPage() fills a page's slots from the
 * settings and the store; turning a page slides the old one off and a new one in. A slot tap runs
 * createClothesDialog(), whose buttons lead to the message dialog or close it. Pages and the
 * dialog are found again by tag, so the moments when tags are set and cleared matter. replayCopy_
 * switches to staged content, and GameManager's tutorial step steers the first visit.
 */
#include "game/scenes/closet_scene.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/sounds.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/evolution_dialog.h"
#include "game/dialogs/modal_dialog.h"
#include "game/dialogs/share_button.h"
#include "game/dialogs/store_links.h"
#include "game/platform/host.h"

#include <fmt/format.h>

namespace glowup {
namespace {

constexpr float kPageWidth = 640;
constexpr double kSlideSeconds = 0.2;
constexpr float kArrowInset = 10;
constexpr double kHomeFadeSeconds = 0.2;
constexpr float kPressedScale = 1.1f;

constexpr float kBadgeX = 10;
// Just under the name plate (whose middle is kPlateBelowTop down): a badge
// on the plate would hide the start of the costume's name.
constexpr float kBadgeBelowTop = 72;
constexpr float kPlateBelowTop = 25;
constexpr float kPictureOwnedY = 70;
constexpr float kPictureMissingY = 50;
constexpr int kStars = 5;
constexpr float kSlotStarX = 57;
constexpr float kSlotStarStep = 35;
constexpr float kSlotStarY = 40;
constexpr float kDialogStarX = 164;
constexpr float kDialogStarStep = 45;
constexpr float kDialogStarY = 495;

constexpr float kHeroineScale = 1.1f;
constexpr float kHeroineY = 140;
// The touch area is narrower than her armature and nearly as high: a body of 180 by 400 gives
// scale factors of 180 / 1.8 = 100 and 400 * 0.9 = 360.
constexpr float kHitWidthDivisor = 1.8f;
constexpr float kHitHeightFactor = 0.9f;
constexpr int kIntroSize = 21;
constexpr float kIntroY = 145;
constexpr double kDialogShowSeconds = 0.2;
constexpr int kMotionBlendFrames = 1;
// The walk returns after this fixed time, however long the chosen motion runs.
constexpr double kMotionSeconds = 1.5;
constexpr double kReplayMotionSeconds = 3.0;
constexpr const char* kFont = "fonts/a-otf60.fnt";

constexpr int kHeadSize = 38;
constexpr float kHeadAboveMiddle = 100;
constexpr int kBottomSize = 28;
constexpr float kBottomAboveMiddle = 30;
constexpr float kMessageTapDelay = 0.5f;

// Must match case 14 in Tutorial::tap(), which points the arrow at the first costume; the costume
// dialog moves the step on to 15.
constexpr int kTutorialClosetStep = 14;
constexpr float kTutorialEntryDelay = 1.0f;
constexpr float kTutorialDialogDelay = 0.5f;

// Names the entry a log line is about. Pages count from 1 and slots from 0, so page 2, slot 0,
// "rare" reads "closet" / "2" / "0" / "rare".
std::string closetWhere(int page, int slot, std::string_view key) {
    return fmt::format("settings.plist: key \"closet\" / \"{}\" / \"{}\" / \"{}\"", page, slot, key);
}

}  // namespace

ClosetScene::ClosetScene(Game& game) : ClosetScene(game, false) {}

ClosetScene::ClosetScene(Game& game, bool replayCopy) : Common(game), replayCopy_(replayCopy), hud_(*this) {}

ClosetScene::~ClosetScene() = default;

std::unique_ptr<engine::Scene> ClosetScene::createScene(Game& game) {
    return createSceneWith<ClosetScene>(game);
}

std::unique_ptr<engine::Scene> VrClosetScene::createScene(Game& game) {
    return createSceneWith<VrClosetScene>(game);
}

// Costume ids run on from page to page starting at 1: page 1, slot 0 is costume 1 and page 2, slot
// 0 is kSlots + 1. A page or slot out of range, or an id past kCostumes on a part-filled last
// page, gives 0, which buildPage() takes as an empty slot.
int ClosetScene::costumeAt(int page, int slot) {
    const int id = kSlots * (page - 1) + slot + 1;
    return page >= 1 && page <= kPages && slot >= 0 && slot < kSlots && id <= kCostumes ? id : 0;
}

// Inverse of costumeAt() for ids from 1 up. The - 1 keeps the last slot on its page: costume
// kSlots gives page 1, and kSlots + 1 gives page 2. An id of 0 has no page and must not be passed.
int ClosetScene::pageOf(int costumeId) {
    return (costumeId - 1) / kSlots + 1;
}

int ClosetScene::slotOf(int costumeId) {
    return (costumeId - 1) % kSlots;
}

// Reads the saved flag that Tutorial::tap() sets at its last step, not GameManager's
// isTutorialActive: that one can already be off while the tutorial is still unfinished, as after
// step 6.
bool ClosetScene::tutorialOver() {
    return store().getBool(keys::kTutorialEnd, false);
}

engine::Node* ClosetScene::pageNode(int page) const {
    return layout_ != nullptr ? layout_->childByTag(page + kPageTagBase) : nullptr;
}

// A dialog that is fading out has already lost the tag, so this gives null and a slot can open the
// next one.
engine::Node* ClosetScene::clothesDialog() const {
    return childByTag(kDialogTag);
}

engine::Armature* ClosetScene::dialogHeroine() const {
    return dynamic_cast<engine::Armature*>(heroine_.get());
}

engine::ui::Button* ClosetScene::heroineHitArea() const {
    return dynamic_cast<engine::ui::Button*>(hitArea_.get());
}

bool ClosetScene::init() {
    engine::Engine& engine = game().engine();
    std::unique_ptr<engine::ui::Widget> loaded = engine.layouts().load(kLayout);
    if (loaded == nullptr) {
        engine::log::print("{}: {} did not load; the closet stays empty", kind(), kLayout);
        hud_.tabBar().createTabBar();
        return false;
    }
    positionFillDefference(*loaded);
    layout_ = addChild(std::move(loaded), 0);

    if (!replayCopy_) {
        DialogFrame::onEnded(engine::ui::findPath<engine::ui::Button>(layout_, "bg/btnBack"), [this] {
            // Asked at the tap, so the button starts to work when the tutorial ends with the
            // closet still open.
            if (!tutorialOver()) {
                return;
            }
            game().sounds().playSE(sound_id::kButton);
            replaceTop(kHomeFadeSeconds);
        });
    }

    left_ = engine::ui::child<engine::ui::Button>(layout_, "btnLeft");
    right_ = engine::ui::child<engine::ui::Button>(layout_, "btnRight");
    const struct {
        engine::ui::Button* arrow;
        float shift;
        const char* armature;
        int direction;
    } arrows[] = {{left_, kArrowInset, "LeftArrow", kLeft}, {right_, -kArrowInset, "RightArrow", kRight}};
    for (const auto& a : arrows) {
        if (a.arrow == nullptr) {
            continue;
        }
        a.arrow->setPosition(a.arrow->position().x + a.shift, a.arrow->position().y);
        engine.armatures().addFile(fmt::format("panels/animation/{}.ExportJson", a.armature));
        if (std::unique_ptr<engine::Armature> made = engine.armatures().create(a.armature)) {
            made->setAnchor({0.5f, 0.5f});
            made->setPosition(a.arrow->contentSize().width / 2, a.arrow->contentSize().height / 2);
            made->animation().playByIndex(0);
            a.arrow->addChild(std::move(made), 0, "arrow");
        }
        // Copied because the callback outlives the loop and its local table.
        const int direction = a.direction;
        DialogFrame::onEnded(a.arrow, [this, direction] { turnPage(direction); });
    }

    initClosetPage();
    hud_.tabBar().createTabBar();
    return true;
}

// ---- pages --------------------------------------------------------------------------

void ClosetScene::initClosetPage() {
    buildPage(page_, {0, kPageY}, true);
}

void ClosetScene::turnPage(int direction) {
    if (game().manager().isTutorialActive) {
        return;
    }
    // Off until the new page has arrived: a second turn during the slide would move page_ and
    // previousPage_ on while two pages are still under way.
    for (engine::ui::Button* arrow : {left_, right_}) {
        if (arrow != nullptr) {
            arrow->setEnabled(false);
        }
    }
    game().sounds().playSE(sound_id::kPage);
    previousPage_ = page_;
    if (direction == kLeft) {
        // Wraps round at both ends: left from page 1 goes to kPages, right from kPages goes to 1.
        page_ = page_ == 1 ? kPages : page_ - 1;
    } else {
        page_ = page_ == kPages ? 1 : page_ + 1;
    }
    updateClosetPage(direction);
}

void ClosetScene::updateClosetPage(int direction) {
    // Both pages move by the same offset. Turning left gives +640: the new page starts at x = -640
    // and ends at 0 while the old one goes from 0 to 640. Turning right mirrors this.
    const float offset = direction == kLeft ? kPageWidth : -kPageWidth;
    if (engine::Node* old = pageNode(previousPage_)) {
        // Out of the way of the new page's tag while it slides off.
        old->setTag(engine::Node::kNoTag);
        old->runAction(engine::act::sequence(engine::act::moveBy(kSlideSeconds, {offset, 0}),
                                             engine::act::removeSelf()));
    }
    engine::Node* next = buildPage(page_, {-offset, kPageY}, false);
    // Shared by the normal end of the slide and the failed build below, which would otherwise
    // leave the arrows disabled for good.
    const auto arrived = [this] {
        for (engine::ui::Button* arrow : {left_, right_}) {
            if (arrow != nullptr) {
                arrow->setEnabled(true);
            }
        }
    };
    if (next == nullptr) {
        arrived();
        return;
    }
    next->runAction(
        engine::act::sequence(engine::act::moveBy(kSlideSeconds, {offset, 0}), engine::act::call(arrived)));
}

// Puts page `page` at `at` and returns it, or null when a layout is missing. `initial` marks the
// page shown on entry: it is the staged one in a replay, and in the tutorial its slots do not grow
// under the finger. Ownership and badges are read as the page is built, so turning back to a page
// picks up changes.
engine::Node* ClosetScene::buildPage(int page, engine::Vec2 at, bool initial) {
    if (layout_ == nullptr) {
        return nullptr;
    }
    pageData_ = settings()["closet"][std::to_string(page)];
    if (engine::Node* old = pageNode(page)) {
        old->removeFromParent();
    }
    std::unique_ptr<engine::ui::Widget> loaded = game().engine().layouts().load(kPageLayout);
    if (loaded == nullptr) {
        engine::log::print("{}: {} did not load; page {} shows nothing", kind(), kPageLayout, page);
        return nullptr;
    }
    loaded->setPosition(at);
    engine::ui::Widget* placed = layout_->addChild(std::move(loaded), kPageZ, page + kPageTagBase);
    const bool tutorial = game().manager().isTutorialActive;
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    for (int s = 0; s < kSlots; ++s) {
        const int id = costumeAt(page, s);
        if (id == 0) {
            // The last page's empty slots stay as the layout draws them.
            continue;
        }
        engine::ui::Button* slot =
            engine::ui::find<engine::ui::Button>(placed, fmt::format("btnItem{:02d}", s));
        if (slot == nullptr) {
            continue;
        }
        const engine::Value& entry = pageData_[std::to_string(s)];
        // The replay's first page is the tutorial's: two new costumes,
        // whatever the real game owns.
        const bool staged = replayCopy_ && initial;
        // Staged, costumes 1 and 2 count as owned; otherwise the store decides, also in a replay
        // once another page has been turned to.
        const bool owned = staged ? id <= 2 : store().getBool(keys::getCostume(id), false);
        if (owned) {
            // Which slots open during the tutorial is asked at the tap: the
            // tutorial ends with this page on show, and its other costumes
            // open from then on.
            if (!staged || s == 0) {
                // A staged page opens its first slot only; costume 2 gets a badge but no handler.
                addSlotHandler(*slot, id, !(initial && tutorial));
            }
            // createClothesDialog() saves this key, so outside the staged page the badge stays
            // away from pages built after the costume was opened.
            const bool fresh = staged || !store().getBool(keys::showCostumeDialog(id), false);
            if (fresh) {
                const engine::Vec2 spot{kBadgeX, slot->contentSize().height - kBadgeBelowTop};
                if (replayCopy_) {
                    auto badge = std::make_unique<engine::Sprite>(frames.frameOrImage("new.png"));
                    badge->setAnchor({0.5f, 0.5f});
                    badge->setPosition(spot);
                    slot->addChild(std::move(badge), kBadgeZ, kBadgeTag);
                } else if (std::unique_ptr<engine::Armature> badge = getNewBatchAnimation()) {
                    badge->setPosition(spot);
                    slot->addChild(std::move(badge), kBadgeZ, kBadgeTag);
                }
            }
        }
        drawSlot(*slot, id, entry, owned);
    }
    return placed;
}

// An owned costume gets its own name plate, picture and stars; another gets the shared plate and
// its "off" picture, set 20 lower with no stars beneath it.
void ClosetScene::drawSlot(engine::ui::Button& slot, int costumeId, const engine::Value& entry, bool owned) {
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    const engine::Size box = slot.contentSize();
    auto plate = std::make_unique<engine::Sprite>(frames.frameOrImage(
        owned ? fmt::format("okigaename_{}.png", costumeId) : std::string("okigaename_not.png")));
    plate->setAnchor({0.5f, 0.5f});
    plate->setPosition(box.width / 2, box.height - kPlateBelowTop);
    slot.addChild(std::move(plate), 0, "namePlate");

    auto picture = std::make_unique<engine::Sprite>(frames.frameOrImage(
        owned ? fmt::format("okigae_{}.png", costumeId) : fmt::format("okigae_{}off.png", costumeId)));
    picture->setAnchor({0.5f, 0});
    picture->setPosition(box.width / 2, owned ? kPictureOwnedY : kPictureMissingY);
    slot.addChild(std::move(picture), 0, "picture");

    if (owned) {
        addStars(slot, rarity(entry, costumeId), kSlotStarX, kSlotStarStep, kSlotStarY);
    }
}

// Draws kStars pictures in a row, the first `rare` with star_01.png and the rest with star_00.png.
// In a slot with rare 3, those at x 57, 92 and 127 use the former, those at 162 and 197 the
// latter.
void ClosetScene::addStars(engine::Node& parent, int rare, float x, float step, float y) {
    engine::SpriteFrameCache& frames = game().engine().spriteFrames();
    for (int i = 0; i < kStars; ++i) {
        auto star =
            std::make_unique<engine::Sprite>(frames.frameOrImage(i < rare ? "star_01.png" : "star_00.png"));
        star->setAnchor({0.5f, 0.5f});
        star->setPosition(x + step * static_cast<float>(i), y);
        parent.addChild(std::move(star), 0, "star" + std::to_string(i));
    }
}

// A value that is no number or lies outside 0 to 5 is logged and becomes 0, so addStars() gets a
// count within the row.
int ClosetScene::rarity(const engine::Value& entry, int costumeId) const {
    const engine::Value& rare = entry["rare"];
    if (!rare.isNumber() || rare.asInt() < 0 || rare.asInt() > kStars) {
        engine::log::print("{}: expected a rarity of 0 to 5 stars; it shows none",
                           closetWhere(pageOf(costumeId), slotOf(costumeId), "rare"));
        return 0;
    }
    return rare.asInt();
}

const engine::Value& ClosetScene::entryOf(int costumeId) const {
    return settings()["closet"][std::to_string(pageOf(costumeId))][std::to_string(slotOf(costumeId))];
}

// The costume id is captured by value, so the slot opens the same costume whatever page_ is by
// then. The tap acts on Ended; Began and Cancelled change the scale alone.
void ClosetScene::addSlotHandler(engine::ui::Button& slot, int costumeId, bool scales) {
    slot.setTouchCallback(
        [this, costumeId, scales](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Began && scales) {
                sender.setScale(kPressedScale);
            } else if (event == engine::ui::TouchEvent::Cancelled) {
                sender.setScale(1.0f);
            } else if (event == engine::ui::TouchEvent::Ended) {
                if (clothesDialog() != nullptr) {
                    // A dialog on show already answers the finger.
                    return;
                }
                if (game().manager().isTutorialActive && slotOf(costumeId) != 0) {
                    // The tutorial opens the first costume only.
                    return;
                }
                game().sounds().playSE(sound_id::kButton);
                // Taken off the slot here because the page is not rebuilt after the dialog closes.
                sender.removeChildByTag(kBadgeTag);
                sender.setScale(1.0f);
                createClothesDialog(costumeId);
            }
        });
}

// ---- the costume dialog -------------------------------------------------------------

void ClosetScene::createClothesDialog(int costumeId) {
    dialogCostume_ = costumeId;
    engine::Engine& engine = game().engine();
    DialogFrame& frame = dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kDialogLayout);
    engine::Node& window = frame.window(*root);
    const engine::Size box = window.contentSize();

    // Saved and flushed on opening, not on closing, so the costume no longer counts as new however
    // the dialog ends.
    store().setBool(keys::showCostumeDialog(costumeId), true);
    store().flush();

    if (engine::Node* label = engine::ui::find<engine::Node>(root.get(), "imgLabel")) {
        auto name = std::make_unique<engine::Sprite>(
            engine.spriteFrames().frameOrImage(fmt::format("hime_name_{}.png", costumeId)));
        name->setAnchor({0.5f, 0.5f});
        name->setPosition(label->contentSize().width / 2, label->contentSize().height / 2);
        label->addChild(std::move(name), 0, "name");
    }
    // The costume's own entry, not the current page's: a slot of the page
    // sliding away after an arrow still opens its costume.
    const engine::Value& entry = entryOf(costumeId);
    addStars(window, rarity(entry, costumeId), kDialogStarX, kDialogStarStep, kDialogStarY);

    engine.armatures().addFile(fmt::format("panels/animation/Chara{:02d}.ExportJson", costumeId));
    // Forgets the heroine of an earlier dialog: if no armature can be made below, the getters give
    // null and not a node of that dialog.
    heroine_.reset();
    hitArea_.reset();
    if (std::unique_ptr<engine::Armature> made =
            engine.armatures().create(fmt::format("Chara{:02d}", costumeId))) {
        made->setScale(kHeroineScale);
        made->animation().play("walk", engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
        made->setAnchor({0.5f, 0});
        made->setPosition(box.width / 2, kHeroineY);
        auto hit = std::make_unique<engine::ui::Button>(engine.spriteFrames(), "panels/white.png");
        hit->setOpacity(0);
        hit->setScaleX(made->contentSize().width / kHitWidthDivisor);
        hit->setScaleY(made->contentSize().height * kHitHeightFactor);
        hit->setAnchor({0.5f, 0.5f});
        // Our armatures keep their origin at the bottom left of their
        // pictures: the area sits on her middle so it covers her.
        const engine::Size body = made->contentSize();
        hit->setPosition(body.width / 2, body.height / 2);
        hit->setTouchCallback([this](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Began) {
                // Ignores further taps until changeAnimation() enables the area again, when she
                // goes back to walking.
                sender.setEnabled(false);
                changeAnimation();
            }
        });
        // The area has to be added before the next line, which moves `made` into the window.
        hitArea_.reset(made->addChild(std::move(hit), 1, "hitArea"));
        heroine_.reset(window.addChild(std::move(made), 0, "heroine"));
    } else {
        engine::log::print("{}: no heroine for costume {}; the dialog shows none", kind(), costumeId);
    }

    DialogFrame::onEnded(frame.button(*root, "btnYes"), [this, costumeId] {
        // In the real closet the costume can't be put on until the tutorial is over; the replay
        // has no such limit.
        if (!replayCopy_ && !tutorialOver()) {
            return;
        }
        game().sounds().playSE(sound_id::kButton);
        store().setInt(keys::kCurrentCostume, costumeId);
        store().flush();
        createChangeClothesDialog();
    });
    engine::Node* const dialog = root.get();
    DialogFrame::onEnded(frame.button(*root, "btnClose"), [this, dialog] {
        // A second tap during the fade finds the tag gone and stops, so the dialog is not hidden
        // twice.
        if (dialog->tag() != kDialogTag) {
            return;
        }
        game().sounds().playSE(sound_id::kClose);
        // Untagged at once: the closet takes new taps while it fades out.
        dialog->setTag(engine::Node::kNoTag);
        hideDialog(*dialog);
    });

    const std::string intro = entry["intro"].isString() ? entry["intro"].asString() : std::string();
    if (!entry["intro"].isString()) {
        engine::log::print("{}: expected the costume's description; it shows empty",
                           closetWhere(pageOf(costumeId), slotOf(costumeId), "intro"));
    }
    std::unique_ptr<engine::Label> text = createWithFont(intro, kFont, kIntroSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setLineHeight(static_cast<float>(getLineHeight(kIntroSize)));
    text->setAnchor({0.5f, 1});
    text->setPosition(box.width / 2, kIntroY);
    window.addChild(std::move(text), 0, "intro");

    if (!replayCopy_) {
        addShareButtons(*root, costumeId, entry);
    }

    engine::ui::Widget* added = addChild(std::move(root), kDialogZ, kDialogTag);
    showDialog(*added, kDialogShowSeconds);

    GameManager& manager = game().manager();
    // The first costume opened at step 14 moves the tutorial to 15, whose tap shows the next
    // speech and goes on to 16. Setting it here keeps a second opening from counting again.
    if (manager.isTutorialActive && manager.tutorialStep == kTutorialClosetStep) {
        manager.tutorialStep = kTutorialClosetStep + 1;
        addTouchEvent(kTutorialDialogDelay);
    }
}

void ClosetScene::addShareButtons(engine::Node& root, int costumeId, const engine::Value&) {
    const std::string image = shareImagePath(costumeId);
    const std::string text = costumeShareText(settings(), costumeId, store_links::appDetailsUrl(settings()));
    DialogFrame& frame = dialogFrame();
    attachShareButton(*this, frame.button(root, "btnLine"), Host::kLine, text, image);
    attachShareButton(*this, frame.button(root, "btnTwitter"), Host::kTwitter, text, image);
    attachShareButton(*this, frame.button(root, "btnFacebook"), Host::kFacebook, text, image);
}

// Plays one random motion of the shown costume, then returns to the walk. The touch area arrives
// here disabled, so each way past the heroine check has to end in walkAgain(), at once or after
// the delay.
void ClosetScene::changeAnimation() {
    engine::Armature* heroine = dialogHeroine();
    if (heroine == nullptr) {
        return;
    }
    const engine::Value& motions = settings()["animation"][std::to_string(dialogCostume_)];
    const int count = getKeyCount(motions);
    const auto walkAgain = [this] {
        if (engine::Armature* walker = dialogHeroine()) {
            walker->animation().play("walk", engine::ArmatureAnimation::kDefaultBlend,
                                     engine::MovementLoop::Loop);
        }
        if (engine::ui::Button* area = heroineHitArea()) {
            area->setEnabled(true);
        }
    };
    // Also guards the remainder below, which cannot divide by 0.
    if (count == 0) {
        engine::log::print(
            "settings.plist: key \"animation\" / \"{}\": expected the costume's motions; she "
            "keeps walking",
            dialogCostume_);
        walkAgain();
        return;
    }
    // The motion keys have to count from 1 without gaps: with 3 motions, r is 0 to 2 and the key
    // "1" to "3".
    const std::uint32_t r = game().engine().random().next() % static_cast<std::uint32_t>(count);
    const std::string name = motions[std::to_string(r + 1)].asString();
    engine::log::print("charaId:{}", dialogCostume_);
    engine::log::print("animeKey:{}", name);
    heroine->animation().play(name, kMotionBlendFrames,
                              replayCopy_ ? engine::MovementLoop::Once : engine::MovementLoop::Own);
    // Runs on the heroine, so it goes with the dialog when that closes.
    heroine->runAction(
        engine::act::sequence(engine::act::delay(replayCopy_ ? kReplayMotionSeconds : kMotionSeconds),
                              engine::act::call(walkAgain)));
}

void ClosetScene::createChangeClothesDialog() {
    if (!replayCopy_) {
        game().sounds().playSE(sound_id::kDress);
    }
    DialogFrame& frame = dialogFrame();
    std::unique_ptr<engine::ui::Widget> root = frame.loadLayout(kMessageLayout);
    engine::Node& window = frame.window(*root);
    const engine::Size box = window.contentSize();
    std::unique_ptr<engine::Label> head = frame.bodyLabel(dialogText("closet_head"), kHeadSize, window, true);
    // Both texts are placed from the window's middle. In one 400 high the head sits at 300; the
    // lower text hangs from its top edge at 230, so extra lines grow downwards.
    head->setPosition(box.width / 2, box.height / 2 + kHeadAboveMiddle);
    window.addChild(std::move(head), 2, "head");
    std::unique_ptr<engine::Label> bottom =
        frame.bodyLabel(dialogText("closet_bottom"), kBottomSize, window, true);
    bottom->setAnchor({0.5f, 1});
    bottom->setPosition(box.width / 2, box.height / 2 + kBottomAboveMiddle);
    window.addChild(std::move(bottom), 2, "bottom");
    // The tap-to-close window: shown at once, the costume dialog beneath.
    modalDialog().open(std::move(root), 0, kMessageTapDelay);
}

// ---- entry --------------------------------------------------------------------------

void ClosetScene::onTransitionFinished() {
    const GameManager& manager = game().manager();
    // Starts the speech only when the player arrives at step 14 of a running tutorial, and not
    // before the transition is over. The -999 below equals Tutorial::kCurrentStep, which stands
    // for the step held in GameManager.
    if (manager.isTutorialActive && manager.tutorialStep == kTutorialClosetStep) {
        addTouchEvent(kTutorialEntryDelay);
        createTutorialDialog(-999);
    }
}

}  // namespace glowup

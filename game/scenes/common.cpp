/*
 * Serves as the base node of the game's screens: it owns the helpers that run the story, the
 * touches, the tutorial and the dialogs, and passes many calls straight on to them. The
 * constructor does the common set-up from the settings store and from GameManager, whose sceneId
 * and replay flags choose the music, the skip button and the review offer. Those values must
 * therefore be right before a screen is built, which is why initVr and restartGame change the
 * state first and open the next scene afterwards. wrap then puts the finished screen into a scene
 * and runs its init. The code here that works out badges, illustrations and prompts reads flags
 * and counters from the same store.
 */
#include "game/scenes/common.h"

#include "game/dialogs/rest_leave_dialogs.h"
#include "game/dialogs/rest_movie_dialog.h"
#include "game/dialogs/rest_retry_dialogs.h"
#include "game/dialogs/reward_dialog.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/event/notification_center.h"
#include "engine/input/touch.h"
#include "engine/media/animation.h"
#include "engine/media/animation_cache.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "game/app/calendar.h"
#include "game/app/game.h"
#include "game/app/game_data.h"
#include "game/app/game_manager.h"
#include "game/app/levels.h"
#include "game/app/shared_sheets.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/dialogs/dialog_frame.h"
#include "game/dialogs/help_dialog.h"
#include "game/dialogs/modal_dialog.h"
#include "game/dialogs/review_dialog.h"
#include "game/dialogs/setting_dialog.h"
#include "game/platform/host_events.h"
#include "game/scenario/character_portraits.h"
#include "game/scenario/label_factory.h"
#include "game/scenario/picture_pages.h"
#include "game/scenario/scenario_actions.h"
#include "game/scenario/scenario_input.h"
#include "game/scenario/scenario_runner.h"
#include "game/scenario/text_box.h"
#include "game/scenario/tutorial.h"
#include "game/scenario/typewriter.h"
#include "game/scenes/hud/hearts.h"
#include "game/scenes/scene_router.h"

#include <fmt/format.h>

#include <iterator>
#include <string_view>
#include <vector>

namespace glowup {
namespace {

// Kinds are numbered from 1, and each needs two frames in the sprite frame cache, mobuN_01.png and
// mobuN_02.png. Raising this number without adding the pictures leaves the new kind with no frames
// to find.
constexpr int kWalkKinds = 5;
constexpr double kWalkFrameSeconds = 0.5;
// Volume taken off at each tick of the fade timer, so the length of a fade depends on the timer's
// interval and on the volume it starts from.
constexpr float kFadeOutStep = 0.04f;
constexpr double kGalleryFadeSeconds = 0.8;
constexpr double kRestartFadeSeconds = 1.5;

}  // namespace

// The helpers receive a reference to a Common that is still being built, so a helper's constructor
// must not call back into it: helpers declared later do not exist yet. The body also runs before
// the derived screen's constructor and init, so nothing called from here can count on the derived
// screen's nodes or overrides.
Common::Common(Game& game, Role role)
    : game_(game),
      settings_(game.settings()),
      hearts_(std::make_unique<Hearts>(*this)),
      textBox_(std::make_unique<TextBox>(*this)),
      typewriter_(std::make_unique<Typewriter>(*this)),
      runner_(std::make_unique<ScenarioRunner>(*this)),
      portraits_(std::make_unique<CharacterPortraits>(*this)),
      actions_(std::make_unique<ScenarioActions>(*this)),
      input_(std::make_unique<ScenarioInput>(*this)),
      pages_(std::make_unique<PicturePages>(*this)),
      tutorial_(std::make_unique<Tutorial>(*this)),
      dialogFrame_(std::make_unique<DialogFrame>(*this)),
      modalDialog_(std::make_unique<ModalDialog>(*this)),
      settingDialog_(std::make_unique<SettingDialog>(*this)),
      helpDialog_(std::make_unique<HelpDialog>(*this)),
      reviewDialog_(std::make_unique<ReviewDialog>(*this)),
      leaveDialogs_(std::make_unique<LeaveDialogs>(*this)),
      retryDialogs_(std::make_unique<RetryDialogs>(*this)),
      movieDialog_(std::make_unique<MovieDialog>(*this)) {
    const engine::Size window = game_.engine().director().windowSize();
    setContentSize(window);
    game_.sounds().stopAllSe();
    observe(kMovieShowNotification, [this] { callMovieDialog(); });
    loadSharedSheets();
    if (role != Role::Splash) {
        // The walk animations hold frames of the passers-by sheet: the splash
        // does not wait for it.
        buildWalkAnimations();
    }
    // Tested first so that a countdown already running is left alone when the player moves from
    // one screen to the next.
    if (!hearts_->isCountingDown()) {
        hearts_->startLifeCountDown();
    }
    // Chosen by the manager's sceneId, not by the class being built, so the id must already name
    // this screen.
    playBackgroundMusic();

    GameManager& manager = game_.manager();
    if (manager.isReplay) {
        // The replayed opening runs in the prologue, which has skip buttons
        // of its own. No replay ever asks for a review.
        if (manager.sceneId != scene_id::kPrologue) {
            addSkipButton();
        }
        // Leaves before the review offer, whatever the role. During a replay the skip button is
        // the last thing this constructor may add.
        return;
    }
    if (role == Role::Screen) {
        offerReview();
    }
}

// Offers the review prompt at chapters 7, 9, 11 and 13, once the tutorial is over and checkLevelUp
// reports nothing. A missing chapter number reads as 1, so a fresh store gets no prompt.
void Common::offerReview() {
    // Not under the clear dialog of a finished ending either: hidden there,
    // the prompt could not be answered and would still count as shown.
    if (store().getBool(keys::kTutorialEnd, false) && !checkLevelUp(store(), settings()) &&
        !store().getBool(keys::kShowClearDialog, false)) {
        const int chapter = store().getInt(keys::kCurrentStoryNo, 1);
        // Either flag ends the offer. At chapter 9 with kShowReviewDialog already true, for
        // example, no dialog is made even if kIsReview is still false.
        const bool reviewAsked =
            store().getBool(keys::kIsReview, false) || store().getBool(keys::kShowReviewDialog, false);
        if (!reviewAsked && (chapter == 7 || chapter == 9 || chapter == 11 || chapter == 13)) {
            createReviewDialog();
        }
    }
}

// Defaulted in this file, where the helpers' headers are included, because unique_ptr needs the
// complete type to delete what it holds.
Common::~Common() = default;

engine::SettingsStore& Common::store() {
    return game_.store();
}

// Runs the callback whenever the named notification reaches this screen. The value sent with the
// notification is dropped, so a callback that needs data has to read it from elsewhere.
void Common::observe(std::string name, std::function<void()> callback) {
    // Owned by this node: the centre calls it only while the screen is in the
    // running scene and forgets it when the screen goes.
    game_.engine().notifications().addObserver(
        static_cast<const engine::Node&>(*this), std::move(name),
        [callback = std::move(callback)](const engine::Value&) { callback(); });
}

void Common::loadSharedSheets() {
    // Registered together, so their pictures decode in parallel in the
    // background; each is uploaded when a screen first looks up one of its
    // frames (the splash looks up none). After the first screen every sheet
    // is known and this touches no file.
    game_.engine().spriteFrames().registerSheets(
        std::vector<std::string_view>(kSharedSheets.begin(), kSharedSheets.end()));
}

// Fills the engine's animation cache, which outlives the screen, so a later screen finds the names
// present and skips them. Must run after loadSharedSheets, since the frames are looked up by name.
// Kind 3, for example, becomes "enemy_walk3" from mobu3_01.png and mobu3_02.png at half a second a
// frame, one second for the pair.
void Common::buildWalkAnimations() {
    engine::AnimationCache& cache = game_.engine().animations();
    for (int kind = 1; kind <= kWalkKinds; ++kind) {
        const std::string name = fmt::format("enemy_walk{}", kind);
        if (cache.has(name)) {
            continue;
        }
        cache.add(name, engine::Animation::fromFrameNames(
                            game_.engine().spriteFrames(),
                            {fmt::format("mobu{}_01.png", kind), fmt::format("mobu{}_02.png", kind)},
                            kWalkFrameSeconds, name));
    }
}

void Common::addSkipButton() {
    const engine::Size window = game_.engine().director().windowSize();
    auto button =
        std::make_unique<engine::ui::Button>(game_.engine().spriteFrames(), "panels/skip_button.png");
    button->setAnchor({0.5f, 0.5f});
    // The anchor is the button's middle, so its centre sits 70 units in from the right and top
    // edges: (570, 890) in a 640 by 960 window.
    button->setPosition(window.width - 70, window.height - 70);
    button->setTouchCallback([this](engine::ui::Widget& sender, engine::ui::TouchEvent event) {
        if (event != engine::ui::TouchEvent::Ended) {
            return;
        }
        game_.sounds().playSE(sound_id::kButton);
        // Disabled at once so that a second tap during the fade cannot open the gallery again.
        sender.setEnabled(false);
        // Has to come before the gallery is opened: a screen built while isReplay is still set
        // would get a skip button itself and miss its review offer.
        initVr();
        scene_router::open(game_, scene_id::kGallery, engine::Transition::fade(kGalleryFadeSeconds));
    });
    addChild(std::move(button), kSkipButtonZ, "btnReplaySkip");
}

// Pins the node's top left corner to the window's top left corner, so a difference between the
// node's height and the window's shows at the bottom edge.
void Common::positionFillDefference(engine::Node& node) const {
    node.setAnchor({0, 1});
    node.setPosition(0, game_.engine().director().windowSize().height);
}

void Common::replaceTop(double duration) {
    scene_router::open(game_, scene_id::kHome, engine::Transition::fade(duration));
}

void Common::playBackgroundMusic() {
    const GameManager& manager = game_.manager();
    int music = sound_id::kHomeMusic;
    switch (manager.sceneId) {
        case scene_id::kHome:
        case scene_id::kReplayHome:
            // Returns without touching the music, so whatever is playing goes on. This holds while
            // the opening is being replayed and until the store records the opening talk as shown.
            if (manager.isOpeningReplay || !store().getBool(keys::kShowOpeningTalk, false)) {
                return;
            }
            music = sound_id::kHomeMusic;
            break;
        case scene_id::kPrologue:
            music = sound_id::kEndingMusic;
            break;
        case scene_id::kCloset:
        case scene_id::kReplayCloset:
            music = sound_id::kClosetMusic;
            break;
        case scene_id::kOuting:
            music = sound_id::kOutingMusic;
            break;
        case scene_id::kShop:
        case scene_id::kGallery:
        case scene_id::kReplayShop:
            music = sound_id::kShopMusic;
            break;
        default:
            music = sound_id::kHomeMusic;
            break;
    }
    game_.sounds().playBgm(music, true);
}

void Common::fadeOutBgm(float) {
    const float volume = game_.sounds().getBgmVolume() - kFadeOutStep;
    if (volume < 0) {
        game_.sounds().setBgmVolume(volume);
        unschedule(kFadeOutBgmTimer);
        return;
    }
    game_.sounds().setBgmVolume(volume);
}

// Clears the replay and tutorial state and names the gallery as the current scene. It only changes
// the manager; opening the gallery is left to the caller and must follow.
void Common::initVr() {
    GameManager& manager = game_.manager();
    manager.isTutorialActive = false;
    manager.tutorialStep = 0;
    manager.isReplay = false;
    manager.isOpeningReplay = false;
    manager.replayEvolved = 0;
    manager.previousSceneId = 0;
    manager.sceneId = scene_id::kGallery;
}

// Grants the illustrations whose conditions are now met. It only ever sets flags: one already
// granted is skipped, so it stays granted even if a counter is later reset while the flag is kept.
// Numbers 1 to 10 need the costume of the same number, and 2 to 10 also need play counters.
void Common::checkReleaseIllust() {
    engine::SettingsStore& s = store();
    const auto owns = [&s](int costume) { return s.getBool(keys::getCostume(costume), false); };
    const auto count = [&s](const char* key) { return s.getInt(key, 0); };
    for (int n = 1; n <= 13; ++n) {
        if (s.getBool(keys::getIllust(n), false)) {
            continue;
        }
        bool unlocked = false;
        switch (n) {
            case 1:
                unlocked = owns(1);
                break;
            case 2:
                unlocked = owns(2) && count(keys::kSukiyakiEatCount) >= 15;
                break;
            case 3:
                unlocked = owns(3) && count(keys::kGameForCount) >= 15;
                break;
            case 4:
                unlocked = owns(4) && count(keys::kGeekTapCount) >= 90;
                break;
            case 5:
                unlocked = owns(5) && count(keys::kDollForCount) >= 15;
                break;
            case 6:
                unlocked = owns(6) && count(keys::kMojoTapCount) >= 90;
                break;
            case 7:
                unlocked = owns(7) && count(keys::kHeroineTapCount) >= 50;
                break;
            case 8:
                unlocked = owns(8) && count(keys::kSweetsForCount) >= 15;
                break;
            case 9:
                // Two counters must both be reached: with costume 9 owned, 50 and 30 unlock it,
                // while 50 and 29 do not.
                unlocked = owns(9) && count(keys::kRichTapCount) >= 50 && count(keys::kOilTapCount) >= 30;
                break;
            case 10:
                unlocked = owns(10) && count(keys::kRealTapCount) >= 90;
                break;
            default:
                // Numbers 11 to 13 depend on a story flag alone; neither costume nor counter is
                // looked at.
                unlocked = s.getBool(keys::showStory(n), false);
                break;
        }
        if (unlocked) {
            s.setBool(keys::getIllust(n), true);
            // Flushed with each grant, so one already made does not wait for the rest of the loop.
            s.flush();
        }
    }
}

// Tells whether a granted illustration has not had its dialog shown. It grants first, so one whose
// condition has just been met counts in this same call; the price is that asking can write to the
// store.
bool Common::isGalleryBatch() {
    checkReleaseIllust();
    for (int n = 1; n <= 14; ++n) {
        if (store().getBool(keys::getIllust(n), false) &&
            !store().getBool(keys::showIllustDialog(n), false)) {
            return true;
        }
    }
    return false;
}

// True while an owned costume still lacks its dialog flag, which is the flag that opening the
// costume in the closet sets. Unlike the gallery's check, this one only reads.
bool Common::isClosetBatch() const {
    engine::SettingsStore& s = game_.store();
    for (int n = 1; n <= 17; ++n) {
        if (s.getBool(keys::getCostume(n), false) && !s.getBool(keys::showCostumeDialog(n), false)) {
            return true;
        }
    }
    return false;
}

// Anything that is not a map, a null value included, counts as having no keys, so callers need not
// test the type first.
int Common::getKeyCount(const engine::Value& dictionary) {
    return dictionary.isMap() ? static_cast<int>(dictionary.size()) : 0;
}

// The data is reset before the prologue is opened because the new screen's constructor already
// reads the store and the manager.
void Common::restartGame() {
    restartGameData(store(), game_.manager());
    scene_router::open(game_, scene_id::kPrologue, engine::Transition::fade(kRestartFadeSeconds));
}

bool Common::isLeapYear(int year) {
    return calendar::isLeapYear(year);
}

// Makes an unattached armature that loops its first movement around its centre. The file is added
// to the cache before create looks the armature up by name. The caller owns the result, has to
// place it and add it to a node, and must be ready for null when the name cannot be created; the
// four getters below pass that null on.
std::unique_ptr<engine::Armature> Common::makeSharedAnimation(const char* file, const char* armature) {
    engine::ArmatureCache& cache = game_.engine().armatures();
    cache.addFile(file);
    std::unique_ptr<engine::Armature> made = cache.create(armature);
    if (!made) {
        return nullptr;
    }
    made->animation().playByIndex(0, engine::ArmatureAnimation::kDefaultBlend, engine::MovementLoop::Loop);
    made->setAnchor({0.5f, 0.5f});
    return made;
}

std::unique_ptr<engine::Armature> Common::getKiraAnimation() {
    return makeSharedAnimation("panels/animation/KiraAnimation.ExportJson", "KiraAnimation");
}
std::unique_ptr<engine::Armature> Common::getHeartAnimation() {
    return makeSharedAnimation("panels/animation/heartAnimation.ExportJson", "heartAnimation");
}
std::unique_ptr<engine::Armature> Common::getNewBatchAnimation() {
    return makeSharedAnimation("panels/animation/NewBatch.ExportJson", "NewBatch");
}
std::unique_ptr<engine::Armature> Common::getLevelUpAnimation() {
    return makeSharedAnimation("panels/animation/LevelUp.ExportJson", "LevelUp");
}

// ---- story ---------------------------------------------------------------------

int Common::startScenario(int id) {
    return runner_->start(id);
}
void Common::startStoryScenario(int storyNo) {
    runner_->startStory(storyNo);
}
void Common::updateScenario() {
    runner_->update();
}
ScenarioRunner& Common::runner() {
    return *runner_;
}
ScenarioState& Common::scenario() {
    return runner_->state();
}
const ScenarioState& Common::scenario() const {
    return runner_->state();
}
void Common::logScenarioFault(std::string_view key, std::string_view expected) const {
    runner_->logFault(key, expected);
}

void Common::createTextBox() {
    textBox_->create();
}
void Common::showText() {
    typewriter_->showText();
}
void Common::showTextAll() {
    typewriter_->showTextAll();
}
TextBox& Common::textBox() {
    return *textBox_;
}
// Takes the same bitmap font switch as getLineHeight. The two must agree, or lines would be spaced
// for a different kind of font than the one drawn.
std::unique_ptr<engine::Label> Common::createWithFont(const std::string& text, const std::string& fontFile,
                                                      int size) {
    return story_text::createWithFont(game_.engine().fonts(), text, fontFile, size,
                                      game_.manager().useBitmapFont == 1);
}
int Common::getLineHeight(float size) const {
    return story_text::lineHeightFor(size, game_.manager().useBitmapFont == 1);
}

void Common::fadeInCharacter(int id, int side) {
    portraits_->fadeIn(id, side);
}
void Common::playScenarioAction(const std::string& name) {
    actions_->play(name);
}
CharacterPortraits& Common::portraits() {
    return *portraits_;
}

void Common::addTouchEvent(float delay) {
    input_->add(delay);
}
void Common::removeTouchEvent() {
    input_->remove();
}
bool Common::hasTouchEvent() const {
    return input_->isInstalled();
}
// Accepts a touch wherever it lands; no position is turned down here.
bool Common::onTouchBegan(const engine::Touch& touch) {
    engine::log::print("touch began ({}, {})", touch.location.x, touch.location.y);
    return true;
}
void Common::onTouchMoved(const engine::Touch&) {
    engine::log::line("touch moved");
}
// The one touch handler here that acts: the story reacts when the finger lifts. A cancelled touch
// is only logged and so never counts as a tap.
void Common::onTouchEnded(const engine::Touch& touch) {
    input_->tapEnded(touch);
}
void Common::onTouchCancelled(const engine::Touch&) {
    engine::log::line("touch cancelled");
}
void Common::hideScenarioLayout(float duration) {
    input_->hideScenarioLayout(duration);
}
void Common::initArrow() {
    tutorial_->initArrow();
}
void Common::updateArrow(engine::Vec2 position) {
    tutorial_->updateArrow(position);
}
void Common::removeArrow() {
    tutorial_->removeArrow();
}
engine::Armature* Common::tutorialArrow() const {
    return tutorial_->arrow();
}

void Common::createTutorialDialog(int step) {
    tutorial_->createDialog(step);
}
void Common::updateTutorialDialog() {
    tutorial_->updateDialog();
}
Tutorial& Common::tutorial() {
    return *tutorial_;
}
PicturePages& Common::picturePages() {
    return *pages_;
}

// Finds the heroine standing in the home, home replay or outing scene, and gives null in other
// scenes or when she is not there. The result belongs to the node tree, so it must not be kept
// beyond the life of that node.
engine::Armature* Common::storyHeroine() {
    const int sceneId = game_.manager().sceneId;
    if (sceneId != scene_id::kHome && sceneId != scene_id::kReplayHome && sceneId != scene_id::kOuting) {
        return nullptr;
    }
    for (engine::Node* child : children()) {
        // The story's stage is passed over with all it holds, so a node there that carries the
        // heroine's tag is not mistaken for the one in the room.
        if (child->tag() == kScenarioStageTag) {
            continue;
        }
        engine::Node* found = child->tag() == kHeroineTag ? child : child->findByTag(kHeroineTag);
        // A node with the right tag that is not an armature fails the cast, as does a null result,
        // and the search goes on with the next child.
        if (auto* heroine = dynamic_cast<engine::Armature*>(found)) {
            return heroine;
        }
    }
    return nullptr;
}

// The tab bar is found by tag and the header by name, among this screen's children. On a screen
// without the bar, these four methods do nothing.
void Common::showTabBar() {
    if (engine::Node* bar = childByTag(kTabBarTag)) {
        bar->setVisible(true);
    }
}
void Common::hideTabBar() {
    if (engine::Node* bar = childByTag(kTabBarTag)) {
        bar->setVisible(false);
    }
}
void Common::showHeaderBar() {
    if (engine::Node* bar = childByName("header")) {
        bar->setVisible(true);
    }
}
void Common::hideHeaderBar() {
    if (engine::Node* bar = childByName("header")) {
        bar->setVisible(false);
    }
}

void Common::createRetryDialog(bool fromSettings) {
    retryDialogs_->createRetry(fromSettings);
}
void Common::createMovieDialog() {
    movieDialog_->create();
}
int Common::heartVideoFrequency() {
    return MovieDialog::heartVideoFrequency();
}
bool Common::isRewardedVideoReady() {
    return movieDialog_->isVideoReady();
}
void Common::createOutingConfirmDialog() {
    leaveDialogs_->createOutingConfirm();
}
void Common::createGoHomeDialog(int targetSceneId) {
    leaveDialogs_->createGoHome(targetSceneId);
}
void Common::createClearDialog() {
    retryDialogs_->createClear();
}
void Common::createNoRetryDialog() {
    retryDialogs_->createNoRetry();
}
void Common::countDownMovieDialog(float dt) {
    movieDialog_->countDown(dt);
}
// Also runs when kMovieShowNotification arrives, through the observer the constructor adds, and
// not only on a direct call.
void Common::callMovieDialog() {
    movieDialog_->callMovieDialog();
}
engine::Armature* Common::dialogArmature() const {
    return retryDialogs_->dialogArmature();
}

// ---- dialogs -------------------------------------------------------------------

void Common::showDialog(engine::Node& node, double duration) {
    dialogFrame_->showDialog(node, duration);
}
void Common::hideDialog(engine::Node& node) {
    dialogFrame_->hideDialog(node);
}
void Common::createModalDialog(const std::string& text) {
    modalDialog_->create(text);
}
// Looks for a due store notice at once and then at a fixed interval, so one already waiting does
// not sit out the first interval. Each check shows at most one notice; others wait for later
// checks.
void Common::watchStoreNotices() {
    auto check = [this](float) {
        // Tested before takeDue, so no notice is asked for while a modal dialog is up and none is
        // put on top of it.
        if (flags_.modalDialog) {
            return;
        }
        // A null key means that nothing is due. Otherwise the key names a text, which dialogText
        // looks up for the dialog.
        if (const char* key = game_.storeNotices().takeDue()) {
            engine::log::print("store notice: showing \"{}\"", key);
            createModalDialog(dialogText(key));
        }
    };
    check(0);
    schedule("storeNotices", check, kStoreNoticeCheckSeconds);
}

std::string Common::dialogText(std::string_view key) const {
    return dialogFrame_->text(key);
}
void Common::createSettingDialog() {
    settingDialog_->create();
}
void Common::changeAppliAd(float dt) {
    settingDialog_->changeAppliAd(dt);
}
void Common::createCreditDialog() {
    modalDialog_->createCredit();
}
void Common::createHelpDialog() {
    helpDialog_->create();
}
void Common::updateHelpDialog(int row) {
    helpDialog_->update(row);
}
void Common::createReviewDialog() {
    reviewDialog_->create();
}
DialogFrame& Common::dialogFrame() {
    return *dialogFrame_;
}
ModalDialog& Common::modalDialog() {
    return *modalDialog_;
}
SettingDialog& Common::settingDialog() {
    return *settingDialog_;
}
HelpDialog& Common::helpDialog() {
    return *helpDialog_;
}

// The game's one edit box is the reward keyword's.
void Common::editBoxEditingDidBegin(engine::ui::EditBox& box) {
    rewardDialog().editingDidBegin(box);
}
void Common::editBoxEditingDidEnd(engine::ui::EditBox& box) {
    rewardDialog().editingDidEnd(box);
}
void Common::editBoxTextChanged(engine::ui::EditBox& box, const std::string& text) {
    rewardDialog().textChanged(box, text);
}
void Common::editBoxReturn(engine::ui::EditBox& box) {
    rewardDialog().returned(box);
}

// Builds the reward dialog on first use, unlike the other helpers, which the constructor makes.
// The pointer is null until then, so code in this class, the edit box handlers included, has to go
// through this method and not through the member.
RewardDialog& Common::rewardDialog() {
    if (!rewardDialog_) {
        rewardDialog_ = std::make_unique<RewardDialog>(*this);
    }
    return *rewardDialog_;
}
void Common::createRewardDialog() {
    rewardDialog().create();
}
void Common::createNotRewardDialog(engine::Node& dialog) {
    rewardDialog().createNotReward(dialog);
}

// Turns a built screen into a scene ready to run, with the screen as its child, named by its kind,
// "ClosetScene" for instance. The screen passed in must not be null.
std::unique_ptr<engine::Scene> Common::wrap(std::unique_ptr<Common> screen) {
    auto scene = std::make_unique<engine::Scene>();
    // Kept because the move below empties the unique_ptr. The pointer stays valid while the scene,
    // the new owner, holds the screen.
    Common* raw = screen.get();
    scene->addChild(std::move(screen), 0, raw->kind());
    // Called after addChild, so init already runs with the screen inside its scene. A false result
    // is logged and no more: the caller still gets the scene, never null, and cannot tell from it
    // that the set-up failed.
    if (!raw->init()) {
        engine::log::print("{}: set-up failed; the screen shows what it has", raw->kind());
    }
    return scene;
}

}  // namespace glowup

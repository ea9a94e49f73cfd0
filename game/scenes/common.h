#pragma once

#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"
#include "game/scenario/scene_flags.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Armature;
class Label;
class Scene;
class SettingsStore;
class Value;
struct Touch;
}  // namespace engine

namespace glowup {

class CharacterPortraits;
class DialogFrame;
class Game;
class Hearts;
class HelpDialog;
class LeaveDialogs;
class MovieDialog;
class ModalDialog;
class PicturePages;
class ScenarioActions;
class ScenarioInput;
class ScenarioRunner;
class RetryDialogs;
class RewardDialog;
class ReviewDialog;
class SettingDialog;
class TextBox;
class Tutorial;
class Typewriter;
struct ScenarioState;

// The base of every screen of the game (a full-screen layer inside an engine
// scene). Its construction does what every screen needs: the configuration,
// the shared sheets and walk animations, the heart countdown, the music of
// the screen, the skip button of a gallery replay, and the review prompt at
// the chapters that ask for it. It also answers the edit boxes of the game.
//
// Screens are built in two steps: construct, then init() (false when the
// screen could not be set up; it then shows what it has).
//
// Every screen can also play a story on top of its own content: the methods
// under "story" are a facade over the pieces in game/scenario/ (text box,
// typewriter, runner, actions, portraits, background tap, picture pages,
// tutorial), one set per screen. The methods under "dialogs" are the same
// kind of facade over game/dialogs/.
class Common : public engine::Node, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kSkipButtonZ = 9999;

    // What the screen being built is to the base. The splash and the loading
    // screen stand in for the launch and replace themselves at once: the
    // splash shows its own picture while the shared sheets decode in the
    // background, and neither offers the review prompt, which the first
    // screen after them offers instead.
    enum class Role { Screen, Splash, Loading };

    explicit Common(Game& game, Role role = Role::Screen);
    ~Common() override;

    const char* kind() const override { return "Common"; }
    virtual bool init() { return true; }

    Game& game() { return game_; }
    const engine::Value& settings() const { return *settings_; }
    engine::SettingsStore& store();
    // The hearts of this screen: their countdown runs from construction on
    // every screen (one per screen, so it is never scheduled twice); their
    // display is on the tab bar of the screens that have one.
    Hearts& hearts() { return *hearts_; }

    // Hears the notification `name` for as long as this screen lives, but
    // only while it is the running screen: during a fade the screen going
    // away and the one coming in never both act on one post.
    void observe(std::string name, std::function<void()> callback);

    // ---- shared operations ------------------------------------------------
    // Hangs a full-screen layout from the top-left corner of the screen.
    void positionFillDefference(engine::Node& node) const;
    // Home, through black over `duration` seconds.
    void replaceTop(double duration);
    void playBackgroundMusic();
    // Lowers the music by 0.04 a call (scheduled every 0.1 s by the story);
    // below zero it stops the music and unschedules itself.
    void fadeOutBgm(float dt);
    static constexpr const char* kFadeOutBgmTimer = "fadeOutBgm";
    // Clears the replay state before going back to the gallery.
    void initVr();
    void checkReleaseIllust();
    bool isGalleryBatch();
    bool isClosetBatch() const;
    static int getKeyCount(const engine::Value& dictionary);
    void restartGame();
    static bool isLeapYear(int year);

    // Shared animations, made on demand: the armature with its first
    // movement looping, anchored at its centre. Null (logged) when the file
    // is missing.
    std::unique_ptr<engine::Armature> getKiraAnimation();
    std::unique_ptr<engine::Armature> getHeartAnimation();
    std::unique_ptr<engine::Armature> getNewBatchAnimation();
    std::unique_ptr<engine::Armature> getLevelUpAnimation();

    // ---- story: scenarios ----------------------------------------------------
    // Node tags the story shares with the rest of the game.
    static constexpr int kScenarioStageTag = 1110;
    static constexpr int kArrowTag = 1130;
    static constexpr int kTabBarTag = 70;
    static constexpr int kItemBarTag = 75;
    static constexpr int kHeroineTag = 50;
    static constexpr int kBalloonTag = 1500;

    // Starts scenario `id` of the configuration ("scenario"): puts up the
    // text box and shows line 1. An id without a script does nothing; the
    // result carries no meaning.
    int startScenario(int id);
    // The story of chapter `storyNo` (2..13) with its music; other chapters
    // have none and do nothing.
    void startStoryScenario(int storyNo);
    // Shows the next line (nothing without a text box on screen).
    void updateScenario();
    // The running scenario's state (line table, line number, typing, ...).
    ScenarioRunner& runner();
    ScenarioState& scenario();
    const ScenarioState& scenario() const;
    // Logs a data fault of the line being shown: scenario, line, key and
    // what was expected.
    void logScenarioFault(std::string_view key, std::string_view expected) const;

    // ---- story: text box and text -----------------------------------------
    void createTextBox();
    // The typewriter for the current text / the whole text at once.
    void showText();
    void showTextAll();
    TextBox& textBox();
    // The game's label factory: `text` in the bitmap font `fontFile` drawn
    // at `size` design units (scale size / 60), left-aligned, in the game's
    // brown. Not yet added to a parent; never null.
    std::unique_ptr<engine::Label> createWithFont(const std::string& text, const std::string& fontFile,
                                                  int size);
    // Line height (font units) for labels of `size` made by the factory.
    int getLineHeight(float size) const;

    // ---- story: portraits and staged actions --------------------------------
    // Portrait `id` on `side` (1 left, 3 right), shown at once.
    void fadeInCharacter(int id, int side);
    // The staged action `name`; tap input is already off and comes back when
    // the action is done.
    void playScenarioAction(const std::string& name);
    CharacterPortraits& portraits();

    // ---- story: background taps ---------------------------------------------
    // (Re)installs the screen's one background tap listener after `delay`
    // seconds; removeTouchEvent switches it off at once. Both are harmless
    // when the listener is already off.
    void addTouchEvent(float delay);
    void removeTouchEvent();
    // The background listener is installed now.
    bool hasTouchEvent() const;
    // The listener's four callbacks; the ended one is the tap dispatcher.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch& touch);
    // Fades the story stage out over `duration` seconds, brings the bars
    // back and removes the stage.
    void hideScenarioLayout(float duration);
    // The tutorial's pointer arrow (tag 1130 on this screen).
    void initArrow();
    void updateArrow(engine::Vec2 position);
    void removeArrow();
    engine::Armature* tutorialArrow() const;
    // What the pieces of this screen tell each other about taps.
    SceneFlags& flags() { return flags_; }

    // ---- story scenes -------------------------------------------------------------
    // The tutorial speech of `step` (-999: the current tutorial step).
    void createTutorialDialog(int step);
    // Next tutorial step, and its text in the open speech.
    void updateTutorialDialog();
    Tutorial& tutorial();
    // The prologue's picture pages (comicsMode, comicsPage, prologueRoot).
    PicturePages& picturePages();

    // ---- what the story needs from the screen ---------------------------------
    // The heroine the story tints and animates: the room's or the street's
    // armature (tag 50) at home, in the replay home and in the outing; null
    // elsewhere. Screens that keep her elsewhere override it.
    virtual engine::Armature* storyHeroine();
    // The bars a story hides while it plays (tab bar tag 70, the header
    // layout "header", the item bar tag 75).
    virtual void showTabBar();
    virtual void hideTabBar();
    virtual void showHeaderBar();
    virtual void hideHeaderBar();
    // Dialogs of the tap dispatcher that live with the dialogs: the retry
    // dialog after the clear dialog, the rewarded-video offer.
    virtual void createRetryDialog(bool fromSettings);
    virtual void createMovieDialog();
    // The ad configuration's frequency for the video after "no hearts"
    // (0: none given) and whether a rewarded video is ready to play.
    virtual int heartVideoFrequency();
    virtual bool isRewardedVideoReady();

    // ---- outing and rest dialogs ------------------------------------------------
    void createOutingConfirmDialog();
    // `targetSceneId`: 0 home, 6 coin shop, 7 gallery.
    void createGoHomeDialog(int targetSceneId);
    void createClearDialog();
    void createNoRetryDialog();
    void countDownMovieDialog(float dt);
    // A watched video: the music comes back and 50 coins are paid.
    void callMovieDialog();
    // The heroine shown in the clear dialog, or null.
    engine::Armature* dialogArmature() const;
    MovieDialog& movieDialog() { return *movieDialog_; }

    // ---- reward keyword --------------------------------------------------------------
    void createRewardDialog();
    // The wrong-keyword dialog over the keyword dialog.
    void createNotRewardDialog(engine::Node& rewardDialog);
    RewardDialog& rewardDialog();

    // ---- dialogs -----------------------------------------------------------------
    // The opening of a dialog already added to this screen: it hangs from the
    // top of the screen and fades in; with `duration` > 0 (seconds) its
    // "imgDialog" pops up from 0.1 through 1.1 and 0.8 to 1.0, one
    // `duration` a step. 0 or less: a 0.1 s fade only.
    void showDialog(engine::Node& node, double duration);
    // Fades the dialog out over 0.1 s, then removes it.
    void hideDialog(engine::Node& node);
    // A message that closes at the next tap anywhere (taps count after
    // 0.3 s). A newer message replaces one that is still up.
    void createModalDialog(const std::string& text);
    // Shows the message the saved progress calls for (StoreNotices), if one is
    // due and no other message is up, and keeps checking once a second while
    // this screen lives: the splash and the home can both show it.
    void watchStoreNotices();
    static constexpr float kStoreNoticeCheckSeconds = 1.0f;
    // The text of `key` in the configuration's "dialog" section; "" (logged)
    // when it is missing.
    std::string dialogText(std::string_view key) const;
    // The dialogs of the header's settings and help buttons (the caller has
    // switched tap input off), the banner timer of the settings dialog, the
    // credit window it opens, and the help list's relayout after row `row`
    // was toggled.
    void createSettingDialog();
    void changeAppliAd(float dt);
    void createCreditDialog();
    void createHelpDialog();
    void updateHelpDialog(int row);
    // The store-review prompt (this screen's entry offers it at the chapters
    // that ask for it).
    void createReviewDialog();
    DialogFrame& dialogFrame();
    ModalDialog& modalDialog();
    SettingDialog& settingDialog();
    HelpDialog& helpDialog();

    // ---- edit boxes -----------------------------------------------------------
    void editBoxEditingDidBegin(engine::ui::EditBox& box);
    void editBoxEditingDidEnd(engine::ui::EditBox& box);
    void editBoxTextChanged(engine::ui::EditBox& box, const std::string& text);
    void editBoxReturn(engine::ui::EditBox& box);

    // Wraps a screen in the engine scene the director runs.
    template <typename Screen>
    static std::unique_ptr<engine::Scene> createSceneWith(Game& game);

private:
    void editingDidBegin(engine::ui::EditBox& box) override { editBoxEditingDidBegin(box); }
    void editingDidEnd(engine::ui::EditBox& box) override { editBoxEditingDidEnd(box); }
    void textChanged(engine::ui::EditBox& box, const std::string& text) override {
        editBoxTextChanged(box, text);
    }
    void returned(engine::ui::EditBox& box) override { editBoxReturn(box); }

    void loadSharedSheets();
    void buildWalkAnimations();
    void offerReview();
    void addSkipButton();
    std::unique_ptr<engine::Armature> makeSharedAnimation(const char* file, const char* armature);
    static std::unique_ptr<engine::Scene> wrap(std::unique_ptr<Common> screen);

    Game& game_;
    std::shared_ptr<const engine::Value> settings_;
    SceneFlags flags_;
    std::unique_ptr<Hearts> hearts_;
    std::unique_ptr<TextBox> textBox_;
    std::unique_ptr<Typewriter> typewriter_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::unique_ptr<CharacterPortraits> portraits_;
    std::unique_ptr<ScenarioActions> actions_;
    std::unique_ptr<ScenarioInput> input_;
    std::unique_ptr<PicturePages> pages_;
    std::unique_ptr<Tutorial> tutorial_;
    std::unique_ptr<DialogFrame> dialogFrame_;
    std::unique_ptr<ModalDialog> modalDialog_;
    std::unique_ptr<SettingDialog> settingDialog_;
    std::unique_ptr<HelpDialog> helpDialog_;
    std::unique_ptr<ReviewDialog> reviewDialog_;
    std::unique_ptr<LeaveDialogs> leaveDialogs_;
    std::unique_ptr<RetryDialogs> retryDialogs_;
    std::unique_ptr<MovieDialog> movieDialog_;
    // Made when first opened: most screens never show it.
    std::unique_ptr<RewardDialog> rewardDialog_;
};

template <typename Screen>
std::unique_ptr<engine::Scene> Common::createSceneWith(Game& game) {
    auto screen = std::make_unique<Screen>(game);
    return wrap(std::move(screen));
}

}  // namespace glowup

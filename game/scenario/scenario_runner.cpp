/*
 * Plays a scripted story on one screen, one numbered line at a time. Starting a scenario copies
 * its script into the shared state, builds the text box and shows the first line; each later
 * update reads the line at nextLineNo, applies its keys in a fixed order and moves the number on.
 * The pictures and the black cover are children of the text box's root, so the box must exist
 * before a line is applied. Actions and black fade-outs take tap input away while they run. A
 * finished scenario is closed by a table of cases keyed on its id, and the ending chapters by a
 * white fade.
 */
#include "game/scenario/scenario_runner.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "game/app/facing.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/scenario/character_portraits.h"
#include "game/scenario/scenario_actions.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/story_navigation.h"
#include "game/scenario/text_box.h"
#include "game/scenario/tutorial_arrows.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

#include <algorithm>

namespace glowup {
namespace {

// Tags of the layers put on the stage. A new layer first removes the child with its own tag, so
// there is at most one of each, and the tag is how a later line finds it again.
constexpr int kBackgroundTag = 14;
constexpr int kBgTag = 15;
constexpr int kBlackTag = 16;
constexpr int kOverlayTag = 17;
// Far above the layers placed here, which use z 1 for "background", 2 for "bg" and 4 for the black
// cover, so the white ending overlay hides them all.
constexpr int kEndingZ = 104;
constexpr float kBlackCoverHeight = 586;
// The tint of a speaker who is not talking: a light, slightly cool shade, so
// she reads as standing in shadow rather than dirtied.
constexpr engine::Color3 kGrey{198, 200, 212};

// The scenes in which start() hides the tab bar, header bar and item bar before the story goes up.
bool isHudScene(int sceneId) {
    return sceneId == scene_id::kHome || sceneId == scene_id::kReplayHome || sceneId == scene_id::kOuting;
}

}  // namespace

// Reads the scenario id and shownLineNo from the state, so both must be set before a key is
// applied, or the message would name the wrong line.
void ScenarioRunner::logFault(std::string_view key, std::string_view expected) const {
    engine::log::print("settings.plist: scenario {} line {}: key \"{}\": expected {}", state_.scenarioId,
                       state_.shownLineNo, key, expected);
}

// Returns 0 on every path, so the result tells the caller nothing about whether a story began. The
// id is stored first because the faults logged while lines are applied name it.
int ScenarioRunner::start(int id, int firstLine) {
    Game& game = screen_.game();
    state_.scenarioId = static_cast<unsigned int>(id);
    const engine::Value& scenarios = screen_.settings()["scenario"];
    if (!scenarios.isMap()) {
        engine::log::line(
            "settings.plist: key \"scenario\": expected a map of scenarios; no story is played");
        return 0;
    }
    const engine::Value& script = scenarios[std::to_string(id)];
    // Id 0 is the prologue: it takes the shorter path below, which leaves the bars alone and
    // ignores firstLine.
    if (id != 0) {
        if (!script.isMap()) {
            return 0;
        }
        const int sceneId = game.manager().sceneId;
        if (isHudScene(sceneId)) {
            screen_.hideTabBar();
            screen_.hideHeaderBar();
            if (engine::Node* itemBar = screen_.childByTag(Common::kItemBarTag)) {
                itemBar->setVisible(false);
            }
        }
        // Must come before any line is staged or shown, since applyBlack and applyPicture add
        // their nodes to the text box's root.
        screen_.createTextBox();
        state_.lines = script;
        if (firstLine > 1) {
            stageLinesBefore(firstLine);
        }
        state_.nextLineNo = std::max(firstLine, 1);
        update();
        // Has to follow update(), which sets lineHoldsInput_ for the line just shown.
        giveInputAfterFirstLine();
        // Comes after update() because the walk ends in the movement named by the current line's
        // "chara". The walk replaces the movement update() has just begun.
        if (sceneId == scene_id::kHome) {
            walkHeroineToMiddle();
        }
        return 0;
    }
    if (!script.isMap()) {
        engine::log::line("settings.plist: key \"scenario\" / \"0\": expected the prologue's script");
        return 0;
    }
    screen_.createTextBox();
    state_.lines = script;
    state_.nextLineNo = 1;
    update();
    giveInputAfterFirstLine();
    return 0;
}

void ScenarioRunner::giveInputAfterFirstLine() {
    // A first line with an action (the prologue's white-in) gives input back
    // when the action is done; giving it sooner would let quick taps run the
    // next lines' staging before this one's is there.
    if (!lineHoldsInput_) {
        screen_.addTouchEvent(0.1f);
    }
}

// Works in two passes: the first finds the last line that sets each key, the second applies only
// those. Pictures that would be replaced at once are never created.
void ScenarioRunner::stageLinesBefore(int lineNo) {
    // What stays on the stage after lines 1 .. lineNo - 1: the last picture
    // of each kind, the cover unless a later line lifted it, the portrait of
    // each side unless a later line took it away. Each is put up as the line
    // that last set it, so a fault names that line.
    struct LastLine {
        const char* key;
        int lineNo = 0;
    };
    LastLine last[] = {{"bg"}, {"background"}, {"black"}, {"left"}, {"right"}};
    for (int n = 1; n < lineNo; ++n) {
        const engine::Value& line = state_.lines[std::to_string(n)];
        for (LastLine& kept : last) {
            if (line.contains(kept.key)) {
                kept.lineNo = n;
            }
        }
    }
    for (const LastLine& kept : last) {
        if (kept.lineNo == 0) {
            continue;
        }
        // Set only so that logFault names the line the value came from; update() overwrites it
        // with the real first line.
        state_.shownLineNo = kept.lineNo;
        const std::string_view key = kept.key;
        const engine::Value& value = state_.lines[std::to_string(kept.lineNo)][key];
        if (key == "black") {
            const std::string black = value.asString();
            // A last "fadeOut" or "hide" means no cover is left. Passing "fadeOut" on would also
            // take input away and log a fault, as no cover has been put up here.
            if (black != "fadeOut" && black != "hide") {
                applyBlack(black);
            }
        } else if (key == "left" || key == "right") {
            const int action = value["action"].asInt();
            // Only actions 1 and 3 are put up again; with another action last, the side is left
            // empty. The 1 and 3 passed as first argument are the sides, left and right, and have
            // nothing to do with the action numbers.
            if (action == 1 || action == 3) {
                screen_.portraits().applyLineKey(key == "left" ? 1 : 3, value);
            }
        } else {
            // Wrapped in a map of one key because applyPicture takes a whole line. Passing the
            // real line would also apply its other picture key, which a later line may have
            // replaced.
            applyPicture(engine::Value(engine::ValueMap{{std::string(key), value}}));
        }
    }
}

// A chapter whose music number is 0 starts nothing at all. The music begins before the first line
// is applied, so that line's own "playBgmId" or "stopBgm" has the last word.
void ScenarioRunner::startStory(int storyNo, int firstLine) {
    Game& game = screen_.game();
    const int music = scenario_id::storyMusicOfChapter(storyNo);
    if (music == 0) {
        return;
    }
    game.sounds().playBgm(music, true);
    start(scenario_id::scenarioOfChapter(storyNo), firstLine);
}

// 99, 88 and 0 name the same movement in every costume. Other numbers are looked up by costume:
// chara 5 in costume 2 reads "animation" / "2" / "5". On an empty result update() leaves her
// current movement running, and walkHeroineToMiddle falls back to "stand".
std::optional<std::string> ScenarioRunner::heroineMovement(int chara) const {
    switch (chara) {
        case 99:
            return "outing";
        case 88:
            return "yawn";
        case 0:
            return "stand";
        default:
            break;
    }
    Game& game = screen_.game();
    const int evolved = game.manager().replayEvolved;
    // A replayed evolution overrides the stored costume, so the movement fits the form being
    // replayed rather than the one last worn.
    const int costume = evolved != 0 ? evolved : game.store().getInt(keys::kCurrentCostume, 0);
    const engine::Value& name =
        screen_.settings()["animation"][std::to_string(costume)][std::to_string(chara)];
    if (!name.isString() || name.asString().empty()) {
        logFault("chara", fmt::format("a movement for {} in \"animation\" / \"{}\"", chara, costume));
        return std::nullopt;
    }
    return name.asString();
}

void ScenarioRunner::walkHeroineToMiddle() {
    engine::Armature* heroine = screen_.storyHeroine();
    if (heroine == nullptr) {
        return;
    }
    // Ends an earlier move first; otherwise two moves would pull at her position, and the older
    // one's callback could still change her movement.
    heroine->stopAllActions();
    std::string movement = "stand";
    const engine::Value& chara = state_.currentLine["chara"];
    if (!chara.isNull()) {
        if (std::optional<std::string> named = heroineMovement(chara.asInt())) {
            movement = *named;
        }
    }
    const engine::Size window = screen_.game().engine().director().windowSize();
    // The middle of the window, lowered by kMiddleDrop: a 640 by 1136 window gives x 320 and y 568
    // - 90 = 478.
    const engine::Vec2 target{window.width * 0.5f, window.height * 0.5f - kMiddleDrop};
    // Already in place, so she goes straight to the final movement instead of walking on the spot
    // for half a second.
    if (heroine->position().x == target.x && heroine->position().y == target.y) {
        heroine->animation().play(movement, 1, engine::MovementLoop::Loop);
        return;
    }
    heroine->animation().play("walk", 1, engine::MovementLoop::Loop);
    faceToward(*heroine, target.x);
    // The movement name is captured by copy because the callback runs kWalkSeconds later, when
    // this function's locals are gone.
    heroine->runAction(engine::act::sequence(
        engine::act::moveTo(kWalkSeconds, target), engine::act::call([heroine, movement] {
            heroine->animation().play(movement, 1, engine::MovementLoop::Loop);
        })));
}

// Shows the line at nextLineNo. Without the stage or the text box it returns before touching the
// state, so a late call neither skips a line nor changes the flags.
void ScenarioRunner::update() {
    TextBox& box = screen_.textBox();
    if (screen_.childByTag(Common::kScenarioStageTag) == nullptr || !box.isUp()) {
        return;
    }
    box.textArea()->removeAllChildren();
    // Cleared before any key is applied; only applyBlack and applyAction set it again, and
    // giveInputAfterFirstLine reads it.
    lineHoldsInput_ = false;

    const std::string number = std::to_string(state_.nextLineNo);
    // Set before the keys are applied so that their faults are logged under this line.
    state_.shownLineNo = state_.nextLineNo;
    if (state_.lines.contains(number)) {
        state_.currentLine = state_.lines[number];
    } else {
        engine::log::line("scenario clear");
        state_.currentLine = engine::Value();
    }
    const engine::Value& line = state_.currentLine;

    // Comes before the name because applyName tints the inset, and a wipe on this line may only
    // now have put it up.
    if (line.contains("wipe")) {
        applyWipe(line["wipe"]);
    }
    if (line.contains("contents")) {
        state_.currentText = line["contents"].asString();
        screen_.showText();
        // The text is data: it is the argument, never the format.
        engine::log::print("{}", state_.currentText);
    }
    // Called even when the line has no "name": the null value hides the plate, so a speaker's name
    // does not carry over to an unnamed line.
    applyName(line["name"]);
    if (line.contains("black")) {
        applyBlack(line["black"].asString());
    }
    applyPicture(line);
    if (line.contains("chara")) {
        if (engine::Armature* heroine = screen_.storyHeroine()) {
            if (std::optional<std::string> movement = heroineMovement(line["chara"].asInt())) {
                heroine->animation().play(*movement, 1, engine::MovementLoop::Own);
            }
        }
    }
    // Both sides are passed on for every line, with or without the key; what a missing one means
    // is decided by the portraits.
    screen_.portraits().applyLineKey(1, line["left"]);
    screen_.portraits().applyLineKey(3, line["right"]);
    applySounds(line);

    state_.lineFinished = line["finished"].asBool();
    state_.lineEnding = line["ending"].asBool();
    if (state_.lineEnding && (state_.scenarioId < 15 || state_.scenarioId > 17)) {
        // Only the ending chapters can close that way; anywhere else the tap
        // would lock input for good.
        logFault("ending", "only in scenarios 15 to 17; the key is skipped");
        state_.lineEnding = false;
    }
    // Runs after "black" has been applied, which matters for "blackBg": it relies on the same
    // line's fade-out to give input back.
    applyAction(line);
    // Moved on only at the end, so while the keys are applied nextLineNo still equals shownLineNo.
    ++state_.nextLineNo;
}

// Both "id" and "action" are required before the action is looked at, so even a removal (action
// 2), which does not use the id, is skipped without one. Actions other than 1 and 2 do nothing and
// are not logged.
void ScenarioRunner::applyWipe(const engine::Value& wipe) {
    if (!wipe["id"].isNumber() && !wipe["id"].isString()) {
        logFault("wipe", "a map with \"id\" and \"action\"; the key is skipped");
        return;
    }
    if (wipe["action"].isNull()) {
        logFault("wipe", "a map with \"id\" and \"action\"; the key is skipped");
        return;
    }
    TextBox& box = screen_.textBox();
    // The inset's movement is named by the number itself: an id of 7 plays movement "7".
    const std::string movement = std::to_string(wipe["id"].asInt());
    switch (wipe["action"].asInt()) {
        case 1:
            box.showInset(movement, true);
            break;
        case 2:
            box.removeInset();
            break;
        default:
            break;
    }
}

void ScenarioRunner::applyName(const engine::Value& name) {
    TextBox& box = screen_.textBox();
    // Returns before the tinting below, so on an unnamed line the heroine and the inset keep the
    // shades of the last named speaker.
    if (name.isNull() || name.asString() == "hide") {
        box.hideName();
        return;
    }
    const engine::Value& shown = screen_.settings()["name_list"][name.asString()];
    if (!shown.isString()) {
        logFault("name", fmt::format("a speaker of \"name_list\", not \"{}\"; the name plate stays hidden",
                                     name.asString()));
        box.hideName();
        return;
    }
    box.showName(shown.asString());
    // Speaker 1 is the heroine. For her the heroine turns white and the inset grey; for any other
    // listed speaker it is the reverse.
    const bool heroineSpeaks = name.asInt() == 1;
    if (engine::Armature* heroine = screen_.storyHeroine()) {
        heroine->setColor(heroineSpeaks ? engine::Color3::white() : kGrey);
    }
    if (engine::Armature* inset = box.inset()) {
        inset->setColor(heroineSpeaks ? kGrey : engine::Color3::white());
    }
}

// Takes "fadeOut" and "hide" as commands; any other value puts up a cover.
void ScenarioRunner::applyBlack(const std::string& black) {
    engine::Node* stage = screen_.textBox().root();
    if (black == "fadeOut") {
        screen_.removeTouchEvent();
        // Stays set even when there is no cover to lift: input is already given back on that path,
        // so giveInputAfterFirstLine must not add it a second time.
        lineHoldsInput_ = true;
        engine::Node* cover = stage->childByTag(kBlackTag);
        if (cover == nullptr) {
            // Nothing to lift; input must still come back.
            logFault("black", "a black cover put up by an earlier line; nothing to fade out");
            screen_.addTouchEvent(0);
            return;
        }
        // The cover stays a child of the stage until the fade ends, and only then are taps let in
        // again, so a quick tap cannot show the next line over a half-lifted cover.
        cover->runAction(engine::act::sequence(engine::act::fadeOut(0.4), engine::act::call([this, cover] {
                                                   cover->removeFromParent();
                                                   screen_.addTouchEvent(0);
                                               })));
        return;
    }
    if (black == "hide") {
        stage->removeChildByTag(kBlackTag);
        return;
    }
    const engine::Size window = screen_.game().engine().director().windowSize();
    auto cover = std::make_unique<engine::ui::Panel>(engine::Size{window.width, kBlackCoverHeight});
    cover->setBackground(engine::ui::Panel::Background{engine::Color3::black(), 255});
    // Anchored at its top left corner and placed at the stage's top edge, so it hangs down. On a
    // stage 1136 high it covers y 550 to 1136 and leaves the part below free.
    cover->setAnchor({0.0f, 1.0f});
    cover->setPosition(0, screen_.textBox().stageSize().height);
    // An older cover goes first. With two under one tag, "fadeOut" would find and lift only one
    // and the stage would stay black.
    stage->removeChildByTag(kBlackTag);
    stage->addChild(std::move(cover), 4, kBlackTag);
}

// Applies "bg" and "background" independently. In both, the old picture is removed only once the
// new frame has been found, so a wrong name logs a fault and leaves the previous picture standing.
void ScenarioRunner::applyPicture(const engine::Value& line) {
    engine::Node* stage = screen_.textBox().root();
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    const engine::Size stageSize = screen_.textBox().stageSize();
    if (line.contains("bg")) {
        engine::log::line("BG_IMG");
        const std::string name = line["bg"].asString();
        // Looks only among the loaded sprite frames, while "background" below also accepts an
        // image file.
        if (auto frame = frames.frame(name)) {
            auto picture = std::make_unique<engine::Sprite>(frame);
            picture->setAnchor({0.5f, 1.0f});
            picture->setPosition(stageSize.width * 0.5f, stageSize.height - 10);
            stage->removeChildByTag(kBgTag);
            stage->addChild(std::move(picture), 2, kBgTag);
        } else {
            logFault("bg", fmt::format("a sprite frame of the loaded sheets, not \"{}\"", name));
        }
    }
    if (line.contains("background")) {
        engine::log::line("BG");
        const std::string file = line["background"].asString();
        if (auto frame = frames.frameOrImage(file)) {
            auto picture = std::make_unique<engine::Sprite>(frame);
            picture->setAnchor({0.0f, 1.0f});
            picture->setPosition(0, stageSize.height);
            stage->removeChildByTag(kBackgroundTag);
            stage->addChild(std::move(picture), 1, kBackgroundTag);
        } else {
            logFault("background", fmt::format("an image file, not \"{}\"", file));
        }
    }
}

// Each key is handled on its own, so one line may combine several. The order counts for music:
// with "playBgmId" and "stopBgm" on one line, the music ends up stopped.
void ScenarioRunner::applySounds(const engine::Value& line) {
    Game& game = screen_.game();
    if (line.contains("playSeId")) {
        game.sounds().playSE(line["playSeId"].asInt());
    }
    if (line.contains("playSeId2")) {
        const int id = line["playSeId2"].asInt();
        // Delays the second effect by half a second so that it follows "playSeId" instead of
        // sounding with it. The action runs on the screen, not the stage, so the stage's removal
        // does not cancel it.
        screen_.runAction(engine::act::sequence(
            engine::act::delay(0.5), engine::act::call([&game, id] { game.sounds().playSE(id); })));
    }
    if (line.contains("playLoopSeId")) {
        game.sounds().playSE(line["playLoopSeId"].asInt(), true);
    }
    if (line.contains("stopSeId")) {
        game.sounds().stopSe(line["stopSeId"].asInt());
    }
    if (line.contains("playBgmId")) {
        // A fade left running from an earlier line would go on working on the music started here.
        screen_.unschedule(Common::kFadeOutBgmTimer);
        game.sounds().playBgm(line["playBgmId"].asInt(), true);
    }
    if (line.contains("stopBgm")) {
        screen_.unschedule(Common::kFadeOutBgmTimer);
        game.sounds().stopBgm();
    }
    // Checked last, after the two keys that cancel this timer, so a line that both starts music
    // and fades it keeps its fade.
    if (line.contains("fadeOutBgm")) {
        Common* screen = &screen_;
        screen_.schedule(
            Common::kFadeOutBgmTimer, [screen](float dt) { screen->fadeOutBgm(dt); }, 0.1f, 0.1f);
    }
}

void ScenarioRunner::applyAction(const engine::Value& line) {
    if (!line.contains("action")) {
        return;
    }
    const std::string name = line["action"].asString();
    // Must be checked before input is removed: an unknown name would start no action, and so
    // nothing would give input back.
    if (!ScenarioActions::isKnown(name)) {
        logFault("action", fmt::format("a known action keyword, not \"{}\"; the key is skipped", name));
        return;
    }
    if (name == "blackBg" && line["black"].asString() != "fadeOut") {
        // The black layer never gives input back itself; the same line's
        // "black" "fadeOut" does. Without it the screen would stay dead.
        logFault("action",
                 "\"blackBg\" together with \"black\": \"fadeOut\" on its line; the key is skipped");
        return;
    }
    // Input goes before the action starts. The other way round, an action that gave it back at
    // once would have it taken away again.
    screen_.removeTouchEvent();
    lineHoldsInput_ = true;
    screen_.playScenarioAction(name);
}

// Only turns badges on, never off. The bars are looked up each time and skipped when the screen
// does not have them.
void ScenarioRunner::showBadges() {
    if (screen_.isGalleryBatch()) {
        if (engine::Node* tabBar = screen_.childByTag(Common::kTabBarTag)) {
            if (engine::Node* badge = tabBar->findByPath("btnGallery/imgBatch")) {
                badge->setVisible(true);
            }
        }
    }
    if (screen_.isClosetBatch()) {
        if (engine::Node* header = screen_.childByName("header")) {
            if (engine::Node* badge = header->findByPath("btnDressed/imgBatch")) {
                badge->setVisible(true);
            }
        }
    }
}

// Decides by scenario id what follows the story: back to the gallery for a replay, otherwise the
// next tutorial step or home, with progress stored first where there is any. Ids without a case,
// such as 0 or 15 to 17, only get the common steps after the switch.
void ScenarioRunner::finishScenario() {
    Game& game = screen_.game();
    GameManager& manager = game.manager();
    engine::SettingsStore& store = game.store();
    // At home, input is left to the single cases, which is why 3, 5 and 6 remove it themselves and
    // 4 gives it back after half a second.
    if (manager.sceneId != scene_id::kHome) {
        screen_.removeTouchEvent();
    }
    const engine::Size window = game.engine().director().windowSize();
    const unsigned int id = state_.scenarioId;
    switch (id) {
        case 1:
            if (manager.isReplay) {
                story_navigation::backToGallery(game);
            } else {
                store.setBool(keys::kShowOpeningTalk, true);
                store.flush();
                manager.isTutorialActive = true;
                screen_.createTutorialDialog(manager.tutorialStep);
            }
            break;
        case 2:
            // Here and in case 5 a replay is recognised by replayEvolved, not by isReplay as in
            // the other cases.
            if (manager.replayEvolved != 0) {
                story_navigation::backToGallery(game);
            } else {
                manager.tutorialStep = 9;
                story_navigation::goHome(game, 1.0);
            }
            break;
        case 3:
            screen_.removeTouchEvent();
            screen_.initArrow();
            screen_.updateArrow(tutorial_arrows::kOutingTab.at(window.height));
            break;
        case 4:
            screen_.addTouchEvent(0.5f);
            manager.isTutorialActive = true;
            store.setBool(keys::showStory(1), true);
            store.flush();
            screen_.createTutorialDialog(manager.tutorialStep);
            break;
        case 5:
            screen_.removeTouchEvent();
            if (manager.replayEvolved != 0) {
                story_navigation::backToGallery(game);
            } else {
                // Ends the tutorial both in the store and in the manager; the flush comes before
                // leaving for home so the progress is already saved.
                store.setBool(keys::kTutorialEnd, true);
                manager.isTutorialActive = false;
                manager.tutorialStep = -1;
                store.flush();
                story_navigation::goHome(game, 0.7);
            }
            break;
        case 6:
            // Only the first real play marks the story as shown and reopens the tutorial; a replay
            // writes neither key.
            if (!store.getBool(keys::showStory(2), false) && !manager.isReplay) {
                store.setBool(keys::showStory(2), true);
                store.setBool(keys::kTutorialEnd, false);
            }
            // The dress-up step is shown in the first game loop or in a replay. With a loop count
            // of 1 or more outside a replay, the case ends without an arrow.
            if (store.getInt(keys::kGameLoopCount, 0) < 1 || manager.isReplay) {
                manager.isTutorialActive = true;
                manager.tutorialStep = 14;
                store.flush();
                screen_.removeTouchEvent();
                if (engine::Node* header = screen_.childByName("header")) {
                    if (engine::Node* dressed = header->findByName("btnDressed")) {
                        dressed->setVisible(true);
                    }
                }
                screen_.initArrow();
                if (engine::Armature* arrow = screen_.tutorialArrow()) {
                    arrow->setRotation(tutorial_arrows::kDressUp.rotation);
                }
                screen_.updateArrow(tutorial_arrows::kDressUp.at(window.height));
            }
            break;
        default:
            // Chapters 7 to 14 share one rule. A replay stores nothing; a real play marks its
            // chapter as shown before going home.
            if (id >= 7 && id <= 14) {
                if (manager.isReplay) {
                    story_navigation::backToGallery(game);
                } else {
                    store.setBool(keys::showStory(scenario_id::chapterOfScenario(static_cast<int>(id))),
                                  true);
                    store.flush();
                    story_navigation::goHome(game, 0.7);
                }
            }
            break;
    }
    showBadges();
    if (screen_.childByTag(Common::kScenarioStageTag) != nullptr) {
        screen_.hideScenarioLayout(0.1f);
    }
    // Cleared last: 0 means that no scenario runs. The script and the line flags are left as they
    // are.
    state_.scenarioId = 0;
}

// Fades the stage to white and then leaves the scene. Input is removed at once and not given back
// here, so further taps cannot start a second close during the two seconds this takes.
void ScenarioRunner::closeEnding() {
    screen_.removeTouchEvent();
    const unsigned int id = state_.scenarioId;
    engine::Node* stage = screen_.textBox().root();
    if (id < 15 || id > 17 || stage == nullptr) {
        return;
    }
    const engine::Size window = screen_.game().engine().director().windowSize();
    auto overlay = std::make_unique<engine::ui::Panel>(window);
    overlay->setBackground(engine::ui::Panel::Background{engine::Color3::white(), 255});
    // Starts fully transparent so that fadeIn has something to raise; the panel's own background
    // is already opaque white.
    overlay->setOpacity(0);
    overlay->setAnchor({0.0f, 1.0f});
    overlay->setPosition(0, screen_.textBox().stageSize().height);
    engine::Node* added = stage->addChild(std::move(overlay), kEndingZ, kOverlayTag);
    Game* game = &screen_.game();
    // One second of fading plus one second of plain white, then the scene changes. The game
    // pointer and the id are copied into the callback, so it does not read the runner's state two
    // seconds later.
    added->runAction(engine::act::sequence(
        engine::act::fadeIn(1.0), engine::act::delay(1.0), engine::act::call([game, id] {
            // A replay returns before the store is touched, so watching an ending again neither
            // marks the chapter nor asks for the clear dialog.
            if (game->manager().isReplay) {
                story_navigation::backToGallery(*game);
                return;
            }
            engine::SettingsStore& store = game->store();
            store.setBool(keys::showStory(scenario_id::chapterOfScenario(static_cast<int>(id))), true);
            store.setBool(keys::kShowClearDialog, true);
            store.flush();
            story_navigation::goHome(*game, 0.7);
        })));
}

}  // namespace glowup

/*
 * Turns the action name of a scenario line into a timed effect on the story stage. play picks the
 * branch; most effects put a coloured layer on the stage, fade it and hand tap input back through
 * inputBack from the last step of the sequence. The layers are found again by tag, so some actions
 * work in pairs: "prologue_whiteout" needs the layer of "prologue_whitein", and "blackFadeOut" the
 * curtain of "blackFadeIn". The ending actions share one timeline in ending, which swaps the
 * picture or the portrait while its layer hides the stage.
 */
#include "game/scenario/scenario_actions.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/scenario/picture_pages.h"
#include "game/scenario/text_box.h"
#include "game/scenes/common.h"

#include <array>

namespace glowup {
namespace {

constexpr int kBlackCoverTag = 16;
// The same tag CharacterPortraits::tagOf gives the left side (1 + 20). Tagged stills use it too,
// so a step that clears the left portrait also clears such a still.
constexpr int kLeftTag = 21;
// Above the overlays at 3 and 5, below the curtain at 14 and the ending layer at 104.
constexpr int kStillZ = 9;
constexpr float kUpperHeight = 586;
constexpr float kTallHeight = 1136;
constexpr float kEndingInputDelay = 0.3f;

// Keep this list and the branches of play in step. A name found only in play is unknown to
// isKnown; a name found only here falls through to the last branch of play, which does nothing but
// give input back. The array size is written out and has to grow with the list.
constexpr std::array<std::string_view, 23> kKeywords = {
    "prologue_whitein",
    "prologue_whiteout",
    "delayBlackFadeIn",
    "blackFadeIn",
    "blackFadeOut",
    "blackBg",
    "blackFadeInOut",
    "shake",
    "replaceTop",
    "prologue",
    "fadein_text",
    "ed01",
    "ed02",
    "ed03",
    "ed1_white",
    "ed1_last",
    "ed2_still",
    "ed2_white",
    "ed2_last",
    "ed2_white2",
    "ed3_still",
    "ed3_white",
    "ed3_last",
};

}  // namespace

bool ScenarioActions::isKnown(std::string_view name) {
    for (std::string_view keyword : kKeywords) {
        if (keyword == name) {
            return true;
        }
    }
    return false;
}

// Builds the layer without adding it, so the caller chooses z-order and tag. The colour is solid
// and `opacity` applies to the whole node: 0 for a layer that will fade in, 255 for one that
// covers at once. The anchor is the top left corner, so the height grows downwards: on a stage
// 1136 high, an Upper layer covers 550 to 1136 and leaves the lower part, below 550, free.
std::unique_ptr<engine::ui::Panel> ScenarioActions::layer(engine::Color3 colour, Height height,
                                                          std::uint8_t opacity) const {
    const engine::Size window = screen_.game().engine().director().windowSize();
    const float tall = height == Height::Full    ? window.height
                       : height == Height::Upper ? kUpperHeight
                                                 : kTallHeight;
    auto made = std::make_unique<engine::ui::Panel>(engine::Size{window.width, tall});
    made->setBackground(engine::ui::Panel::Background{colour, 255});
    made->setOpacity(opacity);
    made->setAnchor({0.0f, 1.0f});
    made->setPosition(0, screen_.textBox().stageSize().height);
    return made;
}

void ScenarioActions::inputBack(float delay) {
    screen_.addTouchEvent(delay);
}

// Expects tap input to be off already. Each new branch has to end in inputBack on its early exits
// as well as at the end of its sequence, or the player is left on a screen that hears no tap.
// Without a stage there is nothing to animate and input returns at once.
void ScenarioActions::play(const std::string& name) {
    namespace act = engine::act;
    engine::Node* stage = screen_.textBox().root();
    if (stage == nullptr) {
        inputBack(0);
        return;
    }
    const engine::Color3 black = engine::Color3::black();
    const engine::Color3 white = engine::Color3::white();

    if (name == "prologue_whitein") {
        // This wait runs on the screen and not on the stage, so the stage may be gone when it
        // ends; the root is therefore fetched again instead of using `stage`.
        screen_.runAction(act::sequence(
            act::delay(0.5), act::call([this] {
                engine::Node* now = screen_.textBox().root();
                if (now == nullptr) {
                    return;
                }
                engine::Node* veil =
                    now->addChild(layer(engine::Color3::white(), Height::Upper, 0), 5, kOverlayTag);
                veil->runAction(act::sequence(act::fadeIn(0.5), act::call([this] { inputBack(0); })));
            })));
    } else if (name == "prologue_whiteout") {
        stage->removeChildByTag(kBlackCoverTag);
        engine::Node* veil = stage->childByTag(kOverlayTag);
        if (veil == nullptr) {
            screen_.logScenarioFault("action",
                                     "a layer from \"prologue_whitein\" before \"prologue_whiteout\"");
            inputBack(0);
            return;
        }
        veil->runAction(act::sequence(act::fadeOut(0.5), act::call([this, stage] {
                                          stage->removeChildByTag(kOverlayTag);
                                          inputBack(0);
                                      })));
    } else if (name == "delayBlackFadeIn") {
        engine::Node* dark = stage->addChild(layer(black, Height::Upper, 0), 5, kOverlayTag);
        dark->runAction(
            act::sequence(act::delay(2.0), act::fadeIn(0.4), act::call([this] { inputBack(0); })));
    } else if (name == "blackFadeIn") {
        // The curtain stays black after the fade. It has a tag of its own, so removing an overlay
        // by kOverlayTag does not lift it.
        engine::Node* curtain = stage->addChild(layer(black, Height::Full, 0), 14, kCurtainTag);
        curtain->runAction(act::sequence(act::fadeIn(0.4), act::call([this, stage] {
                                             // Whatever holds the left tag goes only now, when the
                                             // curtain is fully black and the change cannot be
                                             // seen.
                                             stage->removeChildByTag(kLeftTag);
                                             inputBack(0);
                                         })));
    } else if (name == "blackFadeOut") {
        engine::Node* curtain = stage->childByTag(kCurtainTag);
        if (curtain == nullptr) {
            screen_.logScenarioFault("action", "a curtain from \"blackFadeIn\" before \"blackFadeOut\"");
            inputBack(0);
            return;
        }
        curtain->runAction(act::sequence(act::fadeOut(0.3), act::call([this, curtain] {
                                             curtain->removeFromParent();
                                             inputBack(0);
                                         })));
    } else if (name == "blackBg") {
        // Opaque from its first frame, with no sequence and so no inputBack in this branch.
        stage->addChild(layer(black, Height::Tall, 255), 3, kOverlayTag);
    } else if (name == "blackFadeInOut") {
        engine::Node* dark = stage->addChild(layer(black, Height::Tall, 0), 5, kOverlayTag);
        // The screen is dark from 0.4 s to 0.9 s, and input returns after 1.3 s in all.
        dark->runAction(
            act::sequence(act::fadeIn(0.4), act::delay(0.5), act::fadeOut(0.4), act::call([this, stage] {
                              stage->removeChildByTag(kOverlayTag);
                              inputBack(0);
                          })));
    } else if (name == "shake") {
        // The three moves add up to zero (70 - 100 + 30 across, 50 - 80 + 30 up), so the stage
        // ends where it began; changed offsets must still cancel out, or each shake would leave it
        // displaced.
        stage->runAction(act::sequence(act::moveBy(0.1, {70, 50}), act::moveBy(0.2, {-100, -80}),
                                       act::moveBy(0.1, {30, 30}), act::call([this] { inputBack(0); })));
    } else if (name == "replaceTop") {
        screen_.replaceTop(0.7);
    } else if (name == "prologue") {
        screen_.picturePages().enterPages();
    } else if (name == "fadein_text") {
        engine::Node* root = screen_.picturePages().prologueRoot();
        engine::Node* text = root != nullptr ? root->findByPath("bg/imgOpText") : nullptr;
        if (text == nullptr) {
            screen_.logScenarioFault("action", "the prologue layout's \"bg/imgOpText\" for \"fadein_text\"");
            inputBack(0);
            return;
        }
        // Two waits of 0.3 s follow each other, the fade and then the input delay, so taps are
        // heard again about 0.6 s after the start.
        text->runAction(act::sequence(act::fadeIn(0.3), act::call([this] { inputBack(0.3f); })));
    } else if (name == "ed01" || name == "ed02" || name == "ed03") {
        // The action name is also the file name: "ed02" shows "panels/ed02.jpg". The still carries
        // no tag, so a later removal by the left tag does not touch it.
        const std::string picture = "panels/" + name + ".jpg";
        ending(Pattern::A, white, [this, picture] { still(picture, false); });
    } else if (name == "ed1_white") {
        // The curtain is dropped behind the full black layer, so the stage comes into view only as
        // that layer fades out.
        ending(Pattern::B, black, [this] {
            if (engine::Node* now = screen_.textBox().root()) {
                now->removeChildByTag(kCurtainTag);
            }
        });
    } else if (name == "ed1_last") {
        ending(Pattern::B, white, [this] { still("panels/ed01.jpg", true); });
    } else if (name == "ed2_still") {
        // No flash here: the still takes the curtain's place in one step, and input follows after
        // the short ending delay.
        stage->removeChildByTag(kCurtainTag);
        still("panels/ed2_01.jpg", true);
        inputBack(kEndingInputDelay);
    } else if (name == "ed2_white") {
        ending(Pattern::B, black, [this] { portraitChange(kLeftTag, "6", "13"); });
    } else if (name == "ed2_last") {
        ending(Pattern::B, white, [this] { still("panels/ed02.jpg", true); });
    } else if (name == "ed2_white2") {
        ending(Pattern::B, white, [this] { portraitChange(kLeftTag, "2", "7"); });
    } else if (name == "ed3_still") {
        ending(Pattern::B, black, [this] { still("panels/ed3_01.jpg", true); });
    } else if (name == "ed3_white") {
        ending(Pattern::B, white, [this] { portraitChange(kCurtainTag, "3", "14"); });
    } else if (name == "ed3_last") {
        ending(Pattern::B, white, [this] { still("panels/ed03.jpg", true); });
    } else {
        // The runner checks keywords before input goes off; one that slips
        // through still must not leave the screen dead.
        engine::log::print("scenario action \"{}\" is not known; input comes back", name);
        inputBack(0);
    }
}

// Counted from the call, the layer is full at 1 s, `middle` runs at 2 s, the layer is clear again
// at 3 s and input returns at 3.3 s. `middle` must look the stage up itself, as still and
// portraitChange do, because it runs two seconds after the check in play.
void ScenarioActions::ending(Pattern pattern, engine::Color3 colour, std::function<void()> middle) {
    namespace act = engine::act;
    engine::Node* stage = screen_.textBox().root();
    engine::Node* flash = stage->addChild(layer(colour, Height::Full, 0), kEndingZ, kOverlayTag);
    std::vector<std::unique_ptr<engine::Action>> steps;
    steps.push_back(act::fadeIn(1.0));
    steps.push_back(act::delay(1.0));
    steps.push_back(act::call(std::move(middle)));
    steps.push_back(act::fadeOut(1.0));
    // Pattern A leaves the picture standing until the player taps. Pattern B moves the story on by
    // itself, and does so before input is asked for, so that line is under way when taps are heard
    // again.
    if (pattern == Pattern::B) {
        steps.push_back(act::call([this] { screen_.updateScenario(); }));
    }
    steps.push_back(act::call([this] { inputBack(kEndingInputDelay); }));
    flash->runAction(act::sequence(std::move(steps)));
}

// The picture is a child of the backdrop, so removing the backdrop by its tag takes both away.
// That is also why the picture's position is worked out from the backdrop's size and not from the
// window: both hang from the middle of their top edge.
void ScenarioActions::still(const std::string& picture, bool tagged) {
    engine::Node* stage = screen_.textBox().root();
    if (stage == nullptr) {
        return;
    }
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();
    const engine::Size window = screen_.game().engine().director().windowSize();
    auto backdrop = std::make_unique<engine::Sprite>(frames.frameOrImage("panels/ed_bg.jpg"));
    backdrop->setAnchor({0.5f, 1.0f});
    backdrop->setPosition(window.width * 0.5f, window.height);
    auto shown = std::make_unique<engine::Sprite>(frames.frameOrImage(picture));
    shown->setAnchor({0.5f, 1.0f});
    shown->setPosition(backdrop->contentSize().width * 0.5f, backdrop->contentSize().height);
    backdrop->addChild(std::move(shown));
    stage->addChild(std::move(backdrop), kStillZ, tagged ? kLeftTag : engine::Node::kNoTag);
}

// Runs as the `middle` of an ending, so the swap happens behind the full layer. A screen without a
// heroine still gets the new inset; only the movement is left out.
void ScenarioActions::portraitChange(int removedTag, const std::string& inset, const std::string& movement) {
    engine::Node* stage = screen_.textBox().root();
    if (stage == nullptr) {
        return;
    }
    stage->removeChildByTag(removedTag);
    screen_.textBox().showInset(inset, false);
    if (engine::Armature* heroine = screen_.storyHeroine()) {
        heroine->animation().play(movement, 1, engine::MovementLoop::Own);
    }
}

}  // namespace glowup

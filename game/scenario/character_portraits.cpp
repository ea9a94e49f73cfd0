/*
 * Carries out a scenario line's left and right keys by adding, fading out or replacing character
 * portraits on the text box's stage. applyLineKey checks the key and picks the action, and fadeIn
 * builds a body sprite with its overlays from the screen's settings. The side's tag links the two:
 * a portrait is added under it, and later lines find it by it. Faulty scenario data is logged, and
 * the part concerned is skipped.
 */
#include "game/scenario/character_portraits.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/core/value.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "game/app/game.h"
#include "game/scenario/text_box.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

namespace glowup {
namespace {

// Ids 0 to 14 form group one and 15 to 30 group two. The group decides on which side a portrait is
// mirrored and which overlay positions it uses.
constexpr int kLastGroupOne = 14;
constexpr int kLastGroupTwo = 30;
constexpr double kLeaveSeconds = 0.1;
// Negative, so a left portrait starts 50 units outside the stage's left edge.
constexpr float kLeftOffset = -50;

const char* sideKey(int side) {
    return side == CharacterPortraits::kLeft ? "left" : "right";
}

}  // namespace

// Group one is mirrored on the left and group two on the right: id 7 flips only on the left, id 20
// only on the right. Ids outside 0 to 30 are not flipped.
bool CharacterPortraits::isMirrored(int id, int side) {
    if (side == kLeft) {
        return id >= 0 && id <= kLastGroupOne;
    }
    return id > kLastGroupOne && id <= kLastGroupTwo;
}

void CharacterPortraits::applyLineKey(int side, const engine::Value& value) {
    if (value.isNull() || !value.contains("action")) {
        return;
    }
    engine::Node* stage = screen_.textBox().root();
    if (stage == nullptr) {
        return;
    }
    const int action = value["action"].asInt();
    const bool needsId = action == 1 || action == 3;
    // Checked before the switch so that action 3 does not remove the old portrait when there is no
    // id for a new one.
    if (needsId && !value["id"].isNumber() && !value["id"].isString()) {
        screen_.logScenarioFault(sideKey(side), "an \"id\" with action 1 or 3; the key is skipped");
        return;
    }
    switch (action) {
        case 1:
            fadeIn(value["id"].asInt(), side);
            break;
        case 2:
            // The leaving portrait stays on the stage under its tag until the fade ends.
            if (engine::Node* shown = stage->childByTag(tagOf(side))) {
                shown->runAction(
                    engine::act::sequence(engine::act::fadeOut(kLeaveSeconds), engine::act::removeSelf()));
            }
            break;
        case 3:
            // The old portrait goes at once, without a fade, before the new one takes the same
            // tag.
            stage->removeChildByTag(tagOf(side));
            fadeIn(value["id"].asInt(), side);
            break;
        default:
            break;
    }
}

// Runs no action on the new portrait: it stands in place as soon as it is added.
void CharacterPortraits::fadeIn(int id, int side) {
    engine::Node* stage = screen_.textBox().root();
    if (stage == nullptr) {
        return;
    }
    const engine::Value& settings = screen_.settings();
    // A negative id would turn into a huge index when cast, so it is given the null value instead.
    const engine::Value& parts =
        id >= 0 ? settings["character"][static_cast<std::size_t>(id)] : engine::Value::null();
    if (!parts.contains("0")) {
        screen_.logScenarioFault(sideKey(side),
                                 fmt::format("portrait {} with a body (part \"0\") in \"character\"", id));
        return;
    }
    const bool mirrored = isMirrored(id, side);
    // An id above 30 also picks "2" here, but hasGroup keeps it from being used.
    const char* group = id <= kLastGroupOne ? "1" : "2";
    const bool hasGroup = id >= 0 && id <= kLastGroupTwo;
    engine::SpriteFrameCache& frames = screen_.game().engine().spriteFrames();

    std::unique_ptr<engine::Sprite> body;
    // Stops at the first missing number: parts "0" and "2" without "1" show the body alone.
    for (int part = 0; parts.contains(std::to_string(part)); ++part) {
        const std::string frameName = parts[std::to_string(part)].asString();
        if (part > 2) {
            screen_.logScenarioFault(sideKey(side),
                                     fmt::format("portrait {} with parts \"0\" to \"2\" only", id));
            break;
        }
        auto frame = frames.frame(frameName);
        if (!frame) {
            screen_.logScenarioFault(sideKey(side),
                                     fmt::format("portrait {}: a sprite frame, not \"{}\"", id, frameName));
            // Without a body there is nothing to hang overlays on, so the portrait is given up; a
            // missing overlay frame costs only that overlay. Later passes can therefore rely on
            // body being set.
            if (part == 0) {
                return;
            }
            continue;
        }
        if (part == 0) {
            body = std::make_unique<engine::Sprite>(frame);
            // Overlays fade with the body when it leaves.
            body->setCascadeOpacity(true);
            continue;
        }
        if (!hasGroup) {
            screen_.logScenarioFault(sideKey(side),
                                     fmt::format("portrait {}: overlays need an id of 0 to 30", id));
            continue;
        }
        const engine::Value& place = settings[part == 1 ? "character_position" : "ase_position"][group];
        const float x = place["x"].asFloat();
        const float y = place["y"].asFloat();
        auto overlay = std::make_unique<engine::Sprite>(frame);
        if (mirrored) {
            overlay->setFlippedX(true);
            // A mirrored overlay measures x from the body's right edge: with a body 300 wide, an x
            // of 120 becomes 180.
            overlay->setPosition(body->contentSize().width - x, y);
        } else {
            overlay->setPosition(x, y);
        }
        body->addChild(std::move(overlay));
    }
    if (!body) {
        return;
    }
    body->setFlippedX(mirrored);
    // Anchoring at the outer bottom corner keeps each portrait against its own side whatever the
    // body's width.
    if (side == kLeft) {
        body->setAnchor({0.0f, 0.0f});
        body->setPosition(kLeftOffset, 0);
    } else {
        body->setAnchor({1.0f, 0.0f});
        body->setPosition(screen_.textBox().stageSize().width, 0);
    }
    stage->addChild(std::move(body), zOf(side), tagOf(side));
}

}  // namespace glowup

#include "game/scenario/typewriter.h"

#include "engine/action/actions.h"
#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/text_colours.h"
#include "game/scenario/label_factory.h"
#include "game/scenario/scenario_state.h"
#include "game/scenario/text_box.h"
#include "game/scenes/common.h"

namespace glowup {
namespace {}  // namespace

double Typewriter::letterDelay(int speed) {
    return kLetterSeconds / (speed > 0 ? speed : 1);
}

engine::Label* Typewriter::addLineLabel() {
    engine::Node* area = screen_.textBox().textArea();
    if (area == nullptr) {
        return nullptr;
    }
    auto label = screen_.createWithFont(screen_.scenario().currentText, story_text::kStoryFont, kTextSize);
    // The area is in design units and the label wraps in font units.
    label->setWrapWidth(area->contentSize().width / label->scaleX());
    label->setAlignment(engine::TextAlign::Left);
    const bool bitmap = screen_.game().manager().useBitmapFont == 1;
    label->setLineHeight(bitmap ? kLineHeight : kSystemFontLineHeight);
    label->setAnchor({0.0f, 1.0f});
    label->setPosition(15, area->contentSize().height - 20);
    label->setColor(text_colour::kStoryInk);
    return area->addChild(std::move(label));
}

void Typewriter::showText() {
    ScenarioState& state = screen_.scenario();
    screen_.textBox().setArrowShown(false);
    state.isTyping = true;
    engine::Label* label = addLineLabel();
    if (label == nullptr) {
        return;
    }
    const engine::Value& speedValue = state.currentLine["contents_speed"];
    int speed = speedValue.isNull() ? 1 : speedValue.asInt();
    if (speed < 1) {
        screen_.logScenarioFault("contents_speed", "a speed of 1 or more; typing at 1");
        speed = 1;
    }
    const double delay = letterDelay(speed);
    const std::size_t count = label->letterCount();
    if (count < 1) {
        // Nothing to reveal: typing stays on until a tap shows all.
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sprite* letter = label->letter(i);
        if (letter == nullptr) {
            continue;
        }
        letter->setVisible(false);
        letter->runAction(engine::act::sequence(engine::act::delay(static_cast<double>(i) * delay),
                                                engine::act::call([letter] {
                                                    letter->setColor(text_colour::kStoryInk);
                                                    letter->setVisible(true);
                                                })));
    }
    // The end of typing is the last letter's turn, whatever that letter draws:
    // a trailing space or line break has no sprite to carry it. It runs on the
    // label, so a new line or a tap that shows all cancels it with the letters.
    label->runAction(engine::act::sequence(engine::act::delay(static_cast<double>(count - 1) * delay),
                                           engine::act::call([this] {
                                               screen_.scenario().isTyping = false;
                                               screen_.textBox().setArrowShown(true);
                                           })));
}

void Typewriter::showTextAll() {
    if (engine::Node* area = screen_.textBox().textArea()) {
        area->removeAllChildren();
    }
    addLineLabel();
    screen_.scenario().isTyping = false;
    screen_.textBox().setArrowShown(true);
}

}  // namespace glowup

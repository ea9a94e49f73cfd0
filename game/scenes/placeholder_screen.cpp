/*
 * Fills the screen with one opaque colour and draws the title in its middle, using the colour and
 * text the constructor stored until init builds the nodes.
 */
#include "game/scenes/placeholder_screen.h"

#include "engine/app/engine.h"
#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "engine/scene/color_layer.h"
#include "game/app/game.h"

namespace glowup {

PlaceholderScreen::PlaceholderScreen(Game& game, std::string title, engine::Color3 colour)
    : Common(game), title_(std::move(title)), colour_(colour) {}

bool PlaceholderScreen::init() {
    addChild(std::make_unique<engine::ColorLayer>(colour_, 255, contentSize()), 0, "background");
    engine::LabelStyle style;
    style.font = "fonts/a-otf60.fnt";
    style.size = 40;
    style.color = {109, 60, 44};
    style.align = engine::TextAlign::Center;
    auto title = engine::Label::create(game().engine().fonts(), title_, style);
    // Anchoring the label at its own middle lets half the content size centre it, whatever the
    // title's length.
    title->setAnchor({0.5f, 0.5f});
    title->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(std::move(title), 1, "title");
    return true;
}

}  // namespace glowup

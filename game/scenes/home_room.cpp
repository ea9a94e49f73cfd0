/*
 * Sets up the room that the home screens share and makes the heroine who stands in it. build has
 * to run first, because it sets layout_, which place asserts and heroine looks in. The heroine
 * comes out of makeHeroine owned by the caller, gets her tap area once she is posed, and passes to
 * the room in place. After that she is found by her tag, so no pointer to her is kept here.
 */
#include "game/scenes/home_room.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/dialogs/item_bar.h"
#include "game/scenes/common.h"
#include "game/scenes/hud/hud.h"

#include <fmt/format.h>

#include <cassert>
#include <string>
#include <utility>

namespace glowup {

bool HomeRoom::build(std::string_view who, Hud& hud, ItemBar& itemBar) {
    std::unique_ptr<engine::ui::Widget> room = screen_.game().engine().layouts().load(kLayout);
    const bool loaded = room != nullptr;
    if (!loaded) {
        engine::log::print("{}: {} did not load; the room stays empty", who, kLayout);
        // An empty widget stands in for the layout, so layout_ is set and place still works after
        // a failed load.
        room = std::make_unique<engine::ui::Widget>();
    }
    screen_.positionFillDefference(*room);
    layout_ = screen_.addChild(std::move(room), 0);

    // The bar comes before the two updates, which draw on nodes it makes and do nothing without
    // them.
    hud.header().createHeaderBar();
    hud.header().updateExpGauge();
    hud.header().updateExpLabel();
    hud.tabBar().createTabBar();
    itemBar.createItemBar();
    return loaded;
}

std::unique_ptr<engine::Armature> HomeRoom::makeHeroine(int costume, std::string_view who,
                                                        std::string_view costumeKey) const {
    engine::Engine& engine = screen_.game().engine();
    // Costume 3 gives the file Chara03.ExportJson and the armature Chara03.
    const std::string file = fmt::format("panels/animation/Chara{:02d}.ExportJson", costume);
    engine.armatures().addFile(file);
    std::unique_ptr<engine::Armature> made = engine.armatures().create(fmt::format("Chara{:02d}", costume));
    if (!made) {
        engine::log::print("{}: no heroine for {} {} ({}); the room stays empty", who, costumeKey, costume,
                           file);
        return nullptr;
    }
    made->setAnchor({0.5f, 0});
    const engine::Size window = engine.director().windowSize();
    // In a window 1136 high her feet stand at 568 - 90 = 478.
    made->setPosition(window.width / 2, window.height / 2 - kStartBelowMiddle);
    return made;
}

void HomeRoom::addTapArea(engine::Armature& heroine,
                          std::function<void(engine::ui::TouchEvent)> onTouch) const {
    auto area =
        std::make_unique<engine::ui::Button>(screen_.game().engine().spriteFrames(), "panels/white.png");
    area->setOpacity(0);
    const engine::Size size = heroine.contentSize();
    // The area is smaller than her picture: 360 by 500 gives 200 by 450.
    area->setContentSize({size.width / 1.8f, size.height * 0.9f});
    area->setAnchor({0.5f, 0.5f});
    // Our armatures keep their origin at the bottom left of their pictures:
    // the area sits on her middle so it covers her.
    area->setPosition(size.width / 2, size.height / 2);
    area->setTouchCallback([onTouch = std::move(onTouch)](engine::ui::Widget&, engine::ui::TouchEvent event) {
        onTouch(event);
    });
    heroine.addChild(std::move(area), 0, kTapAreaName);
}

engine::Armature* HomeRoom::place(std::unique_ptr<engine::Armature> heroine) {
    assert(layout_ != nullptr && "build the room before placing her");
    return layout_->addChild(std::move(heroine), kHeroineZ, Common::kHeroineTag);
}

// Null before build, when nothing carries the tag, and when the tagged child is not an armature.
engine::Armature* HomeRoom::heroine() const {
    return layout_ != nullptr ? dynamic_cast<engine::Armature*>(layout_->childByTag(Common::kHeroineTag))
                              : nullptr;
}

}  // namespace glowup

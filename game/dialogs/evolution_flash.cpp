#include "game/dialogs/evolution_flash.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/app/engine.h"
#include "engine/event/notification_center.h"
#include "engine/scene/director.h"
#include "engine/ui/panel.h"
#include "game/app/game.h"
#include "game/scenes/common.h"

namespace glowup::evolution_flash {

void run(Common& screen, std::function<void()> behind, std::function<void()> done) {
    const engine::Size window = screen.game().engine().director().windowSize();
    auto panel = std::make_unique<engine::ui::Panel>(window);
    panel->setBackground(engine::ui::Panel::Background{engine::Color3::white(), 255});
    // It stands over everything and must not let a tap reach the room or a
    // dialog while the costume changes behind it.
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    panel->setOpacity(0);
    screen.positionFillDefference(*panel);
    engine::Node* added = screen.addChild(std::move(panel), kZOrder, kTag);

    Common* owner = &screen;
    added->runAction(engine::act::sequence(
        engine::act::fadeIn(kFadeSeconds), engine::act::delay(kHoldSeconds),
        engine::act::call([behind = std::move(behind)] {
            if (behind) {
                behind();
            }
        }),
        engine::act::fadeOut(kFadeSeconds), engine::act::call([owner, done = std::move(done)] {
            // The panel runs this call itself: the callback is moved out
            // before the panel goes, since removing it ends this action.
            std::function<void()> then = done;
            owner->removeChildByTag(kTag);
            if (then) {
                then();
            }
        })));
}

void swapHeroine(Common& screen, const char* notification) {
    if (engine::Armature* heroine = screen.storyHeroine()) {
        heroine->removeFromParent();
    }
    screen.game().engine().notifications().post(notification);
}

}  // namespace glowup::evolution_flash

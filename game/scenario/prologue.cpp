#include "game/scenario/prologue.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/sound_ids.h"
#include "game/app/store_keys.h"
#include "game/scenario/picture_pages.h"
#include "game/scenario/scenario_ids.h"
#include "game/scenario/story_navigation.h"

namespace glowup {

std::unique_ptr<engine::Scene> Prologue::createScene(Game& game) {
    return createSceneWith<Prologue>(game);
}

Prologue::Prologue(Game& game) : Common(game) {}

bool Prologue::init() {
    game().sounds().playBgm(sound_id::kStoryMusic, true);
    std::unique_ptr<engine::ui::Widget> layout = game().engine().layouts().load(kLayoutFile);
    positionFillDefference(*layout);
    picturePages().setPrologueRoot(addChild(std::move(layout), 0, "op"));
    return true;
}

void Prologue::onTransitionFinished() {
    startScenario(scenario_id::kPrologue);
    if (!store().getBool(keys::kShowOpening, false)) {
        return;
    }
    // Each skip button is a direct child of its panel: "bg" holds the page
    // panel "opBg" before its own button, so a path search would find the
    // page panel's button twice.
    engine::Node* root = picturePages().prologueRoot();
    auto* picture = engine::ui::find(root, "bg");
    auto* pages = engine::ui::find(picture, "opBg");
    for (engine::Node* parent : {static_cast<engine::Node*>(picture), static_cast<engine::Node*>(pages)}) {
        auto* button = engine::ui::child(parent, "btnSkip");
        if (button == nullptr) {
            continue;
        }
        button->setVisible(true);
        button->setTouchCallback([this](engine::ui::Widget&, engine::ui::TouchEvent event) {
            if (event == engine::ui::TouchEvent::Ended) {
                skip();
            }
        });
    }
}

void Prologue::skip() {
    game().sounds().playSE(sound_id::kButton);
    picturePages().setComicsMode(false);
    removeTouchEvent();
    if (game().manager().isReplay) {
        // Back to the gallery, as its own skip button would.
        story_navigation::backToGallery(game());
        return;
    }
    story_navigation::goHome(game(), kSkipFadeSeconds);
}

}  // namespace glowup

/*
 * Opens the picture pages over the prologue layout and turns them tap by tap until the story is
 * left. The "prologue" action calls enterPages, which fades in a black veil and then sets
 * comicsMode_; from then on ScenarioInput::tapEnded sends taps to turnPage. comicsPage_ carries
 * the position between taps, and tap input is off while a page fades in. The layout root has to be
 * set first, as Prologue::init does.
 */
#include "game/scenario/picture_pages.h"

#include "engine/action/actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_cache.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "engine/store/settings_store.h"
#include "engine/ui/panel.h"
#include "game/app/game.h"
#include "game/app/game_manager.h"
#include "game/app/store_keys.h"
#include "game/scenario/story_navigation.h"
#include "game/scenes/common.h"

#include <fmt/format.h>

namespace glowup {
namespace {

constexpr const char* kTapFile = "panels/animation/Tap.ExportJson";
constexpr const char* kLayoutFile = "panels/op.json";
constexpr double kHomeSeconds = 0.7;
constexpr double kReplayHomeSeconds = 0.8;

}  // namespace

// Looked up afresh on each call and null when the layout or the path is missing, so both callers
// test it.
engine::Node* PicturePages::pagePanel() const {
    engine::Node* root = prologueRoot();
    return root != nullptr ? root->findByPath("bg/opBg") : nullptr;
}

void PicturePages::enterPages() {
    namespace act = engine::act;
    engine::Node* root = prologueRoot();
    engine::Node* picture = root != nullptr ? root->findByName("bg") : nullptr;
    engine::Node* panel = pagePanel();
    if (picture == nullptr || panel == nullptr) {
        // Without the pages the prologue can only go home: do that rather
        // than leave the player on a screen that hears no tap.
        engine::log::print("{}: no \"bg/opBg\" for the picture pages; going home", kLayoutFile);
        // Stored and flushed before the scene change, since Prologue reads this flag to decide
        // whether to offer its skip buttons.
        screen_.game().store().setBool(keys::kShowOpening, true);
        screen_.game().store().flush();
        story_navigation::goHome(screen_.game(), kHomeSeconds);
        return;
    }
    // Only the direct child of "bg" is hidden; the button of the same name inside "opBg" is left
    // as Prologue set it up.
    if (engine::Node* skip = picture->childByName("btnSkip")) {
        skip->setVisible(false);
    }
    if (auto* pages = dynamic_cast<engine::ui::Panel*>(panel)) {
        pages->setBackgroundOpacity(0);
    }

    engine::Engine& engine = screen_.game().engine();
    engine.armatures().addFile(kTapFile);
    if (std::unique_ptr<engine::Armature> hint = engine.armatures().create("Tap")) {
        hint->animation().playByIndex(0);
        hint->animation().setEventCallback({});
        hint->setAnchor({0.5f, 0.5f});
        hint->setPosition(panel->contentSize().width * 0.5f, 290);
        panel->addChild(std::move(hint), 10, Common::kArrowTag);
    } else {
        engine::log::print("{}: no \"Tap\" armature; the pages open without the tap hint", kTapFile);
    }

    const engine::Size window = engine.director().windowSize();
    auto veil = std::make_unique<engine::ui::Panel>(window);
    // The colour is solid and the node itself starts at opacity 0, so the fade below is what
    // brings the black in.
    veil->setBackground(engine::ui::Panel::Background{engine::Color3::black(), 255});
    veil->setOpacity(0);
    veil->setAnchor({0.0f, 1.0f});
    veil->setPosition(0, picture->contentSize().height);
    engine::Node* added = picture->addChild(std::move(veil), 1);

    screen_.hideScenarioLayout(0.1f);
    // Taps come back only after the half-second fade, once comicsMode_ is true; with the flag
    // still off, tapEnded would not pass them to turnPage.
    added->runAction(act::sequence(act::fadeIn(0.5), act::call([this, panel] {
                                       comicsMode_ = true;
                                       screen_.addTouchEvent(0);
                                       panel->setVisible(true);
                                   })));
}

void PicturePages::turnPage() {
    namespace act = engine::act;
    Game& game = screen_.game();
    screen_.removeTouchEvent();
    engine::Node* panel = pagePanel();
    // The counter starts at 1 and kPages is 5: five taps show pages 1 to 5 and leave it at 6, so
    // the sixth tap lands here.
    if (comicsPage_ > kPages) {
        screen_.removeTouchEvent();
        game.store().setBool(keys::kShowOpening, true);
        game.store().flush();
        if (game.manager().previousSceneId == scene_id::kGallery) {
            story_navigation::goReplayHome(game, kReplayHomeSeconds);
        } else {
            story_navigation::goHome(game, kHomeSeconds);
        }
        return;
    }
    // Two digits with a leading zero: page 3 is "imgComics03".
    const std::string name = fmt::format("imgComics{:02d}", comicsPage_);
    engine::Node* page = panel != nullptr ? panel->childByName(name) : nullptr;
    if (page == nullptr) {
        // A missing page is skipped; the next tap goes on.
        engine::log::print("{}: no \"{}\" under \"opBg\"; the page is skipped", kLayoutFile, name);
        ++comicsPage_;
        screen_.addTouchEvent(0);
        return;
    }
    // The counter moves on only once the page has faded in. Prologue::skip may clear comicsMode_
    // during the fade, and input must then stay off because the scene is already being left.
    page->runAction(act::sequence(act::fadeIn(kPageFadeSeconds), act::call([this] {
                                      ++comicsPage_;
                                      if (comicsMode_) {
                                          screen_.addTouchEvent(0);
                                      }
                                  })));
}

}  // namespace glowup

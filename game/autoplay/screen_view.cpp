/*
 * Takes one snapshot of the game as a ScreenView. readScreen copies the state and the store,
 * builds the table that leads from a picture's name to a passer-by's kind, then has Reader walk
 * the node tree and record what is on show. The walk goes in drawing order, so a place in
 * `touchables` stands for depth, and find and at search from the back to get the topmost. The
 * table has to be filled before the walk, because a walker whose picture is not in it is dropped.
 */
#include "game/autoplay/screen_view.h"

#include "engine/app/engine.h"
#include "engine/harness/harness.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "engine/ui/widget.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_commands.h"

#include <algorithm>
#include <map>

namespace glowup::autoplay {
namespace {

constexpr int kStageTag = 1110;
constexpr int kArrowTag = 1130;
constexpr int kFirstPasserbyTag = 4000;
constexpr int kPasserbyKinds = 5;
constexpr const char* kTapAreaName = "tapArea";

// Children in the order they are drawn: by z-order, then as added.
std::vector<engine::Node*> inDrawingOrder(const engine::Node& node) {
    // A copy is sorted, so the node's own list keeps its order. The sort must be stable: that is
    // what leaves children of equal z-order as they were added.
    std::vector<engine::Node*> children = node.children();
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->zOrder() < b->zOrder(); });
    return children;
}

struct Reader {
    ScreenView& view;
    // The passers-by's walking and talking pictures, by kind.
    std::map<std::string, int, std::less<>> kindOfPicture;

    void walk(const engine::Node& node, const std::string& path) {
        for (engine::Node* child : inDrawingOrder(node)) {
            // Skipping before the walk goes down leaves out the whole subtree, so a visible button
            // inside a hidden dialog is not recorded.
            if (!child->isVisible()) {
                continue;
            }
            // An unnamed node hands its parent's path on: under "dialogYesNo", an unnamed layer
            // keeps "dialogYesNo" and its child "btnYes" gets "dialogYesNo/btnYes".
            const std::string childPath =
                child->name().empty() ? path : (path.empty() ? child->name() : path + "/" + child->name());
            // The parent goes in before its children, so at() finds a button ahead of the panel
            // that holds it.
            visit(*child, childPath);
            walk(*child, childPath);
        }
    }

    void visit(engine::Node& node, const std::string& path) {
        if (node.tag() == kStageTag) {
            view.storyOnScreen = true;
        }
        if (node.tag() == kArrowTag && !view.arrow) {
            const engine::Rect box = node.worldBoundingBox();
            view.arrow = engine::Vec2{box.midX(), box.midY()};
        }
        // The tap area is ruled out by name, so it is not taken for a walker whatever its tag.
        if (node.tag() > kFirstPasserbyTag && node.name() != kTapAreaName) {
            notePasserby(node);
        }
        const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->isEnabled()) {
            return;
        }
        view.touchables.push_back({std::string(node.name()), path, node.tag(), node.worldBoundingBox()});
    }

    void notePasserby(engine::Node& node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        if (sprite == nullptr || sprite->spriteFrame() == nullptr) {
            return;
        }
        // The kind comes from the frame shown at this moment, so a walker is left out while it
        // shows a picture the table does not hold.
        const auto found = kindOfPicture.find(sprite->spriteFrame()->name);
        engine::Node* area = node.childByName(kTapAreaName);
        if (found == kindOfPicture.end() || area == nullptr) {
            return;
        }
        // The box is the tap area's, not the sprite's: the street rules compare it for equality
        // with the topmost touchable's box to tell whether a tap gets through.
        view.passersby.push_back({node.tag(), found->second, area->worldBoundingBox()});
    }
};

}  // namespace

const Touchable* ScreenView::find(std::string_view name) const {
    for (auto it = touchables.rbegin(); it != touchables.rend(); ++it) {
        if (it->name == name) {
            return &*it;
        }
    }
    return nullptr;
}

const Touchable* ScreenView::at(engine::Vec2 point) const {
    for (auto it = touchables.rbegin(); it != touchables.rend(); ++it) {
        if (it->box.contains(point)) {
            return &*it;
        }
    }
    return nullptr;
}

int ScreenView::storeInt(std::string_view key, int fallback) const {
    // Only a null gives the fallback; a stored 0 comes back as 0.
    const engine::Value& value = store[key];
    return value.isNull() ? fallback : value.asInt();
}

bool ScreenView::storeBool(std::string_view key, bool fallback) const {
    const engine::Value& value = store[key];
    return value.isNull() ? fallback : value.asBool();
}

int ScreenView::stateInt(std::string_view field) const {
    return state[field].asInt();
}

ScreenView readScreen(engine::Harness& harness, const GameApp& app) {
    ScreenView view;
    view.state = describeGameState(app);
    view.screen = view.state["runningScene"].asString();
    view.store = harness.store().snapshot();
    view.inTransition = harness.engine().director().isInTransition();
    Reader reader{view, {}};
    // Without a game the table stays empty and no passer-by is noted, but touchables, arrow and
    // stage are still read.
    if (Game* game = app.game()) {
        const engine::Value& enemies = (*game->settings())["enemy"];
        for (int kind = 1; kind <= kPasserbyKinds; ++kind) {
            const engine::Value& entry = enemies[std::to_string(kind)];
            for (const char* key : {"name", "attack"}) {
                if (entry[key].isString()) {
                    // emplace keeps the first entry, so a picture named under two kinds counts as
                    // the lower one.
                    reader.kindOfPicture.emplace(entry[key].asString(), kind);
                }
            }
            // The walk's own pictures.
            reader.kindOfPicture.emplace("mobu" + std::to_string(kind) + "_01.png", kind);
            reader.kindOfPicture.emplace("mobu" + std::to_string(kind) + "_02.png", kind);
        }
    }
    if (engine::Scene* scene = harness.runningScene()) {
        reader.walk(*scene, "");
    }
    return view;
}

}  // namespace glowup::autoplay

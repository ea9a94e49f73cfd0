#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Armature;
namespace ui {
class Widget;
enum class TouchEvent;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;
class Hud;
class ItemBar;

// The heroine's room as both home screens (the home and the replay home)
// set it up: the room layout filling the screen, the header, tab and item
// bars over it, and the heroine standing in its middle with an invisible tap
// area on her. A screen owns one; the room is the screen's child and lives as
// long as the screen. Main thread only.
class HomeRoom {
public:
    static constexpr const char* kLayout = "panels/home.json";
    static constexpr int kHeroineZ = 1200;
    // She starts this far below the middle of the screen, design units.
    static constexpr float kStartBelowMiddle = 90;
    static constexpr const char* kTapAreaName = "heroineTapArea";

    explicit HomeRoom(Common& screen) : screen_(screen) {}
    HomeRoom(const HomeRoom&) = delete;
    HomeRoom& operator=(const HomeRoom&) = delete;

    // Adds the room at z 0, then the bars of `hud` (the experience shown)
    // and `itemBar`. A layout that does not load is logged under `who` and
    // leaves an empty room; returns whether it loaded.
    bool build(std::string_view who, Hud& hud, ItemBar& itemBar);

    // The heroine of `costume` (armature "Chara%02d"), anchored at her feet
    // in the middle of the screen, not yet in the room. Null, logged under
    // `who` and `costumeKey` (where the costume came from), when there is no
    // such armature.
    std::unique_ptr<engine::Armature> makeHeroine(int costume, std::string_view who,
                                                  std::string_view costumeKey) const;
    // Covers `heroine` (posed: the area takes her current size) with an
    // invisible button that passes each of its touches to `onTouch`.
    void addTapArea(engine::Armature& heroine, std::function<void(engine::ui::TouchEvent)> onTouch) const;
    // Puts `heroine` in the room under Common::kHeroineTag; the room must be
    // built (asserted). Returns her, owned by the room.
    engine::Armature* place(std::unique_ptr<engine::Armature> heroine);

    // The room, null before build.
    engine::ui::Widget* layout() const { return layout_; }
    // The heroine in the room, or null.
    engine::Armature* heroine() const;

private:
    Common& screen_;
    engine::ui::Widget* layout_ = nullptr;
};

}  // namespace glowup

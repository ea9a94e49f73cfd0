#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
namespace ui {
class Panel;
}
}  // namespace engine

namespace glowup {

class Common;

// The staged pieces a line's "action" names: fades to black or white, the
// shake, the way into the prologue's pages, the ending stills. Each runs on
// its own with tap input off and gives input back when done (except
// "replaceTop", which leaves the screen, and "blackBg", whose line lifts it
// with "black" "fadeOut").
class ScenarioActions {
public:
    static constexpr int kOverlayTag = 17;
    static constexpr int kCurtainTag = 26;
    static constexpr int kEndingZ = 104;

    explicit ScenarioActions(Common& screen) : screen_(screen) {}

    static bool isKnown(std::string_view name);
    void play(const std::string& name);

private:
    enum class Height { Full, Upper, Tall };
    enum class Pattern { A, B };

    // A solid layer hung from the top edge of the stage.
    std::unique_ptr<engine::ui::Panel> layer(engine::Color3 colour, Height height,
                                             std::uint8_t opacity) const;
    // Fade in 1 s, hold 1 s, `middle`, fade out 1 s, (B: the next line,)
    // input back after 0.3 s, on a full layer over everything.
    void ending(Pattern pattern, engine::Color3 colour, std::function<void()> middle);
    // "panels/ed_bg.jpg" with `picture` on it; tag 21 or none.
    void still(const std::string& picture, bool tagged);
    // A new inset and a heroine movement instead of what `removedTag` was.
    void portraitChange(int removedTag, const std::string& inset, const std::string& movement);
    void inputBack(float delay);

    Common& screen_;
};

}  // namespace glowup

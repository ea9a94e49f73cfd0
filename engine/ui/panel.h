#pragma once

#include "engine/ui/widget.h"

#include <optional>

namespace engine::ui {

// A rectangle that holds other widgets, with an optional solid background.
// The background has an opacity of its own, separate from the node's: a
// dialog root with a half-dark background can still fade as a whole through
// the node's opacity. A touch-enabled panel claims (and by default swallows)
// every touch on it, so a full-screen dialog blocks what lies under it; a panel
// is not touch enabled unless told. Anchored at its bottom left.
class Panel : public Widget {
public:
    static constexpr const char* kKind = "Panel";

    struct Background {
        Color3 color = Color3::black();
        // 0..255, multiplied with the node's own (cascaded) opacity.
        std::uint8_t opacity = 255;
    };

    Panel() = default;
    explicit Panel(Size size);

    const char* kind() const override { return kKind; }
    void describe(Value& out) const override;

    // No background (nullopt) draws nothing of the panel itself.
    void setBackground(std::optional<Background> background) { background_ = background; }
    const std::optional<Background>& background() const { return background_; }
    void setBackgroundColor(Color3 color);
    void setBackgroundOpacity(std::uint8_t opacity);

protected:
    void draw(Renderer& renderer, const Affine& world, float opacity, Color3 color) override;

private:
    std::optional<Background> background_;
};

}  // namespace engine::ui

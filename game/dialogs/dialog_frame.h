#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// Where the dialogs stand above a screen (the bars are at z-order 10) and the
// tags the game finds them by.
namespace dialog_layer {
// Tap-to-close windows: the message dialog, the credit window, the no-retry
// notice, the closet's change-clothes message.
inline constexpr int kModalZ = 25;
// Questions and small windows: outing, go-home, keywords, help, buying.
inline constexpr int kSmallZ = 16;
inline constexpr int kSmallTag = 43;
// Large windows: settings, videos, item use, clear, evolution, review, retry.
inline constexpr int kLargeZ = 15;
// The large dialog now open (the video countdown looks it up).
inline constexpr int kLargeTag = 45;
// The settings dialog (its banner timer looks it up).
inline constexpr int kSettingTag = 49;
}  // namespace dialog_layer

// What every dialog of the game shares: loading its layout afresh, finding
// its window ("imgDialog") and buttons, the pop-in and fade-out, and its
// texts from the "dialog" section of the configuration. One per screen; it
// holds nothing but the screen. Main thread only.
class DialogFrame {
public:
    static constexpr const char* kWindowName = "imgDialog";
    static constexpr const char* kTextFont = "fonts/a-otf60.fnt";
    // Labels of dialog bodies keep this much clear of the window's sides.
    static constexpr float kTextMargin = 50;
    // A fade without the pop lasts this long, as does the fade-out.
    static constexpr double kFadeSeconds = 0.1;

    explicit DialogFrame(Common& screen) : screen_(screen) {}

    // A fresh copy of the layout `file` with cascading opacity on its root,
    // so the whole dialog fades with it. Never null: a missing file gives an
    // empty root (the layout loader logs it).
    std::unique_ptr<engine::ui::Widget> loadLayout(std::string_view file) const;
    // The window of a dialog, or (logged) the root itself, so texts and
    // buttons always have somewhere to go.
    engine::Node& window(engine::Node& root) const;
    // A button of a dialog by name; null with a log line when missing.
    engine::ui::Button* button(engine::Node& root, std::string_view name) const;
    // Gives `button` a handler that runs when a touch on it ends; the other
    // phases are ignored. A null button is skipped.
    static void onEnded(engine::ui::Button* button, std::function<void()> handler);

    // The opening of a dialog already added to the screen: it hangs from the
    // top of the screen and fades in; with `duration` > 0 its window also
    // pops up from 0.1 through 1.1 and 0.8 to 1.0, `duration` seconds a step,
    // while the root fades in over the first step. 0 or less: a 0.1 s fade
    // and nothing else.
    void showDialog(engine::Node& node, double duration) const;
    // Fades the dialog out over 0.1 s, then removes it from its parent.
    void hideDialog(engine::Node& node) const;

    // The text under `key` in the configuration's "dialog" section; a
    // missing key is logged and reads as "".
    std::string text(std::string_view key) const;
    // A dialog body: `text` in the dialog font at `size`, centred, anchored
    // at its centre; wrapped to the width of `window` less 50 when `wrapped`.
    std::unique_ptr<engine::Label> bodyLabel(const std::string& text, int size, const engine::Node& window,
                                             bool wrapped) const;

private:
    Common& screen_;
};

}  // namespace glowup

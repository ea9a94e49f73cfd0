#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

namespace glowup {

class Common;

// Tap-to-close windows: a message (createModalDialog), and windows of their
// own layout that close the same way (the credit window, the no-retry
// notice, the closet's change-clothes message). The window is recorded in
// the screen's flags (modalDialog, modalDialogNode); the screen's tap
// dispatcher closes it on the next tap anywhere (closeOnTap).
//
// The screen keeps one such window: opening another while one is up
// replaces the older one at once, so the newest message is the one read and
// one tap closes it. Main thread only.
class ModalDialog {
public:
    static constexpr const char* kLayout = "panels/dialogText.json";
    static constexpr const char* kCreditLayout = "panels/dialogCredit.json";
    // The credit window ignores taps a little longer than a message.
    static constexpr float kWindowTapDelay = 0.5f;
    static constexpr int kTextSize = 28;
    static constexpr int kTextZ = 2;
    // Taps are ignored this long after a message opens.
    static constexpr float kMessageTapDelay = 0.3f;
    // The flag stays up this long after the window went, so the closing tap
    // cannot also reach what the window covered.
    static constexpr double kFlagHoldSeconds = 0.1;
    static constexpr int kFlagHoldActionTag = 0x5D10;

    explicit ModalDialog(Common& screen) : screen_(screen) {}

    // A message: `text` wrapped inside the window and centred, over a root
    // panel that fades in over 0.1 s (the window and text appear at once).
    void create(const std::string& text);
    // A window of its own layout, loaded with DialogFrame::loadLayout, as the
    // tap-to-close window: added at z-order 25, opened with showDialog over
    // `showSeconds`; taps come back after `tapDelay` seconds. Returns the
    // root, owned by the screen.
    engine::ui::Widget* open(std::unique_ptr<engine::ui::Widget> root, double showSeconds, float tapDelay);

    // `createCreditDialog`: the credit picture as the tap-to-close window,
    // popped in over 0.2 s a step; the settings dialog under it stays.
    void createCredit();

    // The tap dispatcher's branch while the flag is up: away from home the
    // tap input goes off, the video notice is cleared, the window is removed
    // at once and the flag drops 0.1 s later. Returns false for a tap that
    // comes while a close is still settling (the window is gone already):
    // nothing else should follow from it.
    bool closeOnTap();

    // The window on show, or null.
    engine::Node* node() const;

private:
    // Removes a window that is still up and forgets a close that was settling.
    void takeOver();

    Common& screen_;
    bool settling_ = false;
};

}  // namespace glowup

#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowup::autoplay {

struct ScreenView;
struct Touchable;

// Questions a player asks of a screen before a tap, answered from the view
// alone. Pointers point into the view and live as long as it.

// Whether `point` lies on the 640 x 1136 screen, where a finger can reach.
bool onScreen(engine::Vec2 point);

// A touchable as big as the screen: a dialog's backdrop, the story's text
// window, a flash that takes every touch.
bool coversScreen(const Touchable& touchable);

// Whether a tap at the centre of `touchable` reaches it: the centre is on the
// screen and nothing drawn above it takes the touch there.
bool reachable(const ScreenView& view, const Touchable& touchable);

// The topmost touchable named `name` that a tap reaches, or null; with
// `within`, only one whose path holds that name (a dialog, a bar).
const Touchable* reachableButton(const ScreenView& view, std::string_view name, std::string_view within = {});

// Whether some touchable's path holds `name` (a dialog or bar on show).
bool showing(const ScreenView& view, std::string_view name);

// The topmost touchable that covers the screen, or null: the dialog, text
// window or flash that hears a tap before anything under it.
const Touchable* topCover(const ScreenView& view);

// A point where a tap lands on no button, only on the background or on a
// backdrop that covers the screen: to read on in a story, close a message or
// a dialog that closes on any tap. Empty when buttons cover every such spot.
std::optional<engine::Vec2> freeSpot(const ScreenView& view);

// The touchable the tutorial's pointer arrow designates: the one under it,
// else the nearest to it, leaving out backdrops and the paths in `passOver`
// (tried already with no effect). Null without an arrow or a candidate.
const Touchable* pointedAt(const ScreenView& view, const std::vector<std::string>& passOver);

}  // namespace glowup::autoplay

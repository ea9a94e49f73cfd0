#include "game/autoplay/view_queries.h"

#include "game/autoplay/screen_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace glowup::autoplay {
namespace {

constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 1136;
// A backdrop is at least this share of the screen in each direction.
constexpr float kCoverShare = 0.9f;

// Where a person taps to read on: the floor under the text window first (the
// place the replays use), then the middle and the corners of the screen.
constexpr std::array<engine::Vec2, 7> kFreeSpots{{
    {320, 300},
    {320, 640},
    {120, 640},
    {520, 640},
    {600, 1100},
    {40, 1100},
    {320, 860},
}};

bool pathHolds(std::string_view path, std::string_view name) {
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == name) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

float distanceTo(const engine::Rect& box, engine::Vec2 point) {
    const float dx = std::max({box.minX() - point.x, 0.0f, point.x - box.maxX()});
    const float dy = std::max({box.minY() - point.y, 0.0f, point.y - box.maxY()});
    return std::hypot(dx, dy);
}

}  // namespace

bool onScreen(engine::Vec2 point) {
    return point.x >= 0 && point.x <= kScreenWidth && point.y >= 0 && point.y <= kScreenHeight;
}

bool coversScreen(const Touchable& touchable) {
    return touchable.box.size.width >= kScreenWidth * kCoverShare &&
           touchable.box.size.height >= kScreenHeight * kCoverShare;
}

bool reachable(const ScreenView& view, const Touchable& touchable) {
    const engine::Vec2 centre = touchable.centre();
    if (!onScreen(centre)) {
        return false;
    }
    const Touchable* top = view.at(centre);
    // A backdrop drawn above belongs to a dialog that is not this button's:
    // it takes the touch. The button's own dialog backdrop is drawn below it.
    return top == &touchable;
}

const Touchable* reachableButton(const ScreenView& view, std::string_view name, std::string_view within) {
    for (auto it = view.touchables.rbegin(); it != view.touchables.rend(); ++it) {
        if (it->name == name && (within.empty() || pathHolds(it->path, within)) && reachable(view, *it)) {
            return &*it;
        }
    }
    return nullptr;
}

bool showing(const ScreenView& view, std::string_view name) {
    return std::any_of(view.touchables.begin(), view.touchables.end(),
                       [name](const Touchable& t) { return pathHolds(t.path, name); });
}

const Touchable* topCover(const ScreenView& view) {
    for (auto it = view.touchables.rbegin(); it != view.touchables.rend(); ++it) {
        if (coversScreen(*it)) {
            return &*it;
        }
    }
    return nullptr;
}

std::optional<engine::Vec2> freeSpot(const ScreenView& view) {
    // Best where no button lies at all, not even under the backdrop: a
    // backdrop may let a touch through to what it covers.
    for (const engine::Vec2 spot : kFreeSpots) {
        const bool clear =
            std::none_of(view.touchables.begin(), view.touchables.end(),
                         [spot](const Touchable& t) { return !coversScreen(t) && t.box.contains(spot); });
        if (clear) {
            return spot;
        }
    }
    for (const engine::Vec2 spot : kFreeSpots) {
        const Touchable* top = view.at(spot);
        if (top == nullptr || coversScreen(*top)) {
            return spot;
        }
    }
    return std::nullopt;
}

const Touchable* pointedAt(const ScreenView& view, const std::vector<std::string>& passOver) {
    if (!view.arrow) {
        return nullptr;
    }
    const engine::Vec2 tip = *view.arrow;
    const Touchable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Touchable& t : view.touchables) {
        if (coversScreen(t) || t.name.empty() || !reachable(view, t) ||
            std::find(passOver.begin(), passOver.end(), t.path) != passOver.end()) {
            continue;
        }
        const float d = distanceTo(t.box, tip);
        // Later entries are drawn above: on a tie the upper one wins.
        if (d <= bestDistance) {
            best = &t;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace glowup::autoplay

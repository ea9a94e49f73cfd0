/*
 * Turns a named widget's anchored, parent-relative placement in a JSON layout into a rectangle on
 * the screen. The constructor parses the file and keeps its root; find() walks that tree through
 * search(), which adds up the bottom-left corners of the ancestors, then applies the widget's own
 * position, anchor and size. Coordinates stay y up until find() flips them in its last step. When
 * loading fails, data_ stays null, and height() and find() answer with 0 and nothing.
 */
#include "tools/art/layout_boxes.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace art {
namespace {

using Json = nlohmann::json;

// A pair of numbers under `key`, or `fallback`.
std::pair<double, double> pairOf(const Json& node, const char* key, std::pair<double, double> fallback) {
    const auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number()) {
        return fallback;
    }
    return {(*it)[0].get<double>(), (*it)[1].get<double>()};
}

// The anchor a widget type has when the file names none.
std::pair<double, double> defaultAnchor(const Json& node) {
    const std::string type = node.value("type", std::string());
    return type == "panel" || type == "scrollView" ? std::pair{0.0, 0.0} : std::pair{0.5, 0.5};
}

struct Found {
    // The bottom-left corner of the parent's content space, design units.
    double originX = 0;
    double originY = 0;
    // Points into data_->root, so it is good only while that tree stays unchanged.
    const Json* node = nullptr;
    // Why an ancestor could not be placed (empty when it could).
    std::string unplaced;
};

// Goes depth first, testing a child before its descendants and later siblings. The starting node's
// own name is not compared, so the root itself is not found.
bool search(const Json& node, const std::string& name, double originX, double originY, Found& out) {
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        return false;
    }
    for (const Json& child : *children) {
        if (!child.is_object()) {
            continue;
        }
        if (child.value("name", std::string()) == name) {
            out = {originX, originY, &child, {}};
            return true;
        }
        // The child's own content space starts at its bottom-left corner.
        const auto [x, y] = pairOf(child, "position", {0, 0});
        const auto [ax, ay] = pairOf(child, "anchor", defaultAnchor(child));
        const bool sized = child.contains("size");
        const auto [w, h] = pairOf(child, "size", {0, 0});
        // Under origin (0, 0), a child at (100, 200) with anchor (0.5, 0.5) and size 200 x 100
        // passes (0, 150) down.
        if (search(child, name, originX + x - ax * w, originY + y - ay * h, out)) {
            // Runs as the recursion unwinds, so the innermost unsized ancestor is the one kept. A
            // zero anchor needs no size, since the size is multiplied by it.
            if (!sized && (ax != 0 || ay != 0) && out.unplaced.empty()) {
                out.unplaced = child.value("name", std::string("(unnamed)"));
            }
            return true;
        }
    }
    return false;
}

}  // namespace

struct LayoutBoxes::Data {
    Json root;
    double height = 0;
};

LayoutBoxes::LayoutBoxes(const std::string& assetDir, std::string layout, engine::Vec2 rootAt)
    : layout_(std::move(layout)), rootAt_(rootAt) {
    std::string text;
    if (!engine::FileSystem::readWholeFile(assetDir + "/" + layout_, text)) {
        engine::log::print("art: {} did not read; the background keeps its own places", layout_);
        return;
    }
    // With exceptions off, bad JSON comes back as a discarded value, tested below.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("root") ||
        !parsed["root"].is_object()) {
        engine::log::print(
            "art: {}: expected a JSON object with a \"root\" widget; the background keeps its own places",
            layout_);
        return;
    }
    data_ = std::make_unique<Data>();
    data_->height = pairOf(parsed, "designSize", {0, 0}).second;
    data_->root = std::move(parsed["root"]);
}

// Defined here because unique_ptr needs the complete Data type to delete it.
LayoutBoxes::~LayoutBoxes() = default;

double LayoutBoxes::height() const {
    return data_ != nullptr ? data_->height : 0;
}

std::optional<ScreenBox> LayoutBoxes::find(const std::string& name, engine::Size size) const {
    if (data_ == nullptr) {
        return std::nullopt;
    }
    Found found;
    if (!search(data_->root, name, rootAt_.x, rootAt_.y, found)) {
        engine::log::print("art: {}: no widget \"{}\"; the background keeps its own places", layout_, name);
        return std::nullopt;
    }
    if (!found.unplaced.empty()) {
        engine::log::print("art: {}: \"{}\" has no \"size\", so \"{}\" inside it cannot be placed", layout_,
                           found.unplaced, name);
        return std::nullopt;
    }
    const Json& node = *found.node;
    const auto [x, y] = pairOf(node, "position", {0, 0});
    const auto [ax, ay] = pairOf(node, "anchor", defaultAnchor(node));
    const auto [w, h] = pairOf(node, "size", {size.width, size.height});
    const double left = found.originX + x - ax * w;
    const double bottom = found.originY + y - ay * h;
    // With bottom 100 and h 50 the box runs from top 986 to bottom 1036.
    return ScreenBox{left, kScreenHeight - (bottom + h), left + w, kScreenHeight - bottom};
}

}  // namespace art

/*
 * Turns a node and its subtree into nested Value maps by depth-first recursion, so two dumps can
 * be compared key by key. Name, tag, scale, rotation and children are written just when they carry
 * information.
 */
#include "engine/harness/tree_dump.h"

#include "engine/scene/node.h"

#include <cmath>

namespace engine {
namespace {

// Rounded to 1/1000 so float noise does not make equal dumps differ.
double rounded(float v) {
    // Widened to double before scaling: 12.3456f becomes about 12345.6, rounds to 12346 and comes
    // out as 12.346.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

}  // namespace

Value dumpTree(const Node& root) {
    Value out{ValueMap{}};
    out.set("kind", root.kind());
    if (!root.name().empty()) {
        out.set("name", root.name());
    }
    if (root.tag() != Node::kNoTag) {
        out.set("tag", root.tag());
    }
    out.set("z", root.zOrder());
    out.set("x", rounded(root.position().x));
    out.set("y", rounded(root.position().y));
    out.set("width", rounded(root.contentSize().width));
    out.set("height", rounded(root.contentSize().height));
    out.set("anchorX", rounded(root.anchor().x));
    out.set("anchorY", rounded(root.anchor().y));
    // Both factors are written as soon as one differs from 1.
    if (root.scaleX() != 1.0f || root.scaleY() != 1.0f) {
        out.set("scaleX", rounded(root.scaleX()));
        out.set("scaleY", rounded(root.scaleY()));
    }
    if (root.rotation() != 0.0f) {
        out.set("rotation", rounded(root.rotation()));
    }
    out.set("visible", root.isVisible());
    out.set("opacity", static_cast<int>(root.opacity()));
    root.describe(out);

    const auto& children = root.childrenInDrawOrder();
    if (!children.empty()) {
        ValueVector dumped;
        dumped.reserve(children.size());
        for (const Node* child : children) {
            // Parts the node reports as its own are skipped with their subtrees; if nothing else
            // remains, the "children" key is left out.
            if (!root.isOwnPart(*child)) {
                dumped.push_back(dumpTree(*child));
            }
        }
        if (!dumped.empty()) {
            out.set("children", Value(std::move(dumped)));
        }
    }
    return out;
}

}  // namespace engine

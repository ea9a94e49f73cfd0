#pragma once

#include "engine/core/value.h"

#include <string>

namespace testsupport {

// The first node named `name` below a layout node read as a value (its
// "children", depth first, pre-order), or null: for tests that edit a copy of
// a built layout.
inline engine::Value* findLayoutNode(engine::Value& node, const std::string& name) {
    if (!node["children"].isVector()) {
        return nullptr;
    }
    for (engine::Value& child : node.map()["children"].vector()) {
        if (child["name"].asString() == name) {
            return &child;
        }
        if (engine::Value* found = findLayoutNode(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace testsupport

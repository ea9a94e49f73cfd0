#pragma once

#include "engine/core/value.h"

namespace engine {

class Node;

// A node and everything below it as a Value map, for dumps that tests and
// replays compare: kind, name, tag, z, x, y, width, height, anchor, scale,
// visibility, opacity, what the node's own describe() adds (a label's text),
// and "children" in drawing order.
Value dumpTree(const Node& root);

}  // namespace engine

/*
 * Applies the one-off effects of instant actions to their target.
 */
#include "engine/action/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

void Call::perform() {
    // Calling an empty std::function would throw.
    if (fn_) {
        fn_();
    }
}

void SetVisible::perform() {
    target()->setVisible(visible_);
}

void RemoveSelf::perform() {
    target()->removeFromParent();
}

}  // namespace engine

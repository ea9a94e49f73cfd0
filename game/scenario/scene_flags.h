#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace glowup {

// A node that someone else owns (a dialog on the screen), held without
// keeping it alive: get() is null once the node has been destroyed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(engine::Node* node) { reset(node); }

    void reset(engine::Node* node = nullptr) {
        node_ = node;
        alive_ = node != nullptr ? node->lifetime() : std::weak_ptr<const void>();
    }
    engine::Node* get() const { return alive_.expired() ? nullptr : node_; }

private:
    engine::Node* node_ = nullptr;
    std::weak_ptr<const void> alive_;
};

// What the pieces of one screen tell each other about the background tap:
// which tap-to-close dialog is up, whether a button has already used the
// tap, whether the heroine may walk. One set per screen; main thread only.
struct SceneFlags {
    // The clear dialog after an ending; a tap closes it and offers a retry.
    bool clearDialog = false;
    NodeRef clearDialogNode;
    // The evolution dialog; a tap closes it and starts the chapter's story.
    bool evolutionDialog = false;
    NodeRef evolutionDialogNode;
    // A tap-to-close message dialog.
    bool modalDialog = false;
    NodeRef modalDialogNode;
    // An outing was refused for lack of hearts: closing the message may
    // offer a rewarded video.
    bool videoOffer = false;
    // A rewarded-video notice is up; cleared when a message dialog closes.
    bool videoNotice = false;
    // A button has used this touch already: the next background tap only
    // clears the flag.
    bool swallow = false;
    // The home heroine is busy (reacting, leaving for an outing): she does
    // not walk to taps.
    bool heroineBusy = false;
    // She is on her way out to an outing: the bars' buttons take her nowhere
    // else, so the heart she spends always starts the outing.
    bool leavingHome = false;
};

}  // namespace glowup

#pragma once

#include "game/scenario/scene_flags.h"

namespace engine {
class Node;
}

namespace glowup {

class Common;

// The prologue's five picture pages after its scenario: the "prologue"
// action opens them, each tap fades in the next page, and the tap after the
// fifth leaves for the home screen (the replay home after a gallery replay
// of the opening), noting that the opening has been seen.
class PicturePages {
public:
    static constexpr int kPages = 5;
    static constexpr double kPageFadeSeconds = 0.3;

    explicit PicturePages(Common& screen) : screen_(screen) {}

    bool comicsMode() const { return comicsMode_; }
    void setComicsMode(bool on) { comicsMode_ = on; }
    // The next page to show, from 1.
    int comicsPage() const { return comicsPage_; }

    // The prologue layout "panels/op.json" holding "bg" and its pages.
    engine::Node* prologueRoot() const { return prologueRoot_.get(); }
    void setPrologueRoot(engine::Node* root) { prologueRoot_.reset(root); }

    // The "prologue" action: the tap hint, a black veil, the stage away,
    // and then the page panel with taps turning pages.
    void enterPages();
    // One tap on the pages.
    void turnPage();

private:
    engine::Node* pagePanel() const;

    Common& screen_;
    bool comicsMode_ = false;
    int comicsPage_ = 1;
    NodeRef prologueRoot_;
};

}  // namespace glowup

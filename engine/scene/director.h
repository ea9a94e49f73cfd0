#pragma once

#include "engine/core/geometry.h"
#include "engine/core/task_queue.h"
#include "engine/input/touch_dispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
class Renderer;
class Scene;
class View;

// How a scene replacement looks: at once, or a fade through a colour where the
// old scene fades out to the colour during the first half and the new one fades
// in from it during the second.
struct Transition {
    double duration = 0;
    Color3 color = Color3::black();

    static Transition none() { return {}; }
    static Transition fade(double seconds, Color3 through = Color3::black()) { return {seconds, through}; }
};

// Where the design area sits in the frame (show-all: the whole design area is
// visible, the aspect ratio is kept, and the rest is letterboxed).
struct Viewport {
    float scale = 1;
    float offsetX = 0;  // pixels from the frame's left edge
    float offsetY = 0;  // pixels from the frame's top edge
    Size designSize;
};

struct FrameStats {
    std::uint64_t frames = 0;
    double lastFrameSeconds = 0;
    double framesPerSecond = 0;
};

// Runs one scene at a time and steps the frame: main-thread tasks, actions,
// timers, scene transitions. The backend calls tick() and draw() each frame.
class Director {
public:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- scenes --------------------------------------------------------------
    // Both take effect at the start of the next frame, never in the middle of
    // the caller's own callback. The enter hook runs when the scene starts
    // running; the transition-finished hook runs after the fade, or right after
    // the enter hook when there is none. A replacement asked for during a
    // transition starts when that transition ends (the latest request wins).
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::none());
    // The scene that is running now (the outgoing one during the first half
    // of a fade); null before the first frame.
    Scene* runningScene() const;
    bool isInTransition() const { return transition_.has_value(); }

    // ---- view and resolution ---------------------------------------------------
    void setView(View* view);
    View* view() const { return view_; }
    // Pixels of the view; (0, 0) without one.
    Size frameSize() const;
    void setDesignResolution(Size design);
    bool hasDesignResolution() const { return designSet_; }
    Size designResolution() const { return design_; }
    // The design size once set, else the frame size.
    Size windowSize() const;
    // With show-all, the whole design area: its size and origin in design units.
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return {}; }
    Viewport viewport() const;
    // Converts a point in frame pixels (y down) to design units (y up).
    Vec2 frameToDesign(Vec2 pixels) const;
    float contentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }

    // ---- frame loop ------------------------------------------------------------
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds);
    bool showsStats() const { return showStats_; }
    void setShowStats(bool on) { showStats_ = on; }
    const FrameStats& stats() const { return stats_; }
    // While paused, actions, timers and transitions stand still and nothing is
    // drawn; main-thread tasks still run.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Steps one frame of `dt` seconds.
    void tick(double dt);
    // Draws the current frame (with the transition's colour over it); does
    // nothing while paused.
    void draw(Renderer& renderer);
    // Destroys the nodes removed during the frame. The backend calls it last;
    // the next tick() also destroys whatever was removed since the last one.
    void endFrame();

    // The number of the frame being stepped, or of the last one stepped.
    std::uint64_t lastStartedTick() const { return tick_; }

    TaskQueue& mainThread() { return tasks_; }
    TouchDispatcher& touches() { return touches_; }

    // Nodes ask for their actions and timers to be stepped; not for game code.
    void startTicking(Node* node);
    void stopTicking(Node* node);
    // Keeps a removed node alive until the end of the frame.
    void retire(std::unique_ptr<Node> node);

private:
    struct PendingScene {
        std::unique_ptr<Scene> scene;
        Transition transition;
    };
    struct ActiveTransition {
        std::unique_ptr<Scene> incoming;
        Transition look;
        double elapsed = 0;
        bool swapped = false;
    };

    void applyPendingScene();
    void startScene(std::unique_ptr<Scene> scene);
    void retireRunningScene();
    void advanceTransition(double dt);
    void compactTicking();
    std::uint8_t transitionCoverAlpha() const;

    View* view_ = nullptr;
    Size design_{640, 1136};
    bool designSet_ = false;
    float contentScale_ = 1;
    double frameInterval_ = 1.0 / 60.0;
    bool showStats_ = false;
    bool paused_ = false;
    FrameStats stats_;

    std::unique_ptr<Scene> running_;
    std::optional<PendingScene> pending_;
    std::optional<ActiveTransition> transition_;

    std::uint64_t tick_ = 0;
    std::vector<Node*> ticking_;
    bool tickingHasGaps_ = false;
    std::vector<std::unique_ptr<Node>> retired_;

    TaskQueue tasks_;
    TouchDispatcher touches_;
};

}  // namespace engine

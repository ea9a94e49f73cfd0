#pragma once

#include "engine/app/application.h"

namespace glowup {

// The application object the engine drives: configures the screen and starts
// the first scene; background and foreground stop and restart the frame loop.
class GameApp final : public engine::Application {
public:
    bool didFinishLaunching(engine::Engine& engine) override;
    void didEnterBackground(engine::Engine& engine) override;
    void willEnterForeground(engine::Engine& engine) override;
};

}  // namespace glowup

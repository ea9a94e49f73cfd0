#include "game/app/game_app.h"

#include "engine/app/engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/scenes/welcome_scene.h"

namespace glowup {

bool GameApp::didFinishLaunching(engine::Engine& engine) {
    engine::Director& director = engine.director();
    director.setDesignResolution({640, 1136});
    director.setFrameInterval(1.0 / 60.0);
    director.runWithScene(makeWelcomeScene(engine));
    return true;
}

void GameApp::didEnterBackground(engine::Engine& engine) {
    engine.director().pause();
}

void GameApp::willEnterForeground(engine::Engine& engine) {
    engine.director().resume();
}

}  // namespace glowup

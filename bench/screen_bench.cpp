// One frame (update and draw) of each real screen of the game, booted on the
// built asset tree, beside the floor of any frame: one full-screen opaque copy
// through SDL directly on the same kind of software renderer. Each screen's
// benchmark also reports `x_floor`, its frame divided by that floor measured
// on its own renderer just before.

#include "engine/app/engine.h"
#include "engine/backend/headless_backend.h"
#include "engine/backend/renderer.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/harness/harness.h"
#include "engine/harness/tree_dump.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/game_manager.h"
#include "game/scenario/scenario_state.h"
#include "game/scenes/common.h"
#include "game/scenes/outside_scene.h"
#include "game/scenes/scene_router.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// The home background: a 640 x 1136 JPEG, no alpha channel.
constexpr const char* kFloorPicture = GLOWUP_BENCH_ASSETS "/panels/home_bg.jpg";

// One full-screen opaque copy, unblended, and the present that ends a frame.
class FloorCopy {
public:
    explicit FloorCopy(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_Surface* surface = IMG_Load(kFloorPicture);
        if (surface == nullptr) {
            std::fprintf(stderr, "screen bench: cannot load %s: %s\n", kFloorPicture, IMG_GetError());
            std::abort();
        }
        texture_ = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (texture_ == nullptr) {
            std::fprintf(stderr, "screen bench: cannot upload %s: %s\n", kFloorPicture, SDL_GetError());
            std::abort();
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    ~FloorCopy() { SDL_DestroyTexture(texture_); }
    FloorCopy(const FloorCopy&) = delete;
    FloorCopy& operator=(const FloorCopy&) = delete;

    void draw() {
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Seconds per copy, the mean of a few hundred.
    double measure() {
        constexpr int kCopies = 300;
        draw();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCopies; ++i) {
            draw();
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / kCopies;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
};

// The game booted headless on the built assets, past its tutorial at chapter
// 3 unless a screen's set-up says otherwise.
class BootedScreens {
public:
    BootedScreens() {
        engine::log::setStderrEnabled(false);
        glowup::GameManager::getInstance() = glowup::GameManager{};
        auto owned = std::make_unique<glowup::GameApp>();
        app_ = owned.get();
        engine::Harness::Options options;
        options.assetDirs = {GLOWUP_BENCH_ASSETS};
        harness_ = std::make_unique<engine::Harness>(std::move(owned), options);
        if (!harness_->launch()) {
            std::fprintf(stderr, "screen bench: the game did not launch\n");
            std::abort();
        }
        engine::SettingsStore& store = harness_->store();
        store.setBool("tutorial_end", true);
        store.setBool("show_opening_talk", true);
        store.setInt("current_story_no", 3);
        store.setInt("current_costume", 3);
        store.setBool("show_story3", true);
        glowup::GameManager::getInstance().tutorialStep = -1;
    }
    ~BootedScreens() { engine::log::setStderrEnabled(true); }
    BootedScreens(const BootedScreens&) = delete;
    BootedScreens& operator=(const BootedScreens&) = delete;

    engine::Harness& harness() { return *harness_; }
    engine::SettingsStore& store() { return harness_->store(); }
    glowup::Game& game() { return *app_->game(); }

    void open(int sceneId) {
        if (!glowup::scene_router::open(game(), sceneId, engine::Transition::none())) {
            std::fprintf(stderr, "screen bench: no screen for id %d\n", sceneId);
            std::abort();
        }
        harness_->advanceFrames(2);
    }

    // The screen on show, of the type the caller expects; stops the program
    // when it is another.
    template <typename Screen>
    Screen& screen() {
        engine::Scene* scene = harness_->runningScene();
        Screen* shown = scene != nullptr && scene->childCount() > 0
                            ? dynamic_cast<Screen*>(scene->children().front())
                            : nullptr;
        if (shown == nullptr) {
            std::fprintf(stderr, "screen bench: the screen on show is not the expected one\n");
            std::abort();
        }
        return *shown;
    }

    // One frame as the game runs it on a device: the update, then the draw.
    void frame() {
        harness_->advanceFrames(1);
        harness_->backend().render(harness_->engine().director());
    }

    // With GLOWUP_BENCH_PNG_DIR set, the screen's frame is kept as
    // <dir>/<name>.png for a look, and its node tree as <dir>/<name>.json.
    void keepPicture(const char* name) {
        if (const char* dir = std::getenv("GLOWUP_BENCH_PNG_DIR")) {
            harness_->backend().render(harness_->engine().director());
            harness_->backend().savePng(std::string(dir) + "/" + name + ".png");
            if (const engine::Scene* scene = harness_->runningScene()) {
                std::ofstream(std::string(dir) + "/" + name + ".json")
                    << engine::toJson(engine::dumpTree(*scene));
            }
        }
    }

private:
    glowup::GameApp* app_ = nullptr;
    std::unique_ptr<engine::Harness> harness_;
};

// Times `frame` per iteration; `x_floor` is that time over one floor copy on
// the same renderer.
void timeScreen(benchmark::State& state, BootedScreens& booted, const char* name,
                const std::function<void()>& beforeFrame = {}) {
    booted.keepPicture(name);
    FloorCopy floor(booted.harness().backend().renderer().sdl());
    const double floorSeconds = floor.measure();
    double spent = 0.0;
    for (auto _ : state) {
        if (beforeFrame) {
            state.PauseTiming();
            beforeFrame();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        booted.frame();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_floor"] = spent / static_cast<double>(state.iterations()) / floorSeconds;
    state.counters["floor_ms"] = floorSeconds * 1e3;
    state.counters["draw_calls"] = booted.harness().backend().renderer().stats().drawCalls;
}

void BM_FrameHome(benchmark::State& state) {
    BootedScreens booted;
    booted.open(glowup::scene_id::kHome);
    booted.harness().advance(2.0);
    timeScreen(state, booted, "home");
}

// The street with every passer-by walking: whenever one has stopped (a
// standing passer-by runs only its rest), the street is opened again, outside
// the timing, and its five new passers-by walk in.
void BM_FrameOuting(benchmark::State& state) {
    BootedScreens booted;
    const auto reopen = [&booted] {
        booted.open(glowup::scene_id::kOuting);
        booted.harness().advance(1.0);
    };
    const auto allWalking = [&booted] {
        auto& street = booted.screen<glowup::OutsideScene>();
        const auto tags = street.passerbyTags();
        if (tags.size() < static_cast<std::size_t>(glowup::OutsideScene::kStartingPassersby)) {
            return false;
        }
        for (int tag : tags) {
            const engine::Sprite* passerby = street.passerby(tag);
            // Walking: the walk animation and the move both run.
            if (passerby == nullptr || passerby->runningActionCount() < 2) {
                return false;
            }
        }
        return true;
    };
    reopen();
    if (!allWalking()) {
        std::fprintf(stderr, "screen bench: the street opened without five walking passers-by\n");
        std::abort();
    }
    timeScreen(state, booted, "outing", [&] {
        if (!allWalking()) {
            reopen();
        }
    });
}

void BM_FrameShop(benchmark::State& state) {
    BootedScreens booted;
    booted.open(glowup::scene_id::kShop);
    booted.harness().advance(1.0);
    timeScreen(state, booted, "shop");
}

void BM_FrameCloset(benchmark::State& state) {
    BootedScreens booted;
    booted.open(glowup::scene_id::kCloset);
    booted.harness().advance(1.0);
    timeScreen(state, booted, "closet");
}

void BM_FrameGallery(benchmark::State& state) {
    BootedScreens booted;
    booted.open(glowup::scene_id::kGallery);
    booted.harness().advance(1.0);
    timeScreen(state, booted, "gallery");
}

// Tapping through the story running at home until it shows line `line`;
// stops the program when it never does.
void tapToLine(BootedScreens& booted, int line) {
    auto& home = booted.screen<glowup::Common>();
    for (int tap = 0; tap < 60 && home.scenario().shownLineNo < line; ++tap) {
        booted.harness().advance(2.0);
        if (home.scenario().shownLineNo < line) {
            booted.harness().tap({320, 300});
        }
    }
    if (home.scenario().shownLineNo < line) {
        std::fprintf(stderr, "screen bench: the story never reached line %d\n", line);
        std::abort();
    }
    booted.harness().advance(2.0);
}

// Chapter 3's story at home on line 10, where both portraits stand beside
// the text window over the room.
void BM_FrameStory(benchmark::State& state) {
    BootedScreens booted;
    booted.store().setBool("show_story3", false);
    booted.open(glowup::scene_id::kHome);
    tapToLine(booted, 10);
    timeScreen(state, booted, "story");
}

// The first talk of the game at home, on its first line.
void BM_FrameOpeningTalk(benchmark::State& state) {
    BootedScreens booted;
    booted.store().setBool("show_opening_talk", false);
    booted.open(glowup::scene_id::kHome);
    booted.harness().advance(3.0);
    timeScreen(state, booted, "opening_talk");
}

// The ending story of chapter 11 tapped through to its still, line 14.
void BM_FrameEndingStill(benchmark::State& state) {
    constexpr int kStillLine = 14;
    BootedScreens booted;
    booted.store().setInt("current_story_no", 11);
    booted.store().setInt("current_costume", 11);
    booted.store().setBool("show_story11", false);
    booted.open(glowup::scene_id::kHome);
    tapToLine(booted, kStillLine);
    timeScreen(state, booted, "ending_still");
}

void BM_SdlFloorBackground(benchmark::State& state) {
    engine::HeadlessBackend backend{{640, 1136}};
    FloorCopy floor(backend.renderer().sdl());
    floor.draw();
    for (auto _ : state) {
        floor.draw();
    }
}

}  // namespace

BENCHMARK(BM_FrameHome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOuting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameShop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCloset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGallery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOpeningTalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameEndingStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlFloorBackground)->Unit(benchmark::kMillisecond);

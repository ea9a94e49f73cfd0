// What one frame of game logic costs: the director stepping the actions of a
// busy scene. Only Director::tick is timed; building the tree is not.

#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace {

constexpr int kNodes = 2000;
constexpr double kFrame = 1.0 / 60.0;

// A loop that touches every kind of step a scene's animation does: a timed
// move, a scale, a wait, a fade, and a callback, then the way back so the
// nodes stay on screen however long the benchmark runs.
std::unique_ptr<engine::Action> busyLoop(int index, std::uint64_t& calls) {
    // Durations differ per node so the sequences are out of phase and every
    // frame has nodes at each step, as a real scene would.
    const double base = 0.2 + 0.05 * (index % 7);
    const float dx = static_cast<float>(10 + index % 13);
    return engine::act::forever(
        engine::act::sequence(engine::act::moveBy(base, {dx, 5}), engine::act::scaleTo(base * 0.5, 1.25f),
                              engine::act::delay(base * 0.25), engine::act::fadeTo(base, 96),
                              engine::act::call([&calls] { ++calls; }), engine::act::moveBy(base, {-dx, -5}),
                              engine::act::scaleTo(base * 0.5, 1.0f), engine::act::fadeTo(base, 255)));
}

void BM_UpdateNodes2000(benchmark::State& state) {
    engine::Director director;
    std::uint64_t calls = 0;
    auto scene = std::make_unique<engine::Scene>();
    for (int i = 0; i < kNodes; ++i) {
        auto node = engine::Node::make<engine::Node>();
        node->setContentSize({64, 64});
        node->setPosition(static_cast<float>(32 + (i * 37) % 576), static_cast<float>(32 + (i * 53) % 1072));
        node->runAction(busyLoop(i, calls));
        scene->addChild(std::move(node));
    }
    director.runWithScene(std::move(scene));
    // The scene starts on the first tick; a second of frames more gets every
    // sequence past its first pass, so the timed frames are steady ones.
    for (int i = 0; i < 60; ++i) {
        director.tick(kFrame);
    }

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director.tick(kFrame);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(calls);

    // The share of a 60 fps frame (16.7 ms) that stepping takes, in percent.
    state.counters["frame_pct"] = 100.0 * 60.0 * spent.count() / static_cast<double>(state.iterations());
    state.counters["nodes"] = kNodes;
}

}  // namespace

BENCHMARK(BM_UpdateNodes2000)->Unit(benchmark::kMicrosecond);

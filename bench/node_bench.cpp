// Removing every child of a node in a running tree, at growing child counts:
// the time per child must stay flat (linear removal), not grow with the count.

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

void BM_RemoveAllChildren(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Director director;
    director.runWithScene(std::make_unique<engine::Scene>());
    director.tick(1.0 / 60.0);
    engine::Node* parent = director.runningScene()->addChild(std::make_unique<engine::Node>());
    double removing = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            parent->addChild(std::make_unique<engine::Node>());
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        parent->removeAllChildren();
        removing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        // The removed nodes are freed at the end of the frame, as in a game.
        director.endFrame();
        state.ResumeTiming();
    }
    state.counters["ns_per_child"] = 1e9 * removing / (static_cast<double>(state.iterations()) * count);
}

}  // namespace

BENCHMARK(BM_RemoveAllChildren)->RangeMultiplier(4)->Range(500, 32000)->Unit(benchmark::kMicrosecond);

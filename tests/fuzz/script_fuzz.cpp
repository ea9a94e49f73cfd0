// The replay-script reader on any text: the line splitting, the words and each
// command's reading of its arguments, against a harness running a tiny app.
// The commands that write files only have their words checked here, and a
// line that would step more frames than the input's budget is passed over: a
// script may ask for hours of play, which is no fault of the reader.

#include "engine/app/application.h"
#include "engine/app/engine.h"
#include "engine/harness/harness.h"
#include "engine/harness/script_runner.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/store/settings_store.h"
#include "fuzz_support.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Frames one input may step in all, a few seconds of play.
constexpr double kFrameBudget = 600;
constexpr double kFramesPerSecond = 60;

// A card to find and tap, and a second one that shows every other second, so
// that wait-for and tap-until have something to wait for.
class TinyApp final : public engine::Application {
public:
    bool didFinishLaunching(engine::Engine& engine) override {
        auto scene = std::make_unique<engine::Scene>();
        auto card =
            std::make_unique<engine::ColorLayer>(engine::Color3{250, 200, 220}, 255, engine::Size{300, 200});
        card->setPosition(170, 468);
        auto blink =
            std::make_unique<engine::ColorLayer>(engine::Color3{90, 90, 90}, 255, engine::Size{40, 40});
        engine::Node* shown = blink.get();
        blink->schedule(
            "blink", [shown](float) { shown->setVisible(!shown->isVisible()); }, 1.0f);
        card->addChild(std::move(blink), 0, "blink");
        scene->addChild(std::move(card), 1, "card");
        engine.director().runWithScene(std::move(scene));
        return true;
    }
    void didEnterBackground(engine::Engine& engine) override { engine.store().setInt("left", 1); }
    void willEnterForeground(engine::Engine& engine) override { engine.store().setInt("back", 1); }
};

// The runner's own reading of a number; non-numbers cost nothing, the runner
// refuses them.
double number(const std::string& word, double otherwise) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value) ? value : otherwise;
}

// The most frames a line of these words can step (an upper bound).
double framesOf(const engine::Harness& harness, const std::vector<std::string>& words) {
    if (words.empty()) {
        return 0;
    }
    const std::string& command = words.front();
    const auto arg = [&words](std::size_t i) -> const std::string& {
        static const std::string none;
        return i + 1 < words.size() ? words[i + 1] : none;
    };
    if (command == "wait") {
        return std::fabs(number(arg(0), 0)) * kFramesPerSecond + 1;
    }
    if (command == "drag") {
        return std::fabs(number(arg(4), 0.25)) * kFramesPerSecond + 2;
    }
    // Both cards are on show at least every other second while the app is in
    // front, so waiting for one of them ends soon whatever the limit says.
    const auto soonShown = [&harness](const std::string& path) {
        return !harness.inBackground() && harness.find(path) != nullptr;
    };
    if (command == "wait-for") {
        const double frames = std::fabs(number(arg(1), 30)) * kFramesPerSecond + 1;
        return soonShown(arg(0)) ? std::min(frames, 2 * kFramesPerSecond + 1) : frames;
    }
    if (command == "tap-until") {
        // A tap, then half a second.
        const double frames = (std::fabs(number(arg(3), 200)) + 1) * 31;
        return soonShown(arg(2)) ? std::min(frames, 5.0 * 31) : frames;
    }
    return 2;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Harness::Options options;
    options.frameSize = {64, 114};
    engine::Harness harness(std::make_unique<TinyApp>(), options);
    harness.launch();
    engine::ScriptRunner runner(harness);
    for (const char* writer : {"screenshot", "dump-store", "dump-tree"}) {
        runner.addCommand(writer, [](engine::Harness&, const std::vector<std::string>& args) {
            return args.size() == 1 ? std::string() : std::string("expected: one FILE");
        });
    }

    // Line by line as the runner splits them, so that each line's frames are
    // known before it runs.
    std::string_view text = fuzzsupport::text(data, size);
    double budget = kFrameBudget;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        const double frames = framesOf(harness, engine::ScriptRunner::splitWords(line));
        if (frames > budget) {
            continue;
        }
        budget -= frames;
        if (!runner.runText(line, "fuzz.txt")) {
            break;
        }
    }
    return 0;
}

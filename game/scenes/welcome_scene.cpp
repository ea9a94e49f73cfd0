/*
 * Builds a scene entirely in code: a blush background, a cream card with a pulsing heart, and six
 * small hearts bobbing behind it. The heart pictures are computed pixel by pixel into textures,
 * which takes a renderer; without one the scene has just the two colour layers. Ownership of each
 * node passes to its parent as it is added, and the finished scene goes to the caller.
 */
#include "game/scenes/welcome_scene.h"

#include "engine/action/actions.h"
#include "engine/app/engine.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace glowup {
namespace {

constexpr engine::Color3 kBlush{255, 214, 226};
constexpr engine::Color3 kCream{255, 247, 240};
constexpr engine::Color3 kRose{240, 96, 140};

// A heart of `size` pixels drawn from the classic implicit curve
// (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, with a soft edge (4 x 4 samples a pixel).
std::shared_ptr<engine::Texture> heartTexture(engine::Renderer& renderer, int size, engine::Color3 color) {
    // Four bytes a pixel, row by row from the top: a size of 256 takes 262144 bytes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The picture spans 2.6 curve units, so x runs from -1.3 to 1.3. Rows count
                    // downwards while the curve's y points up, hence the flip; with the 0.15 shift
                    // y runs from 1.45 at the top to -1.15 at the bottom.
                    const double x = ((px + (sx + 0.5) / kSamples) / size - 0.5) * 2.6;
                    const double y = (0.5 - (py + (sy + 0.5) / kSamples) / size) * 2.6 + 0.15;
                    const double a = x * x + y * y - 1.0;
                    if (a * a * a - x * x * y * y * y <= 0) {
                        ++inside;
                    }
                }
            }
            std::uint8_t* p = &rgba[static_cast<std::size_t>((py * size + px) * 4)];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            // Coverage becomes alpha: 16 samples inside give 255, 8 give 127, none gives 0. The
            // colour is the same in every pixel, so the shape lives in the alpha alone.
            p[3] = static_cast<std::uint8_t>(inside * 255 / (kSamples * kSamples));
        }
    }
    return engine::Texture::fromPixels(renderer, size, size, rgba.data());
}

}  // namespace

std::unique_ptr<engine::Scene> makeWelcomeScene(engine::Engine& engine) {
    namespace act = engine::act;
    auto scene = std::make_unique<engine::Scene>();
    scene->setName("welcome");
    const engine::Size design{640, 1136};
    scene->addChild(std::make_unique<engine::ColorLayer>(kBlush, 255, design), 0, "background");

    auto card = std::make_unique<engine::ColorLayer>(kCream, 255, engine::Size{480, 560});
    // Centred on the design size: (640 - 480) / 2 = 80 and (1136 - 560) / 2 = 288.
    card->setPosition(80, 288);
    auto* cardNode = scene->addChild(std::move(card), 1, "card");

    engine::Renderer* renderer = engine.renderer();
    if (renderer == nullptr) {
        return scene;
    }
    auto heart = std::make_unique<engine::Sprite>(heartTexture(*renderer, 256, kRose));
    // In the card's own coordinates, where 240 is half of its width.
    heart->setPosition(240, 300);
    // One beat lasts 0.25 + 0.35 + 0.4 = 1 s. Both scales are absolute targets, so repeating them
    // does not make the heart creep in size.
    heart->runAction(act::forever(
        act::sequence(act::eased(act::scaleTo(0.25, 1.12f), engine::Easing::SineOut),
                      act::eased(act::scaleTo(0.35, 1.0f), engine::Easing::SineIn), act::delay(0.4))));
    cardNode->addChild(std::move(heart), 1, "heart");

    // Small hearts drifting up the background, each on its own rhythm.
    auto small = heartTexture(*renderer, 48, engine::Color3{255, 255, 255});
    for (int i = 0; i < 6; ++i) {
        auto drift = std::make_unique<engine::Sprite>(small);
        const float x = 60.0f + static_cast<float>(i) * 104.0f;
        // Multiplying by 173 and wrapping at 300 scatters the heights without a random source: 80,
        // 253, 126, 299, 172, 345. The columns run evenly from x 60 to 580.
        const float startY = 80.0f + static_cast<float>((i * 173) % 300);
        drift->setPosition(x, startY);
        drift->setOpacity(170);
        // The way down undoes the way up, so a heart returns to its start after each round. A
        // round takes 4 s for the first heart and 7 s for the last, which keeps them out of step.
        drift->runAction(act::forever(
            act::sequence(act::moveBy(2.0 + 0.3 * i, {0, 60}), act::moveBy(2.0 + 0.3 * i, {0, -60}))));
        scene->addChild(std::move(drift), 0, "drift");
    }
    return scene;
}

}  // namespace glowup

#include "game/scenario/label_factory.h"

#include "engine/media/label.h"
#include "engine/media/label_style.h"
#include "game/app/text_colours.h"

namespace glowup::story_text {
namespace {

constexpr float kLineSpacing = 1.3f;

}  // namespace

std::unique_ptr<engine::Label> createWithFont(engine::FontCache& fonts, const std::string& text,
                                              const std::string& fontFile, int size, bool bitmapMode) {
    engine::LabelStyle style;
    style.font = fontFile;
    style.color = text_colour::kFactoryInk;
    style.align = engine::TextAlign::Left;
    auto label = engine::Label::create(fonts, text, style);
    // Both modes end up drawing `size` design units high; the bitmap mode
    // says so as a scale of the 60-unit font, which is what callers read.
    (void)bitmapMode;
    label->setScale(static_cast<float>(size) / kFontUnits);
    return label;
}

int lineHeightFor(float size, bool bitmapMode) {
    if (bitmapMode) {
        // Single precision on purpose: size 21 must give 78, as the closet's
        // dialogs were laid out with it.
        const float scaleBack = kFontUnits / size;
        return static_cast<int>(scaleBack * kLineSpacing * size);
    }
    return static_cast<int>(kLineSpacing * size);
}

}  // namespace glowup::story_text

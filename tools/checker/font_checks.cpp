/*
 * Loads the required fonts early to report their own faults, then, once the texts are gathered,
 * looks up a glyph for each recorded letter. Both steps get fonts from the context's cache, and
 * the needs recorded there by code point link the other passes to the second step.
 */
#include "tools/checker/font_checks.h"

#include "engine/media/bitmap_font.h"
#include "engine/media/font_cache.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>
#include <utf8.h>

#include <cmath>
#include <iterator>

namespace assetcheck {

namespace req = requirements;

namespace {

constexpr float kFontSize = 60;

std::string letter(char32_t code) {
    std::string out;
    utf8::append(code, std::back_inserter(out));
    return out;
}

}  // namespace

void loadFonts(Context& ctx) {
    LogCollector log;
    for (const std::string& name : req::fonts()) {
        if (!ctx.exists(name)) {
            ctx.problem(name, "", "missing bitmap font");
            continue;
        }
        const std::shared_ptr<engine::BitmapFont> font = ctx.fonts().get(name);
        // Emptied after each font, so a line is filed under the font whose loading wrote it.
        for (std::string& line : log.take()) {
            ctx.problem(name, "", std::move(line));
        }
        if (font != nullptr && std::fabs(font->size() - kFontSize) > 0.01f) {
            ctx.problem(
                name, "info/size",
                fmt::format("is {}; the label factory scales by size / 60, so the font is drawn at 60",
                            font->size()));
        }
    }
}

void checkLetters(Context& ctx) {
    // The code's own texts join the needs before the loop below reads them; data that used a
    // letter earlier stays its first user.
    for (const auto& [font, text] : req::codeTexts()) {
        ctx.needText(font, text.name, {"", text.by});
    }
    for (const auto& [name, letters] : ctx.letterNeeds()) {
        const std::shared_ptr<engine::BitmapFont> font = ctx.fonts().get(name);
        if (font == nullptr) {
            // A font that only the data names was never loaded above, so its absence is reported
            // here, once, with the user of its lowest code point. The empty test guards begin().
            if (!ctx.exists(name) && !letters.empty()) {
                ctx.problem(name, "",
                            fmt::format("missing bitmap font; {}", neededBy(letters.begin()->second)));
            }
            continue;  // a font that does not read was reported when it was loaded
        }
        for (const auto& [code, need] : letters) {
            if (font->glyph(code) == nullptr) {
                ctx.problem(name, fmt::format("char U+{:04X}", static_cast<std::uint32_t>(code)),
                            fmt::format("no glyph for \"{}\"; {}", letter(code), neededBy(need)));
            }
        }
    }
}

}  // namespace assetcheck

// Draws the game's bitmap fonts from its TrueType face, holding every letter
// the configuration and the layouts use:
//   glowup-fontgen OUTDIR
// OUTDIR is the runtime asset folder; settings.plist and panels/*.json must
// already be in it. Writes fonts/a-otf60.fnt (texts), fonts/a-otf_no60.fnt
// (numbers) and fonts/help.fnt (the help dialog's answers), with their pages.

#include "engine/core/log.h"
#include "tools/fontgen/bitmap_font_writer.h"
#include "tools/fontgen/char_set.h"
#include "tools/fontgen/glyph_face.h"

#include <cstdio>
#include <string>

namespace {

// Every font is drawn at 60 pixels; labels scale it to the size they show.
constexpr int kDrawSize = 60;

// The missing letters in one line: a face without some symbol should not
// drown the build log.
std::string listOf(const std::vector<char32_t>& codes) {
    std::string out;
    for (char32_t c : codes) {
        if (!out.empty()) {
            out += ", ";
        }
        out += fontgen::describe(c);
    }
    return out;
}

bool make(fontgen::GlyphFace& face, const std::string& outDir, const fontgen::FontRequest& request) {
    const fontgen::FontReport report = fontgen::writeBitmapFont(face, outDir, request);
    engine::log::print("fontgen: {}: {} glyphs on {} page(s) of {} x {}, {} kerning pairs", request.assetName,
                       report.glyphs, report.pages, report.pageWidth, report.pageHeight, report.kernings);
    if (!report.missingRequired.empty()) {
        engine::log::print("fontgen: warning: {}: the face lacks {} letter(s) the game's texts use: {}",
                           request.assetName, report.missingRequired.size(), listOf(report.missingRequired));
    }
    if (!report.drawn.empty()) {
        engine::log::print("fontgen: {}: drawn in place of the face, which lacks them: {}", request.assetName,
                           listOf(report.drawn));
    }
    if (report.missingBase > 0) {
        engine::log::print("fontgen: {}: {} letter(s) of the base sets are not in the face and are left out",
                           request.assetName, report.missingBase);
    }
    return report.ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    std::unique_ptr<fontgen::GlyphFace> face = fontgen::GlyphFace::open(GLOWUP_ART_FONT, kDrawSize);
    if (!face) {
        return 1;
    }

    fontgen::CodePoints data;
    fontgen::CodePoints help;
    fontgen::collectSettings(outDir, data, help);
    const int layouts = fontgen::collectLayouts(outDir, data);
    engine::log::print("fontgen: {} letters in settings.plist and {} layout(s), {} in the help answers",
                       data.size(), layouts, help.size());

    const fontgen::CodePoints base = fontgen::baseSet();
    fontgen::FontRequest text{"fonts/a-otf60.fnt", base, data};
    text.wanted.insert(data.begin(), data.end());
    fontgen::FontRequest numbers{"fonts/a-otf_no60.fnt", fontgen::numberSet(), {}};
    fontgen::FontRequest helpFont{"fonts/help.fnt", base, help};
    helpFont.wanted.insert(help.begin(), help.end());

    bool ok = make(*face, outDir, text);
    ok = make(*face, outDir, numbers) && ok;
    ok = make(*face, outDir, helpFont) && ok;
    return ok ? 0 : 1;
}

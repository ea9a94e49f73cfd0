// The bitmap-font reader on any text. Page images are looked up in the asset
// tree's fonts/ folder (the seeds name the real pages), once each for the run.

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/media/bitmap_font.h"
#include "engine/media/texture_cache.h"
#include "fuzz_support.h"

#include <memory>

namespace {

struct Services {
    Services() : textures(files, backend.renderer()) { files.addSearchPath(fuzzsupport::assetDir()); }

    engine::HeadlessBackend backend{{64, 114}};
    engine::FileSystem files;
    engine::TextureCache textures;
};

Services* services = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    services = new Services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::shared_ptr<engine::BitmapFont> font =
        engine::BitmapFont::parse(services->textures, "fonts/fuzz.fnt", fuzzsupport::text(data, size));
    if (font == nullptr) {
        return 0;
    }
    // A usable font answers for what it holds; a glyph's page is one it loaded.
    for (char32_t code : {U' ', U'A', U'あ', U'\u3000'}) {
        if (const engine::Glyph* glyph = font->glyph(code); glyph != nullptr && glyph->hasImage()) {
            if (font->page(glyph->page) == nullptr) {
                __builtin_trap();
            }
        }
        (void)font->kerning(code, U'A');
    }
    return 0;
}

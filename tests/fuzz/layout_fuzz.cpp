// The layout reader on any text, with the real sheets and fonts of the asset
// tree, so that pictures and labels named in a layout are found and built;
// then the engine's JSON reader, which the asset checker reads layouts with,
// and its writer: what it writes of a document reads back equal.

#include "engine/backend/headless_backend.h"
#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/media/font_cache.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Built once: a layout only reads from these caches, and the sheets' pictures
// are decoded once for the whole run.
struct Services {
    Services() : textures(files, backend.renderer()), frames(textures), fonts(textures) {
        const std::string assets = fuzzsupport::assetDir();
        files.addSearchPath(assets);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(assets + "/panels", ec)) {
            if (entry.path().extension() == ".plist") {
                frames.addSheet("panels/" + entry.path().filename().string());
            }
        }
    }

    engine::HeadlessBackend backend{{64, 114}};
    engine::FileSystem files;
    engine::TextureCache textures;
    engine::SpriteFrameCache frames;
    engine::FontCache fonts;
    engine::ui::DirectTextInput input;
};

Services* services = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    services = new Services();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ui::LayoutLoader loader({.files = &services->files,
                                           .frames = &services->frames,
                                           .fonts = &services->fonts,
                                           .textInput = &services->input});
    const std::unique_ptr<engine::ui::Widget> root =
        loader.loadFromText(fuzzsupport::text(data, size), "panels/fuzz.json");
    if (root == nullptr) {
        __builtin_trap();  // the loader promises a root, empty at worst
    }

    const engine::JsonReadResult json = engine::parseJson(fuzzsupport::text(data, size));
    if (!json.value) {
        return 0;
    }
    const std::string written = engine::toJson(*json.value, -1);
    const engine::JsonReadResult back = engine::parseJson(written);
    if (!back.value || !(*back.value == *json.value)) {
        std::fprintf(stderr, "the JSON written from the input does not read back equal (%s):\n%s\n",
                     back.error.c_str(), written.c_str());
        std::abort();
    }
    return 0;
}

// Builds one XML plist from JSON sources: each source holds a JSON object, and
// their top-level keys are merged into the root dict. The game's
// configuration is written as JSON (readable, easy to diff, no XML escaping of
// the story's text) and shipped as the plist the game reads.
//
//   glowup-plist-from-json OUT.plist IN.json...

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/plist.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.plist IN.json...\n", argv[0]);
        return 2;
    }
    engine::Value root{engine::ValueMap{}};
    std::map<std::string, std::string> origin;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        std::string text;
        if (!engine::FileSystem::readWholeFile(path, text)) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            ok = false;
            continue;
        }
        engine::JsonReadResult parsed = engine::parseJson(text);
        if (!parsed.value || !parsed.value->isMap()) {
            std::fprintf(stderr, "%s: not a JSON object: %s\n", path.c_str(),
                         parsed.error.empty() ? "the root is another kind of value" : parsed.error.c_str());
            ok = false;
            continue;
        }
        for (const auto& [key, value] : parsed.value->asMap()) {
            if (const auto seen = origin.find(key); seen != origin.end()) {
                std::fprintf(stderr, "%s: key \"%s\" is already set by %s\n", path.c_str(), key.c_str(),
                             seen->second.c_str());
                ok = false;
                continue;
            }
            origin.emplace(key, path);
            root.set(key, value);
        }
    }
    if (!ok) {
        return 1;
    }
    const std::string out = argv[1];
    const std::string temp = out + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << engine::toPlistXml(root);
        if (!file) {
            std::fprintf(stderr, "%s: cannot be written\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot be replaced\n", out.c_str());
        return 1;
    }
    return 0;
}

#pragma once

#include "engine/ui/widget.h"

#include <memory>
#include <string_view>

namespace engine {
class FileSystem;
class FontCache;
class SpriteFrameCache;
}  // namespace engine

namespace engine::ui {

class TextInput;

// Builds widget trees from layout files (JSON; the format is described in
// docs/formats/layout.md). A file with faults still loads: each fault gives one
// log line naming the file, the JSON path of the key ("/root/children/2/size")
// and what was expected, and the rest of the file is used (a bad field keeps
// its default, an unknown field is ignored, an unknown node type becomes a
// plain widget that keeps its children). A file that is missing or not JSON
// at all gives an empty root widget, so callers never get null.
//
// The services are not owned and must outlive the loader; the fonts and the
// text input are optional (without fonts, "text" nodes and edit box fonts are
// left out with a log line; without text input, edit boxes cannot be edited).
// Main thread only.
class LayoutLoader {
public:
    struct Services {
        FileSystem* files = nullptr;
        SpriteFrameCache* frames = nullptr;
        FontCache* fonts = nullptr;
        TextInput* textInput = nullptr;
    };

    explicit LayoutLoader(Services services);

    // Reads the asset `name` ("panels/dialogHelp.json") through the file system.
    // The root remembers the file name and the layout's design size
    // (Widget::layoutFile, Widget::designSize).
    std::unique_ptr<Widget> load(std::string_view name) const;
    // The same from text in memory; `name` is what the tree and log lines show.
    std::unique_ptr<Widget> loadFromText(std::string_view text, std::string_view name) const;

private:
    Services services_;
};

}  // namespace engine::ui

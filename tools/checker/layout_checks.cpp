#include "tools/checker/layout_checks.h"

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/panel.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

namespace assetcheck {

namespace req = requirements;

namespace {

using engine::Node;

std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> out;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        out.emplace_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return out;
}

void collect(const Node* node, std::string_view name, std::vector<const Node*>& out) {
    for (const Node* child : node->children()) {
        if (child->name() == name) {
            out.push_back(child);
        }
        collect(child, name, out);
    }
}

// Whether `node` sits where `need` asks: the earlier names of the path are
// its ancestors in order (any depth), below `root`.
bool placed(const Node* root, const Node* node, const std::vector<std::string>& names, bool direct,
            const std::string& notUnder) {
    int i = static_cast<int>(names.size()) - 2;
    const Node* first = node;
    for (const Node* up = node->parent(); up != nullptr && up != root && i >= 0; up = up->parent()) {
        if (up->name() == names[static_cast<std::size_t>(i)]) {
            first = up;
            --i;
        }
    }
    if (i >= 0 || (direct && first->parent() != root)) {
        return false;
    }
    for (const Node* up = node->parent(); up != nullptr && up != root; up = up->parent()) {
        if (!notUnder.empty() && up->name() == notUnder) {
            return false;
        }
    }
    return true;
}

const char* kindName(req::WidgetKind kind) {
    switch (kind) {
        case req::WidgetKind::Button:
            return "a button";
        case req::WidgetKind::Panel:
            return "a panel";
        case req::WidgetKind::Any:
            break;
    }
    return "a widget";
}

bool isKind(const Node* node, req::WidgetKind kind) {
    switch (kind) {
        case req::WidgetKind::Button:
            return dynamic_cast<const engine::ui::Button*>(node) != nullptr;
        case req::WidgetKind::Panel:
            return dynamic_cast<const engine::ui::Panel*>(node) != nullptr;
        case req::WidgetKind::Any:
            break;
    }
    return true;
}

bool same(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

void checkWidget(Context& ctx, const req::LayoutNeed& layout, const Node* root, const req::WidgetNeed& need) {
    const bool direct = need.path.starts_with('/');
    const std::string key = direct ? need.path.substr(1) : need.path;
    const std::vector<std::string> names = splitPath(key);
    std::vector<const Node*> found;
    collect(root, names.back(), found);
    const Node* match = nullptr;
    for (const Node* node : found) {
        if (placed(root, node, names, direct, need.notUnder)) {
            match = node;
            break;
        }
    }
    if (match == nullptr) {
        std::string where = names.size() > 1 ? fmt::format(" under \"{}\"", names[names.size() - 2])
                                             : (direct ? " among the root's children" : "");
        if (!need.notUnder.empty()) {
            where += fmt::format(" (not inside \"{}\")", need.notUnder);
        }
        ctx.problem(layout.file, key,
                    fmt::format("no widget \"{}\"{}; {} looks it up{}", names.back(), where, layout.by,
                                found.empty() ? "" : " (one exists elsewhere in the layout)"));
        return;
    }
    if (!isKind(match, need.kind)) {
        ctx.problem(layout.file, key,
                    fmt::format("is a {}; expected {}", match->kind(), kindName(need.kind)));
    }
    if (need.x && !same(match->position().x, *need.x)) {
        ctx.problem(layout.file, key,
                    fmt::format("x is {}; the game expects {}", match->position().x, *need.x));
    }
    const engine::Size size = match->contentSize();
    if ((need.width && !same(size.width, *need.width)) || (need.height && !same(size.height, *need.height))) {
        ctx.problem(layout.file, key,
                    fmt::format("size is {} x {}; the game expects {} x {}", size.width, size.height,
                                need.width.value_or(size.width), need.height.value_or(size.height)));
    }
}

// The layout's own texts ("text" and "editBox" nodes), read from its JSON.
void needTexts(Context& ctx, const std::string& file, const engine::Value& node, const std::string& path) {
    const std::string type = node["type"].asString();
    const std::string font = node["font"].asString();
    if ((type == "text" || type == "editBox") && !font.empty()) {
        for (const char* key : {"text", "placeholder"}) {
            if (node[key].isString()) {
                ctx.needText(font, node[key].asString(), {file, path + "/" + key});
            }
        }
    }
    const auto& children = node["children"].asVector();
    for (std::size_t i = 0; i < children.size(); ++i) {
        needTexts(ctx, file, children[i], fmt::format("{}/children/{}", path, i));
    }
}

}  // namespace

void checkLayouts(Context& ctx) {
    const engine::ui::LayoutLoader loader(
        {.files = &ctx.files(), .frames = &ctx.frames(), .fonts = &ctx.fonts()});
    LogCollector log;
    for (const req::LayoutNeed& layout : req::layouts()) {
        if (!ctx.exists(layout.file)) {
            ctx.problem(layout.file, "", fmt::format("missing layout; {} loads it", layout.by));
            continue;
        }
        const std::unique_ptr<engine::ui::Widget> root = loader.load(layout.file);
        for (const std::string& line : log.take()) {
            // Letters a font lacks are reported once, by the font pass.
            if (line.starts_with("Label: font")) {
                continue;
            }
            LogParts parts = splitEngineLog(line);
            ctx.problem(layout.file, std::move(parts.key), std::move(parts.message));
        }
        for (const req::WidgetNeed& widget : layout.widgets) {
            checkWidget(ctx, layout, root.get(), widget);
        }
        if (const std::optional<std::string> text = ctx.files().readFile(layout.file)) {
            if (const engine::JsonReadResult json = engine::parseJson(*text, layout.file); json.value) {
                needTexts(ctx, layout.file, (*json.value)["root"], "/root");
            }
        }
        // A document too deep for any reader (the layout reader may have
        // stopped before the depth that parseJson refuses).
        for (const std::string& line : log.take()) {
            if (line.starts_with("json ")) {
                ctx.problem(layout.file, "", line);
            }
        }
    }
}

}  // namespace assetcheck

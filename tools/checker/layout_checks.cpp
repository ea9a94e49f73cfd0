#include "tools/checker/layout_checks.h"

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/media/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "game/dialogs/item_bar.h"
#include "game/scenario/label_factory.h"
#include "game/scenario/tutorial.h"
#include "game/scenario/tutorial_arrows.h"
#include "game/scenes/closet_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/scenes/speech_balloon.h"
#include "tools/checker/check_context.h"
#include "tools/checker/requirements.h"

#include <fmt/core.h>

#include <algorithm>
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

// ---- geometry: the design area, panels, tutorial arrows and texts in boxes ----

namespace assetcheck {

namespace {

namespace arrows = glowup::tutorial_arrows;

constexpr engine::Rect kDesignArea{{0, 0}, {640, 1136}};
// A widget may reach this far past an edge: rounding of odd sizes, no more.
constexpr float kSlack = 0.5f;

std::string boxText(const engine::Rect& r) {
    return fmt::format("{:g}..{:g} x {:g}..{:g}", r.minX(), r.maxX(), r.minY(), r.maxY());
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// The axis-aligned bound of a node's content in the root's space.
engine::Rect boxInRoot(const Node& root, const Node& node) {
    const engine::Affine toRoot = root.worldTransform().inverse() * node.worldTransform();
    const engine::Size size = node.contentSize();
    const engine::Vec2 corners[4] = {toRoot.apply({0, 0}), toRoot.apply({size.width, 0}),
                                     toRoot.apply({0, size.height}), toRoot.apply({size.width, size.height})};
    engine::Vec2 low = corners[0];
    engine::Vec2 high = corners[0];
    for (const engine::Vec2& p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// What holds a widget's children in. A panel holds them wholly. A window
// drawn as a nine-slice picture holds its controls (buttons, fields, lists,
// panels) by their middle, so a close button may sit on its corner; its
// pictures (a title ribbon on the rim, a hint under it) may hang outside.
// The content of a scroll view is not checked: it scrolls past the view.
enum class Hold { None, Wholly, Controls };

Hold holdOf(const Node& node) {
    if (dynamic_cast<const engine::ui::Panel*>(&node) != nullptr) {
        return Hold::Wholly;
    }
    const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node);
    return image != nullptr && image->isNineSlice() ? Hold::Controls : Hold::None;
}

bool isControl(const Node& node) {
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    return widget != nullptr &&
           (widget->isTouchEnabled() || dynamic_cast<const engine::ui::Panel*>(&node) != nullptr);
}

// "imgDialog/btnYes": the names from below the root down to `node`.
std::string widgetPath(const Node& root, const Node& node) {
    std::string path = node.name().empty() ? fmt::format("({})", node.kind()) : node.name();
    for (const Node* up = node.parent(); up != nullptr && up != &root; up = up->parent()) {
        if (!up->name().empty()) {
            path = up->name() + "/" + path;
        }
    }
    return path;
}

struct Holder {
    const Node* node = nullptr;
    Hold hold = Hold::None;
};

void checkPlacement(Context& ctx, const std::string& file, const Node& root, const Node& node,
                    Holder holder) {
    for (const Node* child : node.children()) {
        const engine::Rect box = boxInRoot(root, *child);
        const bool sized = box.size.width > 0 && box.size.height > 0;
        const engine::Rect held = holder.node != nullptr ? boxInRoot(root, *holder.node) : engine::Rect{};
        const bool escapes =
            (holder.hold == Hold::Wholly && !inside(box, held)) ||
            (holder.hold == Hold::Controls && isControl(*child) && !held.contains({box.midX(), box.midY()}));
        // What a widget holds moves with it: one line for the widget alone.
        if (sized && !inside(box, kDesignArea)) {
            ctx.problem(file, widgetPath(root, *child),
                        fmt::format("lies at {}, outside the 640 x 1136 design area", boxText(box)));
            continue;
        }
        if (sized && escapes) {
            ctx.problem(file, widgetPath(root, *child),
                        fmt::format("lies at {}, outside \"{}\" ({}) that holds it", boxText(box),
                                    widgetPath(root, *holder.node), boxText(held)));
            continue;
        }
        if (dynamic_cast<const engine::ui::ScrollView*>(child) != nullptr) {
            continue;  // its content scrolls past the view, and past the screen
        }
        const Hold hold = holdOf(*child);
        checkPlacement(ctx, file, root, *child, hold != Hold::None ? Holder{child, hold} : holder);
    }
}

// Where the game puts a layout's bottom-left corner on the design screen.
struct Placed {
    enum class Rule { At, AboveTabBar, HungFromTop } rule = Rule::At;
    engine::Vec2 at{};
};

// One tutorial arrow and the widget its speech names.
struct ArrowTarget {
    const char* step;
    const arrows::Spot* spot;
    const char* layout;
    const char* widget;
    Placed placed;
};

const std::vector<ArrowTarget>& arrowTargets() {
    using Rule = Placed::Rule;
    static const std::vector<ArrowTarget> table = {
        {"step 2 (home)", &arrows::kShopTab, "panels/tabbar.json", "btnShop", {}},
        {"step 4 (shop)",
         &arrows::kFirstShopItem,
         "panels/shopPage01.json",
         "btnItem00",
         {Rule::At, glowup::ShopScene::kPageAt}},
        {"step 5 (home, after the bought message)", &arrows::kHomeTab, "panels/tabbar.json", "btnHome", {}},
        {"step 5 (home, item bar closed)",
         &arrows::kItemBarSwitch,
         "panels/itembar.json",
         "btnSwitch",
         {Rule::AboveTabBar, {glowup::ItemBar::kClosedX, 0}}},
        {"step 5 (home, item bar open)",
         &arrows::kFirstItem,
         "panels/itembar.json",
         "btnItem00",
         {Rule::AboveTabBar, {0, 0}}},
        {"step 9 (home, after the tutorial talk)",
         &arrows::kOutingTab,
         "panels/tabbar.json",
         "btnOuting",
         {}},
        {"step 14 (home, after chapter 2)",
         &arrows::kDressUp,
         "panels/header.json",
         "btnDressed",
         {Rule::HungFromTop, {}}},
        {"step 14 (closet)",
         &arrows::kFirstCostume,
         "panels/closetPage01.json",
         "btnItem00",
         {Rule::At, {0, glowup::ClosetScene::kPageY}}},
    };
    return table;
}

void checkArrows(Context& ctx, const engine::ui::LayoutLoader& loader) {
    const std::unique_ptr<engine::ui::Widget> tabBar = loader.load("panels/tabbar.json");
    const float tabBarHeight = tabBar != nullptr ? tabBar->contentSize().height : 0;
    for (const ArrowTarget& target : arrowTargets()) {
        if (!ctx.exists(target.layout)) {
            continue;  // reported by the layout pass
        }
        const std::unique_ptr<engine::ui::Widget> root = loader.load(target.layout);
        const Node* widget = root->findByName(target.widget);
        if (widget == nullptr) {
            continue;  // the game looks each of them up: reported by the layout pass
        }
        engine::Vec2 origin = target.placed.at;
        if (target.placed.rule == Placed::Rule::AboveTabBar) {
            origin.y += tabBarHeight;
        } else if (target.placed.rule == Placed::Rule::HungFromTop) {
            origin.y = kDesignArea.maxY() - root->contentSize().height;
        }
        engine::Rect box = boxInRoot(*root, *widget);
        box.origin = {box.origin.x + origin.x, box.origin.y + origin.y};
        const engine::Vec2 tip = arrows::tipOf(*target.spot, kDesignArea.maxY());
        if (!box.contains(tip)) {
            ctx.problem(target.layout, target.widget,
                        fmt::format("tutorial {}: the arrow's tip at ({:g}, {:g}) misses the widget, "
                                    "which lies at {} on the screen",
                                    target.step, tip.x, tip.y, boxText(box)));
        }
    }
}

// A text as the game's label factory draws it, measured in design units.
engine::Size drawnSize(Context& ctx, const std::string& text, int size, float wrapWidth, float lineHeight) {
    std::unique_ptr<engine::Label> label =
        glowup::story_text::createWithFont(ctx.fonts(), text, glowup::story_text::kStoryFont, size, true);
    if (wrapWidth > 0) {
        label->setWrapWidth(wrapWidth / label->scaleX());
    }
    if (lineHeight > 0) {
        label->setLineHeight(lineHeight);
    }
    label->setAlignment(engine::TextAlign::Center);
    const engine::Size raw = label->contentSize();
    return {raw.width * label->scaleX(), raw.height * label->scaleY()};
}

// The tutorial's speeches in the window of "panels/dialogText.json", wrapped
// to its width less the speech's margins.
void checkSpeeches(Context& ctx, const engine::ui::LayoutLoader& loader) {
    constexpr const char* kFile = "panels/dialogText.json";
    const engine::Value& speeches = ctx.settings()["tutorial"];
    if (!speeches.isMap() || !ctx.exists(kFile)) {
        return;
    }
    const std::unique_ptr<engine::ui::Widget> root = loader.load(kFile);
    const Node* window = root->findByName("imgDialog");
    if (window == nullptr) {
        return;  // reported by the layout pass
    }
    const engine::Size box = window->contentSize();
    const float wrap = box.width - glowup::Tutorial::kSideMargins;
    for (const auto& [step, text] : speeches.asMap()) {
        const engine::Size drawn =
            drawnSize(ctx, text.asString(), glowup::Tutorial::kTextSize, wrap, glowup::Tutorial::kLineHeight);
        // Wrapped to `wrap`, a line may still run on by a closing mark that
        // cannot start the next one: the window's own width is the limit.
        if (drawn.width > box.width + kSlack || drawn.height > box.height + kSlack) {
            ctx.problem(
                kSettingsFile, "tutorial/" + step,
                fmt::format("the speech is {:g} x {:g} at size {}; {} \"imgDialog\" holds {:g} x {:g}",
                            std::ceil(drawn.width), std::ceil(drawn.height), glowup::Tutorial::kTextSize,
                            kFile, box.width, box.height));
        }
    }
}

// Every line the heroine says in her balloon, inside its body.
void checkBalloonLines(Context& ctx) {
    namespace balloon = glowup::speech_balloon;
    const engine::Rect area = balloon::kTextArea;
    const auto check = [&](const std::string& key, const engine::Value& line) {
        if (!line.isString() || line.asString().empty()) {
            return;
        }
        const engine::Size drawn = drawnSize(ctx, line.asString(), balloon::kTextSize, 0, 0);
        if (drawn.width > area.size.width + kSlack || drawn.height > area.size.height + kSlack) {
            ctx.problem(
                kSettingsFile, key,
                fmt::format("the line is {:g} x {:g} at size {}; the balloon \"{}\" holds {:g} x {:g}",
                            std::ceil(drawn.width), std::ceil(drawn.height), balloon::kTextSize,
                            balloon::kFrame, area.size.width, area.size.height));
        }
    };
    // "heroine" -> costume -> reaction -> line; "heroine_item" -> item -> variant -> line.
    for (const char* table : {"heroine", "heroine_item"}) {
        for (const auto& [outer, reactions] : ctx.settings()[table].asMap()) {
            for (const auto& [inner, lines] : reactions.asMap()) {
                for (const auto& [n, line] : lines.asMap()) {
                    check(fmt::format("{}/{}/{}/{}", table, outer, inner, n), line);
                }
            }
        }
    }
    check("go_home", ctx.settings()["go_home"]);
}

// A layout's own texts inside the widget that holds them (a plate, a button),
// measured as laid out with the built fonts. (A line may run past its wrap
// width by a closing mark that cannot start the next line, so the box, not
// the wrap width, is the limit.)
void checkLayoutTexts(Context& ctx, const std::string& file, const Node& root, const Node& node) {
    for (const Node* child : node.children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            const engine::Rect box = boxInRoot(root, *label);
            // A panel's texts are held by the placement pass already.
            const bool panel = dynamic_cast<const engine::ui::Panel*>(&node) != nullptr;
            if (!panel && node.contentSize().width > 0 && !inside(box, boxInRoot(root, node))) {
                ctx.problem(file, widgetPath(root, *label),
                            fmt::format("the text lies at {}, outside \"{}\" ({})", boxText(box),
                                        widgetPath(root, node), boxText(boxInRoot(root, node))));
            }
        }
        checkLayoutTexts(ctx, file, root, *child);
    }
}

}  // namespace

void checkLayoutGeometry(Context& ctx) {
    const engine::ui::LayoutLoader loader(
        {.files = &ctx.files(), .frames = &ctx.frames(), .fonts = &ctx.fonts()});
    // The layout pass has reported what the reader logs already.
    const LogCollector quiet;
    for (const req::LayoutNeed& layout : req::layouts()) {
        if (!ctx.exists(layout.file)) {
            continue;
        }
        const std::unique_ptr<engine::ui::Widget> root = loader.load(layout.file);
        checkPlacement(ctx, layout.file, *root, *root, {root.get(), holdOf(*root)});
        checkLayoutTexts(ctx, layout.file, *root, *root);
    }
    checkArrows(ctx, loader);
    checkSpeeches(ctx, loader);
    checkBalloonLines(ctx);
}

}  // namespace assetcheck

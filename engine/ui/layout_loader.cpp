/*
 * Turns JSON layout text into a tree of nodes under a widget root. load fetches the text,
 * loadFromText gives it to a fresh Reader, and readDocument parses it and checks the outer object
 * before readNode starts on the root. readNode works recursively: a factory picks the class by
 * type, the shared fields are applied, unknown keys are reported, and readChildren descends again.
 * The typed field readers return an empty optional for an absent or unusable value, so callers can
 * keep a default, while fault logs the file and JSON path.
 */
#include "engine/ui/layout_loader.h"

#include "engine/core/file_system.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/media/font_cache.h"
#include "engine/media/label.h"
#include "engine/media/sprite_frame.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

namespace engine::ui {

namespace {

using Json = nlohmann::json;

// Deeper trees are refused rather than risking the stack on a hostile file:
// the same bound as every JSON document parseJson reads.
constexpr int kMaxDepth = kMaxDataNesting;

// Fields accepted on a node of whatever type. These sets only decide which keys draw the "unknown
// field" line in readNode; the reading happens elsewhere, so a key that gets a reader but no entry
// here would be applied and still be reported as ignored.
const std::set<std::string, std::less<>> kCommonKeys = {
    "type",         "name",     "tag",     "position",     "anchor",         "size",
    "scale",        "rotation", "visible", "opacity",      "color",          "zOrder",
    "flipX",        "flipY",    "enabled", "touchEnabled", "swallowTouches", "cascadeOpacity",
    "cascadeColor", "children"};
const std::set<std::string, std::less<>> kPanelKeys = {"backgroundColor", "backgroundOpacity"};
// Repeats the panel keys because makeScrollView also runs readPanelFields; innerSize is read in
// readNode instead.
const std::set<std::string, std::less<>> kScrollKeys = {"backgroundColor", "backgroundOpacity", "innerSize"};
const std::set<std::string, std::less<>> kImageKeys = {"image", "nineSlice", "capInsets"};
const std::set<std::string, std::less<>> kButtonKeys = {"normal", "pressed",   "disabled",
                                                        "bright", "nineSlice", "capInsets"};
const std::set<std::string, std::less<>> kEditBoxKeys = {
    "font",      "fontSize", "textColor",  "text",      "placeholder",       "placeholderColor",
    "maxLength", "margins",  "background", "capInsets", "backgroundOpacity", "returnKey"};
const std::set<std::string, std::less<>> kTextKeys = {"font",  "fontSize",  "text",
                                                      "align", "wrapWidth", "lineHeight"};
// For types without fields of their own. Unlike a null set pointer, it keeps the unknown-key check
// going.
const std::set<std::string, std::less<>> kNoKeys = {};

// Names the JSON kind for log text, article included, so that it fits after "got". The three ways
// the library stores a number read the same to a layout author.
const char* jsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "something else";
    }
}

// Reads one file, logging each fault with the file and the JSON path.
class Reader {
public:
    // Keeps a reference to the services, so the loader that holds them must stay alive while the
    // reader works; loadFromText uses the reader as a local.
    Reader(const LayoutLoader::Services& services, std::string file)
        : services_(services), file_(std::move(file)) {}

    std::unique_ptr<Widget> readDocument(std::string_view text);

private:
    // An empty path means the whole document and is printed as "/".
    void fault(const std::string& path, std::string_view what) const {
        log::print("layout \"{}\": {}: {}", file_, path.empty() ? "/" : path, what);
    }
    void wrongType(const std::string& path, const Json& j, std::string_view expected) const {
        fault(path, fmt::format("expected {}, got {}; the default is kept", expected, jsonKind(j)));
    }

    // ---- typed field reads: nullopt when absent or of the wrong kind -------
    const Json* field(const Json& obj, std::string_view key) const {
        // The returned pointer leads into the parsed document and is valid no longer than that
        // document. A key holding null counts as present, so the typed readers report it as a
        // wrong kind instead of taking it as absent.
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    std::optional<float> number(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<int> integer(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<bool> boolean(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<std::string> string(const Json& obj, std::string_view key, const std::string& path) const;
    // An array of exactly `count` numbers.
    std::optional<std::vector<float>> numbers(const Json& obj, std::string_view key, const std::string& path,
                                              std::size_t count, std::string_view expected) const;
    std::optional<Vec2> vec2(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<Size> size(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<Rect> rect(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<Color3> color(const Json& obj, std::string_view key, const std::string& path) const;
    std::optional<std::uint8_t> byte(const Json& obj, std::string_view key, const std::string& path) const;

    std::shared_ptr<const SpriteFrame> picture(const Json& obj, std::string_view key,
                                               const std::string& path) const;

    // ---- nodes ---------------------------------------------------------------
    std::unique_ptr<Node> readNode(const Json& j, const std::string& path, int depth);
    std::unique_ptr<Node> makeOfType(const std::string& type, const Json& j, const std::string& path,
                                     const std::set<std::string, std::less<>>*& keys);
    void readPanelFields(Panel& panel, const Json& j, const std::string& path) const;
    std::unique_ptr<Node> makeImage(const Json& j, const std::string& path) const;
    std::unique_ptr<Node> makeButton(const Json& j, const std::string& path) const;
    std::unique_ptr<Node> makeScrollView(const Json& j, const std::string& path) const;
    std::unique_ptr<Node> makeEditBox(const Json& j, const std::string& path) const;
    std::unique_ptr<Node> makeText(const Json& j, const std::string& path) const;
    void readCommon(Node& node, const Json& j, const std::string& path) const;
    void readChildren(Node& node, const Json& j, const std::string& path, int depth);

    const LayoutLoader::Services& services_;
    std::string file_;
};

// ---- field reads --------------------------------------------------------------------

std::optional<float> Reader::number(const Json& obj, std::string_view key, const std::string& path) const {
    const Json* j = field(obj, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    // The kind is tested first because get throws on a kind it cannot convert.
    if (!j->is_number()) {
        wrongType(path + "/" + std::string(key), *j, "a number");
        return std::nullopt;
    }
    const double v = j->get<double>();
    if (!std::isfinite(v)) {
        wrongType(path + "/" + std::string(key), *j, "a finite number");
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::optional<int> Reader::integer(const Json& obj, std::string_view key, const std::string& path) const {
    const Json* j = field(obj, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    if (j->is_number()) {
        const double v = j->get<double>();
        // Judges the value and not its spelling: 3.0 passes as 3, while 2.5 differs from its floor
        // and fails. The range test has to come before the cast, since converting a double outside
        // the range of int is undefined; 3000000000 is therefore refused.
        if (std::isfinite(v) && v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0) {
            return static_cast<int>(v);
        }
    }
    wrongType(path + "/" + std::string(key), *j, "a whole number");
    return std::nullopt;
}

std::optional<bool> Reader::boolean(const Json& obj, std::string_view key, const std::string& path) const {
    const Json* j = field(obj, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    if (!j->is_boolean()) {
        wrongType(path + "/" + std::string(key), *j, "true or false");
        return std::nullopt;
    }
    return j->get<bool>();
}

std::optional<std::string> Reader::string(const Json& obj, std::string_view key,
                                          const std::string& path) const {
    const Json* j = field(obj, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    if (!j->is_string()) {
        wrongType(path + "/" + std::string(key), *j, "a string");
        return std::nullopt;
    }
    return j->get<std::string>();
}

std::optional<std::vector<float>> Reader::numbers(const Json& obj, std::string_view key,
                                                  const std::string& path, std::size_t count,
                                                  std::string_view expected) const {
    const Json* j = field(obj, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    // The exact length is what lets vec2, size, rect and color index the result without checks of
    // their own.
    bool ok = j->is_array() && j->size() == count;
    std::vector<float> out;
    if (ok) {
        for (const Json& e : *j) {
            // Once ok is false it stays false, and the && then stops before get is called on
            // something that may not be a number. For [10, "x"] the 10 is stored, the string turns
            // ok false, and the partly filled vector is dropped below.
            ok = ok && e.is_number() && std::isfinite(e.get<double>());
            if (ok) {
                out.push_back(static_cast<float>(e.get<double>()));
            }
        }
    }
    if (!ok) {
        fault(path + "/" + std::string(key), fmt::format("expected {}; the default is kept", expected));
        return std::nullopt;
    }
    return out;
}

std::optional<Vec2> Reader::vec2(const Json& obj, std::string_view key, const std::string& path) const {
    auto v = numbers(obj, key, path, 2, "[x, y] (two numbers)");
    return v ? std::optional<Vec2>(Vec2{(*v)[0], (*v)[1]}) : std::nullopt;
}

std::optional<Size> Reader::size(const Json& obj, std::string_view key, const std::string& path) const {
    auto v = numbers(obj, key, path, 2, "[width, height] (two numbers, not negative)");
    // Zero passes; a negative side is refused. numbers has already reported a malformed array, and
    // v is then empty and skips this test, so one fault gives one line.
    if (v && ((*v)[0] < 0 || (*v)[1] < 0)) {
        fault(path + "/" + std::string(key),
              "expected [width, height] (two numbers, not negative); the default is kept");
        return std::nullopt;
    }
    return v ? std::optional<Size>(Size{(*v)[0], (*v)[1]}) : std::nullopt;
}

std::optional<Rect> Reader::rect(const Json& obj, std::string_view key, const std::string& path) const {
    auto v = numbers(obj, key, path, 4, "[x, y, width, height] (four numbers)");
    return v ? std::optional<Rect>(Rect{{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}}) : std::nullopt;
}

std::optional<Color3> Reader::color(const Json& obj, std::string_view key, const std::string& path) const {
    auto v = numbers(obj, key, path, 3, "[red, green, blue] (three numbers 0..255)");
    if (!v) {
        return std::nullopt;
    }
    for (float c : *v) {
        // Checked before the casts below, as converting a float that does not fit a byte is
        // undefined. Fractions within the range are cut, not rounded: 127.9 becomes 127.
        if (c < 0 || c > 255) {
            fault(path + "/" + std::string(key),
                  "expected [red, green, blue] (three numbers 0..255); the default is kept");
            return std::nullopt;
        }
    }
    return Color3{static_cast<std::uint8_t>((*v)[0]), static_cast<std::uint8_t>((*v)[1]),
                  static_cast<std::uint8_t>((*v)[2])};
}

std::optional<std::uint8_t> Reader::byte(const Json& obj, std::string_view key,
                                         const std::string& path) const {
    // integer refuses and reports fractions and wrong kinds, so only the range is left to check
    // here: 12.5 fails there, 300 fails below.
    auto v = integer(obj, key, path);
    if (!v) {
        return std::nullopt;
    }
    if (*v < 0 || *v > 255) {
        fault(path + "/" + std::string(key), fmt::format("expected 0..255, got {}; the default is kept", *v));
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*v);
}

std::shared_ptr<const SpriteFrame> Reader::picture(const Json& obj, std::string_view key,
                                                   const std::string& path) const {
    auto name = string(obj, key, path);
    // An empty name asks for no picture and stays silent, like an absent key. A value that is not
    // a string was already logged by string.
    if (!name || name->empty()) {
        return nullptr;
    }
    // Without a frame cache the lookup counts as failed and gives the same fault line as a picture
    // that does not exist.
    std::shared_ptr<const SpriteFrame> frame =
        services_.frames != nullptr ? services_.frames->frameOrImage(*name) : nullptr;
    if (!frame) {
        fault(path + "/" + std::string(key),
              fmt::format("no sprite frame or image file \"{}\"; the picture is left out", *name));
    }
    return frame;
}

// ---- nodes --------------------------------------------------------------------------

void Reader::readPanelFields(Panel& panel, const Json& j, const std::string& path) const {
    auto bgColor = color(j, "backgroundColor", path);
    auto bgOpacity = byte(j, "backgroundOpacity", path);
    // Either field alone is enough for a background: just an opacity of 128 gives black at 128,
    // just a colour gives that colour at 255. With neither usable, setBackground is not called and
    // the panel stays as it was made.
    if (bgColor || bgOpacity) {
        panel.setBackground(Panel::Background{bgColor.value_or(Color3::black()), bgOpacity.value_or(255)});
    }
}

std::unique_ptr<Node> Reader::makeImage(const Json& j, const std::string& path) const {
    auto image = Node::make<ImageView>();
    // Lets a later loadTexture on the view look up names; the picture of the layout itself is
    // resolved by the reader below.
    image->setFrameCache(services_.frames);
    // Goes through picture and setFrame rather than loadTexture, so that a missing picture is
    // logged with its JSON path. A null frame leaves the view empty.
    image->setFrame(picture(j, "image", path));
    if (boolean(j, "nineSlice", path).value_or(false)) {
        // Insets that are absent or malformed become an empty rect, which the view takes as a
        // third of each side.
        image->setNineSlice(true, rect(j, "capInsets", path).value_or(Rect{}));
    } else if (j.contains("capInsets")) {
        fault(path + "/capInsets", "cap insets need \"nineSlice\": true; ignored");
    }
    return image;
}

std::unique_ptr<Node> Reader::makeButton(const Json& j, const std::string& path) const {
    auto button = Node::make<Button>();
    button->setFrameCache(services_.frames);
    // C++ leaves the order of these three lookups open, so their fault lines may come in any
    // order. A look that is absent or not found is passed as null.
    button->setLooks(picture(j, "normal", path), picture(j, "pressed", path), picture(j, "disabled", path));
    if (auto bright = boolean(j, "bright", path)) {
        button->setBright(*bright);
    }
    if (boolean(j, "nineSlice", path).value_or(false)) {
        button->setNineSlice(true, rect(j, "capInsets", path).value_or(Rect{}));
    } else if (j.contains("capInsets")) {
        fault(path + "/capInsets", "cap insets need \"nineSlice\": true; ignored");
    }
    return button;
}

std::unique_ptr<Node> Reader::makeScrollView(const Json& j, const std::string& path) const {
    auto view = Node::make<ScrollView>();
    readPanelFields(*view, j, path);
    // The view's own size comes with the common fields; the inner size is
    // applied after it (see readNode).
    return view;
}

std::unique_ptr<Node> Reader::makeEditBox(const Json& j, const std::string& path) const {
    auto box = Node::make<EditBox>();
    box->setTextInput(services_.textInput);
    // fontSize is read only along with a font. A font that cannot be found is still passed on, as
    // null, and the remaining fields are applied as usual.
    if (auto font = string(j, "font", path)) {
        std::shared_ptr<BitmapFont> loaded =
            services_.fonts != nullptr ? services_.fonts->get(*font) : nullptr;
        if (!loaded) {
            fault(path + "/font", fmt::format("no bitmap font \"{}\"; the text shows no letters", *font));
        }
        box->setFont(std::move(loaded), number(j, "fontSize", path).value_or(0));
    }
    if (auto c = color(j, "textColor", path)) {
        box->setFontColor(*c);
    }
    if (auto c = color(j, "placeholderColor", path)) {
        box->setPlaceholderColor(*c);
    }
    if (auto n = integer(j, "maxLength", path)) {
        box->setMaxLength(*n);
    }
    if (auto p = string(j, "placeholder", path)) {
        box->setPlaceholder(*p);
    }
    if (auto t = string(j, "text", path)) {
        box->setText(*t);
    }
    if (auto m = vec2(j, "margins", path)) {
        box->setMargins(m->x, m->y);
    }
    // Called even when no background is named, then with a null frame. capInsets need no
    // "nineSlice" switch here, unlike on images and buttons.
    box->setBackground(picture(j, "background", path), rect(j, "capInsets", path).value_or(Rect{}));
    if (auto o = byte(j, "backgroundOpacity", path)) {
        box->setBackgroundOpacity(*o);
    }
    if (auto key = string(j, "returnKey", path)) {
        static const std::pair<const char*, ReturnKey> kKeys[] = {{"default", ReturnKey::Default},
                                                                  {"done", ReturnKey::Done},
                                                                  {"send", ReturnKey::Send},
                                                                  {"search", ReturnKey::Search},
                                                                  {"go", ReturnKey::Go}};
        // Compares characters, not pointers, because the left side is a std::string. Case counts:
        // "Done" matches no entry, is reported, and leaves the box's return key alone.
        auto it =
            std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return *key == k.first; });
        if (it == std::end(kKeys)) {
            fault(path + "/returnKey",
                  fmt::format(
                      "expected one of default, done, send, search, go, got \"{}\"; the default is kept",
                      *key));
        } else {
            box->setReturnKey(it->second);
        }
    }
    return box;
}

std::unique_ptr<Node> Reader::makeText(const Json& j, const std::string& path) const {
    LabelStyle style;
    style.font = string(j, "font", path).value_or("");
    style.size = number(j, "fontSize", path).value_or(0);
    // Negative values are raised to 0, here and for the line height: -20 ends up the same as
    // leaving the field out.
    style.wrapWidth = std::max(0.0f, number(j, "wrapWidth", path).value_or(0));
    style.lineHeight = std::max(0.0f, number(j, "lineHeight", path).value_or(0));
    if (auto align = string(j, "align", path)) {
        if (*align == "left") {
            style.align = TextAlign::Left;
        } else if (*align == "center") {
            style.align = TextAlign::Center;
        } else if (*align == "right") {
            style.align = TextAlign::Right;
        } else {
            fault(path + "/align",
                  fmt::format("expected left, center or right, got \"{}\"; left is used", *align));
        }
    }
    const std::string text = string(j, "text", path).value_or("");
    // Reported but not fatal: a label is still built, so the node keeps its place in the tree
    // along with its common fields and children.
    if (style.font.empty()) {
        fault(path, "a text node needs \"font\"; it shows no letters");
    }
    // Label::create takes the font cache by reference, so without one a bare label carries the
    // text and the style read above is not applied.
    if (services_.fonts == nullptr) {
        fault(path, "no font cache was given to the loader; the text shows no letters");
        auto label = Node::make<Label>();
        label->setText(text);
        return label;
    }
    return Label::create(*services_.fonts, text, style);
}

// Chooses the class and the set of its own keys together. `keys` is an out parameter: readNode
// uses it to spot unknown fields, and null tells it to skip that check. Type names must match
// exactly, case included. A new type needs a branch here and a key set above.
std::unique_ptr<Node> Reader::makeOfType(const std::string& type, const Json& j, const std::string& path,
                                         const std::set<std::string, std::less<>>*& keys) {
    if (type == "node") {
        keys = &kNoKeys;
        return Node::make<Widget>();
    }
    if (type == "panel") {
        keys = &kPanelKeys;
        auto panel = Node::make<Panel>();
        readPanelFields(*panel, j, path);
        return panel;
    }
    if (type == "image") {
        keys = &kImageKeys;
        return makeImage(j, path);
    }
    if (type == "button") {
        keys = &kButtonKeys;
        return makeButton(j, path);
    }
    if (type == "scrollView") {
        keys = &kScrollKeys;
        return makeScrollView(j, path);
    }
    if (type == "editBox") {
        keys = &kEditBoxKeys;
        return makeEditBox(j, path);
    }
    if (type == "text") {
        keys = &kTextKeys;
        return makeText(j, path);
    }
    fault(path + "/type", fmt::format("unknown node type \"{}\"; it becomes a plain node", type));
    keys = nullptr;
    return Node::make<Widget>();
}

void Reader::readCommon(Node& node, const Json& j, const std::string& path) const {
    if (auto v = string(j, "name", path)) {
        node.setName(*v);
    }
    if (auto v = integer(j, "tag", path)) {
        node.setTag(*v);
    }
    // Runs after the type's own fields, so an explicit size replaces the one an image took from
    // its frame.
    if (auto v = size(j, "size", path)) {
        node.setContentSize(*v);
    }
    if (auto v = vec2(j, "anchor", path)) {
        node.setAnchor(*v);
    }
    if (auto v = vec2(j, "position", path)) {
        node.setPosition(*v);
    }
    // A single number scales both axes and a pair sets them apart: 2 doubles both, [2, 0.5]
    // doubles the width and halves the height. A value of another kind goes to vec2, which reports
    // it as a bad pair.
    if (const Json* scale = field(j, "scale")) {
        if (scale->is_number()) {
            node.setScale(number(j, "scale", path).value_or(1));
        } else if (auto v = vec2(j, "scale", path)) {
            node.setScaleX(v->x);
            node.setScaleY(v->y);
        }
    }
    if (auto v = number(j, "rotation", path)) {
        node.setRotation(*v);
    }
    if (auto v = boolean(j, "visible", path)) {
        node.setVisible(*v);
    }
    if (auto v = byte(j, "opacity", path)) {
        node.setOpacity(*v);
    }
    if (auto v = color(j, "color", path)) {
        node.setColor(*v);
    }
    if (auto v = boolean(j, "cascadeOpacity", path)) {
        node.setCascadeOpacity(*v);
    }
    if (auto v = boolean(j, "cascadeColor", path)) {
        node.setCascadeColor(*v);
    }
    // Flipping, enabling and touch belong to Widget, which a label is not. Their keys are in
    // kCommonKeys, so readNode would pass over them in silence; the loop below reports them
    // instead.
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget == nullptr) {
        for (const char* key : {"flipX", "flipY", "enabled", "touchEnabled", "swallowTouches"}) {
            if (j.contains(key)) {
                fault(path + "/" + key, fmt::format("not used on a {} node; ignored", node.kind()));
            }
        }
        return;
    }
    if (auto v = boolean(j, "flipX", path)) {
        widget->setFlippedX(*v);
    }
    if (auto v = boolean(j, "flipY", path)) {
        widget->setFlippedY(*v);
    }
    if (auto v = boolean(j, "enabled", path)) {
        widget->setEnabled(*v);
    }
    if (auto v = boolean(j, "touchEnabled", path)) {
        widget->setTouchEnabled(*v);
    }
    if (auto v = boolean(j, "swallowTouches", path)) {
        widget->setSwallowTouches(*v);
    }
}

void Reader::readChildren(Node& node, const Json& j, const std::string& path, int depth) {
    const Json* children = field(j, "children");
    if (children == nullptr) {
        return;
    }
    if (!children->is_array()) {
        wrongType(path + "/children", *children, "an array of nodes");
        return;
    }
    // A scroll view's content lives in its inner container.
    Node* parent = &node;
    if (auto* view = dynamic_cast<ScrollView*>(&node)) {
        parent = view->container();
    }
    // Paths use the index in the file. It can differ from the position among the built children,
    // since entries that are not objects are skipped and z-orders may rearrange the rest.
    for (std::size_t i = 0; i < children->size(); ++i) {
        const std::string childPath = path + "/children/" + std::to_string(i);
        const Json& c = (*children)[i];
        if (!c.is_object()) {
            wrongType(childPath, c, "a node (an object); it is left out");
            continue;
        }
        // The root has depth 0. The check comes before readNode recurses, and the return gives up
        // the rest of this list, so a list that lies too deep gives one such line rather than one
        // for each node in it. Lists elsewhere in the tree are still read.
        if (depth + 1 > kMaxDepth) {
            fault(childPath,
                  fmt::format("nodes nest deeper than {} levels; the rest is left out", kMaxDepth));
            return;
        }
        // Read here rather than in readCommon because addChild takes it together with the child.
        const int z = integer(c, "zOrder", childPath).value_or(0);
        // Equal z-orders keep the file's order: Node keeps arrival order.
        parent->addChild(readNode(c, childPath, depth + 1), z);
    }
}

// Builds one node and, through readChildren, the tree below it; the two call each other, with
// depth as the bound. A faulty type still yields a plain widget, which is why the callers use the
// result without a null check.
std::unique_ptr<Node> Reader::readNode(const Json& j, const std::string& path, int depth) {
    std::string type;
    // A missing or non-string type leaves `type` empty. That picks the plain widget below with
    // kNoKeys still in place, so fields outside the common set are reported, unlike for a type
    // name that is not known.
    if (const Json* t = field(j, "type"); t == nullptr) {
        fault(path + "/type", "missing; the node becomes a plain node");
    } else if (!t->is_string()) {
        wrongType(path + "/type", *t, "a string (the node type)");
    } else {
        type = t->get<std::string>();
    }
    const std::set<std::string, std::less<>>* keys = &kNoKeys;
    std::unique_ptr<Node> node =
        type.empty() ? std::unique_ptr<Node>(Node::make<Widget>()) : makeOfType(type, j, path, keys);
    readCommon(*node, j, path);
    // Has to follow readCommon: without a usable innerSize the container takes the view's own
    // size, which readCommon has just applied. A view of size [300, 200] with no innerSize gets a
    // 300 by 200 container.
    if (auto* view = dynamic_cast<ScrollView*>(node.get())) {
        view->setInnerContainerSize(size(j, "innerSize", path).value_or(view->contentSize()));
    }
    // A node of an unknown type keeps only the common fields, and its own
    // fields are not reported one by one (the type line said it all).
    if (keys != nullptr) {
        for (const auto& [key, value] : j.items()) {
            if (!kCommonKeys.contains(key) && !keys->contains(key)) {
                fault(path + "/" + key, "unknown field; ignored");
            }
        }
    }
    readChildren(*node, j, path, depth);
    return node;
}

std::unique_ptr<Widget> Reader::readDocument(std::string_view text) {
    Json doc;
    // The try covers the parse alone. The field reads after it test the kind of a value before
    // converting it, so a malformed field ends as a log line and not as an exception.
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        log::print("layout \"{}\": not valid JSON ({}); the layout is empty", file_, e.what());
        auto empty = Node::make<Widget>();
        // The file name is recorded even on failure, with an empty design size, so the tree still
        // tells which layout it stands for.
        empty->setLayoutSource(file_, {});
        return empty;
    }
    // Ends the read for documents that parse but have no usable root: one fault at "/", then an
    // empty root that still carries the file name.
    auto empty = [&](std::string_view why) {
        fault("", why);
        auto root = Node::make<Widget>();
        root->setLayoutSource(file_, {});
        return root;
    };
    if (!doc.is_object()) {
        return empty(
            fmt::format("expected an object with \"designSize\" and \"root\", got {}; the layout is empty",
                        jsonKind(doc)));
    }
    // "version" is accepted here without its value being read, so it draws no log line.
    for (const auto& [key, value] : doc.items()) {
        if (key != "designSize" && key != "root" && key != "version") {
            fault("/" + key, "unknown field; ignored");
        }
    }
    const Json* rootJson = field(doc, "root");
    if (rootJson == nullptr || !rootJson->is_object()) {
        return empty(rootJson == nullptr ? std::string("missing \"root\"; the layout is empty")
                                         : fmt::format("\"root\" is {}, expected a node; the layout is empty",
                                                       jsonKind(*rootJson)));
    }
    std::optional<Size> design = size(doc, "designSize", "");
    // size has already logged a designSize that is present but malformed, so this line is kept for
    // an absent one.
    if (!design && !doc.contains("designSize")) {
        fault("/designSize", "missing; the root's size is used");
    }
    std::unique_ptr<Node> node = readNode(*rootJson, "/root", 0);
    // The cast gives null for a node that is not a Widget; node then stays the sole owner and is
    // wrapped below.
    std::unique_ptr<Widget> root(dynamic_cast<Widget*>(node.get()));
    if (root) {
        // After a successful cast both pointers hold the same object, so node has to let go of it
        // without deleting it, or it would be destroyed twice.
        static_cast<void>(node.release());
    } else {
        // A text node at the root: hold it in a plain widget so the root can
        // carry the layout's file and size.
        root = Node::make<Widget>();
        root->addChild(std::move(node));
    }
    // The design size and the root's size can each stand in for the other, and this fallback has
    // to run before the sizing below uses *design. For a plain root of size [200, 100] and no
    // designSize, the design becomes 200 by 100; with designSize [960, 640] and no root size, the
    // root becomes 960 by 640.
    if (!design) {
        design = root->contentSize();
    }
    if (!rootJson->contains("size")) {
        root->setContentSize(*design);
    }
    root->setLayoutSource(file_, *design);
    return root;
}

}  // namespace

LayoutLoader::LayoutLoader(Services services) : services_(services) {}

std::unique_ptr<Widget> LayoutLoader::load(std::string_view name) const {
    std::optional<std::string> text;
    // Having no file system ends the same way as an unreadable file: text stays empty and the
    // branch below returns an empty root.
    if (services_.files != nullptr) {
        text = services_.files->readFile(name);
    }
    if (!text) {
        log::print("layout \"{}\": the file was not found or could not be read; the layout is empty", name);
        auto root = Node::make<Widget>();
        root->setLayoutSource(std::string(name), {});
        return root;
    }
    return loadFromText(*text, name);
}

std::unique_ptr<Widget> LayoutLoader::loadFromText(std::string_view text, std::string_view name) const {
    // A new reader for each call means no file name carries over from one load to the next. The
    // parsed document holds its own copies, so `text` need only last for this call.
    Reader reader(services_, std::string(name));
    return reader.readDocument(text);
}

}  // namespace engine::ui

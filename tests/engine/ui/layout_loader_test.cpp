/*
 * Builds widget trees from layout files and from JSON text written in the tests, then checks the
 * nodes, the lookups and the log. The fixture supplies the pictures that the layouts name, and the
 * loader returns a root that owns its tree and remembers its file. Lookup helpers search that tree
 * by name, direct child or path, and log a miss. A table of malformed layouts fixes the main rule:
 * the loader still returns a root, keeps what it can read, and logs the file together with what
 * was wrong.
 */
#include "engine/ui/layout_loader.h"

#include "engine/media/label.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "support/log_lines.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

class LayoutLoaderTest : public uitest::UiFixture {
protected:
    // The layouts refer to these pictures by name. They have to be there before a load, because an
    // unknown picture is logged and several tests expect an empty log.
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("dialog_bg", 48, 48, {240, 230, 200, 255}, 8, {120, 80, 40, 255});
        addFrame("btn_normal", 120, 60, {80, 160, 240, 255});
        addFrame("btn_pressed", 120, 60, {40, 80, 120, 255});
        addFrame("btn_disabled", 120, 60, {128, 128, 128, 255});
    }
};

TEST_F(LayoutLoaderTest, FindsWidgetsByNameAtAnyDepthAndByPathUnderEachParent) {
    testsupport::LogLines log;
    // The root owns the whole tree, so the plain pointers found below are good only while root
    // lives.
    auto root = loader().load("dialog.json");

    // root > bg > header > btnYes
    ui::Button* yes = ui::find<ui::Button>(root.get(), "btnYes");
    // A fatal check, because the lines after it read through the pointer.
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->tag(), 7);
    EXPECT_EQ(yes->parent()->name(), "header");

    // Two buttons are called btnSkip; a path tells them apart.
    ui::Button* bgSkip = ui::findPath<ui::Button>(root.get(), "bg/btnSkip");
    ui::Button* footerSkip = ui::findPath<ui::Button>(root.get(), "footer/btnSkip");
    ASSERT_NE(bgSkip, nullptr);
    ASSERT_NE(footerSkip, nullptr);
    EXPECT_NE(bgSkip, footerSkip);
    EXPECT_EQ(bgSkip->parent()->name(), "bg");
    EXPECT_EQ(footerSkip->parent()->name(), "footer");
    // By name alone, the first in file order.
    EXPECT_EQ(ui::find<ui::Button>(root.get(), "btnSkip"), bgSkip);

    // childByName looks at direct children only.
    ui::Panel* footer = ui::find<ui::Panel>(root.get(), "footer");
    EXPECT_EQ(ui::child<ui::Button>(footer, "btnSkip"), footerSkip);
    // The log was opened before the load, so this covers both the loading and the successful
    // lookups.
    EXPECT_TRUE(log.lines.empty()) << log.text();
}

TEST_F(LayoutLoaderTest, LookupMissesLogTheLayoutFileAndWhatWasWanted) {
    auto root = loader().load("dialog.json");
    struct Case {
        const char* label;
        // Kept as a function so that the lookup runs inside the loop, with that case's log already
        // open, and not while the table is being built.
        std::function<Node*()> lookup;
        const char* needle;
    };
    // Each lookup misses for its own reason. The button btnYes exists, but three levels below the
    // root, so it is no direct child; header lies under bg, so a path that starts with it fails at
    // the root.
    const Case cases[] = {
        {"missing name", [&] { return ui::find<ui::Button>(root.get(), "btnNo"); },
         "no widget with name \"btnNo\""},
        {"other kind", [&] { return ui::find<ui::Button>(root.get(), "imgMark"); },
         "is a ImageView, not a Button"},
        {"grandchild is not a child", [&] { return ui::child<ui::Button>(root.get(), "btnYes"); },
         "child \"btnYes\""},
        {"missing path", [&] { return ui::findPath<ui::Button>(root.get(), "header/btnSkip"); },
         "path \"header/btnSkip\""},
        {"null root", [&] { return ui::find<ui::Button>(nullptr, "btnYes"); }, "null node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh log for each case, so the single line counted below belongs to this lookup.
        testsupport::LogLines log;
        EXPECT_EQ(c.lookup(), nullptr);
        // Exactly one line: a miss must be neither silent nor reported twice. The check is fatal
        // for this test, so later cases do not run after a wrong count.
        ASSERT_EQ(log.lines.size(), 1u) << log.text();
        EXPECT_TRUE(log.any({c.needle})) << log.text();
        // A null root leads to no layout, so there is no file name to expect in that message.
        if (std::string(c.label) != "null root") {
            EXPECT_TRUE(log.any({"dialog.json"})) << log.text();
        }
    }
}

TEST_F(LayoutLoaderTest, RootKnowsItsFileAndDesignSize) {
    auto root = loader().load("dialog.json");
    EXPECT_EQ(root->layoutFile(), "dialog.json");
    EXPECT_EQ(root->designSize(), (Size{640, 1136}));
    // A root without a size of its own is the design size.
    EXPECT_EQ(root->contentSize(), (Size{640, 1136}));
    // The button sits three levels down and still gives the file of its layout, which is what lets
    // a failed lookup on an inner node name the file.
    EXPECT_EQ(ui::Widget::layoutFileOf(ui::find<ui::Button>(root.get(), "btnYes")), "dialog.json");
}

TEST_F(LayoutLoaderTest, ChildrenDrawInFileZOrderAndFileOrderForTies) {
    auto root = loader().loadFromText(R"({"designSize": [100, 100], "root": {"type": "node", "children": [
        {"type": "node", "name": "a", "zOrder": 3},
        {"type": "node", "name": "b", "zOrder": -1},
        {"type": "node", "name": "c", "zOrder": 3},
        {"type": "node", "name": "d"},
        {"type": "node", "name": "e", "zOrder": -1}]}})",
                                      "z.json");
    std::string order;
    for (const Node* n : root->childrenInDrawOrder()) {
        order += n->name();
    }
    // b and e share -1, d has no zOrder and counts as 0, and a and c share 3. Ties keep file
    // order, which gives b, e, d, a, c.
    EXPECT_EQ(order, "bedac");
    // The number from the file is kept as it is; a tie with an earlier sibling does not shift it.
    EXPECT_EQ(root->childByName("c")->zOrder(), 3);
}

TEST_F(LayoutLoaderTest, CommonFieldsReachTheNode) {
    testsupport::LogLines log;
    auto root = loader().loadFromText(R"({"designSize": [640, 1136], "root": {"type": "node", "children": [
        {"type": "image", "name": "pic", "image": "btn_normal", "tag": 12, "position": [10, 20],
         "anchor": [0, 1], "size": [60, 30], "scale": [2, 0.5], "rotation": 90, "visible": false,
         "opacity": 64, "color": [255, 0, 10], "flipX": true, "cascadeOpacity": true,
         "touchEnabled": true, "swallowTouches": false, "enabled": false}]}})",
                                      "fields.json");
    // An unknown key would be logged, so an empty log shows that each key above was recognised.
    EXPECT_TRUE(log.lines.empty()) << log.text();
    auto* pic = ui::find<ui::ImageView>(root.get(), "pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->tag(), 12);
    EXPECT_EQ(pic->position(), (Vec2{10, 20}));
    EXPECT_EQ(pic->anchor(), (Vec2{0, 1}));
    // The size in the file wins over the 120 x 60 of the picture.
    EXPECT_EQ(pic->contentSize(), (Size{60, 30}));
    EXPECT_FLOAT_EQ(pic->scaleX(), 2);
    EXPECT_FLOAT_EQ(pic->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(pic->rotation(), 90);
    EXPECT_FALSE(pic->isVisible());
    // Differs from the 255 that a node keeps without a usable opacity, so a dropped value would
    // show.
    EXPECT_EQ(pic->opacity(), 64);
    EXPECT_EQ(pic->color(), (engine::Color3{255, 0, 10}));
    EXPECT_TRUE(pic->flippedX());
    EXPECT_TRUE(pic->cascadesOpacity());
    EXPECT_TRUE(pic->isTouchEnabled());
    EXPECT_FALSE(pic->swallowsTouches());
    EXPECT_FALSE(pic->isEnabled());
}

TEST_F(LayoutLoaderTest, TypedNodesGetTheirOwnFields) {
    testsupport::LogLines log;
    auto root = loader().loadFromText(R"({"designSize": [640, 1136], "root": {"type": "panel",
        "backgroundColor": [10, 20, 30], "backgroundOpacity": 40, "touchEnabled": true, "children": [
        {"type": "button", "name": "btn", "normal": "btn_normal", "pressed": "btn_pressed", "bright": false},
        {"type": "scrollView", "name": "list", "size": [200, 100], "innerSize": [200, 400],
         "children": [{"type": "node", "name": "row"}]},
        {"type": "editBox", "name": "box", "size": [300, 80], "font": "fonts/ui.fnt", "fontSize": 20,
         "placeholder": "ab", "maxLength": 4, "text": "abbab", "margins": [20, 4],
         "background": "dialog_bg", "backgroundOpacity": 0, "returnKey": "done"},
        {"type": "text", "name": "caption", "font": "fonts/ui.fnt", "fontSize": 20, "text": "ab",
         "align": "center"}]}})",
                                      "typed.json");
    EXPECT_TRUE(log.lines.empty()) << log.text();
    // The loader returns a plain widget pointer; the cast gives null if the root was built as some
    // other type.
    auto* panel = dynamic_cast<ui::Panel*>(root.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->background().has_value());
    EXPECT_EQ(panel->background()->color, (engine::Color3{10, 20, 30}));
    EXPECT_EQ(panel->background()->opacity, 40);
    EXPECT_TRUE(panel->isTouchEnabled());

    auto* btn = ui::find<ui::Button>(root.get(), "btn");
    ASSERT_NE(btn, nullptr);
    // The file gives this button no size, so it takes that of its normal picture.
    EXPECT_EQ(btn->contentSize(), (Size{120, 60}));
    EXPECT_FALSE(btn->isBright());

    auto* list = ui::find<ui::ScrollView>(root.get(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->innerContainerSize(), (Size{200, 400}));
    // File children of a scroll view are its content.
    EXPECT_EQ(list->container()->childByName("row"), root->findByName("row"));

    auto* box = ui::find<ui::EditBox>(root.get(), "box");
    ASSERT_NE(box, nullptr);
    // The file's "abbab" has five letters and maxLength is 4, so the last one is cut, just as with
    // typed text.
    EXPECT_EQ(box->text(), "abba");
    EXPECT_EQ(box->placeholder(), "ab");
    EXPECT_EQ(box->backgroundOpacity(), 0);
    EXPECT_EQ(box->returnKey(), ui::ReturnKey::Done);
    // The loader passes on its own text input, without which the box could not start editing.
    EXPECT_EQ(box->textInput(), &input);

    auto* caption = ui::find<engine::Label>(root.get(), "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "ab");
    EXPECT_EQ(caption->alignment(), engine::TextAlign::Center);
}

// ---- malformed layouts ---------------------------------------------------------------

struct MalformedCase {
    const char* name;
    // An owning string and not a plain pointer, because the deepest layout is put together at run
    // time.
    std::string json;
    // Every needle must be in one log line (which also names the file).
    std::vector<const char*> needles;
    // What must still hold of the tree that was built.
    std::function<void(const ui::Widget& root)> check;
};

std::ostream& operator<<(std::ostream& os, const MalformedCase& c) {
    return os << c.name;
}

// A layout whose nodes nest `levels` deep.
std::string nested(int levels) {
    // The first loop opens one children array and one node per level, the second closes them in
    // pairs, and the last two braces close the root and the document. With 1 level the root has a
    // single childless child. The table uses 70 levels, which is more than the loader accepts.
    std::string text = R"({"designSize": [1, 1], "root": {"type": "node")";
    for (int i = 0; i < levels; ++i) {
        text += R"(, "children": [{"type": "node")";
    }
    for (int i = 0; i < levels; ++i) {
        text += "}]";
    }
    return text + "}}";
}

// Keys in the log are written as paths from the top of the document, with array places counted
// from 0: /root/children/0/type is the type of the root's first child. Where the text cannot be
// used at all, the check expects a root without children.
const MalformedCase kMalformed[] = {
    {"NotJson",
     "{\"root\": ",
     {"not valid JSON"},
     [](const ui::Widget& r) { EXPECT_EQ(r.childCount(), 0u); }},
    {"NotAnObject",
     "[1, 2]",
     {"expected an object"},
     [](const ui::Widget& r) { EXPECT_EQ(r.childCount(), 0u); }},
    {"MissingRoot",
     R"({"designSize": [640, 1136]})",
     {"missing \"root\""},
     [](const ui::Widget& r) { EXPECT_EQ(r.childCount(), 0u); }},
    {"MissingDesignSize",
     R"({"root": {"type": "panel", "size": [320, 200]}})",
     {"/designSize", "missing"},
     [](const ui::Widget& r) {
         // Without a design size in the file, the root's own size takes its place.
         EXPECT_EQ(r.designSize(), (Size{320, 200}));
     }},
    {"UnknownTypeKeepsChildren",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [
        {"type": "slider", "name": "odd", "position": [5, 6], "children": [{"type": "node", "name": "kid"}]}]}})",
     {"/root/children/0/type", "unknown node type \"slider\""},
     [](const ui::Widget& r) {
         const Node* odd = r.findByName("odd");
         // A fatal check leaves only this lambda, but that is enough to keep the lines below from
         // reading a null pointer.
         ASSERT_NE(odd, nullptr);
         // An unknown type becomes a plain widget that keeps its common fields and its children,
         // so the rest of the layout stays reachable.
         EXPECT_STREQ(odd->kind(), "Widget");
         EXPECT_EQ(odd->position(), (Vec2{5, 6}));
         EXPECT_NE(odd->findByName("kid"), nullptr);
     }},
    {"MissingType",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [{"name": "plain"}]}})",
     {"/root/children/0/type", "missing"},
     [](const ui::Widget& r) { EXPECT_NE(r.findByName("plain"), nullptr); }},
    {"BadFieldTypeKeepsTheRest",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [
        {"type": "node", "name": "n", "position": "middle", "opacity": 20}]}})",
     {"/root/children/0/position", "expected [x, y]"},
     [](const ui::Widget& r) {
         const Node* n = r.findByName("n");
         ASSERT_NE(n, nullptr);
         // The unreadable position is left at its default, while the opacity after it is still
         // applied: one bad field does not spoil its node.
         EXPECT_EQ(n->position(), (Vec2{0, 0}));
         EXPECT_EQ(n->opacity(), 20);
     }},
    {"OpacityOutOfRange",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [
        {"type": "node", "name": "n", "opacity": 300}]}})",
     {"/root/children/0/opacity", "0..255"},
     [](const ui::Widget& r) { EXPECT_EQ(r.findByName("n")->opacity(), 255); }},
    {"UnknownFieldIgnored",
     R"({"designSize": [640, 1136], "root": {"type": "panel", "colour": [1, 2, 3], "name": "p"}})",
     {"/root/colour", "unknown field"},
     [](const ui::Widget& r) { EXPECT_EQ(r.name(), "p"); }},
    {"ChildrenNotAnArray",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": {"type": "node"}}})",
     {"/root/children", "expected an array"},
     [](const ui::Widget& r) { EXPECT_EQ(r.childCount(), 0u); }},
    {"ChildNotAnObjectIsSkipped",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [7, {"type": "node", "name": "ok"}]}})",
     {"/root/children/0", "expected a node"},
     [](const ui::Widget& r) { EXPECT_NE(r.findByName("ok"), nullptr); }},
    {"MissingPicture",
     R"({"designSize": [640, 1136], "root": {"type": "node", "children": [
        {"type": "button", "name": "b", "normal": "nowhere.png", "size": [50, 40]}]}})",
     {"/root/children/0/normal", "nowhere.png"},
     [](const ui::Widget& r) {
         const auto* b = dynamic_cast<const ui::Button*>(r.findByName("b"));
         ASSERT_NE(b, nullptr);
         // The picture is missing, yet the button is still built, and its size comes from the
         // file.
         EXPECT_EQ(b->contentSize(), (Size{50, 40}));
     }},
    {"BadColour",
     R"({"designSize": [640, 1136], "root": {"type": "panel", "backgroundColor": [0, 0, 256]}})",
     {"/root/backgroundColor", "0..255"},
     [](const ui::Widget& r) {
         // 256 is one above the highest channel value. The panel still has a background, but in
         // black. The cast to a reference would throw if the root were not a panel.
         EXPECT_EQ(dynamic_cast<const ui::Panel&>(r).background()->color, engine::Color3::black());
     }},
    {"TooDeep", nested(70), {"nest deeper"}, nullptr},
};

class MalformedLayoutTest : public LayoutLoaderTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedLayoutTest, LogsFileAndKeyAndKeepsWhatIsValid) {
    const MalformedCase& c = GetParam();
    testsupport::LogLines log;
    // The second argument only names the text; that name turns up in the log and as the root's
    // layout file.
    std::unique_ptr<ui::Widget> root = loader().loadFromText(c.json, "bad.json");
    // Whatever the input, callers get a root and not null, and the checks below read through it.
    ASSERT_NE(root, nullptr);
    std::vector<std::string_view> needles(c.needles.begin(), c.needles.end());
    // Added to the case's own needles, so a message without the file name does not count as a
    // match.
    needles.push_back("bad.json");
    bool found = false;
    for (const std::string& line : log.lines) {
        bool all = true;
        // One line must hold all the needles. For MissingType, a line with the key and another
        // with "missing" would not do, as neither says on its own what is wrong where.
        for (std::string_view n : needles) {
            all = all && line.find(n) != std::string::npos;
        }
        found = found || all;
    }
    EXPECT_TRUE(found) << log.text();
    // The name is kept even when the text could not be parsed, so a later failed lookup can still
    // point to the file.
    EXPECT_EQ(root->layoutFile(), "bad.json");
    // TooDeep has no check of its own, and calling an empty std::function would throw.
    if (c.check) {
        c.check(*root);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedLayoutTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LayoutLoaderTest, MissingFileGivesAnEmptyRootAndNamesTheFile) {
    testsupport::LogLines log;
    // A file that is not there is treated like a malformed one: the caller gets an empty root to
    // work with, and the log names the path as it was asked for.
    auto root = loader().load("panels/nothing.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_TRUE(log.any({"panels/nothing.json", "not found"})) << log.text();
}

}  // namespace

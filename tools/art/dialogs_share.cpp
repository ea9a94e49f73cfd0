/*
 * Paints the square share cards as JPEGs and the help dialog's question rows as separate canvases.
 * drawSharePictures writes the title card and then walks the costume ids 1 to 13. Both card
 * painters start with the backdrop and the frame and paint everything else over them. The costume
 * id ties a card's name, stars, outfit, pose and file name together, and ids above 10 take the
 * ending variant. Both cards get a figure's placement from shareCardFigure, which is also open to
 * other callers. The help rows share only colours and text helpers with the cards.
 */
#include "tools/art/dialogs_share.h"

#include "tools/art/dialogs_icons.h"
#include "tools/art/dialogs_kit.h"
#include "tools/art/heroine_figure.h"
#include "tools/art/screens_girl.h"

#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace art::dlg {

using artkit::Canvas;
using artkit::Rgba;
using artkit::TextStyle;
namespace palette = artkit::palette;

namespace {

// Side of every card in pixels. The card painters place things at fixed coordinates around x =
// 300, so a new size means moving those too; the gradient, the glow and the frame follow the
// canvas by themselves.
constexpr int kCard = 600;
constexpr int kJpegQuality = 86;

// An entry's position in kLooks is the costume id minus one, so reordering the table would put
// names on the wrong outfits. `rare` is how many of the five stars are earned.
struct Look {
    const char* name;
    int rare;
    Rgba backdrop;
};

// The thirteen looks as the closet names them, each on a backdrop of its own
// colour family; the heroine herself is painted in the look's outfit.
const std::array<Look, 13> kLooks{{
    {"きちんと制服", 1, Rgba::hex(0xdfe8ff)},
    {"デニムカジュアル", 1, Rgba::hex(0xe0f0ff)},
    {"花柄ワンピース", 2, Rgba::hex(0xfff0f4)},
    {"スポーティガール", 2, Rgba::hex(0xfff2e0)},
    {"金魚のゆかた", 3, Rgba::hex(0xe6e6ff)},
    {"ゆめかわロリータ", 3, Rgba::hex(0xe8fff6)},
    {"ギャルコーデ", 3, Rgba::hex(0xfff0f8)},
    {"もこもこ冬コート", 4, Rgba::hex(0xeef6ff)},
    {"パーティードレス", 4, Rgba::hex(0xe8e4ff)},
    {"プリンセスドレス", 5, Rgba::hex(0xfff0f6)},
    {"アイドルステージ", 5, Rgba::hex(0xffe8f6)},
    {"セレブ女優ドレス", 5, Rgba::hex(0xfff0e8)},
    {"ウエディングドレス", 5, Rgba::hex(0xf4f0ff)},
}};

void backdrop(Canvas& c, const Rgba& tint) {
    c.roundedRect(0, 0, c.width(), c.height(), 0);
    c.fillVertical(tint.shade(0.5), tint, 0, c.height());
    // Soft polka dots and a few sparkles.
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 40, half the 80 pixel step, which staggers the dots: row 0 starts
            // at x = 20, row 1 at x = 60. The last dot of an odd row lands at 620, past the card's
            // edge.
            const double x = col * 80 + (row % 2 == 0 ? 20 : 60);
            const double y = row * 80 + 30;
            c.ellipse(x, y, 9, 9);
            c.fill(palette::kWhite.withAlpha(0.45));
        }
    }
    // The glow is nearly opaque out to radius 40 and fades to nothing at half the width. The fully
    // clear outer stop matters because cairo_paint covers the whole canvas and a gradient carries
    // its last colour outward.
    cairo_pattern_t* glow = cairo_pattern_create_radial(c.width() / 2.0, c.height() * 0.5, 40,
                                                        c.width() / 2.0, c.height() * 0.5, c.width() * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(c.cr(), glow);
    cairo_paint(c.cr());
    // The cairo context holds its own reference to the source, so ours can be dropped here.
    cairo_pattern_destroy(glow);
}

void frameBorder(Canvas& c, const Tone& tone) {
    c.roundedRect(14, 14, c.width() - 28, c.height() - 28, 36);
    c.stroke(palette::kWhite, 10);
    c.roundedRect(26, 26, c.width() - 52, c.height() - 52, 28);
    cairo_t* cr = c.cr();
    const double dash[] = {10.0, 8.0};
    cairo_set_dash(cr, dash, 2, 0);
    c.stroke(tone.light, 3);
    // Dashes are state of the cairo context; left on, they would break up later strokes on the
    // same canvas, such as the title card's arrow.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Two passes give the letters depth: a deep pink copy with a white outline, then a lighter face
// raised by 3% of the size, about 2 pixels at size 74, so the deep copy shows along the lower
// edges. The heart's place is measured from the text width and follows the size.
void logo(Canvas& c, double cx, double cy, double size) {
    TextStyle back{.size = size,
                   .color = kPinkTone.deep,
                   .outline = size * 0.16,
                   .outlineColor = palette::kWhite,
                   .spacing = artkit::Spacing::Even};
    centredText(c, "グロウアップ", cx, cy, back);
    TextStyle face{.size = size, .color = palette::kPink.shade(0.2), .spacing = artkit::Spacing::Even};
    centredText(c, "グロウアップ", cx, cy - size * 0.03, face);
    c.heart(cx + c.textWidth("グロウアップ", face) / 2 + size * 0.3, cy - size * 0.3, size * 0.5);
    c.fill(kPinkTone.deep);
}

Canvas costumeCard(int id) {
    // The id must be 1..13, because id - 1 indexes the table directly.
    const Look& look = kLooks[static_cast<std::size_t>(id - 1)];
    const Tone tone = id > 10 ? kGoldTone : kPinkTone;
    Canvas c(kCard, kCard);
    backdrop(c, look.backdrop);
    frameBorder(c, tone);
    // Her spotlight and a few hearts around her.
    c.ellipse(300, 468, 150, 26);
    c.fill(palette::kWhite.withAlpha(0.8));
    for (int i = 0; i < 6; ++i) {
        // Six hearts on an ellipse of radii 200 and 150, from -162 to 162 degrees in steps of
        // 64.8, which leaves the widest spacing free of hearts nowhere but keeps the ring open at
        // the left.
        const double a = -M_PI * 0.9 + i * M_PI * 0.36;
        c.heart(300 + std::cos(a) * 200, 300 + std::sin(a) * 150, 26 + (i % 3) * 8);
        c.fill((i % 2 == 0 ? palette::kPink : palette::kLemon.shade(-0.1)).withAlpha(0.85));
    }
    // Painted after the spotlight and hearts, so she stands in front of them, and before the
    // header and ribbon, which may overlap her.
    heroine::paintHeroine(c, id, shareCardFigure(id));
    // Header, name ribbon and stars.
    Canvas head = caption(id > 10 ? "エンディング コーデ" : "NEW コーデ ゲット！", 420, 56, 34,
                          palette::kWhite, 5, tone.deep);
    // Header, ribbon and star row are all centred on x = 300: 90 + 420 / 2, 70 + 460 / 2, and five
    // 40 pixel stars starting at 200.
    c.paint(head, 90, 40);
    Canvas name = ribbon(look.name, 460, 90, tone);
    c.paint(name, 70, 478);
    for (int i = 0; i < 5; ++i) {
        c.paint(star(40, i < look.rare), 200 + i * 40, 98);
    }
    return c;
}

Canvas titleCard() {
    Canvas c(kCard, kCard);
    backdrop(c, Rgba::hex(0xffd6e2));
    frameBorder(c, kPinkTone);
    logo(c, 300, 110, 74);
    centredText(c, "じみな わたしが モテるまで", 300, 180,
                TextStyle{.size = 28, .color = palette::kInk, .outline = 4, .outlineColor = palette::kWhite});
    // Before and after, an arrow of sparkles between them.
    c.ellipse(170, 492, 100, 20);
    c.fill(palette::kWhite.withAlpha(0.7));
    c.ellipse(430, 492, 110, 22);
    c.fill(palette::kWhite.withAlpha(0.9));
    heroine::Still before;
    before.shadow = false;
    heroine::paintHeroine(c, 170, 494, 260, 0, before);
    // Borrows the costume card's pose for costume 10, then overrides the position and height to
    // fit the right half.
    heroine::Placement after = shareCardFigure(10);
    after.cx = 430;
    after.footY = 494;
    after.height = 300;
    heroine::paintHeroine(c, 10, after);
    for (int i = 0; i < 3; ++i) {
        sparkle(c, 270 + i * 30, 370 - i * 12, 18 + i * 6, palette::kLemon.shade(-0.2));
    }
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The shaft ends at 335, short of the tip at 352, so its thick end stays hidden inside the
    // arrowhead.
    cairo_move_to(cr, 255, 410);
    cairo_line_to(cr, 335, 410);
    c.stroke(kPinkTone.deep, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, 330, 392);
    cairo_line_to(cr, 352, 410);
    cairo_line_to(cr, 330, 428);
    c.stroke(kPinkTone.deep, 8);
    Canvas pitch =
        caption("むりょうで あそべる いくせいゲーム", 480, 44, 24, palette::kWhite, 4, kPinkTone.deep);
    c.paint(pitch, 60, 526);
    return c;
}

}  // namespace

void drawSharePictures(artkit::ArtContext& ctx) {
    ctx.picture("share/shareimg.jpg", titleCard(), kJpegQuality);
    for (int id = 1; id <= 13; ++id) {
        char name[48];
        // Ending costumes restart their numbering: id 11 becomes ed1 and id 13 becomes ed3, while
        // id 7 becomes 07.
        if (id > 10) {
            std::snprintf(name, sizeof name, "share/shareimg_ed%d.jpg", id - 10);
        } else {
            std::snprintf(name, sizeof name, "share/shareimg_%02d.jpg", id);
        }
        ctx.picture(name, costumeCard(id), kJpegQuality);
    }
}

heroine::Placement shareCardFigure(int id) {
    heroine::Placement at;
    at.cx = 300;
    at.footY = 470;
    at.height = 330;
    // A wave, except the bride, whose hands hold her bouquet.
    at.still = screens::stillOf(id == 13 ? screens::Pose::Stand : screens::Pose::Wave, screens::Mood::Joy);
    // The cards paint their own pool of light under her feet, so the figure's shadow is turned
    // off.
    at.still.shadow = false;
    return at;
}

void drawHelpQuestions(const std::function<void(const std::string&, Canvas)>& add) {
    static const std::array<const char*, 8> kQuestions{
        "ハートってなに？",     "経験値をためるには？", "コインを集めるには？",   "変身するには？",
        "アイテムの使い方は？", "着替えるには？",       "イラストをふやすには？", "エンディングは何種類？",
    };
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        Canvas c(470, 48);
        c.roundedRect(2, 4, 466, 42, 21);
        c.fill(Rgba::hex(0x5a2a3a, 0.1));
        c.roundedRect(2, 2, 466, 42, 21);
        c.fillVertical(palette::kWhite, Rgba::hex(0xf1eaff), 2, 44, true);
        c.stroke(kLavenderTone.light, 2.5);
        c.ellipse(24, 23, 17, 17);
        c.fill(kLavenderTone.deep);
        centredText(c, "Q", 24, 23, TextStyle{.size = 22, .color = palette::kWhite});
        // Long questions shrink until they fit 380 pixels. Starting at x = 50 they end by 430,
        // clear of the chevron at 440.
        const double size = fitSize(c, kQuestions[i], 24, 380);
        // The drop below the row's middle line, y = 23, scales with the text, so a shrunken
        // question still looks centred.
        c.text(kQuestions[i], 50, 23 + size * 0.36,
               TextStyle{.size = size, .color = palette::kInk, .align = artkit::Align::Left});
        // A small chevron says the row opens.
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 440, 18);
        cairo_line_to(cr, 448, 26);
        cairo_line_to(cr, 456, 18);
        c.stroke(kLavenderTone.deep, 3);
        char name[24];
        std::snprintf(name, sizeof name, "help_q%02d.png", static_cast<int>(i) + 1);
        add(name, std::move(c));
    }
}

}  // namespace art::dlg

// The dialogs' art: every window, button, plate and caption of the pop-up
// windows, the settings dialog's switches and banners, the countdown digits,
// the rarity stars, the keyword field, the item bar, and the share pictures.
// Frame names the game code asks for are kept as the code spells them; the
// rest start with "dlg_". The layouts in assets/data/panels/ place them.

#include "tools/art/dialogs_icons.h"
#include "tools/art/dialogs_kit.h"
#include "tools/art/dialogs_share.h"
#include "tools/art/generators.h"

#include "tools/artkit/art_context.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace art {
namespace {

using artkit::Canvas;
using artkit::Rgba;
using artkit::TextStyle;
using dlg::Tone;
namespace palette = artkit::palette;

// Frames::add files each picture under this one sheet name, and drawDialogs declares the same
// name, so both must keep using this constant.
constexpr const char* kSheet = "panels/dialog.plist";

// The drawing functions below get this small adapter instead of the whole context, so none of them
// has to repeat the sheet's name or the button naming rule. It holds only a reference, so the
// context must outlive it; drawDialogs keeps it as a local for that reason.
class Frames {
public:
    explicit Frames(artkit::ArtContext& ctx) : ctx_(ctx) {}
    // The picture is taken by value and moved on. Callers pass a temporary or std::move a finished
    // local, and must not draw on that local afterwards.
    void add(const std::string& name, Canvas picture) { ctx_.sheets().add(kSheet, name, std::move(picture)); }
    // Frames that other screens use too (the closet's stars): drawn here
    // unless a generator that ran earlier already made them.
    void addShared(const std::string& name, Canvas picture) {
        // The lookup goes by frame name alone, without the sheet. The caller has already drawn the
        // picture by now, so a frame that exists costs the drawing but leaves the earlier picture
        // in place.
        if (!ctx_.sheets().has(name)) {
            add(name, std::move(picture));
        }
    }
    // A button's normal and pressed looks: name.png and name_on.png.
    void button(const std::string& stem, const std::string& caption, int w, int h, const Tone& tone,
                double textSize = 0) {
        // Both looks get the same caption, size and text size and differ only in the pressed flag,
        // so the two can be swapped in one layout slot. A textSize of 0 is handed on as it is,
        // which leaves the choice to pillButton.
        add(stem + ".png", dlg::pillButton(caption, w, h, tone, false, textSize));
        add(stem + "_on.png", dlg::pillButton(caption, w, h, tone, true, textSize));
    }

private:
    artkit::ArtContext& ctx_;
};

// The four window frames differ only in border tone and paper colour, so a layout can change the
// mood of a window by its frame name alone.
void drawWindows(Frames& f) {
    f.add("dlg_window_pink.png", dlg::windowFrame(dlg::kPinkTone, palette::kCream));
    f.add("dlg_window_mint.png", dlg::windowFrame(dlg::kMintTone, Rgba::hex(0xf2fff8)));
    f.add("dlg_window_lemon.png", dlg::windowFrame(dlg::kGoldTone, Rgba::hex(0xfffbe8)));
    f.add("dlg_window_lavender.png", dlg::windowFrame(dlg::kLavenderTone, Rgba::hex(0xf8f4ff)));

    f.add("dlg_title_setting.png", dlg::ribbon("せってい", 340, 84, dlg::kMintTone));
    f.add("dlg_title_help.png", dlg::ribbon("ヘルプ", 340, 84, dlg::kLavenderTone));
    f.add("dlg_title_credit.png", dlg::ribbon("クレジット", 360, 84, dlg::kLavenderTone));
    f.add("dlg_title_clear.png", dlg::ribbon("ゲームクリア！", 420, 90, dlg::kGoldTone));
    f.add("dlg_title_congrats.png", dlg::ribbon("おめでとう！", 400, 90, dlg::kGoldTone));
    f.add("dlg_title_movie.png", dlg::ribbon("コインが もらえる！", 420, 84, dlg::kGoldTone));
    f.add("dlg_title_review.png", dlg::ribbon("おねがい", 340, 84, dlg::kPinkTone));
    f.add("dlg_title_reward.png", dlg::ribbon("あいことば", 360, 84, dlg::kPinkTone));
    f.add("dlg_title_evolution.png", dlg::ribbon("あたらしい コーデ！", 400, 84, dlg::kPinkTone));

    // A bow of hearts that crowns the plain question windows.
    Canvas bow(200, 70);
    // Mirrors one heart and one sparkle about the middle of the 200 wide canvas: the hearts land
    // at 58 and 142, the sparkles at 18 and 182. The smaller light heart over the larger deep one
    // leaves a deep rim without a stroke.
    for (const double side : {-1.0, 1.0}) {
        bow.heart(100 + side * 42, 38, 46);
        bow.fill(dlg::kPinkTone.deep);
        bow.heart(100 + side * 42, 36, 36);
        bow.fill(dlg::kPinkTone.light);
        dlg::sparkle(bow, 100 + side * 82, 22, 18, palette::kLemon.shade(-0.15));
    }
    // Drawn after the side pair so that it lies on top where they meet. Three shrinking hearts
    // (52, 40, 30) give a deep edge, a white band and a pink core; in another order the larger
    // ones would hide the smaller.
    bow.heart(100, 34, 52);
    bow.fill(dlg::kPinkTone.deep);
    bow.heart(100, 32, 40);
    bow.fill(palette::kWhite);
    bow.heart(100, 32, 30);
    bow.fill(palette::kPink);
    f.add("dlg_deco_hearts.png", std::move(bow));

    // "Tap to go on", shown under the windows a tap closes.
    f.add("dlg_hint_tap.png",
          dlg::caption("がめんを タップしてね", 380, 54, 28, palette::kWhite, 4, dlg::kPinkTone.deep));
}

// The yes/no, ok/cancel and watch/nowatch pairs share one size, pink for going on and blue for
// backing out, so either side of a pair fits the same slot.
void drawButtons(Frames& f) {
    f.button("dlg_btn_yes", "はい", 210, 88, dlg::kPinkTone);
    f.button("dlg_btn_no", "いいえ", 210, 88, dlg::kBlueTone);
    f.button("dlg_btn_ok", "OK", 210, 88, dlg::kPinkTone);
    f.button("dlg_btn_cancel", "とじる", 210, 88, dlg::kBlueTone);
    f.button("dlg_btn_watch", "みる", 210, 88, dlg::kPinkTone);
    f.button("dlg_btn_nowatch", "みない", 210, 88, dlg::kBlueTone);
    // Six full-width characters at 30 take about 180 of the 230 width, which is why this caption
    // names its text size instead of leaving it at 0.
    f.button("dlg_btn_review_yes", "レビューする", 230, 88, dlg::kPinkTone, 30);
    f.button("dlg_btn_later", "あとで", 210, 88, dlg::kBlueTone);
    f.button("dlg_btn_use", "つかう", 240, 88, dlg::kPinkTone);
    f.button("dlg_btn_close_wide", "とじる", 240, 84, dlg::kLavenderTone);
    // The cross has no caption, so Frames::button does not fit; the two looks are added by hand
    // and keep its naming, plain and _on.
    f.add("dlg_btn_x.png", dlg::closeButton(68, false));
    f.add("dlg_btn_x_on.png", dlg::closeButton(68, true));
}

// The settings dialog: rows with switches, share buttons, review, credit,
// retry and the banner corner.
void drawSettings(Frames& f) {
    f.add("dlg_row_plate.png", dlg::plate(96, 72, 24, palette::kWhite.withAlpha(0.85), dlg::kMintTone.light));

    // Both row labels are 200 by 64 with left-aligned text beside the icon, so the start of a
    // caption does not shift with its length.
    Canvas bgm(200, 64);
    dlg::noteIcon(bgm, 34, 32, 40, dlg::kMintTone.deep);
    bgm.text("BGM", 64, 44, TextStyle{.size = 32, .color = palette::kInk, .align = artkit::Align::Left});
    f.add("dlg_label_bgm.png", std::move(bgm));
    Canvas se(200, 64);
    dlg::speakerIcon(se, 32, 32, 40, dlg::kMintTone.deep);
    se.text("こうかおん", 60, 43,
            TextStyle{.size = 28, .color = palette::kInk, .align = artkit::Align::Left});
    f.add("dlg_label_se.png", std::move(se));

    // The switch: a sunk track with "オン" left and "オフ" 93 points right;
    // the pink knob slides under the caption of the current state.
    Canvas track(200, 62);
    // The dark pill lies two units lower than the track drawn over it, so only a thin sliver shows
    // along the bottom edge.
    track.roundedRect(3, 5, 194, 54, 27);
    track.fill(Rgba::hex(0x5a2a3a, 0.12));
    track.roundedRect(3, 3, 194, 54, 27);
    // The gradient runs from the track's top, 3, to its bottom, 3 + 54 = 57, darker above, which
    // makes it look hollow. The last argument keeps the path alive, and the stroke on the next
    // line needs it.
    track.fillVertical(Rgba::hex(0xe6dde0), Rgba::hex(0xf6f0f2), 3, 57, true);
    track.stroke(Rgba::hex(0xcfc2c7), 2.5);
    f.add("dlg_switch_track.png", std::move(track));
    Canvas knob(98, 54);
    dlg::softShadow(knob, 6, 6, 86, 42, 21, 3, 0.3);
    // The radius of 22 is half the height of 44, so the ends are full half circles like those of
    // the track.
    knob.roundedRect(5, 4, 88, 44, 22);
    knob.fillVertical(dlg::kPinkTone.light.shade(0.25), dlg::kPinkTone.deep, 4, 48, true);
    knob.stroke(palette::kWhite, 3);
    f.add("dlg_switch_knob.png", std::move(knob));
    // Each stem yields three frames. The suffix _on means pressed here as for every button, so the
    // pressed look of the "オン" caption is dlg_btn_on_on.png, while dlg_btn_on.png is its normal
    // look.
    for (const auto& [stem, text] : {std::pair{"dlg_btn_on", "オン"}, std::pair{"dlg_btn_off", "オフ"}}) {
        // Normal: brown caption over the track; pressed: a pink tint;
        // disabled (the state now in force): white over the knob.
        Canvas normal(92, 50);
        dlg::centredText(normal, text, 46, 25, TextStyle{.size = 26, .color = palette::kInk.shade(0.25)});
        f.add(std::string(stem) + ".png", std::move(normal));
        Canvas pressed(92, 50);
        pressed.roundedRect(4, 4, 84, 42, 21);
        pressed.fill(dlg::kPinkTone.light.withAlpha(0.45));
        // The caption sits one unit lower than in the normal look, 26 instead of 25, so it seems
        // to give under the finger.
        dlg::centredText(pressed, text, 46, 26, TextStyle{.size = 26, .color = dlg::kPinkTone.deep});
        f.add(std::string(stem) + "_on.png", std::move(pressed));
        Canvas current(92, 50);
        dlg::centredText(
            current, text, 46, 25,
            TextStyle{
                .size = 27, .color = palette::kWhite, .outline = 3, .outlineColor = dlg::kPinkTone.deep});
        f.add(std::string(stem) + "_dis.png", std::move(current));
    }

    f.add("dlg_label_share.png",
          dlg::caption("みんなに シェアしてね", 360, 44, 26, palette::kInk, 0, palette::kWhite));
    // The three share buttons have one size, so the text shrinks as the name grows: 26 for four
    // letters, 24 for seven, 22 for eight.
    f.button("dlg_btn_line", "LINE", 140, 74, Tone{Rgba::hex(0x6ad88a), Rgba::hex(0x22a04a)}, 26);
    f.button("dlg_btn_twitter", "Twitter", 140, 74, Tone{Rgba::hex(0x7cc4f4), Rgba::hex(0x2a8ad0)}, 24);
    f.button("dlg_btn_facebook", "Facebook", 140, 74, Tone{Rgba::hex(0x8aa4e8), Rgba::hex(0x3a5aa8)}, 22);
    f.button("dlg_btn_review", "レビューする", 250, 80, dlg::kMintTone, 28);
    f.button("dlg_btn_credit", "クレジット", 250, 80, dlg::kMintTone, 28);
    f.button("dlg_btn_retry", "さいしょから あそぶ", 420, 80, dlg::kGoldTone, 28);
    // Frames::button makes only the normal and pressed looks, so the disabled one is added here.
    // Its caption, size and text size must stay equal to the line above, or the button would jump
    // when it is switched off.
    f.add("dlg_btn_retry_dis.png",
          dlg::pillButton("さいしょから あそぶ", 420, 80, dlg::kGreyTone, false, 28));

    f.add("dlg_label_apps.png",
          dlg::caption("おすすめ\nアプリ", 130, 96, 26, dlg::kMintTone.deep, 0, palette::kWhite, 1.3));
    Canvas frame(410, 132);
    frame.roundedRect(4, 4, 402, 124, 22);
    // Keeps the path, so the dashed line below follows exactly the outline that was filled.
    frame.fill(palette::kWhite.withAlpha(0.7), true);
    cairo_t* cr = frame.cr();
    const double dash[] = {8.0, 6.0};
    // The dash pattern, 8 on and 6 off, is state of the cairo context that the canvas strokes
    // with, so it must be set before the stroke. It is cleared afterwards so that later strokes on
    // this canvas would come out solid.
    cairo_set_dash(cr, dash, 2, 0);
    frame.stroke(dlg::kMintTone.light.shade(-0.1), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    f.add("dlg_banner_frame.png", std::move(frame));
    // The number is padded to two digits, so n = 1 gives button_appli01.png: 18 characters and the
    // terminator, well inside the buffer. A banner of 390 by 112 leaves 10 units on each side
    // within the 410 by 132 frame.
    for (int n = 1; n <= 6; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "button_appli%02d.png", n);
        f.add(name, dlg::appBanner(n, 390, 112));
    }
}

// Help: the question rows, the list's backdrop and the subtitle.
void drawHelp(Frames& f) {
    f.add("dlg_list_plate.png",
          dlg::plate(96, 96, 26, palette::kWhite.withAlpha(0.9), dlg::kLavenderTone.light));
    f.add("dlg_help_sub.png",
          dlg::caption("しつもんを タップすると こたえが でるよ", 520, 40, 22, dlg::kLavenderTone.deep, 0));
    // The help rows choose their own frame names; the lambda only passes them to Frames::add, so
    // they land on the same sheet as the rest.
    dlg::drawHelpQuestions([&f](const std::string& name, Canvas c) { f.add(name, std::move(c)); });
}

// The clear and evolution windows: a burst of light behind the heroine, a
// spotlight under her feet, the star plate.
void drawCelebration(Frames& f) {
    Canvas glow(440, 440);
    cairo_t* cr = glow.cr();
    // Sixteen rays start every pi/8 (22.5 degrees) and are pi/16 (11.25 degrees) wide, so rays and
    // gaps are equally broad. Ray 1, for example, covers 22.5 to 33.75 degrees.
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8;
        cairo_new_path(cr);
        // Starting at the centre makes the arc add a line out to its first point, and closing the
        // path brings it back, giving a wedge. Without this the fill would be a thin sliver
        // between the arc and its chord.
        cairo_move_to(cr, 220, 220);
        cairo_arc(cr, 220, 220, 215, a0, a0 + M_PI / 16);
        cairo_close_path(cr);
        glow.setColor(i % 2 == 0 ? Rgba::hex(0xfff1a8, 0.55) : Rgba::hex(0xffd6e2, 0.45));
        cairo_fill(cr);
    }
    // White glow over the rays: the offsets run from radius 20 to 220, so opacity is 0.95 in the
    // middle, 0.35 at radius 120 and nothing at the edge.
    cairo_pattern_t* fade = cairo_pattern_create_radial(220, 220, 20, 220, 220, 220);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    // Keep the rays where the fade is light; soften the rest towards the rim.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source(cr, fade);
    cairo_arc(cr, 220, 220, 220, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    // DEST_IN draws no colour: it multiplies what is already on the canvas by the alpha of the
    // source. The mask is full up to radius 120 and reaches zero at 220, so the rays, which stop
    // at 215, keep only 5% there and show no hard end. Rays and glow must both be finished before
    // this step.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_pattern_t* rim = cairo_pattern_create_radial(220, 220, 120, 220, 220, 220);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0);
    cairo_set_source(cr, rim);
    // Painting the whole canvas, not just a circle, matters: beyond radius 220 the gradient stays
    // at its last stop, alpha 0, which clears the corners too.
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    f.add("dlg_glow.png", std::move(glow));

    Canvas stage(340, 70);
    cairo_t* sr = stage.cr();
    cairo_save(sr);
    cairo_translate(sr, 170, 35);
    // Squashing the y axis turns the circle of radius 165 into an ellipse 330 wide and 66 high,
    // which fits the 340 by 70 canvas. The gradient is set while the scale is active, so it
    // flattens along with the shape.
    cairo_scale(sr, 1, 0.2);
    cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 10, 0, 0, 165);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.84, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgba(spot, 0.7, 1, 0.75, 0.85, 0.5);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.75, 0.85, 0);
    cairo_set_source(sr, spot);
    cairo_arc(sr, 0, 0, 165, 0, 2 * M_PI);
    cairo_fill(sr);
    cairo_pattern_destroy(spot);
    cairo_restore(sr);
    f.add("dlg_stage.png", std::move(stage));

    Canvas stars(270, 58);
    stars.roundedRect(4, 4, 262, 50, 25);
    stars.fill(palette::kWhite.withAlpha(0.9), true);
    stars.stroke(dlg::kGoldTone.light, 3);
    f.add("dlg_star_plate.png", std::move(stars));
    f.addShared("star_00.png", dlg::star(40, false));
    f.addShared("star_01.png", dlg::star(40, true));

    f.add("dlg_clear_text.png",
          dlg::caption("さいごまで いっしょに いてくれて ありがとう！", 500, 44, 24, palette::kInk, 0));
}

// The rewarded-video window: its message, the ring the digits count down in.
void drawMovie(Frames& f) {
    // The amount is drawn into the picture as text, so another number of coins means editing this
    // string.
    f.add("dlg_movie_text.png", dlg::caption("どうがを みると\n50コイン もらえるよ！", 460, 100, 32,
                                             palette::kInk, 0, palette::kWhite, 1.4));
    Canvas ring(210, 210);
    ring.ellipse(105, 109, 98, 98);
    ring.fill(Rgba::hex(0x5a2a3a, 0.15));
    ring.ellipse(105, 105, 98, 98);
    ring.fillVertical(dlg::kGoldTone.light.shade(0.3), dlg::kGoldTone.light, 7, 203, true);
    ring.stroke(palette::kWhite, 6);
    ring.ellipse(105, 105, 80, 80);
    // The inner disc of radius 80 covers the middle of the gold one of radius 98 and leaves a band
    // of 18 between them for the ticks.
    ring.fill(Rgba::hex(0xfff8e0));
    cairo_t* cr = ring.cr();
    // Twelve ticks, one every 30 degrees, run from radius 86 to 92. The white rim is 6 thick
    // around radius 98 and so begins at 95, which leaves the ticks clear of both edges of the
    // band.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, 105 + std::cos(a) * 86, 105 + std::sin(a) * 86);
        cairo_line_to(cr, 105 + std::cos(a) * 92, 105 + std::sin(a) * 92);
        ring.stroke(dlg::kGoldTone.deep, 4);
    }
    // A faint play mark waits in the middle until the first digit covers it.
    cairo_new_path(cr);
    // The triangle's centre of mass is at about 104, 105, almost the ring's centre of 105, 105.
    // Centring its bounding box instead would make the mark look pushed to the left.
    cairo_move_to(cr, 88, 75);
    cairo_line_to(cr, 135, 105);
    cairo_line_to(cr, 88, 135);
    cairo_close_path(cr);
    ring.fill(dlg::kGoldTone.light.withAlpha(0.6));
    f.add("dlg_movie_ring.png", std::move(ring));
    f.add("dlg_movie_note.png",
          dlg::caption("すこし まつと じどうで はじまるよ", 440, 40, 22, palette::kInk.shade(0.2), 0));
    // Digits 1 to 5 become count_01.png to count_05.png. They go through addShared, so a digit
    // that another generator has already made is kept.
    for (int n = 1; n <= 5; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "count_%02d.png", n);
        f.addShared(name, dlg::countdownDigit(n));
    }
}

// The credit roll: the title in the logo's pink, then who made what.
Canvas creditPicture() {
    Canvas c(460, 560);
    TextStyle logo{.size = 52,
                   .color = palette::kPink.shade(0.2),
                   .outline = 6,
                   .outlineColor = dlg::kPinkTone.deep,
                   .spacing = artkit::Spacing::Even};
    dlg::centredText(c, "グロウアップ", 230, 44, logo);
    c.heart(230, 96, 22);
    c.fill(dlg::kPinkTone.deep);
    struct Role {
        const char* role;
        const char* who;
    };
    const Role roles[] = {
        {"プログラム", "glowup チーム"},
        {"イラスト・デザイン", "glowup チーム"},
        {"おんがく・こうかおん", "glowup チーム"},
        {"フォント", "モトヤLマルベリ3等幅"},
    };
    // Each role takes 96 units. Four rows bring y from 150 to 534, and the farewell line lands at
    // 542 in a picture 560 high. A fifth role would push that line to 638, off the canvas, so
    // adding one means a taller picture or tighter rows.
    double y = 150;
    for (const Role& r : roles) {
        c.roundedRect(80, y - 18, 300, 34, 17);
        c.fill(dlg::kLavenderTone.light.withAlpha(0.45));
        dlg::centredText(c, r.role, 230, y, TextStyle{.size = 22, .color = dlg::kLavenderTone.deep});
        dlg::centredText(c, r.who, 230, y + 42, TextStyle{.size = 27, .color = palette::kInk});
        y += 96;
    }
    dlg::centredText(c, "あそんでくれて ありがとう！", 230, y + 8,
                     TextStyle{.size = 26, .color = dlg::kPinkTone.deep});
    for (const double x : {40.0, 420.0}) {
        dlg::sparkle(c, x, y + 6, 22, palette::kLemon.shade(-0.2));
    }
    return c;
}

void drawReviewCreditReward(Frames& f) {
    f.add("dlg_review_text.png",
          dlg::caption("いつも あそんでくれて ありがとう！\nこのゲームが 気に入ったら\n"
                       "レビューで おうえんしてね",
                       480, 150, 27, palette::kInk, 0, palette::kWhite, 1.5));
    Canvas stars(260, 56);
    // Stars start at 8 and step by 50, so the fifth begins at 208; at a size of 44 it ends at 252,
    // leaving the same margin of 8 on the right.
    for (int i = 0; i < 5; ++i) {
        stars.paint(dlg::star(44, true), 8 + i * 50, 6);
    }
    f.add("dlg_review_stars.png", std::move(stars));

    f.add("dlg_credit_text.png", creditPicture());

    // One of the names kept as the game code spells it, hence without the dlg_ prefix.
    f.add("nyuryoku.png", dlg::editField(372, 88));
}

// The item-use window's plates and the quantity buttons.
void drawItemUse(Frames& f) {
    Canvas title(420, 76);
    dlg::softShadow(title, 8, 8, 404, 60, 30, 3, 0.22);
    title.roundedRect(6, 4, 408, 62, 31);
    title.fillVertical(dlg::kPinkTone.light.shade(0.45), dlg::kPinkTone.light.shade(0.15), 4, 66, true);
    title.stroke(dlg::kPinkTone.light, 3);
    for (const double x : {30.0, 390.0}) {
        dlg::sparkle(title, x, 35, 22, palette::kWhite);
    }
    f.add("dlg_item_title_plate.png", std::move(title));

    Canvas count(230, 76);
    dlg::softShadow(count, 6, 8, 218, 60, 24, 3, 0.22);
    count.roundedRect(5, 5, 220, 62, 24);
    count.fillVertical(dlg::kPinkTone.deep.shade(0.1), dlg::kPinkTone.deep.shade(-0.1), 5, 67, true);
    count.stroke(palette::kWhite, 3.5);
    // The label on the left ends near 88 (three characters of 22 from x = 22) and the counter word
    // on the right begins near 203, so the stretch between them stays bare for the quantity.
    count.text("こすう", 22, 46,
               TextStyle{.size = 22, .color = palette::kWhite.withAlpha(0.9), .align = artkit::Align::Left});
    count.text(
        "こ", 212, 54,
        TextStyle{.size = 18, .color = palette::kWhite.withAlpha(0.9), .align = artkit::Align::Center});
    f.add("dlg_count_box.png", std::move(count));

    for (const bool up : {true, false}) {
        for (const bool pressed : {false, true}) {
            Canvas c(80, 80);
            // A pressed button moves its face down by 2 while the shadow stays at 43. The shadow
            // shows 3 units below the face at rest and 1 when pressed, which reads as being pushed
            // in.
            const double cy = 40 + (pressed ? 2 : 0);
            c.ellipse(40, 43, 34, 34);
            c.fill(Rgba::hex(0x5a2a3a, 0.22));
            c.ellipse(40, cy, 34, 34);
            c.fill(pressed ? dlg::kBlueTone.deep : dlg::kBlueTone.deep.shade(0.1));
            c.ellipse(40, cy - 2, 30, 30);
            c.fillVertical(dlg::kBlueTone.light.shade(0.35), dlg::kBlueTone.light, cy - 32, cy + 28);
            cairo_t* cr = c.cr();
            cairo_new_path(cr);
            // Cairo's y grows downwards, so -1 points the arrow up. With cy = 40 the up arrow has
            // its tip at 23 and its base at 48, the down arrow its tip at 53 and its base at 28:
            // one formula, mirrored about the face's middle at cy - 2.
            const double dir = up ? -1 : 1;
            cairo_move_to(cr, 40, cy + dir * 15 - 2);
            cairo_line_to(cr, 57, cy - dir * 10 - 2);
            cairo_line_to(cr, 23, cy - dir * 10 - 2);
            cairo_close_path(cr);
            c.fill(palette::kWhite, true);
            c.stroke(dlg::kBlueTone.deep, 2.5);
            f.add(std::string(up ? "dlg_btn_up" : "dlg_btn_down") + (pressed ? "_on.png" : ".png"),
                  std::move(c));
        }
    }
}

// The item bar: the switch tab, the drawer's plate and one button per item
// with a badge where the game writes the number held.
void drawItemBar(Frames& f) {
    Canvas bar(150, 132);
    dlg::softShadow(bar, 6, 8, 138, 114, 26, 4, 0.25);
    bar.roundedRect(4, 4, 142, 120, 26);
    bar.fillVertical(Rgba::hex(0xfff3f7), Rgba::hex(0xffdce8), 4, 124, true);
    bar.stroke(dlg::kPinkTone.light, 4);
    f.add("dlg_itembar_plate.png", std::move(bar));

    for (const bool pressed : {false, true}) {
        Canvas tab(52, 128);
        // Face, letters and heart all add dy, so they sink together while the shadow stays put.
        // The pressed face ends at 121, just above the shadow's end at 122.
        const double dy = pressed ? 2 : 0;
        tab.roundedRect(4, 6, 46, 116, 18);
        tab.fill(Rgba::hex(0x5a2a3a, 0.2));
        tab.roundedRect(3, 3 + dy, 46, 116, 18);
        tab.fillVertical(dlg::kPinkTone.light.shade(0.2), dlg::kPinkTone.deep, 3, 119, true);
        tab.stroke(palette::kWhite, 3);
        TextStyle text{
            .size = 17, .color = palette::kWhite, .outline = 2, .outlineColor = dlg::kPinkTone.deep};
        const char* letters[] = {"ア", "イ", "テ", "ム"};
        // The caption is written downwards one letter at a time, at 30, 49, 68 and 87, below the
        // heart at 14 and clear of the mark that starts at 103.
        for (int i = 0; i < 4; ++i) {
            dlg::centredText(tab, letters[i], 26, 30 + dy + i * 19, text);
        }
        tab.heart(26, 14 + dy, 14);
        tab.fill(palette::kWhite);
        // Two small chevrons: the drawer slides either way.
        cairo_t* cr = tab.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 103 + dy);
        cairo_line_to(cr, 23, 109 + dy);
        cairo_line_to(cr, 30, 115 + dy);
        tab.stroke(palette::kWhite, 3);
        f.add(pressed ? "dlg_itembar_switch_on.png" : "dlg_itembar_switch.png", std::move(tab));
    }

    // One plate for every item button; the item's own picture (from the
    // item sheet the shop shares) sits on it in the layout, and a badge in the
    // top right corner carries the number held (the game's label is centred
    // 20 from the right and 20 to 23 from the top).
    for (const bool pressed : {false, true}) {
        Canvas c(136, 116);
        const double dy = pressed ? 2 : 0;
        dlg::softShadow(c, 6, 10, 124, 100, 22, 3, 0.22);
        c.roundedRect(5, 5 + dy, 126, 102, 22);
        // Pressing changes the lower colour of the gradient to a stronger pink as well as moving
        // the plate, so it shows even where the item's picture covers most of the slot.
        c.fillVertical(palette::kWhite, Rgba::hex(pressed ? 0xffd0e0 : 0xfff0f5), 5, 107, true);
        c.stroke(dlg::kPinkTone.light, 3.5);
        f.add(pressed ? "dlg_itembar_slot_on.png" : "dlg_itembar_slot.png", std::move(c));
    }
    Canvas badge(40, 40);
    // The disc's middle is 20 from each edge of its 40 by 40 picture. Placed flush in the slot's
    // top right corner, it therefore sits behind the number held; moving the middle here would put
    // the two out of line.
    badge.ellipse(20, 20, 17, 17);
    badge.fill(dlg::kPinkTone.deep, true);
    badge.stroke(palette::kWhite, 3);
    f.add("dlg_itembar_badge.png", std::move(badge));
}

}  // namespace

// Entry point for the dialog art. The sheet is declared before the first frame is added, as the
// other generators do. The drawing functions pass nothing to one another, but shared frames depend
// on which generators ran before this one.
void drawDialogs(artkit::ArtContext& ctx) {
    ctx.sheets().declare(kSheet);
    Frames frames(ctx);
    drawWindows(frames);
    drawButtons(frames);
    drawSettings(frames);
    drawHelp(frames);
    drawCelebration(frames);
    drawMovie(frames);
    drawReviewCreditReward(frames);
    drawItemUse(frames);
    drawItemBar(frames);
    // Gets the context itself instead of Frames, so the share pictures are not tied to the dialog
    // sheet by the adapter.
    dlg::drawSharePictures(ctx);
}

}  // namespace art

#include "tools/art/screens_girl.h"

#include "tools/art/screens_draw.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace art::screens {

namespace pal = artkit::palette;

namespace {

enum class Hair { LowPony, Bob, Long, HighPony, Twin, Updo, Wavy };
enum class Wear { Pants, Skirt, Dress, Gown, Yukata, Coat };

// Everything that changes from one costume to the next. Her face, eye colour
// and height never change, so she stays the same girl in every look.
struct Look {
    Hair hair = Hair::Long;
    Rgba hairColor = Rgba::hex(0x7a4a32);
    Wear wear = Wear::Skirt;
    Rgba top = pal::kWhite;
    Rgba bottom = pal::kPink;
    Rgba accent = pal::kDeepPink;
    Rgba legs = pal::kSkin;
    Rgba shoes = Rgba::hex(0x8a5a44);
    double skirtLength = 45;  // units below the waist
    bool glasses = false;
    bool blazer = false;
    bool hood = false;
    bool flowers = false;
    bool cap = false;
    bool kanzashi = false;
    bool bows = false;
    bool muffler = false;
    bool pearls = false;
    bool tiara = false;
    bool idol = false;
    bool earrings = false;
    bool veil = false;
    bool sparkles = false;
};

Look lookOf(int costume) {
    Look k;
    switch (costume) {
        case 0:
            k.hair = Hair::LowPony;
            k.hairColor = Rgba::hex(0x4e3a2e);
            k.wear = Wear::Pants;
            k.top = Rgba::hex(0x9fae94);
            k.bottom = Rgba::hex(0x879879);
            k.accent = Rgba::hex(0xdfe6d8);
            k.shoes = Rgba::hex(0xe8e4de);
            k.glasses = true;
            break;
        case 1:
            k.hair = Hair::Bob;
            k.top = Rgba::hex(0x44518a);
            k.bottom = Rgba::hex(0x6a74a0);
            k.accent = Rgba::hex(0xe2465e);
            k.blazer = true;
            k.shoes = Rgba::hex(0x6b3f2e);
            break;
        case 2:
            k.hair = Hair::Long;
            k.wear = Wear::Pants;
            k.top = Rgba::hex(0xffb3c9);
            k.bottom = Rgba::hex(0x6f8fcf);
            k.accent = pal::kWhite;
            k.shoes = pal::kWhite;
            k.hood = true;
            break;
        case 3:
            k.hair = Hair::Wavy;
            k.wear = Wear::Dress;
            k.top = Rgba::hex(0xffc9d9);
            k.bottom = Rgba::hex(0xffc9d9);
            k.accent = pal::kWhite;
            k.flowers = true;
            k.bows = true;
            k.skirtLength = 55;
            break;
        case 4:
            k.hair = Hair::HighPony;
            k.top = pal::kWhite;
            k.bottom = Rgba::hex(0x7fd4b4);
            k.accent = Rgba::hex(0xff7fa3);
            k.cap = true;
            k.shoes = Rgba::hex(0xff8fb1);
            k.skirtLength = 32;
            break;
        case 5:
            k.hair = Hair::Updo;
            k.wear = Wear::Yukata;
            k.top = Rgba::hex(0x3d4f8f);
            k.bottom = Rgba::hex(0x3d4f8f);
            k.accent = Rgba::hex(0xf6c94c);
            k.kanzashi = true;
            k.shoes = Rgba::hex(0xc9915b);
            break;
        case 6:
            k.hair = Hair::Twin;
            k.hairColor = Rgba::hex(0x8a5238);
            k.wear = Wear::Dress;
            k.top = Rgba::hex(0xd9c6ff);
            k.bottom = Rgba::hex(0xffc2dc);
            k.accent = pal::kWhite;
            k.bows = true;
            k.legs = pal::kWhite;
            k.shoes = Rgba::hex(0xf48fb6);
            k.skirtLength = 52;
            break;
        case 7:
            k.hair = Hair::Wavy;
            k.hairColor = Rgba::hex(0xd49a5c);
            k.top = Rgba::hex(0xff6fa5);
            k.bottom = Rgba::hex(0x33283a);
            k.accent = Rgba::hex(0xffe066);
            k.shoes = pal::kWhite;
            k.skirtLength = 28;
            k.earrings = true;
            k.sparkles = true;
            break;
        case 8:
            k.hair = Hair::Long;
            k.wear = Wear::Coat;
            k.top = Rgba::hex(0xf3e3cf);
            k.bottom = Rgba::hex(0xf3e3cf);
            k.accent = Rgba::hex(0xe0485f);
            k.muffler = true;
            k.shoes = Rgba::hex(0x8c5a3c);
            k.skirtLength = 50;
            break;
        case 9:
            k.hair = Hair::Updo;
            k.wear = Wear::Dress;
            k.top = Rgba::hex(0x2e3c7a);
            k.bottom = Rgba::hex(0x2e3c7a);
            k.accent = Rgba::hex(0xfff4d6);
            k.pearls = true;
            k.sparkles = true;
            k.shoes = Rgba::hex(0xe3c46a);
            k.skirtLength = 62;
            break;
        case 10:
            k.hair = Hair::Wavy;
            k.wear = Wear::Gown;
            k.top = Rgba::hex(0xffb3cd);
            k.bottom = Rgba::hex(0xffb3cd);
            k.accent = Rgba::hex(0xf2c84b);
            k.tiara = true;
            k.sparkles = true;
            break;
        case 11:
            k.hair = Hair::Twin;
            k.top = pal::kWhite;
            k.bottom = Rgba::hex(0xff6f9f);
            k.accent = Rgba::hex(0xffd84d);
            k.idol = true;
            k.bows = true;
            k.sparkles = true;
            k.shoes = Rgba::hex(0xff6f9f);
            k.skirtLength = 34;
            break;
        case 12:
            k.hair = Hair::Wavy;
            k.hairColor = Rgba::hex(0x6b3526);
            k.wear = Wear::Gown;
            k.top = Rgba::hex(0xc8203f);
            k.bottom = Rgba::hex(0xc8203f);
            k.accent = Rgba::hex(0xf2d27a);
            k.earrings = true;
            k.sparkles = true;
            break;
        default:
            k.hair = Hair::Updo;
            k.wear = Wear::Gown;
            k.top = pal::kWhite;
            k.bottom = pal::kWhite;
            k.accent = Rgba::hex(0xffd0dd);
            k.veil = true;
            k.pearls = true;
            k.sparkles = true;
            break;
    }
    return k;
}

// Drawing in the figure's own units: origin between her feet, 300 units up to
// the top of her head, y down as cairo has it.
struct Figure {
    Canvas& c;
    cairo_t* cr;
    const Look& k;

    void ell(double x, double y, double rx, double ry, const Rgba& fill, const Rgba* line = nullptr,
             double lw = 2.5) {
        c.ellipse(x, y, rx, ry);
        c.fill(fill, line != nullptr);
        if (line != nullptr) {
            c.stroke(*line, lw);
        }
    }
    void poly(std::initializer_list<std::pair<double, double>> pts) {
        cairo_new_path(cr);
        bool first = true;
        for (const auto& [x, y] : pts) {
            first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            first = false;
        }
        cairo_close_path(cr);
    }
    void outlineFill(const Rgba& fill) {
        c.fill(fill, true);
        c.stroke(fill.shade(-0.3), 2.2);
    }
};

const Rgba kLine = Rgba::hex(0x8a5a4a);

void backHair(Figure& f) {
    const Look& k = f.k;
    const Rgba hair = k.hairColor;
    const Rgba edge = hair.shade(-0.3);
    cairo_t* cr = f.cr;
    switch (k.hair) {
        case Hair::LowPony:
            f.ell(0, -212, 64, 62, hair, &edge);
            f.ell(0, -150, 13, 26, hair, &edge);
            break;
        case Hair::Bob:
            cairo_new_path(cr);
            cairo_move_to(cr, -66, -220);
            cairo_curve_to(cr, -72, -180, -66, -160, -50, -158);
            cairo_line_to(cr, 50, -158);
            cairo_curve_to(cr, 66, -160, 72, -180, 66, -220);
            cairo_curve_to(cr, 60, -290, -60, -290, -66, -220);
            f.outlineFill(hair);
            break;
        case Hair::Long:
        case Hair::Wavy: {
            const double bottom = k.hair == Hair::Wavy ? -100 : -110;
            cairo_new_path(cr);
            cairo_move_to(cr, -64, -225);
            cairo_curve_to(cr, -80, -180, -74, -130, -62, bottom);
            if (k.hair == Hair::Wavy) {
                cairo_curve_to(cr, -40, bottom + 8, -30, bottom - 12, -10, bottom + 2);
                cairo_curve_to(cr, 10, bottom - 10, 30, bottom + 10, 62, bottom);
            } else {
                cairo_line_to(cr, 62, bottom);
            }
            cairo_curve_to(cr, 74, -130, 80, -180, 64, -225);
            cairo_curve_to(cr, 60, -292, -60, -292, -64, -225);
            f.outlineFill(hair);
            break;
        }
        case Hair::HighPony:
            f.ell(0, -214, 64, 62, hair, &edge);
            cairo_new_path(cr);
            cairo_move_to(cr, 30, -268);
            cairo_curve_to(cr, 100, -270, 96, -190, 74, -150);
            cairo_curve_to(cr, 70, -190, 64, -230, 22, -250);
            f.outlineFill(hair);
            break;
        case Hair::Twin:
            f.ell(0, -214, 64, 62, hair, &edge);
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, s * 52, -240);
                cairo_curve_to(cr, s * 100, -230, s * 96, -160, s * 70, -118);
                cairo_curve_to(cr, s * 66, -160, s * 70, -200, s * 40, -222);
                f.outlineFill(hair);
            }
            break;
        case Hair::Updo:
            f.ell(0, -214, 64, 62, hair, &edge);
            f.ell(0, -274, 26, 22, hair, &edge);
            break;
    }
}

void frontHair(Figure& f) {
    const Look& k = f.k;
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, -66, -205);
    cairo_curve_to(cr, -72, -292, 72, -292, 66, -205);
    if (k.hair == Hair::Bob || k.hair == Hair::LowPony) {
        // Straight, even bangs.
        cairo_curve_to(cr, 40, -228, -40, -228, -66, -205);
    } else {
        // Swept bangs in soft scallops.
        cairo_curve_to(cr, 52, -222, 40, -236, 26, -226);
        cairo_curve_to(cr, 14, -240, -4, -238, -12, -226);
        cairo_curve_to(cr, -26, -240, -46, -232, -50, -220);
        cairo_curve_to(cr, -58, -216, -62, -210, -66, -205);
    }
    cairo_close_path(cr);
    f.outlineFill(k.hairColor);
    // A shine on the hair.
    cairo_new_path(cr);
    cairo_arc(cr, -4, -232, 32, M_PI * 1.15, M_PI * 1.5);
    cairo_set_line_width(cr, 5);
    f.c.setColor(pal::kWhite.withAlpha(0.35));
    cairo_stroke(cr);
}

void face(Figure& f, Mood mood) {
    const Rgba skinLine = Rgba::hex(0xe0a68e);
    f.ell(0, -208, 60, 56, pal::kSkin, &skinLine, 2);
    const Rgba eye = Rgba::hex(0x5a3226);
    for (int s : {-1, 1}) {
        const double x = s * 24;
        if (mood == Mood::Joy) {
            cairo_new_path(f.cr);
            cairo_arc(f.cr, x, -198, 11, M_PI * 1.15, M_PI * 1.85);
            cairo_set_line_width(f.cr, 4.5);
            f.c.setColor(eye);
            cairo_stroke(f.cr);
        } else {
            f.ell(x, -200, 11, 14, eye);
            f.c.ellipse(x, -197, 8, 9);
            f.c.fillVertical(Rgba::hex(0x8a4a30), Rgba::hex(0xc27a4a), -206, -188);
            f.ell(x, -196, 5, 6, Rgba::hex(0x3a1e16));
            f.ell(x + 4, -205, 4, 4.5, pal::kWhite);
            f.ell(x - 4, -192, 2, 2, pal::kWhite.withAlpha(0.9));
            // Lashes.
            cairo_new_path(f.cr);
            cairo_arc(f.cr, x, -199, 13, M_PI * 1.15, M_PI * 1.85);
            cairo_set_line_width(f.cr, 3);
            f.c.setColor(eye);
            cairo_stroke(f.cr);
        }
        f.ell(s * 40, -184, 10, 6, Rgba::hex(0xff8fa8, mood == Mood::Shy ? 0.75 : 0.45));
    }
    cairo_new_path(f.cr);
    if (mood == Mood::Smile) {
        cairo_arc(f.cr, 0, -180, 7, M_PI * 0.15, M_PI * 0.85);
        cairo_set_line_width(f.cr, 2.8);
        f.c.setColor(Rgba::hex(0xb0584a));
        cairo_stroke(f.cr);
    } else {
        cairo_move_to(f.cr, -9, -182);
        cairo_curve_to(f.cr, -6, -170, 6, -170, 9, -182);
        cairo_close_path(f.cr);
        f.c.fill(Rgba::hex(0xd66a6a), true);
        f.c.stroke(Rgba::hex(0xb0584a), 2);
    }
    if (f.k.glasses) {
        const Rgba frame = Rgba::hex(0x5a4a44);
        for (int s : {-1, 1}) {
            f.c.ellipse(s * 24, -199, 19, 18);
            f.c.fill(pal::kWhite.withAlpha(0.25), true);
            f.c.stroke(frame, 3.2);
        }
        cairo_new_path(f.cr);
        cairo_move_to(f.cr, -6, -201);
        cairo_line_to(f.cr, 6, -201);
        f.c.stroke(frame, 3);
    }
}

void headwear(Figure& f) {
    const Look& k = f.k;
    cairo_t* cr = f.cr;
    if (k.cap) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, -236, 58, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        f.outlineFill(k.accent);
        f.poly({{-64, -238}, {-104, -230}, {-100, -222}, {-50, -230}});
        f.outlineFill(k.accent.shade(-0.1));
        f.ell(0, -292, 7, 5, pal::kWhite);
    }
    if (k.bows) {
        const Rgba bow = k.hair == Hair::Twin ? pal::kDeepPink : Rgba::hex(0xff7fa8);
        for (int s : (k.hair == Hair::Twin ? std::vector<int>{-1, 1} : std::vector<int>{1})) {
            const double x = s * 50;
            const double y = -252;
            f.poly({{x, y}, {x - 20, y - 14}, {x - 20, y + 14}});
            f.outlineFill(bow);
            f.poly({{x, y}, {x + 20, y - 14}, {x + 20, y + 14}});
            f.outlineFill(bow);
            f.ell(x, y, 6, 6, bow.shade(-0.15));
        }
    }
    if (k.kanzashi) {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            f.ell(34 + 9 * std::cos(a), -266 + 9 * std::sin(a), 7, 7, Rgba::hex(0xff8fa8));
        }
        f.ell(34, -266, 5, 5, Rgba::hex(0xffe08a));
        cairo_new_path(cr);
        cairo_move_to(cr, 34, -258);
        cairo_line_to(cr, 40, -236);
        f.c.stroke(Rgba::hex(0xf6c94c), 3);
    }
    if (k.tiara) {
        f.poly({{-34, -262}, {-24, -290}, {-12, -272}, {0, -300}, {12, -272}, {24, -290}, {34, -262}});
        f.c.fill(Rgba::hex(0xf7d35a), true);
        f.c.stroke(Rgba::hex(0xd19a2a), 2.5);
        f.ell(0, -282, 5, 5, Rgba::hex(0xff6f9f));
    }
    if (k.idol) {
        f.c.star(44, -258, 16, 7);
        f.c.fill(k.accent, true);
        f.c.stroke(k.accent.shade(-0.3), 2);
        // A headset microphone.
        cairo_new_path(cr);
        cairo_move_to(cr, -58, -200);
        cairo_curve_to(cr, -60, -180, -40, -172, -20, -176);
        f.c.stroke(Rgba::hex(0x555066), 3);
        f.ell(-18, -176, 4, 4, Rgba::hex(0x555066));
    }
    if (k.earrings) {
        for (int s : {-1, 1}) {
            f.ell(s * 58, -180, 5, 5, k.accent, &kLine, 1.5);
        }
    }
}

void veil(Figure& f) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -270);
    cairo_curve_to(cr, -110, -230, -110, -80, -96, -30);
    cairo_line_to(cr, 96, -30);
    cairo_curve_to(cr, 110, -80, 110, -230, 30, -270);
    cairo_close_path(cr);
    f.c.fill(pal::kWhite.withAlpha(0.55), true);
    f.c.stroke(Rgba::hex(0xe6d6de), 2);
}

void legsAndShoes(Figure& f) {
    const Look& k = f.k;
    for (int s : {-1, 1}) {
        f.c.roundedRect(s * 15 - 8, -100, 16, 90, 7);
        f.outlineFill(k.legs);
        const bool boots = k.wear == Wear::Coat || (f.k.sparkles && k.wear == Wear::Skirt);
        if (boots) {
            f.c.roundedRect(s * 15 - 10, -48, 20, 44, 6);
            f.outlineFill(k.shoes);
        }
        f.c.roundedRect(s * 15 - 12 + s * 3, -14, 24, 14, 7);
        f.outlineFill(k.shoes);
    }
}

void arms(Figure& f, Pose pose) {
    const Look& k = f.k;
    const Rgba sleeve = k.wear == Wear::Gown || k.wear == Wear::Dress ? pal::kSkin : k.top;
    for (int s : {-1, 1}) {
        double hx = s * 40;
        double hy = -92;
        if (pose == Pose::Cheer || (pose == Pose::Wave && s == 1)) {
            hx = s * 88;
            hy = -232;
        } else if (pose == Pose::Hold) {
            hx = s * 12;
            hy = -118;
        }
        cairo_new_path(f.cr);
        cairo_move_to(f.cr, s * 26, -146);
        cairo_line_to(f.cr, hx, hy);
        cairo_set_line_width(f.cr, 17);
        f.c.setColor(sleeve.shade(-0.3));
        cairo_stroke_preserve(f.cr);
        cairo_set_line_width(f.cr, 13);
        f.c.setColor(sleeve);
        cairo_stroke(f.cr);
        f.ell(hx, hy, 8.5, 8.5, pal::kSkin, &kLine, 1.6);
    }
}

void body(Figure& f) {
    const Look& k = f.k;
    cairo_t* cr = f.cr;
    const double waist = -98;
    switch (k.wear) {
        case Wear::Pants:
            for (int s : {-1, 1}) {
                f.c.roundedRect(s * 15 - 11, waist - 4, 22, 88, 8);
                f.outlineFill(k.bottom);
            }
            break;
        case Wear::Skirt:
        case Wear::Dress: {
            const double len = k.skirtLength;
            const double flare = k.wear == Wear::Dress ? 56 : 48;
            cairo_new_path(cr);
            cairo_move_to(cr, -26, waist - 6);
            cairo_line_to(cr, 26, waist - 6);
            cairo_line_to(cr, flare, waist + len);
            for (int i = 0; i < 6; ++i) {
                const double x0 = flare - i * flare / 3;
                cairo_curve_to(cr, x0 - 4, waist + len + 7, x0 - flare / 3 + 4, waist + len + 7,
                               x0 - flare / 3, waist + len);
            }
            cairo_close_path(cr);
            f.outlineFill(k.bottom);
            if (k.wear == Wear::Dress && k.bows) {
                // A frill along the hem.
                for (int i = 0; i < 7; ++i) {
                    f.ell(-flare + 8 + i * (2 * flare - 16) / 6.0, waist + len - 2, 9, 6, k.accent);
                }
            }
            break;
        }
        case Wear::Gown: {
            cairo_new_path(cr);
            cairo_move_to(cr, -24, waist - 6);
            cairo_line_to(cr, 24, waist - 6);
            cairo_curve_to(cr, 50, -60, 88, -30, 92, 0);
            cairo_curve_to(cr, 40, 8, -40, 8, -92, 0);
            cairo_curve_to(cr, -88, -30, -50, -60, -24, waist - 6);
            cairo_close_path(cr);
            f.outlineFill(k.bottom);
            cairo_new_path(cr);
            cairo_move_to(cr, -86, -8);
            cairo_curve_to(cr, -40, 2, 40, 2, 86, -8);
            f.c.stroke(k.accent, 4);
            break;
        }
        case Wear::Yukata:
            f.poly({{-30, -150}, {30, -150}, {34, -14}, {-34, -14}});
            f.outlineFill(k.bottom);
            break;
        case Wear::Coat:
            f.poly({{-32, -150}, {32, -150}, {44, waist + k.skirtLength}, {-44, waist + k.skirtLength}});
            f.outlineFill(k.bottom);
            break;
    }
    // Torso.
    if (k.wear != Wear::Yukata && k.wear != Wear::Coat) {
        f.poly({{-28, -152}, {28, -152}, {24, waist - 2}, {-24, waist - 2}});
        f.outlineFill(k.top);
    }
    if (k.wear == Wear::Gown || (k.wear == Wear::Dress && k.pearls)) {
        // Bare shoulders above a straight neckline.
        f.poly({{-28, -152}, {28, -152}, {28, -140}, {-28, -140}});
        f.c.fill(pal::kSkin);
    }
    if (k.wear == Wear::Yukata) {
        f.poly({{-14, -152}, {0, -122}, {14, -152}});
        f.c.fill(pal::kWhite);
        f.c.roundedRect(-32, -112, 64, 20, 4);
        f.outlineFill(k.accent);
        // Goldfish dots.
        for (auto [x, y] : {std::pair{-16.0, -70.0}, {14.0, -50.0}, {-8.0, -30.0}, {18.0, -135.0}}) {
            f.ell(x, y, 6, 4, Rgba::hex(0xff6a5a));
        }
    }
    if (k.wear == Wear::Coat) {
        for (double y : {-130.0, -110.0, -90.0}) {
            f.ell(0, y, 3, 3, k.bottom.shade(-0.4));
        }
    }
    if (k.blazer) {
        // A neat blazer: the shirt's white V and a red ribbon.
        f.poly({{-16, -152}, {16, -152}, {0, -118}});
        f.c.fill(pal::kWhite);
        f.poly({{0, -128}, {-12, -138}, {-12, -120}});
        f.c.fill(k.accent);
        f.poly({{0, -128}, {12, -138}, {12, -120}});
        f.c.fill(k.accent);
    }
    if (k.hood) {
        f.c.roundedRect(-34, -158, 68, 16, 8);
        f.outlineFill(k.top.shade(-0.08));
        f.c.roundedRect(-22, -124, 44, 16, 6);
        f.c.fill(k.top.shade(-0.1));
    }
    if (k.flowers) {
        Scatter rnd(7);
        for (int i = 0; i < 9; ++i) {
            const double x = rnd.range(-44, 44);
            const double y = rnd.range(-92, -58);
            f.ell(x, y, 4, 4, pal::kWhite);
            f.ell(x, y, 1.6, 1.6, Rgba::hex(0xffd84d));
        }
    }
    if (k.idol) {
        f.c.heart(0, -130, 22);
        f.c.fill(k.bottom, true);
        f.c.stroke(pal::kWhite, 2);
    }
    if (k.muffler) {
        f.c.roundedRect(-34, -162, 68, 20, 10);
        f.outlineFill(k.accent);
        f.c.roundedRect(10, -150, 16, 40, 6);
        f.outlineFill(k.accent);
    }
    if (k.pearls) {
        for (int i = 0; i < 9; ++i) {
            const double a = M_PI * (0.2 + 0.6 * i / 8.0);
            f.ell(22 * std::cos(a), -160 + 16 * std::sin(a), 3, 3, pal::kCream);
        }
    }
    if (k.wear == Wear::Pants && k.glasses) {
        // The track suit's zip and stripes.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -150);
        cairo_line_to(cr, 0, -100);
        f.c.stroke(k.accent, 2.5);
    }
}

}  // namespace

void drawGirl(Canvas& c, double cx, double footY, double height, int costume, Pose pose, Mood mood,
              double facing) {
    const Look k = lookOf(std::clamp(costume, 0, 13));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, footY);
    const double u = height / 300.0;
    cairo_scale(cr, u * facing, u);
    Figure f{c, cr, k};
    // A soft shadow on the floor.
    f.ell(0, -2, 70, 10, Rgba::hex(0x6d3c2c, 0.14));
    if (k.veil) {
        veil(f);
    }
    backHair(f);
    legsAndShoes(f);
    body(f);
    arms(f, pose);
    f.ell(0, -154, 10, 8, pal::kSkin);
    face(f, mood);
    frontHair(f);
    headwear(f);
    if (k.veil) {
        // The bouquet: leaves, a cluster of roses and a ribbon.
        for (int s : {-1, 1}) {
            f.ell(s * 18, -112, 12, 6, Rgba::hex(0x8cc98a));
        }
        f.poly({{-6, -104}, {6, -104}, {10, -80}, {-10, -80}});
        f.c.fill(Rgba::hex(0xffd0dd));
        const std::pair<double, double> roses[] = {{-12, -114}, {0, -122}, {12, -114}, {-6, -106}, {7, -106}};
        for (int i = 0; i < 5; ++i) {
            const Rgba rose = i % 2 ? pal::kWhite : Rgba::hex(0xff9fbd);
            f.ell(roses[i].first, roses[i].second, 8, 8, rose, &kLine, 1.2);
            f.ell(roses[i].first, roses[i].second, 3, 3, rose.shade(-0.15));
        }
    }
    if (k.sparkles) {
        sparkle(c, 78, -250, 22, Rgba::hex(0xffe27a));
        sparkle(c, -84, -120, 16, Rgba::hex(0xffe27a));
    }
    cairo_restore(cr);
}

void drawGirlBust(Canvas& c, double cx, double cy, double headSize, int costume, Mood mood) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The head is 120 units across in a 300-unit figure; its middle is 208 up.
    const double height = headSize / 120.0 * 300.0;
    const double u = height / 300.0;
    drawGirl(c, cx, cy + 208 * u, height, costume, Pose::Hold, mood);
    cairo_restore(cr);
}

// --- The real armature's rest pose ------------------------------------------

namespace {

struct BonePose {
    cairo_matrix_t world;  // bone space (y up) to figure space (y up)
    const Canvas* picture = nullptr;
    double ax = 0.5;
    double ay = 0.5;
    int z = 0;
    int order = 0;
};

double num(const nlohmann::json& j, const char* key, double fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

std::optional<Canvas> composeArmature(artkit::ArtContext& ctx, int costume, double height, int margin) {
    char name[32];
    std::snprintf(name, sizeof name, "Chara%02d", costume);
    std::ifstream in(ctx.outDir() + "/panels/animation/" + name + ".ExportJson");
    if (!in) {
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("armatures") || !doc["armatures"].is_array()) {
        return std::nullopt;
    }
    const nlohmann::json* armature = nullptr;
    for (const auto& a : doc["armatures"]) {
        if (a.is_object() && a.value("name", std::string()) == name) {
            armature = &a;
        }
    }
    if (armature == nullptr || !armature->contains("bones") || !(*armature)["bones"].is_array()) {
        return std::nullopt;
    }
    std::map<std::string, cairo_matrix_t> worlds;
    std::vector<BonePose> poses;
    int order = 0;
    for (const auto& b : (*armature)["bones"]) {
        if (!b.is_object()) {
            continue;
        }
        const std::string boneName = b.value("name", std::string());
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, num(b, "x", 0), num(b, "y", 0));
        // Clockwise degrees in a y-up space turn by a negative angle.
        cairo_matrix_rotate(&local, -num(b, "rotation", 0) * M_PI / 180.0);
        cairo_matrix_scale(&local, num(b, "scaleX", 1), num(b, "scaleY", 1));
        cairo_matrix_t world = local;
        const std::string parent = b.value("parent", std::string());
        if (const auto it = worlds.find(parent); !parent.empty() && it != worlds.end()) {
            cairo_matrix_multiply(&world, &local, &it->second);
        }
        worlds[boneName] = world;
        BonePose pose;
        pose.world = world;
        pose.z = b.value("z", 0);
        pose.order = order++;
        if (b.contains("anchor") && b["anchor"].is_array() && b["anchor"].size() == 2) {
            pose.ax = b["anchor"][0].is_number() ? b["anchor"][0].get<double>() : 0.5;
            pose.ay = b["anchor"][1].is_number() ? b["anchor"][1].get<double>() : 0.5;
        }
        const int display = b.value("display", 0);
        if (b.contains("displays") && b["displays"].is_array() && display >= 0 &&
            display < static_cast<int>(b["displays"].size()) && b["displays"][display].is_string()) {
            pose.picture = ctx.sheets().picture(b["displays"][display].get<std::string>());
        }
        if (pose.picture != nullptr) {
            poses.push_back(pose);
        }
    }
    if (poses.empty()) {
        return std::nullopt;
    }
    std::stable_sort(poses.begin(), poses.end(),
                     [](const BonePose& a, const BonePose& b) { return a.z < b.z; });
    // Bounds of every picture's corners in figure space.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const BonePose& p : poses) {
        const double w = p.picture->width();
        const double h = p.picture->height();
        for (auto [cx0, cy0] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
            double x = cx0 - p.ax * w;
            double y = cy0 - p.ay * h;
            cairo_matrix_transform_point(&p.world, &x, &y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    const double scale = height / std::max(1.0, maxY - minY);
    const int w = static_cast<int>(std::ceil((maxX - minX) * scale)) + 2 * margin;
    const int h = static_cast<int>(std::ceil(height)) + 2 * margin;
    Canvas out(w, h);
    cairo_t* cr = out.cr();
    for (const BonePose& p : poses) {
        cairo_save(cr);
        // Figure space (y up) to canvas pixels (y down).
        cairo_translate(cr, margin - minX * scale, margin + maxY * scale);
        cairo_scale(cr, scale, -scale);
        cairo_transform(cr, &p.world);
        // The picture's bottom-left is at (-ax w, -ay h) in bone space; its
        // rows run downwards from its top edge.
        const double pw = p.picture->width();
        const double ph = p.picture->height();
        cairo_translate(cr, -p.ax * pw, (1 - p.ay) * ph);
        cairo_scale(cr, 1, -1);
        cairo_set_source_surface(cr, p.picture->surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return out;
}

}  // namespace art::screens

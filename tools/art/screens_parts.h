#pragma once

// The pieces of the coin shop, closet and gallery art, one function per
// screen; screens.cpp runs them in order.

#include "tools/art/heroine_figure.h"
#include "tools/artkit/art_context.h"
#include "tools/artkit/canvas.h"
#include "tools/artkit/color.h"

#include <string>

namespace art::screens {

// The four shop items: picture frame, title-plate frame, name and colour.
// The frame names are the ones the item table of the configuration uses.
struct ItemInfo {
    std::string frame;
    std::string nameFrame;
    std::string name;
    artkit::Rgba color;
};
const ItemInfo& itemInfo(int item);

// An item's picture drawn into the 170 x 170 box at the canvas origin, scaled.
void drawItemPicture(artkit::Canvas& c, int item, double scale);
// The 300 x 64 title plate of an item.
artkit::Canvas itemNamePlate(int item);

// A round pink close button (76 x 76), shared by the screens' dialogs.
artkit::Canvas closeButton(bool pressed);

// Sheet "panels/item.plist": item pictures, title plates, item-bar icons.
void drawItems(artkit::ArtContext& ctx);
// Sheet "panels/shop.plist" (shop screen, its item dialog, price digits) and
// the shop background picture.
void drawShop(artkit::ArtContext& ctx);
// Closet frames (also in "panels/shop.plist") and the closet background.
void drawCloset(artkit::ArtContext& ctx);
// Sheet "panels/gallery.plist" (entries, labels, tabs, views), the gallery
// backgrounds and the illustration pictures.
void drawGallery(artkit::ArtContext& ctx);

// Where the gallery's story entry `entry` (-1 the opening, 0 the tutorial,
// 1..13 the chapters, each worn as its costume; the opening and the tutorial
// in her plain look 0) shows the heroine in its 228 x 196 picture.
heroine::Placement storyEntryFigure(int entry);

// Costume names, 1..13 (the names the closet texts use).
const std::string& costumeName(int costume);

}  // namespace art::screens

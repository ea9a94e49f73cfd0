#pragma once

namespace artkit {
class ArtContext;
}

// Each part of the game's art, drawn in code. A generator adds frames only to
// the sheets it owns (named below), so two never draw the same frame, and
// writes its own loose pictures and armatures.
namespace art {

// The heroine: her 14 looks (princess00..13 sheets), her face sheet (princess_face), and the "Chara00".."Chara13" armatures.
void drawHeroine(artkit::ArtContext& ctx);
// Passers-by (mob), story portraits (character), insets (wipe) and the "Wipe00" armature.
void drawCast(artkit::ArtContext& ctx);
// The header and tab bars, the home and outing rooms' interface, loading, the text box and the prologue screens (sheets loading, header, home, common).
void drawHudAndStory(artkit::ArtContext& ctx);
// Every dialog window and its buttons (sheet dialog).
void drawDialogs(artkit::ArtContext& ctx);
// The coin shop, closet and gallery screens and the item icons (sheets shop, gallery, item).
void drawShopClosetGallery(artkit::ArtContext& ctx);
// Full pictures: backgrounds, stills, the splash, share images, illustrations.
void drawPictures(artkit::ArtContext& ctx);
// Small animations: arrows, tap hint, loading, sparkles, hearts, badges (their own sheet under panels/animation/).
void drawEffects(artkit::ArtContext& ctx);

}  // namespace art

/*
 * Draws the program's square logo on an opaque RGB24 surface in four layers: a radial dark
 * background, a half-transparent collage of item drawings from DrawItem, four slanted colour
 * bands, and a centred title with a subtitle. BuildIcon downsamples that logo into six sizes and
 * packs them as an ICO. The 256 size is stored as PNG and the smaller ones as bitmaps. Both the
 * returned surface and the scaled copies belong to the code that creates them, which must destroy
 * them.
 */
#include "logo.h"

#include <cmath>

#include "render.h"

namespace artwork {
namespace {

constexpr Rgb kStripes[] = {Hex(0xff3b30), Hex(0xffd60a), Hex(0x30d158),
                            Hex(0x5ac8fa)};
constexpr Rgb kTitle = Hex(0xf4f4f6);

struct CollageTile {
  Item item;
  double x, y, size, turn;
};

// Item drawings scattered behind the title, the product's content at a glance.
const CollageTile kCollage[] = {
    {{"Farsight", "Weapon - Sniper", "epic"}, 560, 40, 210, -0.12},
    {{"Drover", "Weapon - Assault Rifle", "rare"}, 470, 640, 190, 0.1},
    {{"DRASK Power Core", "DRASK Drop", "legendary"}, 840, 230, 170, 0.15},
    {{"Medkit", "Healing", "uncommon"}, 610, 210, 150, -0.1},
    {{"Frag Grenade", "Grenade", "common"}, 800, 760, 160, 0.2},
    {{"Aegis Shield", "Shield", "rare"}, 430, 220, 150, 0.08},
    {{"Gold Ring", "Trinket", "legendary"}, 880, 40, 120, -0.2},
    {{"Battery", "Basic Material", "uncommon"}, 690, 800, 150, -0.25},
    {{"Bunker Key", "Key", "rare"}, 330, 770, 150, 0.3},
};

void DrawCollage(cairo_t* cr) {
  for (const CollageTile& tile : kCollage) {
    // Weapon drawings are twice as wide, so the rotation centre moves to the middle of the 2:1
    // footprint.
    const double wide = IsWeapon(tile.item) ? 2 : 1;
    cairo_save(cr);
    cairo_translate(cr, tile.x + tile.size * wide / 2, tile.y + tile.size / 2);
    cairo_rotate(cr, tile.turn);
    cairo_translate(cr, -tile.size * wide / 2, -tile.size / 2);
    // After this scale, 100 drawing units cover tile.size pixels. Farsight at size 210 is
    // therefore drawn 420 by 210.
    cairo_scale(cr, tile.size / 100, tile.size / 100);
    // Each item is composited as a group, so its overlapping parts fade together at 50% instead of
    // showing through each other.
    cairo_push_group(cr);
    DrawItem(cr, tile.item);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.5);
    cairo_restore(cr);
  }
}

void DrawStripes(cairo_t* cr) {
  // Four bold bands rising to the right: the mark that survives at 28 px.
  const double width = 74;
  const double gap = 22;
  const double slant = 300;
  for (int i = 0; i < 4; ++i) {
    // Band i starts at x = -250 + 96 i along the bottom edge, and its top edge is shifted 560 to
    // the right above the canvas. Band 3 runs from 38..112 at the bottom to 598..672 at the top.
    const double x = -250 + i * (width + gap);
    Poly(cr, {{x, 1024},
              {x + width, 1024},
              {x + width + slant + 260, -40},
              {x + slant + 260, -40}});
    Fill(cr, kStripes[i]);
  }
}

void Text(cairo_t* cr, const char* text, double x, double y, double size,
          double tracking, Rgb color) {
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  for (const char* c = text; *c; ++c) {
    // Characters are laid out one at a time so that `tracking` can be added after each advance.
    const char glyph[2] = {*c, 0};
    cairo_text_path(cr, glyph);
    cairo_rel_move_to(cr, tracking, 0);
  }
  // The outline is stroked first at 12% of the font size, 18 units for the title. The copied path
  // is then refilled on top, so the dark rim shows only outside the letters.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
  cairo_set_line_width(cr, size * 0.12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Fill(cr, color);
}

double TextWidth(cairo_t* cr, const char* text, double size, double tracking) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  // Tracking counts only between characters. "KRELVANE" has 7 gaps, adding 14 units at tracking 2.
  const auto gaps =
      static_cast<double>(std::char_traits<char>::length(text) - 1);
  return extents.x_advance + tracking * gaps;
}

}  // namespace

cairo_surface_t* RenderLogo() {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kLogoSize, kLogoSize);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* ground =
      cairo_pattern_create_radial(620, 420, 60, 620, 420, 900);
  // The background is lightest near (620, 420) and darkens towards the corners.
  cairo_pattern_add_color_stop_rgb(ground, 0, 0.13, 0.14, 0.17);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0.04, 0.045, 0.055);
  cairo_set_source(cr, ground);
  cairo_paint(cr);
  cairo_pattern_destroy(ground);

  DrawCollage(cr);
  DrawStripes(cr);

  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  const double title_size = 150;
  const double title_tracking = 2;
  const double title_width =
      TextWidth(cr, "KRELVANE", title_size, title_tracking);
  // Centring uses TextWidth with the same size and tracking that Text applies. The values 590 and
  // 680 are baselines.
  Text(cr, "KRELVANE", (kLogoSize - title_width) / 2, 590, title_size,
       title_tracking, kTitle);
  const double sub_size = 56;
  const double sub_tracking = 12;
  const double sub_width =
      TextWidth(cr, "ITEM OVERLAY", sub_size, sub_tracking);
  Text(cr, "ITEM OVERLAY", (kLogoSize - sub_width) / 2, 680, sub_size,
       sub_tracking, Hex(0xffd60a));
  cairo_destroy(cr);
  return surface;
}

Bytes BuildIcon(cairo_surface_t* logo) {
  std::vector<IconEntry> entries;
  for (int size : {256, 128, 64, 48, 32, 16}) {
    cairo_surface_t* scaled = Downscale(logo, size);
    // The logo surface is RGB24, so the 256 size can be stored as a 24-bit PNG without alpha. The
    // smaller sizes use the 32-bit bitmap form, largest first.
    if (size == 256) {
      entries.push_back({size, 24, EncodePng(scaled, PngColor::kRgb)});
    } else {
      entries.push_back({size, 32, IconBitmap(scaled)});
    }
    cairo_surface_destroy(scaled);
  }
  return PackIco(entries);
}

}  // namespace artwork

// Turns a catalogue item into its picture.
#ifndef KRELVANE_TOOLS_ARTWORK_RENDER_H_
#define KRELVANE_TOOLS_ARTWORK_RENDER_H_

#include <cairo.h>

#include <string>

#include "draw.h"
#include "motifs.h"

namespace artwork {

struct Item {
  std::string name;
  std::string category;
  std::string rarity;
};

bool IsWeapon(const Item& item);

// The rarity colour; throws std::invalid_argument for an unknown rarity.
Rgb RarityColor(const std::string& rarity);

// The motif for an item: by keywords of its name where one fits, else by its
// category; throws std::invalid_argument for a category without motifs.
Motif ChooseMotif(const Item& item);

// Draws `item` with its rarity glow onto `cr`, whose canvas spans 100 units
// of height and 100 (or 200 for weapons) of width.
void DrawItem(cairo_t* cr, const Item& item);

// A new ARGB32 surface of the given size holding the item's picture.
cairo_surface_t* RenderItem(const Item& item, int width, int height);

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_RENDER_H_

// The motifs: one drawing per kind of item, varied per item by its name.
#ifndef KRELVANE_TOOLS_ARTWORK_MOTIFS_H_
#define KRELVANE_TOOLS_ARTWORK_MOTIFS_H_

#include <cairo.h>

#include <span>
#include <string_view>

#include "draw.h"

namespace artwork {

struct Look {
  Rgb accent;  // the rarity colour
  Variant variant;
};

// Draws on a canvas of 100 x 100 units, or 200 x 100 for weapons.
using Motif = void (*)(cairo_t* cr, Look& look);

// Which items a motif draws: those of `category` (any category when empty)
// whose lower-cased name contains `keyword` (any name when empty).
struct MotifRule {
  std::string_view category;
  std::string_view keyword;
  Motif motif;
};

// The families of motifs with their rules.
std::span<const MotifRule> WeaponMotifs();
std::span<const MotifRule> GearMotifs();
std::span<const MotifRule> MaterialMotifs();
std::span<const MotifRule> DraskMotifs();
std::span<const MotifRule> WorldMotifs();
std::span<const MotifRule> NatureMotifs();

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_MOTIFS_H_

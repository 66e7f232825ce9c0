#include "render.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace artwork {
namespace {

// Earlier families win: gear before materials keeps "Shield Battery" a
// shield cell and not a plain battery.
std::array<std::span<const MotifRule>, 6> Families() {
  return {WeaponMotifs(),   GearMotifs(),   DraskMotifs(),
          MaterialMotifs(), NatureMotifs(), WorldMotifs()};
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Keywords match at the start of a word, so "ring" finds "Gold Ring" but
// not "Steel Spring".
bool HasWord(const std::string& name, std::string_view keyword) {
  for (size_t at = name.find(keyword); at != std::string::npos;
       at = name.find(keyword, at + 1)) {
    if (at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1]))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsWeapon(const Item& item) {
  return item.category.starts_with("Weapon - ");
}

Rgb RarityColor(const std::string& rarity) {
  if (rarity == "legendary") return Hex(0xff9f0a);
  if (rarity == "epic") return Hex(0xbf5af2);
  if (rarity == "rare") return Hex(0x5ac8fa);
  if (rarity == "uncommon") return Hex(0x30d158);
  if (rarity == "common") return Hex(0x8e8e93);
  throw std::invalid_argument("unknown rarity \"" + rarity + "\"");
}

Motif ChooseMotif(const Item& item) {
  const std::string name = Lower(item.name);
  // Pass 0: rules that name a word of the item; pass 1: category defaults.
  // A weapon's name is a model name ("Ember Coil"), so only its class counts.
  for (int pass = IsWeapon(item) ? 1 : 0; pass < 2; ++pass) {
    for (std::span<const MotifRule> family : Families()) {
      for (const MotifRule& rule : family) {
        if (rule.keyword.empty() != (pass == 1)) continue;
        if (!rule.category.empty() && rule.category != item.category) continue;
        if (pass == 0 && !HasWord(name, rule.keyword)) continue;
        return rule.motif;
      }
    }
  }
  throw std::invalid_argument("no motif for category \"" + item.category +
                              "\" (item \"" + item.name + "\")");
}

void DrawItem(cairo_t* cr, const Item& item) {
  Look look{RarityColor(item.rarity), Variant(item.name)};
  const Motif motif = ChooseMotif(item);
  cairo_save(cr);
  if (IsWeapon(item)) {
    cairo_save(cr);
    cairo_translate(cr, 100, 50);
    cairo_scale(cr, 2, 1);
    Glow(cr, 0, 0, 48, look.accent, 0.55);
    cairo_restore(cr);
  } else {
    Glow(cr, 50, 52, 48, look.accent, 0.55);
  }
  motif(cr, look);
  cairo_restore(cr);
}

cairo_surface_t* RenderItem(const Item& item, int width, int height) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, height / 100.0, height / 100.0);
  DrawItem(cr, item);
  cairo_destroy(cr);
  return surface;
}

}  // namespace artwork

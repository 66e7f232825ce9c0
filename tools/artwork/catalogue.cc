/*
 * Reads the item catalogue from a JSON array and turns it into a picture plan. ReadCatalogue
 * yields one Item per record and rejects the whole file on the first bad record. PlanPictures uses
 * the fixed name lists above to decide which items are skipped, which share a twin's drawing, and
 * what canvas size each picture gets. Before planning anything it checks that every listed name
 * exists, so a renamed catalogue entry stops the run instead of quietly changing sizes.
 */
#include "catalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string_view>

namespace artwork {
namespace {

// Items that are shown without a picture.
constexpr std::string_view kWithoutPicture[] = {
    // Workshop Upgrade
    "Barrel Reamer",
    "Blast Shield Panel",
    "Centrifuge",
    "Cooling Unit",
    "Fuse Box",
    "Heat Sink",
    "Lathe Motor",
    "Powder Scale",
    "Power Relay",
    "Reinforced Hinge",
    "Rifling Die",
    "Sterilizer",
    "Ventilation Fan",
    // Augment: all but "Scrap Harness"
    "Runner Mk. 1",
    "Runner Mk. 2",
    "Runner Mk. 3 (Sprint)",
    "Runner Mk. 3 (Shadow)",
    "Hauler Mk. 1",
    "Hauler Mk. 2",
    "Hauler Mk. 3 (Cargo)",
    "Hauler Mk. 3 (Vault)",
    "Bulwark Mk. 1",
    "Bulwark Mk. 2",
    "Bulwark Mk. 3 (Medic)",
    "Bulwark Mk. 3 (Siege)",
    // Safe to Recycle
    "Curling Iron",
    "Electric Razor",
    "Travel Pillow",
    "Yoga Mat",
    // Basic Material
    "Glue Tube",
    "Sandpaper",
    "Zip Ties",
    "Silicone Sealant",
    // Trap
    "Shock Trap",
    "Tripwire Charge",
    // Refined Material: the British spelling; "Synthesized Fuel" keeps one
    "Synthesised Fuel",
};

// Showpieces drawn at 1024 x 1024.
constexpr std::string_view kLarge[] = {
    "DRASK Titan Heart",
    "DRASK Warden Eye",
    "DRASK Optic Lens",
    "DRASK Power Core",
    "DRASK Sensor Array",
    "DRASK Cortex Chip",
    "DRASK Hover Thruster",
    "Aegis Shield",
    "Bastion Shield",
    "Jeweled Pocket Watch",
    "Scavenger's Compass",
    "Rare Coin",
    "DRASK Circuitry",
    "DRASK Fiber Mesh",
    "DRASK Coolant",
    "Defibrillator",
    "Trauma Kit",
    "Combat Stim",
    "Dezi's Vault Key",
    "Bunker Key",
    "Cluster Seeker",
    "Chain Igniter",
    "DRASK Targeting Module",
    "Power Cell",
    "Magnetic Coil",
};

// Small things drawn at 256 x 256.
constexpr std::string_view kSmall[] = {
    "Computer Mouse", "Remote Control", "Rubber Duck",
    "Calculator",     "Tracker Dart",   "Gold Ring",
};

// Weapons drawn at 512 x 256 instead of 1024 x 512.
constexpr std::string_view kSmallWeapons[] = {"Sparrow", "Hailmaker"};

// Items that share the picture of their twin, byte for byte.
const std::map<std::string_view, std::string_view> kTwins = {
    {"Medkit", "Bandage"},
    {"Simple Gun Parts", "Light Gun Parts"},
};

// Compares each string_view entry with the std::string name by value; a linear scan is enough for
// lists of a few dozen names.
template <size_t N>
bool Contains(const std::string_view (&list)[N], const std::string& name) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Throws when the key is missing, is not a string, or is an empty string. The message counts
// records from 1, so index 0 is reported as "record 1".
std::string Text(const nlohmann::json& record, const char* key, size_t index) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_string() ||
      it->get_ref<const std::string&>().empty()) {
    throw std::runtime_error("record " + std::to_string(index + 1) +
                             " has no text \"" + key + "\"");
  }
  return it->get<std::string>();
}

}  // namespace

std::vector<Item> ReadCatalogue(const std::filesystem::path& path) {
  std::ifstream file(path);
  // The stream check catches a missing or unreadable file before the parser runs.
  if (!file) throw std::runtime_error("cannot read " + path.string());
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(file);
  } catch (const nlohmann::json::parse_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  if (!json.is_array()) {
    throw std::runtime_error(path.string() + ": not a JSON array");
  }
  std::vector<Item> items;
  try {
    for (size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_object()) {
        throw std::runtime_error("record " + std::to_string(i + 1) +
                                 " is not an object");
      }
      // The three fields are read in the order name, category, rarity, and the first missing one
      // decides the message.
      items.push_back({Text(json[i], "name", i), Text(json[i], "category", i),
                       Text(json[i], "rarity", i)});
    }
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return items;
}

std::vector<Picture> PlanPictures(const std::vector<Item>& items) {
  // With duplicate names the later record wins. The pointers stay valid only while `items` lives,
  // and Picture copies the Item it needs.
  std::map<std::string, const Item*> by_name;
  for (const Item& item : items) by_name[item.name] = &item;
  auto require = [&](std::string_view name) {
    const auto it = by_name.find(std::string(name));
    if (it == by_name.end()) {
      throw std::runtime_error("the picture plan names \"" + std::string(name) +
                               "\", which is not in the catalogue");
    }
    return it->second;
  };
  // Checks all four lists before any picture is planned. kTwins values are checked later, when an
  // item with a twin is reached.
  for (auto list : {std::span<const std::string_view>(kWithoutPicture),
                    std::span<const std::string_view>(kLarge),
                    std::span<const std::string_view>(kSmall),
                    std::span<const std::string_view>(kSmallWeapons)}) {
    for (std::string_view name : list) require(name);
  }

  std::vector<Picture> pictures;
  for (const Item& item : items) {
    if (Contains(kWithoutPicture, item.name)) continue;
    const auto twin = kTwins.find(item.name);
    // Sizes come from `drawn`, not from the item itself. For example, Medkit takes Bandage's
    // category and list entries, but its file is still named "Medkit.png".
    const Item& drawn = twin == kTwins.end() ? item : *require(twin->second);
    // Default 512 x 512. Weapons are 1024 x 512, or 512 x 256 when listed in kSmallWeapons. kLarge
    // gives 1024 squared and kSmall gives 256 squared. The weapon test comes first, so a weapon is
    // never sized from kLarge or kSmall.
    int width = 512;
    int height = 512;
    if (IsWeapon(drawn)) {
      const bool small = Contains(kSmallWeapons, drawn.name);
      width = small ? 512 : 1024;
      height = small ? 256 : 512;
    } else if (Contains(kLarge, drawn.name)) {
      width = height = 1024;
    } else if (Contains(kSmall, drawn.name)) {
      width = height = 256;
    }
    pictures.push_back({item.name + ".png", drawn, width, height});
  }
  return pictures;
}

}  // namespace artwork

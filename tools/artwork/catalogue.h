// Which items get a picture and at what size. The choice is data: the lists
// below decide it, and the generator checks them against the catalogue.
#ifndef KRELVANE_TOOLS_ARTWORK_CATALOGUE_H_
#define KRELVANE_TOOLS_ARTWORK_CATALOGUE_H_

#include <filesystem>
#include <string>
#include <vector>

#include "render.h"

namespace artwork {

// Reads name, category and rarity of every record of data.json; throws
// std::runtime_error naming the file and the record on malformed input.
std::vector<Item> ReadCatalogue(const std::filesystem::path& path);

struct Picture {
  std::string file_name;  // the item's name + ".png"
  Item drawn;  // the item whose picture this is; for shared pictures the twin
  int width;
  int height;
};

// The pictures in catalogue order; throws std::runtime_error when a name in
// the plan is not in the catalogue.
std::vector<Picture> PlanPictures(const std::vector<Item>& items);

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_CATALOGUE_H_

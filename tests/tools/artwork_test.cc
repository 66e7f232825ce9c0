// Tests of the artwork generator: the parts whose faults would not show in
// a picture (container layouts, pixel encoding, motif choice, input errors).
#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "image_io.h"
#include "render.h"

namespace artwork {
namespace {

// Reads a little-endian 32-bit value. The top byte is widened before the 24-bit shift, because
// shifting a promoted int byte of 128 or more that far would overflow a signed int.
uint32_t Le32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

// The smaller shift stays within int, so no widening is needed. For example, the bytes 0x10 and
// 0x01 give 0x0110.
uint16_t Le16(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Returns a size-by-size ARGB32 surface filled with one colour. The caller must destroy it,
// because cairo_destroy drops only the context's own reference.
cairo_surface_t* Solid(int size, double r, double g, double b, double a) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

// The ICO header holds reserved 0, type 1 for icons and the image count, followed by one 16-byte
// directory entry per image. Image data starts after 6 + 3 × 16 = 54 bytes and follows in entry
// order. The offsets are therefore 54, 64 and 71, and the file ends at 76.
TEST(IconTest, DirectoryPointsAtEachImageInOrder) {
  const Bytes ico = PackIco({{256, 24, Bytes(10, 0xaa)},
                             {48, 32, Bytes(7, 0xbb)},
                             {16, 32, Bytes(5, 0xcc)}});
  EXPECT_EQ(Le16(ico, 0), 0);
  EXPECT_EQ(Le16(ico, 2), 1);
  EXPECT_EQ(Le16(ico, 4), 3);
  const uint8_t sides[] = {0, 48, 16};  // 256 is written as 0
  const uint32_t sizes[] = {10, 7, 5};
  uint32_t offset = 6 + 3 * 16;
  for (size_t i = 0; i < 3; ++i) {
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(ico[entry], sides[i]);
    EXPECT_EQ(ico[entry + 1], sides[i]);
    EXPECT_EQ(Le16(ico, entry + 4), 1);  // planes
    EXPECT_EQ(Le32(ico, entry + 8), sizes[i]);
    EXPECT_EQ(Le32(ico, entry + 12), offset);
    offset += sizes[i];
  }
  EXPECT_EQ(ico.size(), offset);
  EXPECT_EQ(ico[6 + 48], 0xaa);
  EXPECT_EQ(ico.back(), 0xcc);
  // A side of 512 cannot be written in the directory's one-byte field, so PackIco throws.
  EXPECT_THROW(PackIco({{512, 32, {}}}), std::invalid_argument);
}

TEST(IconTest, BitmapIsBottomUpOpaqueWithEmptyMask) {
  // Top half red, bottom half half-transparent blue.
  cairo_surface_t* s = Solid(16, 1, 0, 0, 1);
  cairo_t* cr = cairo_create(s);
  // SOURCE replaces the red instead of blending over it, so the bottom half is blue at half alpha.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
  cairo_rectangle(cr, 0, 8, 16, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  const Bytes bmp = IconBitmap(s);
  cairo_surface_destroy(s);

  // Header checks: a 40-byte info header, width 16, 32 bits per pixel and no compression. The
  // field at offset 20 is the image size after the header.
  EXPECT_EQ(Le32(bmp, 0), 40u);
  EXPECT_EQ(Le32(bmp, 4), 16u);
  EXPECT_EQ(Le32(bmp, 8), 32u);  // colour rows and mask rows
  EXPECT_EQ(Le16(bmp, 14), 32);
  EXPECT_EQ(Le32(bmp, 16), 0u);
  const size_t pixels = 40;
  const size_t mask = pixels + 16 * 16 * 4;
  // Colour data is 16 × 16 × 4 = 1024 bytes from offset 40. The mask is 16 rows of 4 bytes, for
  // 1128 bytes in all.
  ASSERT_EQ(bmp.size(), mask + 16 * 4);  // mask rows padded to 32 bits
  EXPECT_EQ(Le32(bmp, 20), bmp.size() - 40);
  // The first stored row is the bottom one: blue, in BGRA order.
  EXPECT_GT(bmp[pixels], 0);
  EXPECT_EQ(bmp[pixels + 2], 0);
  // The last stored row is the top one: red.
  EXPECT_EQ(bmp[mask - 4], 0);
  EXPECT_EQ(bmp[mask - 2], 255);
  // Every alpha byte is 255, even where the source was half transparent, and the mask that follows
  // is all zero.
  for (size_t i = pixels + 3; i < mask; i += 4) ASSERT_EQ(bmp[i], 255);
  for (size_t i = mask; i < bmp.size(); ++i) ASSERT_EQ(bmp[i], 0);
}

struct Decoded {
  int color_type;
  int interlace;
  std::vector<uint8_t> pixels;
};

// Uses libpng's simplified reader and asks for RGBA whatever the stored format, so an RGB file
// decodes with alpha 255.
Decoded DecodePng(const Bytes& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The raw header offsets used next follow from an 8-byte signature, an 8-byte chunk header and
  // 4-byte width and height fields, which put the bit depth at byte 24.
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // IHDR: colour type at byte 25, interlace at byte 28.
  Decoded out{png[25], png[28], {}};
  image.format = PNG_FORMAT_RGBA;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks libpng for tightly packed rows.
  EXPECT_TRUE(
      png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr));
  return out;
}

TEST(PngTest, RgbaIsStraightAlphaAndRgbDropsAlpha) {
  // Cairo stores this colour premultiplied, but the RGBA PNG must carry straight alpha. So red
  // stays 255 rather than about 128, and green comes back near 128 after rounding.
  cairo_surface_t* s = Solid(4, 1, 0.5, 0, 0.5);
  const Decoded rgba = DecodePng(EncodePng(s, PngColor::kRgba));
  cairo_surface_destroy(s);
  EXPECT_EQ(rgba.color_type, PNG_COLOR_TYPE_RGBA);
  EXPECT_EQ(rgba.interlace, PNG_INTERLACE_NONE);
  EXPECT_EQ(rgba.pixels[0], 255);
  EXPECT_NEAR(rgba.pixels[1], 128, 2);
  EXPECT_EQ(rgba.pixels[2], 0);
  EXPECT_NEAR(rgba.pixels[3], 128, 1);

  cairo_surface_t* opaque =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  cairo_t* cr = cairo_create(opaque);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  const Decoded rgb = DecodePng(EncodePng(opaque, PngColor::kRgb));
  cairo_surface_destroy(opaque);
  EXPECT_EQ(rgb.color_type, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(rgb.pixels[1], 255);
  EXPECT_EQ(rgb.pixels[3], 255);
}

// Two renders of one item must encode to identical PNG bytes, so rendering cannot depend on
// anything that varies between calls.
TEST(RenderTest, SameItemGivesSameBytes) {
  const Item item{"Alarm Clock", "Safe to Recycle", "uncommon"};
  cairo_surface_t* a = RenderItem(item, 128, 128);
  cairo_surface_t* b = RenderItem(item, 128, 128);
  EXPECT_EQ(EncodePng(a, PngColor::kRgba), EncodePng(b, PngColor::kRgba));
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
}

TEST(RenderTest, MotifFollowsWordsOfTheNameAndWeaponClass) {
  struct Case {
    Item item;
    Item same_motif_as;
  };
  const Case cases[] = {
      // A weapon's model name is no description: "Coil" draws no coil.
      {{"Ember Coil", "Weapon - Battle Rifle", "rare"},
       {"Longhorn", "Weapon - Battle Rifle", "rare"}},
      // Keywords match word starts: an "Earring" is no "ring".
      {{"Earring", "Trinket", "rare"}, {"Brooch", "Trinket", "rare"}},
      // An item of the key category named after a place stays a key.
      {{"Radio Tower Key", "Key", "rare"}, {"Bunker Key", "Key", "rare"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseMotif(c.item), ChooseMotif(c.same_motif_as)) << c.item.name;
  }
  EXPECT_NE(ChooseMotif({"Gold Ring", "Trinket", "rare"}),
            ChooseMotif({"Brooch", "Trinket", "rare"}));
}

// Both choosing a motif and rendering throw invalid_argument for an unknown category or rarity.
TEST(RenderTest, UnknownCategoryOrRarityIsAnError) {
  EXPECT_THROW(ChooseMotif({"Widget", "Gizmo", "common"}),
               std::invalid_argument);
  EXPECT_THROW(RenderItem({"Fabric", "Basic Material", "mythic"}, 8, 8),
               std::invalid_argument);
}

class CatalogueTest : public testing::Test {
 protected:
  // Overwrites one fixed file in gtest's temporary folder. The temporary stream closes at the end
  // of the statement, before the path is returned.
  std::filesystem::path Write(const std::string& text) {
    const auto path =
        std::filesystem::path(testing::TempDir()) / "artwork-catalogue.json";
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(CatalogueTest, BadInputNamesTheProblem) {
  struct Case {
    std::string json;
    std::string message;
  };
  const Case cases[] = {
      {"[{\"name\": ", "parse error"},
      {"{}", "not a JSON array"},
      {"[1]", "record 1 is not an object"},
      {R"([{"name": "A", "category": "Key", "rarity": "rare"},
           {"name": "B", "category": "Key"}])",
       "record 2 has no text \"rarity\""},
  };
  for (const Case& c : cases) {
    // try and ADD_FAILURE are used instead of EXPECT_THROW so that the error text can be searched
    // for the expected phrase. Records are counted from 1.
    try {
      ReadCatalogue(Write(c.json));
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what();
    }
  }
  EXPECT_THROW(ReadCatalogue("/nonexistent/data.json"), std::runtime_error);
}

TEST_F(CatalogueTest, PlanRefusesACatalogueWithoutItsItems) {
  // This well-formed one-record catalogue reads without error, and only PlanPictures rejects it.
  const auto items =
      ReadCatalogue(Write(R"([{"name": "Fabric", "category": "Basic Material",
                 "rarity": "common"}])"));
  try {
    PlanPictures(items);
    ADD_FAILURE() << "planned pictures for a foreign catalogue";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("not in the catalogue"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace artwork

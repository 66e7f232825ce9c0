// Build-time tool: takes the 256 x 256 image of an .ico file (stored as PNG)
// and writes it as raw RGBA bytes, fully opaque, for the window icon.
//
//   krelvane-icon-pixels <icon.ico> <pixels out>

#include <png.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 256;

// Reads `bytes` bytes from `at` as a little-endian number, taking the last byte first so each
// shift moves the earlier ones up; bytes 0x10 0x01 give 0x0110. Throws rather than reading past
// the end.
uint32_t Le(const std::string& b, size_t at, int bytes) {
  if (at + bytes > b.size()) throw std::runtime_error("truncated icon file");
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b[at + i]);
  return v;
}

// Checks that the header's first word is 0 and its type is 1, then returns the data of the first
// directory entry whose width and height bytes are both 0.
std::string LargestPng(const std::string& ico) {
  if (Le(ico, 0, 2) != 0 || Le(ico, 2, 2) != 1) {
    throw std::runtime_error("not an icon file");
  }
  const uint32_t count = Le(ico, 4, 2);
  for (uint32_t i = 0; i < count; ++i) {
    // Entries are 16 bytes each after the 6-byte header, so entry 2 starts at byte 38.
    const size_t entry = 6 + 16 * i;
    if (Le(ico, entry, 1) != 0 || Le(ico, entry + 1, 1) != 0)
      continue;  // 0 = 256
    const uint32_t size = Le(ico, entry + 8, 4);
    const uint32_t offset = Le(ico, entry + 12, 4);
    // Testing offset first, then comparing size with the room left after it, cannot overflow the
    // way offset + size could.
    if (offset > ico.size() || size > ico.size() - offset) {
      throw std::runtime_error("icon image lies outside the file");
    }
    return ico.substr(offset, size);
  }
  throw std::runtime_error("icon has no 256 x 256 image");
}

std::vector<uint8_t> DecodeRgba(const std::string& png_bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png_bytes.data(),
                                        png_bytes.size())) {
    throw std::runtime_error(std::string("256 x 256 image: ") + image.message);
  }
  if (image.width != kSide || image.height != kSide) {
    png_image_free(&image);
    throw std::runtime_error("256 x 256 image has another size");
  }
  image.format = PNG_FORMAT_RGBA;
  // With RGBA format this is 256 x 256 x 4 = 262144 bytes; the zero stride passed next lets libpng
  // pack rows back to back.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("256 x 256 image: ") + image.message);
  }
  // Every fourth byte from index 3 is alpha, so setting it to 255 makes every pixel opaque.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return pixels;
}

}  // namespace

// Returns 2 for wrong arguments, 1 for any thrown error, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: krelvane-icon-pixels <icon.ico> <pixels out>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string ico((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
    const std::vector<uint8_t> pixels = DecodeRgba(LargestPng(ico));
    std::ofstream(argv[2], std::ios::binary)
        .write(reinterpret_cast<const char*>(pixels.data()),
               static_cast<std::streamsize>(pixels.size()));
  } catch (const std::exception& e) {
    std::cerr << "krelvane-icon-pixels: " << argv[1] << ": " << e.what()
              << "\n";
    return 1;
  }
  return 0;
}

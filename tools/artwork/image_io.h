// Encoding of rendered surfaces: PNG at maximum compression (the pictures are
// committed and packed into the program, so every byte counts) and the
// Windows icon container.
#ifndef KRELVANE_TOOLS_ARTWORK_IMAGE_IO_H_
#define KRELVANE_TOOLS_ARTWORK_IMAGE_IO_H_

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

using Bytes = std::vector<uint8_t>;

enum class PngColor { kRgba, kRgb };

// Encodes an ARGB32 or RGB24 image surface; kRgb drops alpha, so the surface
// must be opaque for it.
Bytes EncodePng(cairo_surface_t* surface, PngColor color);

// Returns a new size x size surface scaled from `source` with cairo's best
// (area-averaging) filter.
cairo_surface_t* Downscale(cairo_surface_t* source, int size);

// The icon's image for sizes below 256: a 32-bit bitmap with its header,
// opaque alpha and an all-zero AND mask.
Bytes IconBitmap(cairo_surface_t* surface);

struct IconEntry {
  int size;  // width = height, 1..256
  int bits_per_pixel;
  Bytes data;  // PNG file or IconBitmap()
};

// Lays out the ICO directory and the images in the given order.
Bytes PackIco(const std::vector<IconEntry>& entries);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_IMAGE_IO_H_

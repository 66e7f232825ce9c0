/*
 * Turns cairo image surfaces into file bytes. EncodePng first copies the premultiplied
 * native-endian pixels into straight-alpha byte rows, then has libpng write them into a byte
 * vector through AppendToBytes. Downscale and IconBitmap prepare the smaller icon images, and
 * PackIco joins those images behind an ICO directory. WriteFile stores any of these results on
 * disk.
 */
#include "image_io.h"

#include <png.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace artwork {
namespace {

struct Argb {
  uint8_t a, r, g, b;
};

Argb PixelAt(const uint8_t* row, int x) {
  // Reads a whole 32-bit word, so the channel shifts match cairo's native-endian ARGB layout
  // whatever the byte order.
  const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

uint8_t Unpremultiply(uint8_t c, uint8_t a) {
  // Rounds to the nearest value. For c = 64 and a = 128, (16320 + 64) / 128 = 128. The caller
  // never passes a = 0.
  return static_cast<uint8_t>((c * 255 + a / 2) / a);
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  // The io pointer is the Bytes set by png_set_write_fn, so libpng's output accumulates in memory.
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

[[noreturn]] void PngError(png_structp, png_const_charp message) {
  // Turns libpng errors into exceptions, which the try block in EncodePng catches to free the
  // libpng structs before rethrowing.
  throw std::runtime_error(std::string("PNG encoder: ") + message);
}

void PutLe16(Bytes& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutLe32(Bytes& out, uint32_t v) {
  PutLe16(out, v & 0xffff);
  PutLe16(out, v >> 16);
}

}  // namespace

Bytes EncodePng(cairo_surface_t* surface, PngColor color) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // In RGB24 cairo leaves the top byte of each word unused, so alpha is forced to 255 a few lines
  // below instead of being read.
  const bool opaque_source =
      cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  const uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int channels = color == PngColor::kRgba ? 4 : 3;

  // Rows are tightly packed with no stride padding: a 512-wide RGBA row takes 2048 bytes.
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * channels);
  for (int y = 0; y < height; ++y) {
    uint8_t* out = &rows[static_cast<size_t>(y) * width * channels];
    for (int x = 0; x < width; ++x) {
      Argb p = PixelAt(pixels + static_cast<size_t>(y) * stride, x);
      if (opaque_source) p.a = 255;
      if (channels == 3) {
        *out++ = p.r;
        *out++ = p.g;
        *out++ = p.b;
      } else if (p.a == 0) {
        // Invisible pixels all alike compress to almost nothing.
        out[0] = out[1] = out[2] = out[3] = 0;
        out += 4;
      } else {
        *out++ = Unpremultiply(p.r, p.a);
        *out++ = Unpremultiply(p.g, p.a);
        *out++ = Unpremultiply(p.b, p.a);
        *out++ = p.a;
      }
    }
  }

  Bytes encoded;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr,
                                            PngError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null png also leaves info null, so this single check covers both allocation failures.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("PNG encoder: out of memory");
  }
  try {
    png_set_write_fn(png, &encoded, AppendToBytes, nullptr);
    png_set_compression_level(png, 9);
    png_set_compression_mem_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      png_write_row(png, &rows[static_cast<size_t>(y) * width * channels]);
    }
    png_write_end(png, info);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return encoded;
}

cairo_surface_t* Downscale(cairo_surface_t* source, int size) {
  const double factor =
      static_cast<double>(size) / cairo_image_surface_get_width(source);
  cairo_surface_t* out = cairo_image_surface_create(
      cairo_image_surface_get_format(source), size, size);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, factor, factor);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

Bytes IconBitmap(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int size = cairo_image_surface_get_width(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* pixels = cairo_image_surface_get_data(surface);
  // AND-mask rows are padded to 32 bits. At size 48 that is (48 + 31) / 32 * 4 = 8 bytes per row,
  // and the colour data takes 48 * 48 * 4 = 9216 bytes.
  const uint32_t mask_row = static_cast<uint32_t>((size + 31) / 32 * 4);
  const uint32_t pixel_bytes = static_cast<uint32_t>(size * size * 4);
  const uint32_t mask_bytes = mask_row * static_cast<uint32_t>(size);

  Bytes out;
  PutLe32(out, 40);  // BITMAPINFOHEADER
  PutLe32(out, static_cast<uint32_t>(size));
  PutLe32(out, static_cast<uint32_t>(size * 2));  // colour rows + mask rows
  PutLe16(out, 1);
  PutLe16(out, 32);
  PutLe32(out, 0);  // BI_RGB
  PutLe32(out, pixel_bytes + mask_bytes);
  PutLe32(out, 0);
  PutLe32(out, 0);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = size - 1; y >= 0; --y) {  // bitmaps run bottom-up
    for (int x = 0; x < size; ++x) {
      const Argb p = PixelAt(pixels + static_cast<size_t>(y) * stride, x);
      // Writes the channels in blue, green, red order with alpha set opaque. Using the
      // premultiplied channels directly is exact only because every icon source here is opaque.
      out.insert(out.end(), {p.b, p.g, p.r, 255});
    }
  }
  out.insert(out.end(), mask_bytes, 0);
  return out;
}

Bytes PackIco(const std::vector<IconEntry>& entries) {
  Bytes out;
  PutLe16(out, 0);
  PutLe16(out, 1);  // icon, not cursor
  PutLe16(out, static_cast<unsigned>(entries.size()));
  // The first image starts after the 6-byte header and 16 bytes per directory entry. With six
  // entries that is offset 102.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
  for (const IconEntry& e : entries) {
    if (e.size < 1 || e.size > 256) {
      throw std::invalid_argument("icon size out of range: " +
                                  std::to_string(e.size));
    }
    const uint8_t side = static_cast<uint8_t>(e.size % 256);  // 0 means 256
    out.insert(out.end(), {side, side, 0, 0});
    PutLe16(out, 1);
    PutLe16(out, static_cast<unsigned>(e.bits_per_pixel));
    PutLe32(out, static_cast<uint32_t>(e.data.size()));
    PutLe32(out, offset);
    // Images are appended in directory order, so each offset is the previous one plus the previous
    // image's size.
    offset += static_cast<uint32_t>(e.data.size());
  }
  for (const IconEntry& e : entries) {
    out.insert(out.end(), e.data.begin(), e.data.end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  // Creates missing directories first. Both a failed open and a failed write leave the stream bad,
  // and either one is reported by the check below.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace artwork

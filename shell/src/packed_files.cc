/*
 * Serves the program's embedded page files from memory. AnswerRequest strips the query and
 * fragment from a request path, percent-decodes it, checks that it is UTF-8 without NUL, and looks
 * it up in a PackedFileSet by binary search, falling back to kPageDocument. The chosen entry is
 * Brotli-decompressed into a buffer of its recorded size and paired with a content type picked by
 * path suffix. The set only views a sorted span owned elsewhere.
 */
#include "packed_files.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace krelvane {
namespace {

// Checked in order by suffix and case-sensitively, so "/a.JS" falls through to
// kUnknownContentType.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5>
    kContentTypes{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".png", "image/png"},
    }};
constexpr std::string_view kUnknownContentType = "application/octet-stream";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strict: a broken escape yields nullopt rather than a guess.
std::optional<std::string> PercentDecode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out += in[i];
      continue;
    }
    // Needs the '%' plus two hex digits at i+1 and i+2, so a trailing "%4" fails. "%2F" becomes
    // '/', and "%00" becomes NUL, which IsValidUtf8WithoutNul later rejects.
    if (in.size() - i < 3) return std::nullopt;
    const int high = HexValue(in[i + 1]);
    const int low = HexValue(in[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

bool IsValidUtf8WithoutNul(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // The lead byte and all of its continuation bytes must lie inside s.
    if (s.size() - i <= static_cast<size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = cp << 6 | (cc & 0x3F);
    }
    // Indexed by extra, this is the smallest code point each length may encode. Overlong forms
    // such as C0 80 (code point 0) fail, as do surrogates and leads F5 to F7, which decode above
    // 0x10FFFF.
    constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::optional<Response> Answer(const PackedFile& file) {
  std::optional<std::string> body = Decompress(file);
  if (!body) return std::nullopt;
  return Response{std::move(*body), ContentTypeFor(file.path)};
}

}  // namespace

PackedFileSet::PackedFileSet(std::span<const PackedFile> files)
    : files_(files) {}

const PackedFile* PackedFileSet::Find(std::string_view path) const {
  // Requires files_ to be sorted by path under the same < ordering. With duplicate paths, the
  // first one is returned.
  auto it = std::lower_bound(
      files_.begin(), files_.end(), path,
      [](const PackedFile& f, std::string_view p) { return f.path < p; });
  return it != files_.end() && it->path == path ? &*it : nullptr;
}

std::optional<std::string> Decompress(const PackedFile& file) {
  // The buffer is exactly file.size bytes, so output that would be larger makes Brotli report
  // failure, and the size check rejects shorter output.
  std::string out(file.size, '\0');
  size_t size = out.size();
  if (BrotliDecoderDecompress(file.compressed.size(), file.compressed.data(),
                              &size, reinterpret_cast<uint8_t*>(out.data())) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      size != file.size) {
    return std::nullopt;
  }
  return out;
}

std::string_view ContentTypeFor(std::string_view path) {
  for (const auto& [extension, type] : kContentTypes) {
    if (path.ends_with(extension)) return type;
  }
  return kUnknownContentType;
}

std::optional<Response> AnswerRequest(const PackedFileSet& files,
                                      std::string_view path) {
  path = path.substr(0, path.find_first_of("?#"));
  const std::optional<std::string> decoded = PercentDecode(path);
  const PackedFile* file = nullptr;
  if (decoded && IsValidUtf8WithoutNul(*decoded) && *decoded != "" &&
      *decoded != "/") {
    file = files.Find(*decoded);
  }
  // Any miss, any undecodable path, "" and "/" all land here. For example, "/missing.js" is
  // answered with index.html as text/html, and nullopt comes here only if kPageDocument is not in
  // the set.
  if (!file) file = files.Find(kPageDocument);
  if (!file) return std::nullopt;
  return Answer(*file);
}

}  // namespace krelvane

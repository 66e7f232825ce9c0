// The page files carried inside the program, and the answering of the web
// view's requests for them. Everything here is read-only after start and
// safe to use from any thread; nothing touches the disk.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krelvane {

struct PackedFile {
  std::string_view path;  // relative to the page folder, with a leading "/"
  std::span<const uint8_t> compressed;  // Brotli; may be shared by files
  size_t size;                          // uncompressed
};

class PackedFileSet {
 public:
  // `files` must be sorted by path and outlive the set.
  explicit PackedFileSet(std::span<const PackedFile> files);

  // Exact, case-sensitive match; nullptr when there is no such file.
  const PackedFile* Find(std::string_view path) const;
  std::span<const PackedFile> files() const { return files_; }

 private:
  std::span<const PackedFile> files_;
};

// The set linked into this program (generated at build time).
const PackedFileSet& BuiltInPackedFiles();

// Whole uncompressed content; nullopt if the stored bytes are damaged.
std::optional<std::string> Decompress(const PackedFile& file);

struct Response {
  std::string body;
  std::string_view content_type;
};

inline constexpr std::string_view kPageDocument = "/index.html";

// Answers the path of a request under the private origin: query and fragment
// dropped, percent-decoded, "" and "/" give the page document. Any path that
// names no file, or does not decode to valid UTF-8 without NUL, also gets the
// page document: a miss is not an error. Fails only if the page document
// itself is missing or damaged.
std::optional<Response> AnswerRequest(const PackedFileSet& files,
                                      std::string_view path);

// The content type by file name extension.
std::string_view ContentTypeFor(std::string_view path);

}  // namespace krelvane

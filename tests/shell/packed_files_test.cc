/*
 * Checks AnswerRequest and the built-in PackedFileSet against brotli-compressed files. FixtureSet
 * compresses a small map of paths and texts and wraps them as PackedFile records. AnswerRequest
 * strips the query and fragment from a path, percent-decodes it and looks it up. Any miss or
 * malformed path gets the index page, not an error. It gives no response only when that page
 * cannot be served. The last test compares the embedded files with the page folder on disk.
 */
#include "packed_files.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace krelvane {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Compress(std::string_view text) {
  size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
  std::vector<uint8_t> out(size);
  // EXPECT is used rather than ASSERT because gtest's fatal assertions only compile in functions
  // returning void. BrotliEncoderCompress rewrites size to the encoded length.
  EXPECT_TRUE(BrotliEncoderCompress(
      BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
      text.size(), reinterpret_cast<const uint8_t*>(text.data()), &size,
      out.data()));
  // Trims the buffer from the worst-case size, plus 16 bytes of slack, down to the bytes actually
  // written.
  out.resize(size);
  return out;
}

// A small set with the kinds of files the page has.
class FixtureSet {
 public:
  FixtureSet()
      : contents_{
            {"/data.json", "[]"},
            {"/images/items/Alarm Clock.png", "png bytes"},
            {"/images/items/Zipper's (Mk. 2).png", "png 2"},
            {"/index.html", "<!doctype html>"},
            {"/renderer.js", "js"},
            {"/style.css", "css"},
        } {
    // Both loops walk the same sorted map, so index i pairs each path with its own compressed
    // bytes. All buffers are made first, so compressed_ no longer grows while files_ is built from
    // its elements.
    for (const auto& [path, text] : contents_)
      compressed_.push_back(Compress(text));
    size_t i = 0;
    for (const auto& [path, text] : contents_) {
      // Passes the text's uncompressed length alongside the compressed bytes.
      files_.push_back({path, compressed_[i++], text.size()});
    }
  }
  PackedFileSet set() const { return PackedFileSet(files_); }

 private:
  const std::map<std::string, std::string> contents_;  // sorted by path
  std::vector<std::vector<uint8_t>> compressed_;
  std::vector<PackedFile> files_;
};

TEST(AnswerRequestTest, AnswersByDecodedPathAndFallsBackToThePage) {
  const FixtureSet fixture;
  const PackedFileSet set = fixture.set();
  struct Case {
    std::string path;
    std::string body;
    std::string type;
  };
  const std::string page = "<!doctype html>";
  // A 100 KiB path that starts with a slash but names no file.
  std::string long_path(100 * 1024, 'a');
  long_path[0] = '/';
  // The query and fragment are cut off before lookup, an escape and its plain character find the
  // same file, and the lookup itself is case-sensitive.
  const std::vector<Case> cases{
      {"", page, "text/html"},
      {"/", page, "text/html"},
      {"/index.html", page, "text/html"},
      {"/renderer.js", "js", "text/javascript"},
      {"/style.css", "css", "text/css"},
      {"/data.json", "[]", "application/json"},
      {"/data.json?v=2", "[]", "application/json"},
      {"/data.json#top", "[]", "application/json"},
      {"/data.json?a#b", "[]", "application/json"},
      {"/images/items/Alarm%20Clock.png", "png bytes", "image/png"},
      {"/images/items/Zipper's%20(Mk.%202).png", "png 2", "image/png"},
      {"/images/items/Zipper%27s%20%28Mk.%202%29.png", "png 2", "image/png"},
      // Misses and bad input: the page document, never an error.
      {"/images/items/Alarm Clock.PNG", page, "text/html"},
      {"/Data.json", page, "text/html"},
      {"/missing.png", page, "text/html"},
      {"data.json", page, "text/html"},
      {"%", page, "text/html"},
      {"/data.json%", page, "text/html"},
      {"/data.json%2", page, "text/html"},
      {"%zz", page, "text/html"},
      {"/%00", page, "text/html"},
      {"/data.json%00", page, "text/html"},
      {"/%C3%28", page, "text/html"},
      {"/%ED%A0%80", page, "text/html"},  // a UTF-16 surrogate
      {"/%C0%AF", page, "text/html"},     // an overlong "/"
      {"/..", page, "text/html"},
      {"/../data.json", page, "text/html"},
      {"/%2e%2e/index.html", page, "text/html"},
      {"//", page, "text/html"},
      {"//data.json", page, "text/html"},
      {"?", page, "text/html"},
      {"#", page, "text/html"},
      {long_path, page, "text/html"},
      {std::string(100 * 1024, '%'), page, "text/html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("path \"" + c.path.substr(0, 60) + "\"");
    const std::optional<Response> response = AnswerRequest(set, c.path);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, c.body);
    EXPECT_EQ(response->content_type, c.type);
  }
}

TEST(AnswerRequestTest, FailsOnlyWithoutAUsablePageDocument) {
  const std::vector<uint8_t> damaged{1, 2, 3};
  const PackedFile broken[] = {{"/index.html", damaged, 10}};
  // The three bytes cannot be decoded as a 10-byte page, so even the fallback fails. An empty set
  // has no page at all.
  EXPECT_FALSE(AnswerRequest(PackedFileSet(broken), "/"));
  EXPECT_FALSE(AnswerRequest(PackedFileSet({}), "/data.json"));
}

TEST(BuiltInPackedFilesTest, EqualsThePageFolderFileForFile) {
  const fs::path folder = KRELVANE_PAGE_FOLDER;
  std::map<std::string, std::string> on_disk;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string path = "/";
    // generic_string uses forward slashes on every platform, so with the leading slash each key is
    // spelt like the set's paths.
    path += fs::relative(entry.path(), folder).generic_string();
    on_disk[path] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  const PackedFileSet& set = BuiltInPackedFiles();
  // Equal counts, together with every disk file being found, mean the set holds no extra files.
  ASSERT_EQ(set.files().size(), on_disk.size());
  for (const auto& [path, bytes] : on_disk) {
    SCOPED_TRACE(path);
    const PackedFile* file = set.Find(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Decompress(*file), bytes);
  }
}

}  // namespace
}  // namespace krelvane

// Any request path must get an answer (a packed file or the page document),
// never a crash, and never anything but a file of the set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "packed_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  const auto response =
      krelvane::AnswerRequest(krelvane::BuiltInPackedFiles(), path);
  if (!response || response->content_type.empty()) std::abort();
  return 0;
}

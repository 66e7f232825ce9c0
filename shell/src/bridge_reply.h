#pragma once

#include <string>
#include <utility>

namespace krelvane {

// The answer to one bridge call: a JSON value that resolves the page's
// promise, or an error text that rejects it with an Error of that message.
struct BridgeReply {
  static BridgeReply Value(std::string json) { return {true, std::move(json)}; }
  static BridgeReply Null() { return {true, "null"}; }
  static BridgeReply Error(std::string text) {
    return {false, std::move(text)};
  }

  bool ok;
  std::string text;  // JSON when ok, the error message otherwise
};

}  // namespace krelvane

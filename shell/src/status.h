// The small result value at module boundaries: success, or failure with a
// text meant for a person (a fatal start-up message or a page's Error).
#pragma once

#include <string>
#include <utility>

namespace krelvane {

class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Error(std::string message) {
    return Status(std::move(message));
  }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  explicit Status(std::string message)
      : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

}  // namespace krelvane

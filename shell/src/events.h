// The event subscriptions of one page: which handler ids listen to which
// event name. Owned by the shell's page object; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krelvane {

class EventListeners {
 public:
  // Listening again with the same event and id changes nothing.
  void Listen(std::string_view event, int64_t handler_id);
  // Removing an id that is not listening is not an error.
  void Unlisten(std::string_view event, int64_t handler_id);
  // Forgets every subscription, as when a new document replaces the page.
  void Clear() { subscriptions_.clear(); }
  // In subscription order.
  std::vector<int64_t> HandlersOf(std::string_view event) const;

 private:
  struct Subscription {
    std::string event;
    int64_t handler_id;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace krelvane

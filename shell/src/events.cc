/*
 * Keeps a page's subscriptions as a plain vector of event and id pairs. Listen adds a pair only
 * when it is absent, Unlisten removes matching pairs, and HandlersOf collects ids in insertion
 * order.
 */
#include "events.h"

#include <algorithm>

namespace krelvane {

// Linear scan, so a repeated Listen leaves exactly one pair.
void EventListeners::Listen(std::string_view event, int64_t handler_id) {
  const bool listening = std::ranges::any_of(
      subscriptions_, [&](const Subscription& subscription) {
        return subscription.event == event &&
               subscription.handler_id == handler_id;
      });
  if (!listening) subscriptions_.push_back({std::string(event), handler_id});
}

// Erases every matching pair; with Listen deduplicating, that is at most one.
void EventListeners::Unlisten(std::string_view event, int64_t handler_id) {
  std::erase_if(subscriptions_, [&](const Subscription& subscription) {
    return subscription.event == event && subscription.handler_id == handler_id;
  });
}

std::vector<int64_t> EventListeners::HandlersOf(std::string_view event) const {
  std::vector<int64_t> handlers;
  for (const Subscription& subscription : subscriptions_) {
    if (subscription.event == event)
      handlers.push_back(subscription.handler_id);
  }
  return handlers;
}

}  // namespace krelvane

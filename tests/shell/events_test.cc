/*
 * Checks EventListeners, which keeps handler ids for each event name. Listen appends a new event
 * and id pair, HandlersOf returns ids in subscription order, and Unlisten removes a single pair.
 */
#include "events.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace krelvane {
namespace {

using Ids = std::vector<int64_t>;

TEST(EventListenersTest, KeepsSubscriptionOrderPerEvent) {
  EventListeners listeners;
  listeners.Listen("toggle", 3);
  listeners.Listen("other", 1);
  listeners.Listen("toggle", 2);
  // Repeating the pair toggle and 3 keeps its first place, so toggle lists 3 and then 2.
  listeners.Listen("toggle", 3);

  EXPECT_EQ(listeners.HandlersOf("toggle"), (Ids{3, 2}));
  EXPECT_EQ(listeners.HandlersOf("other"), (Ids{1}));
  EXPECT_EQ(listeners.HandlersOf("Toggle"), Ids{});
}

TEST(EventListenersTest, UnlistenRemovesOnlyThatPair) {
  EventListeners listeners;
  listeners.Listen("toggle", 1);
  listeners.Listen("toggle", 2);
  listeners.Listen("other", 2);

  // Removing an id that was never listened to, or from an event with no listeners, changes
  // nothing.
  listeners.Unlisten("toggle", 2);
  listeners.Unlisten("toggle", 99);
  listeners.Unlisten("missing", 1);

  EXPECT_EQ(listeners.HandlersOf("toggle"), (Ids{1}));
  EXPECT_EQ(listeners.HandlersOf("other"), (Ids{2}));
}

}  // namespace
}  // namespace krelvane

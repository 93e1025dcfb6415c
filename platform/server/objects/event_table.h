// The events of a device: their state, which programs hold them and who waits on them.
// Pure bookkeeping; the area turns its answers into replies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devsim::server::objects {

struct Waiter {
  std::uint32_t client = 0;
  std::uint64_t token = 0;  // the area's handle on the deferred reply and its timer
};

class EventTable {
 public:
  struct Created {
    std::uint32_t id = 0;
    bool existed = false;
  };
  // A named event that exists is shared (its mode and state stay as they are).
  Created Create(std::uint32_t client, bool manual_reset, bool initially_set, const std::u16string& name);

  // FALSE when the client holds no reference to the event.
  bool Holds(std::uint32_t client, std::uint32_t id) const;
  const std::u16string* NameOf(std::uint32_t id) const;

  // The waiters to release now, in the order they began to wait (the area replies to each;
  // one whose reply cannot be sent any more is passed to Unreleased).
  std::vector<Waiter> Set(std::uint32_t id);
  void Reset(std::uint32_t id);
  std::vector<Waiter> Pulse(std::uint32_t id);
  // For an auto-reset event whose released waiter was gone after all: the next one, or
  // nothing when the event stays set.
  std::optional<Waiter> Unreleased(std::uint32_t id);

  // TRUE when the wait is satisfied at once (an auto-reset event is reset by it); otherwise
  // the waiter is queued.
  bool Wait(std::uint32_t id, const Waiter& waiter, bool queue);
  // Removes a queued waiter (its time ran out); FALSE when it was not queued any more.
  bool Forget(std::uint32_t id, std::uint64_t token);

  void Close(std::uint32_t client, std::uint32_t id);
  // Everything of a client that is gone: its references and its queued waits (returned so the
  // area can cancel their timers).
  std::vector<Waiter> DropClient(std::uint32_t client);

  std::size_t size() const { return events_.size(); }

 private:
  struct Event {
    std::u16string name;
    bool manual = false;
    bool set = false;
    std::map<std::uint32_t, std::uint32_t> refs;  // client -> handles
    // By token: tokens grow, so this is the order the waits began in, and a wait whose time
    // runs out leaves in O(log n) however many wait before it.
    std::map<std::uint64_t, Waiter> waiters;
  };
  std::vector<Waiter> Release(Event& e, bool all);

  std::map<std::uint32_t, Event> events_;
  std::uint32_t next_id_ = 1;
};

}  // namespace devsim::server::objects

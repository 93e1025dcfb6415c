/*
 * Holds the events' state, their reference counts per program and their queues of waiters, and
 * knows nothing of replies or clocks. Calls that release waiters take them out of the queue and
 * return them, leaving the caller to answer them. An event is either set or has waiters queued,
 * since a wait on a set event succeeds without queuing. It lives until the last program holding it
 * has closed it or gone.
 */
#include "objects/event_table.h"

#include <algorithm>

namespace devsim::server::objects {

EventTable::Created EventTable::Create(std::uint32_t client, bool manual_reset, bool initially_set,
                                       const std::u16string& name) {
  // An empty name is never matched, so each unnamed request makes a separate event.
  if (!name.empty()) {
    // Object names are compared exactly, as on the platform.
    for (auto& [id, e] : events_) {
      if (e.name == name) {
        ++e.refs[client];
        return {id, true};
      }
    }
  }
  std::uint32_t id = next_id_++;
  // After the counter wraps round it skips 0, so 0 is never given out as an id.
  if (next_id_ == 0) next_id_ = 1;
  Event& e = events_[id];
  e.name = name;
  e.manual = manual_reset;
  e.set = initially_set;
  e.refs[client] = 1;
  return {id, false};
}

bool EventTable::Holds(std::uint32_t client, std::uint32_t id) const {
  auto it = events_.find(id);
  return it != events_.end() && it->second.refs.count(client) != 0;
}

// The pointer leads into the table's own entry and is good only until that event is erased.
const std::u16string* EventTable::NameOf(std::uint32_t id) const {
  auto it = events_.find(id);
  return it == events_.end() ? nullptr : &it->second.name;
}

std::vector<Waiter> EventTable::Release(Event& e, bool all) {
  std::vector<Waiter> released;
  if (all) {
    released.reserve(e.waiters.size());
    for (const auto& [token, w] : e.waiters) released.push_back(w);
    e.waiters.clear();
  } else if (!e.waiters.empty()) {
    released.push_back(e.waiters.begin()->second);
    e.waiters.erase(e.waiters.begin());
  }
  return released;
}

std::vector<Waiter> EventTable::Set(std::uint32_t id) {
  auto it = events_.find(id);
  if (it == events_.end()) return {};
  Event& e = it->second;
  if (e.manual) {
    e.set = true;
    return Release(e, true);
  }
  // An auto-reset event lets exactly one waiter through; with nobody waiting it stays set
  // for the next wait.
  if (e.waiters.empty()) {
    e.set = true;
    return {};
  }
  return Release(e, false);
}

void EventTable::Reset(std::uint32_t id) {
  auto it = events_.find(id);
  if (it != events_.end()) it->second.set = false;
}

// A pulse frees those waiting now, all of them for a manual-reset event and one for an auto-reset
// event, and leaves the event unset. With nobody waiting it has no lasting effect.
std::vector<Waiter> EventTable::Pulse(std::uint32_t id) {
  auto it = events_.find(id);
  if (it == events_.end()) return {};
  Event& e = it->second;
  e.set = false;
  return Release(e, e.manual);
}

// Passes on a signal whose chosen waiter could not be reached. With nobody left in the queue the
// event becomes set, so the signal isn't lost.
std::optional<Waiter> EventTable::Unreleased(std::uint32_t id) {
  auto it = events_.find(id);
  if (it == events_.end() || it->second.manual) return std::nullopt;
  Event& e = it->second;
  if (e.waiters.empty()) {
    e.set = true;
    return std::nullopt;
  }
  Waiter next = e.waiters.begin()->second;
  e.waiters.erase(e.waiters.begin());
  return next;
}

bool EventTable::Wait(std::uint32_t id, const Waiter& waiter, bool queue) {
  auto it = events_.find(id);
  if (it == events_.end()) return false;
  Event& e = it->second;
  if (e.set) {
    // An auto-reset event is used up by the wait it satisfies; a manual-reset one stays set for
    // further waits.
    if (!e.manual) e.set = false;
    return true;
  }
  if (queue) e.waiters.emplace(waiter.token, waiter);
  return false;
}

bool EventTable::Forget(std::uint32_t id, std::uint64_t token) {
  auto it = events_.find(id);
  if (it == events_.end()) return false;
  return it->second.waiters.erase(token) != 0;
}

void EventTable::Close(std::uint32_t client, std::uint32_t id) {
  auto it = events_.find(id);
  if (it == events_.end()) return;
  auto ref = it->second.refs.find(client);
  if (ref == it->second.refs.end()) return;
  // A program that created or opened the event twice has a count of 2 and still holds it after one
  // close.
  if (--ref->second == 0) it->second.refs.erase(ref);
  if (it->second.refs.empty()) events_.erase(it);
}

// Removes all the program's waits and references at once, however often it had opened an event.
// Waits are removed even from events that live on for other programs, and are returned so the
// caller can clear its own records.
std::vector<Waiter> EventTable::DropClient(std::uint32_t client) {
  std::vector<Waiter> dropped;
  for (auto it = events_.begin(); it != events_.end();) {
    Event& e = it->second;
    for (auto w = e.waiters.begin(); w != e.waiters.end();) {
      if (w->second.client == client) {
        dropped.push_back(w->second);
        w = e.waiters.erase(w);
      } else {
        ++w;
      }
    }
    e.refs.erase(client);
    it = e.refs.empty() ? events_.erase(it) : std::next(it);
  }
  return dropped;
}

}  // namespace devsim::server::objects

/*
 * Answers sleeps and clock advances later, from server timers and activity changes, and clock
 * queries and holds at once. Pending sleeps and advances sit in maps under ids from one counter;
 * timer callbacks carry the id and look the entry up again, since it may be gone by then. An
 * advance ends when its target is reached and the device has settled, when its host time-out runs
 * out, or at shutdown. Holds and advance targets together set the limit given to the server's
 * clock.
 */
#include "clock/clock_area.h"

#include <ce/base.h>

#include <cmath>
#include <limits>

#include "base/device_clock.h"

namespace devsim::server::clock {

ClockArea::ClockArea(Server& server) : server_(server) {
  server_.On(this, &ClockArea::OnSleep);
  server_.On(this, &ClockArea::OnClock);
  server_.On(this, &ClockArea::OnAdvance);
  server_.On(this, &ClockArea::OnHold);
  server_.LimitClockWith([this] { return Limit(); });
}

void ClockArea::OnSleep(Call<protocol::ClockSleep>& call) {
  const std::uint32_t ms = call.request().ms;
  server_.journal().Write(call.client().who(), ms == kind::kWaitForever ? "Sleep INFINITE" : "Sleep " + std::to_string(ms));
  if (ms == 0) return call.Reply();
  const std::uint64_t id = next_id_++;
  Sleeper& sleeper = sleepers_[id];
  // An endless sleep gets no timer; its entry stays until the client goes.
  if (ms == kind::kWaitForever) {
    sleeper.reply = call.Defer({kNoDeadline, false, "Sleep"});
    return;
  }
  // At device time 5000 a sleep of 200 is due at 5200; the same value goes into the blocking
  // record and the timer.
  const std::uint64_t until = server_.Now() + ms;
  sleeper.reply = call.Defer({until, false, "Sleep"});
  sleeper.timer = server_.At(until, [this, id] {
    auto it = sleepers_.find(id);
    if (it == sleepers_.end()) return;
    server_.Reply(it->second.reply, {});
    sleepers_.erase(it);
  });
}

void ClockArea::OnClock(Call<protocol::ToolClock>& call) {
  const bool virtual_clock = server_.virtual_clock();
  call.Reply({server_.Now(), virtual_clock ? kind::ClockMode::kVirtual : kind::ClockMode::kScaled,
              virtual_clock ? 0 : static_cast<std::uint64_t>(std::llround(ce::clock::Scale() * 1e6))});
}

void ClockArea::OnAdvance(Call<protocol::ToolClockAdvance>& call) {
  const protocol::ToolClockAdvance& r = call.request();
  const std::uint64_t id = next_id_++;
  Advance& advance = advances_[id];
  advance.reply = call.Defer();
  advance.target = server_.Now() + r.ms;
  // A deadline of the device at the target, so that the virtual clock goes there; once it is
  // there the answer waits for the device to settle.
  advance.deadline = server_.At(advance.target, [this, id] {
    auto it = advances_.find(id);
    // Zero marks the timer as fired, so FinishAdvance won't cancel it.
    if (it != advances_.end()) it->second.deadline = 0;
    server_.activity().Touch();
  });
  if (r.timeout_ms != kind::kForever) {
    advance.timeout = server_.AfterHost(r.timeout_ms, [this, id] {
      auto it = advances_.find(id);
      if (it == advances_.end()) return;
      it->second.timeout = 0;
      FinishAdvance(id, false);
    });
  }
  // The target may be reached already, as with an advance of 0 ms; on a settled device this
  // answers at once.
  OnActivity();
}

void ClockArea::OnHold(Call<protocol::ToolClockHold>& call) {
  if (!server_.virtual_clock()) return call.Refuse(ERROR_NOT_SUPPORTED);
  if (call.request().hold) {
    // A set of client ids: holding twice counts once, and the clock is free only when the last
    // holder has let go.
    holders_.insert(call.client().id);
  } else {
    holders_.erase(call.client().id);
  }
  // Let go, the clock may move on.
  server_.activity().Touch();
  call.Reply();
}

std::uint64_t ClockArea::Limit() const {
  if (holders_.empty()) return std::numeric_limits<std::uint64_t>::max();
  // With a hold at time 1000 and advances to 1300 and 1500 the limit is 1500; without advances it
  // is 1000 and the clock stands still.
  std::uint64_t limit = server_.Now();
  for (const auto& [id, advance] : advances_) limit = std::max(limit, advance.target);
  return limit;
}

void ClockArea::OnActivity() {
  if (advances_.empty()) return;
  const std::uint64_t now = server_.Now();
  const bool settled = server_.activity().Settled();
  // The ids are gathered first because FinishAdvance erases from the map being walked.
  std::vector<std::uint64_t> done;
  for (const auto& [id, advance] : advances_) {
    if (now >= advance.target && settled) done.push_back(id);
  }
  for (std::uint64_t id : done) FinishAdvance(id, true);
}

void ClockArea::FinishAdvance(std::uint64_t id, bool settled) {
  auto it = advances_.find(id);
  if (it == advances_.end()) return;
  // Copied out before the erase, as the reply and timers are still needed after the entry is gone.
  Advance advance = it->second;
  advances_.erase(it);
  if (advance.deadline) server_.Cancel(advance.deadline);
  if (advance.timeout) server_.Cancel(advance.timeout);
  server_.Reply(advance.reply, {server_.Now(), settled});
}

// Drops the client's hold, sleeps and advances without a reply, cancelling the timers still
// pending for them.
void ClockArea::OnClientGone(const Client& client) {
  holders_.erase(client.id);
  for (auto it = sleepers_.begin(); it != sleepers_.end();) {
    if (it->second.reply.client != client.id) {
      ++it;
      continue;
    }
    if (it->second.timer) server_.Cancel(it->second.timer);
    it = sleepers_.erase(it);
  }
  for (auto it = advances_.begin(); it != advances_.end();) {
    if (it->second.reply.client != client.id) {
      ++it;
      continue;
    }
    if (it->second.deadline) server_.Cancel(it->second.deadline);
    if (it->second.timeout) server_.Cancel(it->second.timeout);
    it = advances_.erase(it);
  }
}

void ClockArea::OnShutdown() {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, advance] : advances_) ids.push_back(id);
  for (std::uint64_t id : ids) FinishAdvance(id, false);
}

}  // namespace devsim::server::clock

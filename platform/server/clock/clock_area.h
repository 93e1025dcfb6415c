// The clock area of the server: the programs' sleeps, and the tool's look at the device clock,
// its moves (`devsim clock advance`) and the holds of a tool that takes part in it.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "core/server.h"
#include "protocol/clock.h"

namespace devsim::server::clock {

class ClockArea : public Area {
 public:
  explicit ClockArea(Server& server);

  void OnClientGone(const Client& client) override;
  void OnShutdown() override;
  void OnActivity() override;

 private:
  struct Sleeper {
    Deferred<protocol::ClockSleep> reply;
    std::uint64_t timer = 0;
  };
  struct Advance {
    Deferred<protocol::ToolClockAdvance> reply;
    std::uint64_t target = 0;  // device ms
    std::uint64_t deadline = 0;  // the device timer at the target
    std::uint64_t timeout = 0;   // the host timer of the tool's time-out
  };

  void OnSleep(Call<protocol::ClockSleep>& call);
  void OnClock(Call<protocol::ToolClock>& call);
  void OnAdvance(Call<protocol::ToolClockAdvance>& call);
  void OnHold(Call<protocol::ToolClockHold>& call);
  void FinishAdvance(std::uint64_t id, bool settled);
  // How far the virtual clock may move by itself: anywhere, unless a tool holds it; then up to
  // the furthest target of an advance under way.
  std::uint64_t Limit() const;

  Server& server_;
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, Sleeper> sleepers_;
  std::map<std::uint64_t, Advance> advances_;
  std::set<std::uint32_t> holders_;  // client ids
};

}  // namespace devsim::server::clock

// The named objects area of the server: events shared between programs and the waits on them,
// with time-outs on the device clock.
#pragma once

#include <cstdint>
#include <map>

#include "core/server.h"
#include "objects/event_table.h"
#include "protocol/objects.h"

namespace devsim::server::objects {

class EventArea : public Area {
 public:
  explicit EventArea(Server& server);

  void OnClientGone(const Client& client) override;

 private:
  struct Pending {
    Deferred<protocol::EventWait> reply;
    std::uint64_t timer = 0;  // 0: waits forever
  };

  void OnCreate(Call<protocol::EventCreate>& call);
  void OnModify(Call<protocol::EventModify>& call);
  void OnWait(Call<protocol::EventWait>& call);
  void OnClose(Call<protocol::EventClose>& call);
  // Replies to a deferred wait; FALSE when its program is gone.
  bool Finish(std::uint64_t token, std::uint32_t result);
  void Drop(std::uint64_t token);

  Server& server_;
  EventTable table_;
  std::map<std::uint64_t, Pending> pending_;
  std::uint64_t next_token_ = 1;
};

}  // namespace devsim::server::objects

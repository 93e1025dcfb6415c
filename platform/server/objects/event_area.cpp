#include "objects/event_area.h"

#include <ce/base.h>

#include <map>

#include "base/device_clock.h"
#include "base/utf.h"
#include "objects/event_table.h"
#include "protocol/object_kinds.h"

namespace devsim::server::objects {
namespace {

constexpr std::string_view kSource = "events";
constexpr std::size_t kMaxName = 260;  // MAX_PATH

class EventArea : public Module {
 public:
  explicit EventArea(Server& server) : server_(server) {
    server_.On(kind::kEventCreate, [this](Client& c, const wire::Packet& p) { Create(c, p); });
    server_.On(kind::kEventModify, [this](Client& c, const wire::Packet& p) { Modify(c, p); });
    server_.On(kind::kEventWait, [this](Client& c, const wire::Packet& p) { Wait(c, p); });
    server_.On(kind::kEventClose, [this](Client& c, const wire::Packet& p) {
      wire::Reader r(p);
      std::uint32_t id = r.U32();
      if (!r.failed()) table_.Close(c.id, id);
    });
  }

  void OnClientGone(const Client& client) override {
    for (const Waiter& w : table_.DropClient(client.id)) Drop(w.token);
  }

 private:
  struct Pending {
    PendingReply reply;
    std::uint64_t timer = 0;  // 0: waits forever
  };

  std::string Who(const Client& c) const { return c.name.empty() ? "?" : c.name; }

  void Create(Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    bool manual = r.U8() != 0;
    bool initial = r.U8() != 0;
    std::u16string name = r.Str16();
    if (r.failed() || name.size() > kMaxName) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    EventTable::Created e = table_.Create(c.id, manual, initial, name);
    if (!name.empty()) {
      server_.journal().Write(kSource, Who(c) + (e.existed ? " opened event \"" : " created event \"") +
                                           ce::ToUtf8(name) + "\"" +
                                           (e.existed ? "" : manual ? " (manual reset)" : " (auto reset)"));
    }
    server_.Reply(c, p, wire::Writer().U32(e.id).U8(e.existed ? 1 : 0));
  }

  void Modify(Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    std::uint32_t id = r.U32();
    std::uint32_t function = r.U32();
    if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    if (!table_.Holds(c.id, id)) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_HANDLE);
    const char* what = nullptr;
    std::vector<Waiter> released;
    switch (function) {
      case kind::kEventSet:
        what = "set";
        released = table_.Set(id);
        break;
      case kind::kEventReset:
        what = "reset";
        table_.Reset(id);
        break;
      case kind::kEventPulse:
        what = "pulsed";
        released = table_.Pulse(id);
        break;
      default:
        return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    }
    if (const std::u16string* name = table_.NameOf(id); name && !name->empty()) {
      server_.journal().Write(kSource, Who(c) + " " + what + " event \"" + ce::ToUtf8(*name) + "\"");
    }
    bool delivered = false;
    for (const Waiter& w : released) delivered = Finish(w.token, kind::kWaitObject0) || delivered;
    // An auto-reset set whose waiter had gone passes to the next one (a pulse does not).
    if (function == kind::kEventSet && released.size() == 1 && !delivered) {
      while (auto next = table_.Unreleased(id)) {
        if (Finish(next->token, kind::kWaitObject0)) break;
      }
    }
    server_.Reply(c, p);
  }

  void Wait(Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    std::uint32_t id = r.U32();
    std::uint32_t timeout = r.U32();
    if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    if (!table_.Holds(c.id, id)) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_HANDLE);
    std::uint64_t token = next_token_++;
    bool queue = timeout != 0;
    if (table_.Wait(id, Waiter{c.id, token}, queue)) {
      return server_.Reply(c, p, wire::Writer().U32(kind::kWaitObject0));
    }
    if (!queue) return server_.Reply(c, p, wire::Writer().U32(kind::kWaitTimeout));
    Pending& pending = pending_[token];
    pending.reply = server_.Defer(c, p);
    if (timeout != kind::kWaitForever) {
      pending.timer = server_.At(ce::clock::NowMs() + timeout, [this, id, token] {
        auto it = pending_.find(token);
        if (it == pending_.end()) return;
        it->second.timer = 0;  // it has fired: nothing left to cancel
        table_.Forget(id, token);
        Finish(token, kind::kWaitTimeout);
      });
    }
  }

  // Replies to a deferred wait; FALSE when its program is gone.
  bool Finish(std::uint64_t token, std::uint32_t result) {
    auto it = pending_.find(token);
    if (it == pending_.end()) return false;
    Pending pending = it->second;
    pending_.erase(it);
    if (pending.timer) server_.Cancel(pending.timer);
    return server_.Reply(pending.reply, wire::Writer().U32(result));
  }

  void Drop(std::uint64_t token) {
    auto it = pending_.find(token);
    if (it == pending_.end()) return;
    if (it->second.timer) server_.Cancel(it->second.timer);
    pending_.erase(it);
  }

  Server& server_;
  EventTable table_;
  std::map<std::uint64_t, Pending> pending_;
  std::uint64_t next_token_ = 1;
};

}  // namespace

void RegisterEvents(Server& server) { server.AddModule<EventArea>(server); }

}  // namespace devsim::server::objects

/*
 * Serves shared events and the waits on them, with the event table deciding who is released and
 * this area doing the replying. A wait that can't be answered at once is deferred under a token,
 * which names it both in the table's queue and in the pending map. It ends when the event is set
 * or pulsed, when its timer fires, or when its program goes, and its pending entry is then
 * removed. Setting, resetting and waiting first check that the program holds the event.
 */
#include "objects/event_area.h"

#include <ce/base.h>

#include "base/utf.h"

namespace devsim::server::objects {
namespace {

constexpr std::string_view kSource = "events";

}  // namespace

EventArea::EventArea(Server& server) : server_(server) {
  server_.On(this, &EventArea::OnCreate);
  server_.On(this, &EventArea::OnModify);
  server_.On(this, &EventArea::OnWait);
  server_.On(this, &EventArea::OnClose);
}

// A program that has gone can't be answered, so its waits are dropped without a reply and their
// timers cancelled.
void EventArea::OnClientGone(const Client& client) {
  for (const Waiter& w : table_.DropClient(client.id)) Drop(w.token);
}

void EventArea::OnCreate(Call<protocol::EventCreate>& call) {
  const protocol::EventCreate& r = call.request();
  if (r.name.size() > protocol::kMaxEventNameChars) return call.Refuse(ERROR_INVALID_PARAMETER);
  const Client& c = call.client();
  // When the name already exists, the event keeps its own reset mode and state and the request's
  // flags are ignored. The journal names the mode only for a new event for that reason.
  EventTable::Created e = table_.Create(c.id, r.manual_reset, r.initially_set, r.name);
  if (!r.name.empty()) {
    server_.journal().Write(kSource, c.who() + (e.existed ? " opened event \"" : " created event \"") +
                                         ce::ToUtf8(r.name) + "\"" +
                                         (e.existed ? "" : r.manual_reset ? " (manual reset)" : " (auto reset)"));
  }
  call.Reply({e.id, e.existed});
}

void EventArea::OnModify(Call<protocol::EventModify>& call) {
  const std::uint32_t id = call.request().event;
  const std::uint32_t function = call.request().function;
  if (!table_.Holds(call.client().id, id)) return call.Refuse(ERROR_INVALID_HANDLE);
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
      return call.Refuse(ERROR_INVALID_PARAMETER);
  }
  if (const std::u16string* name = table_.NameOf(id); name && !name->empty()) {
    server_.journal().Write(kSource, call.client().who() + " " + what + " event \"" + ce::ToUtf8(*name) + "\"");
  }
  bool delivered = false;
  // Finish stands on the left of the || so that it runs for each waiter; the other way round, the
  // first delivery would keep the rest from being answered.
  for (const Waiter& w : released) delivered = Finish(w.token, kind::kWaitObject0) || delivered;
  // An auto-reset set whose waiter had gone passes to the next one (a pulse does not).
  if (function == kind::kEventSet && released.size() == 1 && !delivered) {
    // With A and B queued on an auto-reset event and A's program gone, Set releases A, its Finish
    // fails, and this loop hands the signal to B. When the queue runs out, Unreleased leaves the
    // event set for a later wait. For a manual-reset event it returns nothing at once, as that
    // event is already set.
    while (auto next = table_.Unreleased(id)) {
      if (Finish(next->token, kind::kWaitObject0)) break;
    }
  }
  call.Reply();
}

void EventArea::OnWait(Call<protocol::EventWait>& call) {
  const std::uint32_t id = call.request().event;
  const std::uint32_t timeout = call.request().timeout_ms;
  if (!table_.Holds(call.client().id, id)) return call.Refuse(ERROR_INVALID_HANDLE);
  std::uint64_t token = next_token_++;
  // A time-out of 0 only tests the event: it is answered at once either way and never joins the
  // queue.
  bool queue = timeout != 0;
  if (table_.Wait(id, Waiter{call.client().id, token}, queue)) return call.Reply({kind::kWaitObject0});
  if (!queue) return call.Reply({kind::kWaitTimeout});
  Pending& pending = pending_[token];
  const std::uint64_t until = timeout == kind::kWaitForever ? kNoDeadline : server_.Now() + timeout;
  pending.reply = call.Defer({until, false, "WaitForSingleObject"});
  const std::u16string* name = table_.NameOf(id);
  const std::string what = "WaitForSingleObject event " + (name && !name->empty() ? "\"" + ce::ToUtf8(*name) + "\""
                                                                                 : std::to_string(id));
  server_.journal().Write(call.client().who(),
                          what + (until == kNoDeadline ? "" : ", up to " + std::to_string(timeout) + " ms"));
  if (until != kNoDeadline) {
    // The timer captures the token, not a reference to the entry, because the wait may have ended
    // by the time it fires.
    pending.timer = server_.At(until, [this, id, token, what] {
      auto it = pending_.find(token);
      if (it == pending_.end()) return;
      it->second.timer = 0;  // it has fired: nothing left to cancel
      if (Client* c = server_.FindClient(it->second.reply.client)) server_.journal().Write(c->who(), what + " timed out");
      // Takes the waiter out of the table before replying; otherwise a later Set could spend its
      // one release on a wait that has already timed out.
      table_.Forget(id, token);
      Finish(token, kind::kWaitTimeout);
    });
  }
}

void EventArea::OnClose(Call<protocol::EventClose>& call) { table_.Close(call.client().id, call.request().event); }

// The entry is copied out and erased before the reply, so a token can be answered only once; a
// second call finds nothing and returns false.
bool EventArea::Finish(std::uint64_t token, std::uint32_t result) {
  auto it = pending_.find(token);
  if (it == pending_.end()) return false;
  Pending pending = it->second;
  pending_.erase(it);
  if (pending.timer) server_.Cancel(pending.timer);
  return server_.Reply(pending.reply, {result});
}

void EventArea::Drop(std::uint64_t token) {
  auto it = pending_.find(token);
  if (it == pending_.end()) return;
  if (it->second.timer) server_.Cancel(it->second.timer);
  pending_.erase(it);
}

}  // namespace devsim::server::objects

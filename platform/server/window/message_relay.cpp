// Messages between programs: a post is pushed to the window's owner; a send is pushed too,
// and the owner's answer goes back to the sender as the reply to its request.
#include <ce/base.h>

#include "window/window_area.h"

namespace devsim::server::window {

namespace {

// The window a post or a send is for, with the message as its owner gets it pushed; nullptr,
// with the refusal sent, for a short request or a window that is gone.
const Window* ReadMessage(Server& server, const WindowModel& model, const Client& c, const wire::Packet& p,
                          wire::Writer* push) {
  wire::Reader r(p);
  std::uint32_t id = r.U32();
  std::uint32_t message = r.U32();
  std::uint64_t wparam = r.U64();
  std::int64_t lparam = r.I64();
  if (r.failed()) {
    server.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const Window* w = model.Find(id);
  if (!w) {
    server.Reply(c, p, wire::Writer{}, ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  push->U32(id).U32(message).U64(wparam).I64(lparam);
  return w;
}

}  // namespace

void WindowArea::OnPost(Client& c, const wire::Packet& p) {
  wire::Writer push;
  const Window* w = ReadMessage(server_, model_, c, p, &push);
  if (!w) return;
  if (w->owner != kServerOwner) server_.Push(w->owner, kind::kWindowPosted, push);
  server_.Reply(c, p);
}

void WindowArea::OnSend(Client& c, const wire::Packet& p) {
  wire::Writer push;
  const Window* w = ReadMessage(server_, model_, c, p, &push);
  if (!w) return;
  if (w->owner == kServerOwner) return server_.Reply(c, p, wire::Writer().I64(0));
  std::uint32_t seq = server_.Push(w->owner, kind::kWindowSent, push);
  if (seq == 0) return server_.Reply(c, p, wire::Writer().I64(0));
  sends_[seq] = PendingSend{server_.Defer(c, p), w->owner};
}

void WindowArea::OnSendAnswer(Client& c, const wire::Packet& p) {
  // Only an answer to the server's push is meaningful under this kind.
  if (p.header.reply_to == 0) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  auto it = sends_.find(p.header.reply_to);
  if (it == sends_.end() || it->second.target_client != c.id) return;
  wire::Reader r(p);
  std::int64_t result = r.I64();
  if (r.failed()) result = 0;
  PendingReply sender = it->second.sender;
  sends_.erase(it);
  server_.Reply(sender, wire::Writer().I64(result));
}

}  // namespace devsim::server::window

// Messages between programs: a post is pushed to the window's owner; a send is pushed too,
// and the owner's answer goes back to the sender as the reply to its request.
#include <ce/base.h>

#include "window/window_area.h"

namespace devsim::server::window {

void WindowArea::OnPost(Call<protocol::WindowPost>& call) {
  const Window* w = Lookup(call, call.request().window);
  if (!w) return;
  if (w->owner != kServerOwner) server_.Push(w->owner, protocol::WindowPosted{call.request()});
  call.Reply();
}

void WindowArea::OnSend(Call<protocol::WindowSend>& call) {
  const Window* w = Lookup(call, call.request().window);
  if (!w) return;
  if (w->owner == kServerOwner) return call.Reply({});
  std::uint32_t seq = server_.Push(w->owner, protocol::WindowSent{call.request()});
  if (seq == 0) return call.Reply({});
  sends_[seq] = PendingSend{call.Defer(), w->owner};
}

void WindowArea::OnSendAnswer(Answered<protocol::WindowSent>& answered) {
  auto it = sends_.find(answered.push);
  if (it == sends_.end() || it->second.target_client != answered.client.id) return;
  Deferred<protocol::WindowSend> sender = it->second.sender;
  sends_.erase(it);
  server_.Reply(sender, answered.answer);
}

}  // namespace devsim::server::window

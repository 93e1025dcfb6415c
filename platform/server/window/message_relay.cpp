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

std::uint32_t WindowArea::PushSend(const Window& window, const protocol::WindowMessage& message) {
  std::uint32_t seq = server_.Push(window.owner, protocol::WindowSent{message});
  if (seq == 0) return 0;
  // Until it answers, a target that waits for a send of its own is busy with this one.
  if (Client* target = server_.FindClient(window.owner)) ++target->sends_to_handle;
  return seq;
}

void WindowArea::OnSend(Call<protocol::WindowSend>& call) {
  const Window* w = Lookup(call, call.request().window);
  if (!w) return;
  if (w->owner == kServerOwner) return call.Reply({});
  std::uint32_t seq = PushSend(*w, call.request());
  if (seq == 0) return call.Reply({});
  // The sender answers sends made to it meanwhile.
  sends_[seq] = PendingSend{call.Defer({kNoDeadline, true, "SendMessage"}), w->owner, 0};
}

void WindowArea::OnSendAnswer(Answered<protocol::WindowSent>& answered) {
  auto it = sends_.find(answered.push);
  if (it == sends_.end() || it->second.target_client != answered.client.id) return;
  PendingSend send = it->second;
  sends_.erase(it);
  if (answered.client.sends_to_handle > 0) --answered.client.sends_to_handle;
  server_.activity().Touch();
  if (send.tool_job != 0) {
    auto job = messages_.find(send.tool_job);
    if (job == messages_.end()) return;
    job->second.send = 0;
    job->second.reply.result = answered.answer.result;
    return CheckMessages();
  }
  server_.Reply(send.sender, answered.answer);
}

}  // namespace devsim::server::window

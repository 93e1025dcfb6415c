// The tool's queries: the window list, waits for a window class, a full repaint, and waits for
// a program to have handled everything it was given.
#include <ce/base.h>
#include <ce/wstr.h>

#include "window/window_area.h"

namespace devsim::server::window {

void WindowArea::OnListWindows(Client& c, const wire::Packet& p) {
  std::vector<const Window*> order;
  std::vector<std::uint32_t> pending(model_.z_order().rbegin(), model_.z_order().rend());
  while (!pending.empty()) {
    const Window* w = model_.Find(pending.back());
    pending.pop_back();
    order.push_back(w);
    pending.insert(pending.end(), w->children.rbegin(), w->children.rend());
  }
  wire::Writer out;
  out.U32(static_cast<std::uint32_t>(order.size()));
  for (const Window* w : order) WriteInfo(out, *w);
  server_.Reply(c, p, out);
}

bool WindowArea::WaitHolds(const WaitJob& job, std::uint32_t* found) const {
  *found = 0;
  for (std::uint32_t id : model_.z_order()) {
    const Window* w = model_.Find(id);
    if (_wcsicmp(w->class_name.c_str(), job.class_name.c_str()) != 0) continue;
    if (job.condition == kind::WaitFor::kVisible && !w->visible) continue;
    *found = id;
    break;
  }
  if (job.condition == kind::WaitFor::kGone) {
    *found = 0;
    for (std::uint32_t id : model_.z_order()) {
      if (_wcsicmp(model_.Find(id)->class_name.c_str(), job.class_name.c_str()) == 0) return false;
    }
    return true;
  }
  return *found != 0;
}

void WindowArea::OnWaitWindow(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t condition = r.U32();
  std::u16string class_name = r.Str16();
  std::uint32_t timeout = r.U32();
  if (r.failed() || condition > static_cast<std::uint32_t>(kind::WaitFor::kVisible) || class_name.empty())
    return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  WaitJob job{server_.Defer(c, p), static_cast<kind::WaitFor>(condition), class_name, 0};
  std::uint32_t found = 0;
  if (WaitHolds(job, &found)) return server_.Reply(c, p, wire::Writer().U32(1).U32(found));
  if (timeout == 0) return server_.Reply(c, p, wire::Writer().U32(0).U32(0));
  std::uint64_t id = next_job_++;
  if (timeout != kind::kForever) {
    job.timer = server_.At(DeviceDeadline(timeout), [this, id] {
      auto it = waits_.find(id);
      if (it == waits_.end()) return;
      server_.Reply(it->second.tool, wire::Writer().U32(0).U32(0));
      waits_.erase(it);
    });
  }
  waits_.emplace(id, std::move(job));
}

void WindowArea::CheckWaits() {
  for (auto it = waits_.begin(); it != waits_.end();) {
    std::uint32_t found = 0;
    if (!WaitHolds(it->second, &found)) {
      ++it;
      continue;
    }
    if (it->second.timer) server_.Cancel(it->second.timer);
    server_.Reply(it->second.tool, wire::Writer().U32(1).U32(found));
    it = waits_.erase(it);
  }
}

void WindowArea::OnInvalidateAll(Client& c, const wire::Packet& p) {
  for (std::uint32_t id : model_.z_order()) {
    const Window* w = model_.Find(id);
    if (w->visible) PushInvalidate(id, {w->rect});
  }
  server_.Reply(c, p);
}

void WindowArea::OnWaitIdle(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t pid = r.U32();
  std::uint32_t timeout = r.U32();
  if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  Client* target = nullptr;
  if (pid == 0) {
    const Window* fg = model_.Find(model_.foreground());
    if (fg && fg->owner != kServerOwner) target = server_.FindClient(fg->owner);
  } else {
    target = server_.FindClientByPid(static_cast<pid_t>(pid));
  }
  if (!target) return server_.Reply(c, p, wire::Writer().U32(1));
  std::uint32_t seq = server_.Push(target->id, kind::kWindowIdleProbe, wire::Writer{});
  if (seq == 0) return server_.Reply(c, p, wire::Writer().U32(1));
  std::uint64_t id = next_job_++;
  IdleJob job{server_.Defer(c, p), target->id, 0};
  if (timeout != kind::kForever) {
    job.timer = server_.At(DeviceDeadline(timeout), [this, id, seq] {
      auto it = idles_.find(id);
      if (it == idles_.end()) return;
      server_.Reply(it->second.tool, wire::Writer().U32(0));
      idles_.erase(it);
      idle_pushes_.erase(seq);
    });
  }
  idles_.emplace(id, job);
  idle_pushes_[seq] = id;
}

void WindowArea::OnIdleAnswer(Client& c, const wire::Packet& p) {
  if (p.header.reply_to == 0) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  auto push = idle_pushes_.find(p.header.reply_to);
  if (push == idle_pushes_.end()) return;
  auto it = idles_.find(push->second);
  idle_pushes_.erase(push);
  if (it == idles_.end() || it->second.client != c.id) return;
  if (it->second.timer) server_.Cancel(it->second.timer);
  server_.Reply(it->second.tool, wire::Writer().U32(1));
  idles_.erase(it);
}

}  // namespace devsim::server::window

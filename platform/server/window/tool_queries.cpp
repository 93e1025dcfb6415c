// The tool's queries: the window list, waits for a window class, a full repaint, and waits
// until the programs have nothing left to do.
#include <ce/base.h>
#include <ce/wstr.h>

#include "window/window_area.h"

namespace devsim::server::window {

// Lists each window before its children, using a stack instead of recursion. Lists are pushed in
// reverse so that their first entry pops first: with A and B in z_order() and a1, a2 under A, the
// stack goes from B, A to B, a2, a1, giving A, a1, a2, B.
void WindowArea::OnListWindows(Call<protocol::ToolListWindows>& call) {
  protocol::ToolListWindows::Reply reply;
  std::vector<std::uint32_t> pending(model_.z_order().rbegin(), model_.z_order().rend());
  while (!pending.empty()) {
    const Window* w = model_.Find(pending.back());
    pending.pop_back();
    reply.windows.push_back(InfoOf(*w));
    pending.insert(pending.end(), w->children.rbegin(), w->children.rend());
  }
  call.Reply(reply);
}

// Looks only at windows in z_order(), comparing class names without regard to case. For kVisible a
// hidden match is passed over and the search goes on; for kGone even a hidden match keeps the wait
// going.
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

void WindowArea::OnWaitWindow(Call<protocol::ToolWaitWindow>& call) {
  const protocol::ToolWaitWindow& r = call.request();
  if (static_cast<std::uint32_t>(r.condition) > static_cast<std::uint32_t>(kind::WaitFor::kVisible) ||
      r.class_name.empty())
    return call.Refuse(ERROR_INVALID_PARAMETER);
  WaitJob job{call.Defer(), r.condition, r.class_name, 0};
  std::uint32_t found = 0;
  // Tested before the timeout, so a timeout of 0 works as a plain query: {1, window} if the
  // condition holds now, {0, 0} if not.
  if (WaitHolds(job, &found)) return call.Reply({1, found});
  if (r.timeout_ms == 0) return call.Reply({0, 0});
  std::uint64_t id = next_job_++;
  if (r.timeout_ms != kind::kForever) {
    // The timer captures the id, not the job, since the job is moved into the map below and may be
    // gone when the timer fires.
    job.timer = server_.AfterHost(r.timeout_ms, [this, id] {
      auto it = waits_.find(id);
      if (it == waits_.end()) return;
      server_.Reply(it->second.tool, {0, 0});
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
    server_.Reply(it->second.tool, {1, found});
    // erase returns the next entry, so the walk can go on after a wait is removed.
    it = waits_.erase(it);
  }
}

void WindowArea::OnInvalidateAll(Call<protocol::ToolInvalidateAll>& call) {
  for (std::uint32_t id : model_.z_order()) {
    const Window* w = model_.Find(id);
    if (w->visible) PushInvalidate(id, {w->rect});
  }
  // Answers once the repaints are pushed, without waiting for programs to paint.
  call.Reply();
}

void WindowArea::OnWaitIdle(Call<protocol::ToolWaitIdle>& call) {
  const protocol::ToolWaitIdle& r = call.request();
  // Pid 0 with an empty name means the whole device, and such a request skips the Known check.
  const bool whole_device = r.pid == 0 && r.name.empty();
  if (!whole_device && !server_.activity().Known(r.pid, r.name)) return call.Refuse(kind::kNoSuchProgram);
  IdleJob job{call.Defer(), r.pid, r.name, 0};
  if (IdleHolds(job)) return call.Reply({1});
  if (r.timeout_ms == 0) return call.Reply({0});
  std::uint64_t id = next_job_++;
  if (r.timeout_ms != kind::kForever) {
    job.timer = server_.AfterHost(r.timeout_ms, [this, id] {
      auto it = idles_.find(id);
      if (it == idles_.end()) return;
      server_.Reply(it->second.tool, {0});
      idles_.erase(it);
    });
  }
  idles_.emplace(id, job);
}

// A single program that is not quiet fails the test; when Find returns none, it holds.
bool WindowArea::IdleHolds(const IdleJob& job) const {
  // Programs that have ended have nothing left to do either.
  for (const Program& program : server_.activity().Find(job.pid, job.name)) {
    if (!server_.activity().Quiet(program)) return false;
  }
  return true;
}

void WindowArea::CheckIdleWaits() {
  for (auto it = idles_.begin(); it != idles_.end();) {
    if (!IdleHolds(it->second)) {
      ++it;
      continue;
    }
    if (it->second.timer) server_.Cancel(it->second.timer);
    server_.Reply(it->second.tool, {1});
    it = idles_.erase(it);
  }
}

}  // namespace devsim::server::window

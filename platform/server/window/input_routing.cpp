// Input from the tool and the viewer: each event is routed when its turn comes, pushed to the
// program of its window, and the request is answered once the program has taken it from its
// queue (a tap or a key: once both halves were taken).
#include <ce/base.h>
#include <ce/window.h>

#include <cstdio>

#include "devices/window_link.h"
#include "window/window_area.h"

namespace devsim::server::window {
namespace {

constexpr std::size_t kMaxWaitingInput = 64;

using kind::InputAction;

int Halves(InputAction a) { return a == InputAction::kTap || a == InputAction::kKey ? 2 : 1; }

std::uint32_t MessageOf(InputAction a, int step) {
  switch (a) {
    case InputAction::kTap: return step == 0 ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case InputAction::kPress: return WM_LBUTTONDOWN;
    case InputAction::kMove: return WM_MOUSEMOVE;
    case InputAction::kRelease: return WM_LBUTTONUP;
    case InputAction::kKey: return step == 0 ? WM_KEYDOWN : WM_KEYUP;
    case InputAction::kKeyDown: return WM_KEYDOWN;
    case InputAction::kKeyUp: return WM_KEYUP;
  }
  return 0;
}

const char* NameOf(std::uint32_t message) {
  switch (message) {
    case WM_LBUTTONDOWN: return "press";
    case WM_LBUTTONUP: return "release";
    case WM_MOUSEMOVE: return "move";
    case WM_KEYDOWN: return "key down";
    default: return "key up";
  }
}

}  // namespace

void WindowArea::OnToolInput(Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::uint32_t action = r.U32();
  std::int32_t x = r.I32();
  std::int32_t y = r.I32();
  std::uint32_t vk = r.U32();
  std::uint32_t timeout = r.U32();
  if (r.failed() || action > static_cast<std::uint32_t>(InputAction::kKeyUp))
    return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  InputJob job;
  job.tool = server_.Defer(c, p);
  job.action = static_cast<InputAction>(action);
  bool pen = job.action <= InputAction::kRelease;
  if (pen && (x < 0 || y < 0 || x >= WindowModel::kWidth || y >= WindowModel::kHeight))
    return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  if (!pen && (vk == 0 || vk > 0xFF)) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  job.x = x;
  job.y = y;
  job.vk = vk;
  std::uint64_t id = next_job_++;
  if (timeout != kind::kForever) {
    job.timer = server_.At(DeviceDeadline(timeout), [this, id] {
      auto it = inputs_.find(id);
      if (it == inputs_.end()) return;
      it->second.timer = 0;
      FinishInput(id, kind::InputOutcome::kTimedOut);
    });
  }
  inputs_.emplace(id, job);
  DeliverNext(id);
}

void WindowArea::DeliverNext(std::uint64_t job_id) {
  auto it = inputs_.find(job_id);
  if (it == inputs_.end()) return;
  InputJob& job = it->second;
  std::uint32_t message = MessageOf(job.action, job.step);
  bool pen = message >= WM_MOUSEMOVE;
  // The calibration screen and a suspended device take input before any window.
  if (devices::FilterInputMessage(server_, message, job.x, job.y, job.vk)) return HalfDone(job_id, true);
  Route route;
  std::uint32_t wparam = job.vk;
  if (pen) {
    route = model_.RoutePen(job.x, job.y, server_.screen().owner());
    if (message == WM_LBUTTONDOWN) pen_down_ = true;
    if (message == WM_LBUTTONUP) pen_down_ = false;
    wparam = pen_down_ ? MK_LBUTTON : 0;
  } else {
    route = model_.RouteKey();
  }
  job.target = route.window;
  job.target_client = route.owner;
  job.target_pid = 0;
  job.target_name.clear();
  char what[96];
  if (pen) {
    std::snprintf(what, sizeof what, "input %s %d %d", NameOf(message), job.x, job.y);
  } else {
    std::snprintf(what, sizeof what, "input %s 0x%X", NameOf(message), job.vk);
  }
  if (route.window == 0) {
    if (message != WM_MOUSEMOVE) Journal(std::string(what) + " dropped: " + route.why);
    return HalfDone(job_id, false);
  }
  const Window* w = model_.Find(route.window);
  job.target_pid = OwnerPid(*w);
  job.target_name = OwnerName(*w);
  if (message == WM_LBUTTONDOWN && w->owner != kServerOwner) {
    // A press on a window behind brings its program to the front.
    std::uint32_t top = model_.TopLevelOf(route.window);
    if (top != model_.foreground()) {
      model_.Activate(top);
      Refresh();
    }
  }
  if (message != WM_MOUSEMOVE) {
    char target[32];
    std::snprintf(target, sizeof target, " (0x%X)", route.window);
    Journal(std::string(what) + " -> " + OwnerName(*w) + target);
  }
  if (w->owner == kServerOwner) return HalfDone(job_id, true);
  // A program that takes nothing (hung, or blocked for long) must not fill its socket: the
  // server would block on it.
  std::size_t waiting = 0;
  for (const auto& [seq, client] : unanswered_input_) waiting += client == route.owner ? 1 : 0;
  if (waiting >= kMaxWaitingInput) {
    Journal(std::string(what) + " dropped: " + OwnerName(*w) + " takes no input");
    return HalfDone(job_id, false);
  }
  wire::Writer out;
  out.U32(route.window).U32(message).I32(pen ? job.x : 0).I32(pen ? job.y : 0).U32(wparam);
  std::uint32_t seq = server_.Push(route.owner, kind::kInputEvent, out);
  if (seq == 0) return HalfDone(job_id, false);
  input_pushes_[seq] = job_id;
  unanswered_input_[seq] = route.owner;
}

void WindowArea::HalfDone(std::uint64_t job_id, bool taken) {
  auto it = inputs_.find(job_id);
  if (it == inputs_.end()) return;
  InputJob& job = it->second;
  // A tap or key counts as its first half: the second often finds the window gone or
  // disabled by what the first did (a box, a closed program).
  if (!taken && job.step == 0) job.dropped = true;
  ++job.step;
  if (job.step < Halves(job.action)) return DeliverNext(job_id);
  FinishInput(job_id, job.dropped ? kind::InputOutcome::kDropped : kind::InputOutcome::kTaken);
}

void WindowArea::FinishInput(std::uint64_t job_id, kind::InputOutcome outcome) {
  auto it = inputs_.find(job_id);
  if (it == inputs_.end()) return;
  InputJob job = it->second;
  inputs_.erase(it);
  if (job.timer) server_.Cancel(job.timer);
  for (auto push = input_pushes_.begin(); push != input_pushes_.end();) {
    push = push->second == job_id ? input_pushes_.erase(push) : std::next(push);
  }
  wire::Writer out;
  out.U32(static_cast<std::uint32_t>(outcome)).U32(job.target).U32(job.target_pid).Str8(job.target_name);
  server_.Reply(job.tool, out);
}

void WindowArea::OnInputAnswer(Client& c, const wire::Packet& p) {
  if (p.header.reply_to == 0) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  auto unanswered = unanswered_input_.find(p.header.reply_to);
  if (unanswered != unanswered_input_.end() && unanswered->second == c.id) unanswered_input_.erase(unanswered);
  auto it = input_pushes_.find(p.header.reply_to);
  if (it == input_pushes_.end()) return;
  auto job = inputs_.find(it->second);
  if (job == inputs_.end() || job->second.target_client != c.id) return;
  wire::Reader r(p);
  bool taken = r.U8() != 0 && !r.failed();
  std::uint64_t job_id = it->second;
  input_pushes_.erase(it);
  HalfDone(job_id, taken);
}

}  // namespace devsim::server::window

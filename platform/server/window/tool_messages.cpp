// The tool's messages to a window of a class (devsim post, devsim send): delivered as a
// program's would be, and answered once handled and the device has settled, as input is.
#include <ce/base.h>

#include "window/window_area.h"

namespace devsim::server::window {

// Checks the request, opens a job for it and starts its timeout; OnToolPost and OnToolSend then
// push the message and call CheckMessages. An empty result means the call is already refused, so
// the caller just returns, and *window is set only when a job id comes back.
template <class R>
std::optional<std::uint64_t> WindowArea::StartMessage(Call<R>& call, const Window** window) {
  const protocol::ToolMessage& r = call.request();
  if (r.class_name.empty() || r.class_name.size() > protocol::kMaxClassNameChars) {
    call.Refuse(ERROR_INVALID_PARAMETER);
    return std::nullopt;
  }
  const std::uint32_t id = model_.FindTopLevel(&r.class_name, nullptr);
  if (id == 0) {
    call.Refuse(ERROR_INVALID_WINDOW_HANDLE);
    return std::nullopt;
  }
  const Window* w = model_.Find(id);
  *window = w;
  const std::uint64_t job_id = next_job_++;
  MessageJob& job = messages_[job_id];
  job.tool = Deferred<protocol::ToolPostMessage>{call.Defer()};
  // The owner's pid and name are taken now, so the reply can still name the program if it ends
  // before the job does.
  job.reply = {kind::InputOutcome::kHandled, 0, id, OwnerPid(*w), OwnerName(*w), ""};
  job.target_client = w->owner;
  if (r.timeout_ms != kind::kForever) {
    job.timer = server_.AfterHost(r.timeout_ms, [this, job_id] {
      auto it = messages_.find(job_id);
      if (it == messages_.end()) return;
      // This timer has just fired; zeroing it keeps FinishMessage from cancelling it.
      it->second.timer = 0;
      FinishMessage(job_id, kind::InputOutcome::kTimedOut);
    });
  }
  return job_id;
}

void WindowArea::OnToolPost(Call<protocol::ToolPostMessage>& call) {
  const Window* w = nullptr;
  auto job = StartMessage(call, &w);
  if (!job) return;
  const protocol::ToolMessage& r = call.request();
  // Nothing is pushed for a window of the server itself; CheckMessages below then finishes the job
  // at once as handled.
  if (w->owner != kServerOwner) {
    server_.Push(w->owner, protocol::WindowPosted{{w->id, r.message, r.wparam, r.lparam, {}}});
  }
  CheckMessages();
}

void WindowArea::OnToolSend(Call<protocol::ToolSendMessage>& call) {
  const Window* w = nullptr;
  auto job = StartMessage(call, &w);
  if (!job) return;
  const protocol::ToolMessage& r = call.request();
  if (w->owner != kServerOwner) {
    std::uint32_t seq = PushSend(*w, {w->id, r.message, r.wparam, r.lparam, {}});
    // With a seq of 0 the job's send stays 0, so CheckMessages judges it like a post, by
    // SettledOutcome alone.
    if (seq != 0) {
      messages_[*job].send = seq;
      sends_[seq] = PendingSend{{}, w->owner, *job};
    }
  }
  CheckMessages();
}

void WindowArea::CheckMessages() {
  // FinishMessage erases from messages_, so finished jobs are gathered first and ended after the
  // walk.
  std::vector<std::pair<std::uint64_t, kind::InputOutcome>> done;
  for (const auto& [id, job] : messages_) {
    if (job.target_client == kServerOwner) {
      done.emplace_back(id, kind::InputOutcome::kHandled);
      continue;
    }
    const Client* target = server_.FindClient(job.target_client);
    // A send waits for its answer, unless its target is blocked in a wait and cannot give one.
    if (job.send != 0 && target && Activity::Of(*target) != State::kBlocked) continue;
    if (auto outcome = SettledOutcome(job.target_client)) done.emplace_back(id, *outcome);
  }
  for (auto [id, outcome] : done) FinishMessage(id, outcome);
}

void WindowArea::FinishMessage(std::uint64_t id, kind::InputOutcome outcome) {
  auto it = messages_.find(id);
  if (it == messages_.end()) return;
  // The job leaves the map before the reply goes out, so a later finish for the same id finds
  // nothing and the tool gets one answer.
  MessageJob job = std::move(it->second);
  messages_.erase(it);
  if (job.timer) server_.Cancel(job.timer);
  // A send given up on is answered to nobody.
  if (job.send != 0) {
    auto send = sends_.find(job.send);
    if (send != sends_.end()) send->second.tool_job = 0;
  }
  job.reply.outcome = outcome;
  job.reply.blocked_in = BlockedIn(job.target_client, outcome);
  server_.Reply(job.tool, job.reply);
}

}  // namespace devsim::server::window

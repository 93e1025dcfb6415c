/*
 * Sets up the window area, describes windows and their owners, and settles what is pending when a
 * program leaves, activity is reported or the server stops. The constructor binds requests to
 * handlers spread over the area's files, which share one WindowModel. Calls that cannot be
 * answered at once wait in maps keyed by push seq or job id. OnActivity looks again at deliveries,
 * tool messages and idle waits, OnClientGone adjusts the maps for a lost program, and OnShutdown
 * answers what is left.
 */
#include "window/window_area.h"

#include <ce/base.h>
#include <unistd.h>

namespace devsim::server::window {

WindowArea::WindowArea(Server& server) : server_(server), next_map_(WindowModel::kWidth * WindowModel::kHeight) {
  RegisterHandlers();
  model_.WhenFindsChange([this] { server_.screen().WindowsChanged(); });
  // The screen exists once the server has started: the first turn of its loop sets up the
  // task bar, before any request is served.
  server_.At(0, [this] { Start(); });
}

// On is given no message name, so the request follows from the handler's parameter type.
// OnSendAnswer and OnInputAnswer take Answered, for answers to the server's own pushes, where the
// others take Call.
void WindowArea::RegisterHandlers() {
  server_.On(this, &WindowArea::OnCreate);
  server_.On(this, &WindowArea::OnDestroy);
  server_.On(this, &WindowArea::OnShow);
  server_.On(this, &WindowArea::OnSetPos);
  server_.On(this, &WindowArea::OnSetStyle);
  server_.On(this, &WindowArea::OnSetText);
  server_.On(this, &WindowArea::OnEnable);
  server_.On(this, &WindowArea::OnSetRegion);
  server_.On(this, &WindowArea::OnFind);
  server_.On(this, &WindowArea::OnGetInfo);
  server_.On(this, &WindowArea::OnGetForeground);
  server_.On(this, &WindowArea::OnGetFocus);
  server_.On(this, &WindowArea::OnSetForeground);
  server_.On(this, &WindowArea::OnSetFocus);
  server_.On(this, &WindowArea::OnSetCapture);
  server_.On(this, &WindowArea::OnPost);
  server_.On(this, &WindowArea::OnSend);
  server_.On(this, &WindowArea::OnSendAnswer);
  server_.On(this, &WindowArea::OnSetCursor);
  server_.On(this, &WindowArea::OnInvalidate);
  server_.On(this, &WindowArea::OnSetShownText);
  server_.On(this, &WindowArea::OnInputAnswer);
  server_.On(this, &WindowArea::OnToolInput);
  server_.On(this, &WindowArea::OnListWindows);
  server_.On(this, &WindowArea::OnWaitWindow);
  server_.On(this, &WindowArea::OnInvalidateAll);
  server_.On(this, &WindowArea::OnWaitIdle);
  server_.On(this, &WindowArea::OnToolPost);
  server_.On(this, &WindowArea::OnToolSend);
}

void WindowArea::Start() {
  // Without a screen owner no task bar is made and task_bar_ stays 0.
  if (!server_.screen().owner()) return;
  constexpr std::uint32_t kPopupVisible = 0x90000000;  // WS_POPUP | WS_VISIBLE
  constexpr int kTaskBarHeight = 26;
  // The bar covers the bottom 26 rows at full width, from kHeight - 26 down to kHeight.
  const Rect bar{0, WindowModel::kHeight - kTaskBarHeight, WindowModel::kWidth, WindowModel::kHeight};
  task_bar_ = model_.Create(kServerOwner, 0, u"HHTaskBar", u"", bar, kPopupVisible, kExTopMost);
  model_.Show(task_bar_, true);
  Refresh();
}

// A nullptr means the call has already been refused, so the handler must return without replying
// again.
Window* WindowArea::Lookup(ServedCall& call, std::uint32_t id, Access access) {
  Window* w = model_.Find(id);
  if (!w) {
    call.Refuse(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (access == Access::kOwner && w->owner != call.client().id) {
    call.Refuse(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return w;
}

// Gives the server's own pid for its windows, and 0 when the owner is not found among the clients.
std::uint32_t WindowArea::OwnerPid(const Window& window) const {
  if (window.owner == kServerOwner) return static_cast<std::uint32_t>(getpid());
  Client* c = server_.FindClient(window.owner);
  return c ? static_cast<std::uint32_t>(c->pid) : 0;
}

std::string WindowArea::OwnerName(const Window& window) const {
  if (window.owner == kServerOwner) return "devsim";
  Client* c = server_.FindClient(window.owner);
  return c ? c->name : "";
}

protocol::WindowInfo WindowArea::InfoOf(const Window& window) const {
  protocol::WindowInfo info;
  info.window = window.id;
  info.parent = window.parent;
  info.class_name = window.class_name;
  info.title = window.title;
  info.rect = ToWire(window.rect);
  info.style = window.style;
  info.exstyle = window.exstyle;
  info.visible = window.visible;
  info.enabled = window.enabled;
  info.z = model_.ZIndex(window.id);
  info.foreground = model_.foreground() == window.id;
  info.focus = model_.focus() == window.id;
  info.has_region = window.has_region;
  info.owner_pid = OwnerPid(window);
  info.owner_name = OwnerName(window);
  info.text = window.text;
  return info;
}

void WindowArea::OnClientGone(const Client& client) {
  // The windows go first, so that Refresh and CheckWaits see the table without them; a wait for a
  // class to be gone can end here.
  std::vector<std::uint32_t> removed = model_.DestroyOwnedBy(client.id);
  if (!removed.empty()) {
    Journal(client.name + " is gone with its " + std::to_string(removed.size()) + " window(s)");
    Refresh();
    CheckWaits();
  }
  if (wait_cursor_clients_.erase(client.id)) UpdateWaitCursor();
  // Sends to the program get 0; the answers to its own sends have nobody to go to, but the
  // target still handles them.
  for (auto it = sends_.begin(); it != sends_.end();) {
    if (it->second.target_client == client.id) {
      // A send from the tool gets no reply here; its job is answered through messages_.
      if (it->second.tool_job == 0) server_.Reply(it->second.sender, {});
      it = sends_.erase(it);
    } else {
      if (it->second.sender.client == client.id) it->second.sender.client = 0;
      ++it;
    }
  }
  std::erase_if(unanswered_input_, [&](const auto& kv) { return kv.second == client.id; });
  // Input on its way to the program is lost with it; what it took it has handled, by going.
  std::vector<std::pair<std::uint64_t, bool>> ended;
  // HalfDone runs only after this walk, so it is free to change deliveries_. A delivery in phase
  // kHandling counts as taken, one in another phase does not.
  for (const auto& [id, delivery] : deliveries_) {
    if (delivery.AwaitsFrom(client.id)) ended.emplace_back(id, delivery.phase() == InputDelivery::Phase::kHandling);
  }
  for (auto [id, taken] : ended) HalfDone(id, taken);
  for (auto& [id, job] : messages_) {
    // Clearing send stops CheckMessages from waiting for an answer that cannot come; the job
    // itself stays until a later check or its timeout finishes it.
    if (job.target_client == client.id) job.send = 0;
  }
}

// CheckWaits is not called here, as window waits depend on the window table and not on what
// programs are doing.
void WindowArea::OnActivity() {
  CheckDeliveries();
  CheckMessages();
  CheckIdleWaits();
  // On the virtual clock the wait cursor is put back whenever the device settles, before time
  // moves on, rather than on a timer that would be a deadline of its own.
  if (server_.virtual_clock() && marks_.cursor_shown() && server_.activity().Settled()) {
    if (marks_.Restamp(server_.screen().pixels())) server_.screen().Touch();
  }
}

// Held waits get the same reply as a timeout, while input and messages get kDropped. The maps are
// emptied as well, so a timer of a wait, idle or message job that fires later finds no entry and
// does not reply a second time.
void WindowArea::OnShutdown() {
  for (auto& [seq, send] : sends_) server_.Reply(send.sender, {});
  sends_.clear();
  for (auto& [id, job] : waits_) server_.Reply(job.tool, {0, 0});
  waits_.clear();
  for (auto& [id, job] : idles_) server_.Reply(job.tool, {0});
  idles_.clear();
  for (auto& [id, delivery] : deliveries_) server_.Reply(delivery.tool(), {kind::InputOutcome::kDropped, 0, 0, "", ""});
  deliveries_.clear();
  for (auto& [id, job] : messages_) server_.Reply(job.tool, {kind::InputOutcome::kDropped, 0, 0, 0, "", ""});
  messages_.clear();
  unanswered_input_.clear();
}

}  // namespace devsim::server::window

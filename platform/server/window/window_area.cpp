#include "window/window_area.h"

#include <unistd.h>

#include "base/device_clock.h"
#include "devices/window_link.h"

namespace devsim::server::window {

WindowArea::WindowArea(Server& server) : server_(server), next_map_(WindowModel::kWidth * WindowModel::kHeight) {
  RegisterHandlers();
  devices::SetScreenHolder(server_, [this](bool held) { HoldScreen(held); });
  // The screen exists once the server has started: the first turn of its loop sets up the
  // task bar, before any request is served.
  server_.At(0, [this] { Start(); });
}

WindowArea::~WindowArea() { devices::SetScreenHolder(server_, nullptr); }

void WindowArea::RegisterHandlers() {
  auto on = [this](std::uint32_t kind, void (WindowArea::*fn)(Client&, const wire::Packet&)) {
    server_.On(kind, [this, fn](Client& c, const wire::Packet& p) { (this->*fn)(c, p); });
  };
  on(kind::kWindowCreate, &WindowArea::OnCreate);
  on(kind::kWindowDestroy, &WindowArea::OnDestroy);
  on(kind::kWindowShow, &WindowArea::OnShow);
  on(kind::kWindowSetPos, &WindowArea::OnSetPos);
  on(kind::kWindowSetStyle, &WindowArea::OnSetStyle);
  on(kind::kWindowSetText, &WindowArea::OnSetText);
  on(kind::kWindowEnable, &WindowArea::OnEnable);
  on(kind::kWindowSetRegion, &WindowArea::OnSetRegion);
  on(kind::kWindowFind, &WindowArea::OnFind);
  on(kind::kWindowGetInfo, &WindowArea::OnGetInfo);
  on(kind::kWindowGetForeground, &WindowArea::OnGetForeground);
  on(kind::kWindowGetFocus, &WindowArea::OnGetFocus);
  on(kind::kWindowSetForeground, &WindowArea::OnSetForeground);
  on(kind::kWindowSetFocus, &WindowArea::OnSetFocus);
  on(kind::kWindowSetCapture, &WindowArea::OnSetCapture);
  on(kind::kWindowPost, &WindowArea::OnPost);
  on(kind::kWindowSend, &WindowArea::OnSend);
  on(kind::kWindowSent, &WindowArea::OnSendAnswer);
  on(kind::kWindowSetCursor, &WindowArea::OnSetCursor);
  on(kind::kWindowInvalidate, &WindowArea::OnInvalidate);
  on(kind::kWindowIdleProbe, &WindowArea::OnIdleAnswer);
  on(kind::kInputEvent, &WindowArea::OnInputAnswer);
  on(kind::kToolInput, &WindowArea::OnToolInput);
  on(kind::kToolListWindows, &WindowArea::OnListWindows);
  on(kind::kToolWaitWindow, &WindowArea::OnWaitWindow);
  on(kind::kToolInvalidateAll, &WindowArea::OnInvalidateAll);
  on(kind::kToolWaitIdle, &WindowArea::OnWaitIdle);
}

void WindowArea::Start() {
  if (!server_.screen().owner()) return;
  constexpr std::uint32_t kPopupVisible = 0x90000000;  // WS_POPUP | WS_VISIBLE
  task_bar_ = model_.Create(kServerOwner, 0, u"HHTaskBar", u"", Rect{0, 454, 800, 480}, kPopupVisible, kExTopMost);
  model_.Show(task_bar_, true);
  Refresh();
}

std::uint64_t WindowArea::DeviceDeadline(std::uint32_t host_ms) const {
  if (host_ms == kind::kForever) return 0;
  return ce::clock::NowMs() + static_cast<std::uint64_t>(static_cast<double>(host_ms) * ce::clock::Scale());
}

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

void WindowArea::WriteInfo(wire::Writer& w, const Window& window) const {
  w.U32(window.id).U32(window.parent).Str16(window.class_name).Str16(window.title);
  w.I32(window.rect.left).I32(window.rect.top).I32(window.rect.right).I32(window.rect.bottom);
  w.U32(window.style).U32(window.exstyle).U8(window.visible ? 1 : 0).U8(window.enabled ? 1 : 0);
  w.U32(model_.ZIndex(window.id)).U8(model_.foreground() == window.id ? 1 : 0).U8(model_.focus() == window.id ? 1 : 0);
  w.U8(window.has_region ? 1 : 0).U32(OwnerPid(window)).Str8(OwnerName(window));
}

void WindowArea::OnClientGone(const Client& client) {
  std::vector<std::uint32_t> removed = model_.DestroyOwnedBy(client.id);
  if (!removed.empty()) {
    Journal(client.name + " is gone with its " + std::to_string(removed.size()) + " window(s)");
    Refresh();
    CheckWaits();
  }
  if (wait_cursor_clients_.erase(client.id)) UpdateWaitCursor();
  // Sends to the program get 0; the answers to its own sends have nobody to go to.
  for (auto it = sends_.begin(); it != sends_.end();) {
    if (it->second.target_client == client.id) {
      server_.Reply(it->second.sender, wire::Writer().I64(0));
      it = sends_.erase(it);
    } else if (it->second.sender.client == client.id) {
      it = sends_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(unanswered_input_, [&](const auto& kv) { return kv.second == client.id; });
  // Input on its way to the program is lost with it.
  std::vector<std::uint32_t> lost;
  for (auto& [seq, job_id] : input_pushes_) {
    auto job = inputs_.find(job_id);
    if (job != inputs_.end() && job->second.target_client == client.id) lost.push_back(seq);
  }
  for (std::uint32_t seq : lost) {
    std::uint64_t job_id = input_pushes_[seq];
    input_pushes_.erase(seq);
    HalfDone(job_id, false);
  }
  std::vector<std::uint64_t> idle_done;
  for (auto& [id, job] : idles_) {
    if (job.client == client.id) idle_done.push_back(id);
  }
  for (std::uint64_t id : idle_done) {
    server_.Cancel(idles_[id].timer);
    server_.Reply(idles_[id].tool, wire::Writer().U32(1));
    idles_.erase(id);
  }
}

void WindowArea::OnShutdown() {
  for (auto& [seq, send] : sends_) server_.Reply(send.sender, wire::Writer().I64(0));
  sends_.clear();
  for (auto& [id, job] : waits_) server_.Reply(job.tool, wire::Writer().U32(0).U32(0));
  waits_.clear();
  for (auto& [id, job] : idles_) server_.Reply(job.tool, wire::Writer().U32(0));
  idles_.clear();
  for (auto& [id, job] : inputs_) {
    wire::Writer w;
    w.U32(static_cast<std::uint32_t>(kind::InputOutcome::kDropped)).U32(0).U32(0).Str8("");
    server_.Reply(job.tool, w);
  }
  inputs_.clear();
  input_pushes_.clear();
  unanswered_input_.clear();
}

void RegisterWindowArea(Server& server) { server.AddModule<WindowArea>(server); }

}  // namespace devsim::server::window

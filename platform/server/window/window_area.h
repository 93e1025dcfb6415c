// The window area of the server: the window table behind the programs' window requests, the
// owner map in the shared screen, invalidation of what a change uncovers, input routing,
// messages between programs, the task bar, the wait cursor and the tool's window queries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/server.h"
#include "protocol/window_kinds.h"
#include "window/screen_marks.h"
#include "window/window_model.h"

namespace devsim::server::window {

class WindowArea : public Module {
 public:
  explicit WindowArea(Server& server);
  ~WindowArea() override;

  void OnClientGone(const Client& client) override;
  void OnShutdown() override;

  WindowModel& model() { return model_; }
  // The touch calibration borrows the whole screen: held, no window owns a pixel; given back,
  // the owner map is made again and every visible window repaints.
  void HoldScreen(bool held);

 private:
  // A send from one program waiting for the target's answer.
  struct PendingSend {
    PendingReply sender;
    std::uint32_t target_client = 0;
  };
  // One kToolInput request, half by half.
  struct InputJob {
    PendingReply tool;
    kind::InputAction action{};
    int x = 0;
    int y = 0;
    std::uint32_t vk = 0;
    int step = 0;  // which half is on its way (taps and keys have two)
    bool dropped = false;
    std::uint32_t target = 0;
    std::uint32_t target_client = 0;
    std::uint32_t target_pid = 0;
    std::string target_name;
    std::uint64_t timer = 0;
  };
  struct WaitJob {
    PendingReply tool;
    kind::WaitFor condition{};
    std::u16string class_name;
    std::uint64_t timer = 0;
  };
  struct IdleJob {
    PendingReply tool;
    std::uint32_t client = 0;
    std::uint64_t timer = 0;
  };

  void RegisterHandlers();
  void Start();  // once the screen exists: the task bar

  // Window requests (window_requests.cpp).
  void OnCreate(Client& c, const wire::Packet& p);
  void OnDestroy(Client& c, const wire::Packet& p);
  void OnShow(Client& c, const wire::Packet& p);
  void OnSetPos(Client& c, const wire::Packet& p);
  void OnSetStyle(Client& c, const wire::Packet& p);
  void OnSetText(Client& c, const wire::Packet& p);
  void OnEnable(Client& c, const wire::Packet& p);
  void OnSetRegion(Client& c, const wire::Packet& p);
  void OnFind(Client& c, const wire::Packet& p);
  void OnGetInfo(Client& c, const wire::Packet& p);
  void OnGetForeground(Client& c, const wire::Packet& p);
  void OnGetFocus(Client& c, const wire::Packet& p);
  void OnSetForeground(Client& c, const wire::Packet& p);
  void OnSetFocus(Client& c, const wire::Packet& p);
  void OnSetCapture(Client& c, const wire::Packet& p);
  void OnSetCursor(Client& c, const wire::Packet& p);
  bool WantsWaitCursor() const;
  void UpdateWaitCursor();
  void ScheduleRestamp();
  void OnInvalidate(Client& c, const wire::Packet& p);
  // Tells the owner of a window that someone else changed it.
  void NotifyChanged(const Client& by, std::uint32_t id);

  // Messages between programs (message_relay.cpp).
  void OnPost(Client& c, const wire::Packet& p);
  void OnSend(Client& c, const wire::Packet& p);
  void OnSendAnswer(Client& c, const wire::Packet& p);

  // Input (input_routing.cpp).
  void OnToolInput(Client& c, const wire::Packet& p);
  void OnInputAnswer(Client& c, const wire::Packet& p);
  void DeliverNext(std::uint64_t job_id);
  void FinishInput(std::uint64_t job_id, kind::InputOutcome outcome);
  void HalfDone(std::uint64_t job_id, bool taken);

  // Tool queries (tool_queries.cpp).
  void OnListWindows(Client& c, const wire::Packet& p);
  void OnWaitWindow(Client& c, const wire::Packet& p);
  void OnInvalidateAll(Client& c, const wire::Packet& p);
  void OnWaitIdle(Client& c, const wire::Packet& p);
  void OnIdleAnswer(Client& c, const wire::Packet& p);
  void CheckWaits();
  bool WaitHolds(const WaitJob& job, std::uint32_t* found) const;
  // A device time `host_ms` host milliseconds from now (kForever: never).
  std::uint64_t DeviceDeadline(std::uint32_t host_ms) const;

  // The screen (screen_refresh.cpp): recomputes the owner map and invalidates what changed
  // hands; windows in `whole` (moved, resized) are invalidated whole.
  void Refresh();
  void InvalidateWhole(std::uint32_t id) { whole_.insert(id); }
  void PushInvalidate(std::uint32_t id, const std::vector<Rect>& rects);
  void WriteInfo(wire::Writer& w, const Window& window) const;
  std::uint32_t OwnerPid(const Window& window) const;
  std::string OwnerName(const Window& window) const;
  void Journal(const std::string& text) { server_.journal().Write("devsim", text); }

  Server& server_;
  WindowModel model_;
  std::vector<std::uint32_t> next_map_;
  std::set<std::uint32_t> whole_;
  std::uint32_t task_bar_ = 0;
  ScreenMarks marks_;
  std::set<std::uint32_t> wait_cursor_clients_;
  std::uint64_t cursor_timer_ = 0;
  bool pen_down_ = false;
  bool screen_held_ = false;

  std::map<std::uint32_t, PendingSend> sends_;  // by the seq of the push to the target
  std::uint64_t next_job_ = 1;
  std::map<std::uint64_t, InputJob> inputs_;
  std::map<std::uint32_t, std::uint64_t> input_pushes_;  // push seq -> input job
  std::map<std::uint32_t, std::uint32_t> unanswered_input_;  // push seq -> client, until answered
  std::map<std::uint64_t, WaitJob> waits_;
  std::map<std::uint64_t, IdleJob> idles_;
  std::map<std::uint32_t, std::uint64_t> idle_pushes_;  // push seq -> idle job
};

// Adds the window area to a server (one line in areas.cpp).
void RegisterWindowArea(Server& server);

}  // namespace devsim::server::window

// The window area of the server: the window table behind the programs' window requests, the
// owner map in the shared screen, invalidation of what a change uncovers, input routing,
// messages between programs, the task bar, the wait cursor and the tool's window queries.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/server.h"
#include "devices/device_input.h"
#include "protocol/input.h"
#include "protocol/tool.h"
#include "protocol/window.h"
#include "window/input_delivery.h"
#include "window/screen_marks.h"
#include "window/window_model.h"

namespace devsim::server::window {

inline protocol::Rect ToWire(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

class WindowArea : public Area {
 public:
  explicit WindowArea(Server& server);

  void OnClientGone(const Client& client) override;
  void OnShutdown() override;
  void OnActivity() override;

  WindowModel& model() { return model_; }
  // The touch calibration borrows the whole screen: held, no window owns a pixel; given back,
  // the owner map is made again and every visible window repaints.
  void HoldScreen(bool held);
  // What sees each input event before it is routed: TRUE when it took the event for itself
  // and no window gets it. None: every event is routed.
  using InputFilter = std::function<bool(const devices::DeviceInput&)>;
  void FilterInputWith(InputFilter filter) { input_filter_ = std::move(filter); }

 private:
  // A send waiting for the target's answer: from a program, or from the tool (its job).
  struct PendingSend {
    Deferred<protocol::WindowSend> sender;
    std::uint32_t target_client = 0;
    std::uint64_t tool_job = 0;
  };
  struct WaitJob {
    Deferred<protocol::ToolWaitWindow> tool;
    kind::WaitFor condition{};
    std::u16string class_name;
    std::uint64_t timer = 0;
  };
  struct IdleJob {
    Deferred<protocol::ToolWaitIdle> tool;
    std::uint32_t pid = 0;
    std::string name;
    std::uint64_t timer = 0;
  };
  // A message of the tool (devsim post, devsim send) until it is handled.
  struct MessageJob {
    Deferred<protocol::ToolPostMessage> tool;  // a send's as well: their replies are one
    protocol::ToolMessageReply reply;
    std::uint32_t target_client = 0;
    std::uint32_t send = 0;  // the push of a send not answered yet
    std::uint64_t timer = 0;
  };

  void RegisterHandlers();
  void Start();  // once the screen exists: the task bar

  // The window a request names; nullptr, with the request refused, when there is none
  // (ERROR_INVALID_WINDOW_HANDLE) or, when the caller must own it, it is another's
  // (ERROR_ACCESS_DENIED).
  enum class Access { kAny, kOwner };
  Window* Lookup(ServedCall& call, std::uint32_t id, Access access = Access::kAny);

  // Window requests (window_requests.cpp).
  void OnCreate(Call<protocol::WindowCreate>& call);
  void OnDestroy(Call<protocol::WindowDestroy>& call);
  void OnShow(Call<protocol::WindowShow>& call);
  void OnSetPos(Call<protocol::WindowSetPos>& call);
  void OnSetStyle(Call<protocol::WindowSetStyle>& call);
  void OnSetText(Call<protocol::WindowSetText>& call);
  void OnEnable(Call<protocol::WindowEnable>& call);
  void OnSetRegion(Call<protocol::WindowSetRegion>& call);
  void OnFind(Call<protocol::WindowFind>& call);
  void OnGetInfo(Call<protocol::WindowGetInfo>& call);
  void OnGetForeground(Call<protocol::WindowGetForeground>& call);
  void OnGetFocus(Call<protocol::WindowGetFocus>& call);
  void OnSetForeground(Call<protocol::WindowSetForeground>& call);
  void OnSetFocus(Call<protocol::WindowSetFocus>& call);
  void OnSetCapture(Call<protocol::WindowSetCapture>& call);
  void OnSetCursor(Call<protocol::WindowSetCursor>& call);
  void OnSetShownText(Call<protocol::WindowSetShownText>& call);
  bool WantsWaitCursor() const;
  void UpdateWaitCursor();
  void ScheduleRestamp();
  void OnInvalidate(Call<protocol::WindowInvalidate>& call);
  // Tells the owner of a window that someone else changed it.
  void NotifyChanged(const Client& by, std::uint32_t id);

  // Messages between programs (message_relay.cpp).
  void OnPost(Call<protocol::WindowPost>& call);
  void OnSend(Call<protocol::WindowSend>& call);
  void OnSendAnswer(Answered<protocol::WindowSent>& answered);
  // Pushes a send to the window's owner, which has one more to handle.
  std::uint32_t PushSend(const Window& window, const protocol::WindowMessage& message);

  // Input (input_routing.cpp).
  void OnToolInput(Call<protocol::ToolInput>& call);
  void OnInputAnswer(Answered<protocol::InputEvent>& answered);
  void DeliverNext(std::uint64_t id);
  // Routes and pushes the half on its way.
  enum class HalfPush { kPushed, kTakenHere, kDropped };
  HalfPush PushHalf(InputDelivery& delivery);
  void HalfDone(std::uint64_t id, bool taken);
  // Moves the delivery on as far as its target's state allows.
  void Advance(std::uint64_t id);
  // A target that waits gets the rest of the action at once, queued for later.
  void PushRest(InputDelivery& delivery);
  void FinishInput(std::uint64_t id, kind::InputOutcome outcome);
  void CheckDeliveries();
  // Once the device has settled: what became of what the target client was given (handled,
  // or it blocked in a wait); nothing while it or another program still runs.
  std::optional<kind::InputOutcome> SettledOutcome(std::uint32_t target) const;
  // The wait a blocked target is in, for the tool ("" for another outcome).
  std::string BlockedIn(std::uint32_t client, kind::InputOutcome outcome) const;
  // TRUE when a service took the input message (WM_LBUTTONDOWN, WM_KEYUP, ...) for itself.
  bool Filtered(std::uint32_t message, int x, int y, std::uint32_t vk) const;

  // Tool queries (tool_queries.cpp).
  void OnListWindows(Call<protocol::ToolListWindows>& call);
  void OnWaitWindow(Call<protocol::ToolWaitWindow>& call);
  void OnInvalidateAll(Call<protocol::ToolInvalidateAll>& call);
  void OnWaitIdle(Call<protocol::ToolWaitIdle>& call);
  void CheckWaits();
  bool WaitHolds(const WaitJob& job, std::uint32_t* found) const;
  void CheckIdleWaits();
  bool IdleHolds(const IdleJob& job) const;

  // The tool's messages (tool_messages.cpp).
  void OnToolPost(Call<protocol::ToolPostMessage>& call);
  void OnToolSend(Call<protocol::ToolSendMessage>& call);
  // The job of a message to the window of its class; nothing (the call refused) without one.
  template <class R>
  std::optional<std::uint64_t> StartMessage(Call<R>& call, const Window** window);
  void CheckMessages();
  void FinishMessage(std::uint64_t id, kind::InputOutcome outcome);

  // The screen (screen_refresh.cpp): recomputes the owner map and invalidates what changed
  // hands; windows in `whole` (moved, resized) are invalidated whole.
  void Refresh();
  void InvalidateWhole(std::uint32_t id) { whole_.insert(id); }
  void PushInvalidate(std::uint32_t id, const std::vector<Rect>& rects);
  protocol::WindowInfo InfoOf(const Window& window) const;
  std::uint32_t OwnerPid(const Window& window) const;
  std::string OwnerName(const Window& window) const;
  void Journal(const std::string& text) { server_.journal().Write("devsim", text); }
  // One line when the foreground window changed since the last.
  void JournalForeground();

  Server& server_;
  WindowModel model_;
  std::vector<std::uint32_t> next_map_;
  std::set<std::uint32_t> whole_;
  std::uint32_t task_bar_ = 0;
  ScreenMarks marks_;
  std::set<std::uint32_t> wait_cursor_clients_;
  std::uint64_t cursor_timer_ = 0;
  std::uint32_t journaled_foreground_ = 0;
  bool pen_down_ = false;
  bool screen_held_ = false;
  InputFilter input_filter_;

  std::map<std::uint32_t, PendingSend> sends_;  // by the seq of the push to the target
  std::uint64_t next_job_ = 1;
  std::map<std::uint64_t, InputDelivery> deliveries_;
  // Input events pushed and not answered yet, by push seq: the client they went to. A program
  // with too many of them gets no more.
  std::map<std::uint32_t, std::uint32_t> unanswered_input_;
  std::map<std::uint64_t, WaitJob> waits_;
  std::map<std::uint64_t, IdleJob> idles_;
  std::map<std::uint64_t, MessageJob> messages_;
};

}  // namespace devsim::server::window

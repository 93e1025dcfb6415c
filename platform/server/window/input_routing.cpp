// Input from the tool and the viewer: each event is routed when its turn comes, pushed to the
// program of its window, and the request is answered once that program has handled it (a tap
// or a key: both halves) and the device has settled, or once it blocks in a wait.
#include <ce/base.h>
#include <ce/window.h>

#include <cstdio>

#include "window/window_area.h"

namespace devsim::server::window {
namespace {

// How many pushed events one program may leave unanswered before further ones to it are dropped.
constexpr std::size_t kMaxWaitingInput = 64;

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

// Offers the event to the input filter, if one is set; TRUE means the filter took it and no window
// may get it.
bool WindowArea::Filtered(std::uint32_t message, int x, int y, std::uint32_t vk) const {
  if (!input_filter_) return false;
  devices::DeviceInput input{devices::InputKind::kPenDown, x, y, vk};
  switch (message) {
    case WM_LBUTTONDOWN: input.kind = devices::InputKind::kPenDown; break;
    case WM_MOUSEMOVE: input.kind = devices::InputKind::kPenMove; break;
    case WM_LBUTTONUP: input.kind = devices::InputKind::kPenUp; break;
    case WM_KEYDOWN: input.kind = devices::InputKind::kKeyDown; break;
    case WM_KEYUP: input.kind = devices::InputKind::kKeyUp; break;
    default: return false;
  }
  return input_filter_(input);
}

void WindowArea::OnToolInput(Call<protocol::ToolInput>& call) {
  const protocol::ToolInput& r = call.request();
  // The action comes from a request and may hold a number outside the enum, so it is checked
  // before anything switches on it.
  if (static_cast<std::uint32_t>(r.action) > static_cast<std::uint32_t>(kind::InputAction::kKeyUp))
    return call.Refuse(ERROR_INVALID_PARAMETER);
  // Built before the range checks because pen() decides which of them applies: a point on the
  // screen, or a key from 1 to 0xFF.
  InputDelivery delivery(call.Defer(), r);
  if (delivery.pen() && (r.x < 0 || r.y < 0 || r.x >= WindowModel::kWidth || r.y >= WindowModel::kHeight))
    return call.Refuse(ERROR_INVALID_PARAMETER);
  if (!delivery.pen() && (r.virtual_key == 0 || r.virtual_key > 0xFF)) return call.Refuse(ERROR_INVALID_PARAMETER);
  std::uint64_t id = next_job_++;
  if (r.timeout_ms != kind::kForever) {
    // The timer holds the id and not the delivery, so firing after the delivery has ended finds
    // nothing and does nothing.
    delivery.timer = server_.AfterHost(r.timeout_ms, [this, id] {
      auto it = deliveries_.find(id);
      if (it == deliveries_.end()) return;
      // This timer has just fired; clearing it keeps FinishInput from cancelling it.
      it->second.timer = 0;
      FinishInput(id, kind::InputOutcome::kTimedOut);
    });
  }
  // Stored before it is delivered, since DeliverNext looks it up by id and may already finish and
  // erase it.
  deliveries_.emplace(id, std::move(delivery));
  DeliverNext(id);
}

// Routes the current half and pushes it if a program owns the window. kTakenHere means the server
// consumed it, kDropped that nobody got it, and kPushed that an answer is now awaited. The caller
// moves the delivery on.
WindowArea::HalfPush WindowArea::PushHalf(InputDelivery& delivery) {
  const std::uint32_t message = delivery.message();
  const bool pen = delivery.pen();
  // The calibration screen and a suspended device take input before any window.
  if (Filtered(message, delivery.x(), delivery.y(), delivery.virtual_key())) {
    delivery.RoutedTo(Route{}, 0, "");
    return HalfPush::kTakenHere;
  }
  Route route;
  std::uint32_t wparam = delivery.virtual_key();
  if (pen) {
    route = model_.RoutePen(delivery.x(), delivery.y(), server_.screen().owner());
    // Updated before wparam is built, and even if no window is hit: a press carries MK_LBUTTON, a
    // release 0, and a move the button only between the two.
    if (message == WM_LBUTTONDOWN) pen_down_ = true;
    if (message == WM_LBUTTONUP) pen_down_ = false;
    wparam = pen_down_ ? MK_LBUTTON : 0;
  } else {
    route = model_.RouteKey();
  }
  char what[96];
  if (pen) {
    std::snprintf(what, sizeof what, "input %s %d %d", NameOf(message), delivery.x(), delivery.y());
  } else {
    std::snprintf(what, sizeof what, "input %s 0x%X", NameOf(message), delivery.virtual_key());
  }
  if (route.window == 0) {
    delivery.RoutedTo(route, 0, "");
    // Moves are left out of the journal, here and below.
    if (message != WM_MOUSEMOVE) Journal(std::string(what) + " dropped: " + route.why);
    return HalfPush::kDropped;
  }
  const Window* w = model_.Find(route.window);
  delivery.RoutedTo(route, OwnerPid(*w), OwnerName(*w));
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
  if (w->owner == kServerOwner) return HalfPush::kTakenHere;
  // A program that takes nothing (hung, or blocked for long) must not fill its socket: the
  // server would block on it.
  std::size_t waiting = 0;
  // Counts this program's pushes over all deliveries: with 64 unanswered, the next event is
  // dropped instead of pushed.
  for (const auto& [seq, client] : unanswered_input_) waiting += client == route.owner ? 1 : 0;
  if (waiting >= kMaxWaitingInput) {
    Journal(std::string(what) + " dropped: " + OwnerName(*w) + " takes no input");
    return HalfPush::kDropped;
  }
  const std::int32_t x = pen ? delivery.x() : 0;
  const std::int32_t y = pen ? delivery.y() : 0;
  std::uint32_t seq = server_.Push(route.owner, protocol::InputEvent{route.window, message, x, y, wparam});
  // Nothing was pushed, so Pushed is not called and the program to settle around stays that of an
  // earlier half, if there was one.
  if (seq == 0) return HalfPush::kDropped;
  delivery.Pushed(seq);
  // Stays until the program answers, even when the delivery times out first, so the count shows
  // what the program has yet to take.
  unanswered_input_[seq] = route.owner;
  return HalfPush::kPushed;
}

// Sends the current half and acts on where it went. A tap on a server window runs through in one
// call: press taken, HalfDone, release taken, HalfDone, then Advance finishes it.
void WindowArea::DeliverNext(std::uint64_t id) {
  auto it = deliveries_.find(id);
  if (it == deliveries_.end()) return;
  switch (PushHalf(it->second)) {
    // The target may be blocked already, in which case Advance queues the rest at once.
    case HalfPush::kPushed: return Advance(id);
    case HalfPush::kTakenHere: return HalfDone(id, true);
    case HalfPush::kDropped: return HalfDone(id, false);
  }
}

void WindowArea::HalfDone(std::uint64_t id, bool taken) {
  auto it = deliveries_.find(id);
  if (it == deliveries_.end()) return;
  // The second half is sent even if the first was dropped; the delivery remembers the drop for its
  // outcome.
  if (it->second.HalfDone(taken)) return DeliverNext(id);
  Advance(id);
}

// Counts the current half as given and pushes what remains without waiting for answers. For a tap
// whose press is out, it pushes the release and ends in kSettling. What PushHalf returns is not
// looked at, since a later half does not change the outcome.
void WindowArea::PushRest(InputDelivery& delivery) {
  while (delivery.HalfDone(true)) PushHalf(delivery);
}

// The outcome once the device has settled and the target is idle, blocked or gone; empty means
// keep waiting.
std::optional<kind::InputOutcome> WindowArea::SettledOutcome(std::uint32_t target) const {
  if (!server_.activity().Settled()) return std::nullopt;
  const Client* c = server_.FindClient(target);
  // Gone: it handled what it got by going.
  if (!c) return kind::InputOutcome::kHandled;
  switch (Activity::Of(*c)) {
    case State::kIdle: return kind::InputOutcome::kHandled;
    case State::kBlocked: return kind::InputOutcome::kBlocked;
    case State::kBusy: break;
  }
  return std::nullopt;
}

std::string WindowArea::BlockedIn(std::uint32_t client, kind::InputOutcome outcome) const {
  const Client* c = server_.FindClient(client);
  return c && outcome == kind::InputOutcome::kBlocked ? Activity::BlockedIn(*c) : "";
}

// Moves a delivery as far as its target's present state allows. It may be called at any time: if
// nothing has changed it returns, and an id already finished is ignored. It can erase the
// delivery, so callers must not use their reference or iterator afterwards.
void WindowArea::Advance(std::uint64_t id) {
  auto it = deliveries_.find(id);
  if (it == deliveries_.end()) return;
  InputDelivery& delivery = it->second;
  const Client* target = server_.FindClient(delivery.target_client());
  const State state = target ? Activity::Of(*target) : State::kIdle;
  switch (delivery.phase()) {
    case InputDelivery::Phase::kOnItsWay:
      // Blocked before it took it: the rest waits in its queue with it.
      if (target && state == State::kBlocked) {
        PushRest(delivery);
        // PushRest left the delivery in kSettling, so this second call goes no deeper.
        return Advance(id);
      }
      return;
    case InputDelivery::Phase::kHandling:
      // Still working on the half; a later check looks again.
      if (state == State::kBusy) return;
      if (state == State::kBlocked) {
        PushRest(delivery);
        return Advance(id);
      }
      return HalfDone(id, true);
    case InputDelivery::Phase::kSettling: {
      // Taken by the server, or by nobody: no program to wait for.
      if (delivery.program_client() == 0 || delivery.dropped()) {
        return FinishInput(id, delivery.dropped() ? kind::InputOutcome::kDropped : kind::InputOutcome::kHandled);
      }
      if (auto outcome = SettledOutcome(delivery.program_client())) return FinishInput(id, *outcome);
      return;
    }
  }
}

void WindowArea::CheckDeliveries() {
  // The ids are copied first because Advance may erase entries, which would break a loop over the
  // map itself.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, delivery] : deliveries_) ids.push_back(id);
  for (std::uint64_t id : ids) Advance(id);
}

void WindowArea::FinishInput(std::uint64_t id, kind::InputOutcome outcome) {
  auto it = deliveries_.find(id);
  if (it == deliveries_.end()) return;
  // Taken out of the map before the reply, so a second finish for the same id, such as the
  // time-out's, finds nothing and the tool is answered once.
  InputDelivery delivery = std::move(it->second);
  deliveries_.erase(it);
  if (delivery.timer) server_.Cancel(delivery.timer);
  protocol::ToolInput::Reply reply = delivery.Reply(outcome);
  reply.blocked_in = BlockedIn(delivery.program_client(), outcome);
  server_.Reply(delivery.tool(), reply);
}

void WindowArea::OnInputAnswer(Answered<protocol::InputEvent>& answered) {
  auto unanswered = unanswered_input_.find(answered.push);
  // Done before the search below, since the delivery may have ended while its push was still
  // unanswered.
  if (unanswered != unanswered_input_.end() && unanswered->second == answered.client.id) {
    unanswered_input_.erase(unanswered);
  }
  for (auto& [id, delivery] : deliveries_) {
    if (!delivery.Awaits(answered.push)) continue;
    if (delivery.target_client() != answered.client.id) return;
    // HalfDone and Advance may erase this entry, so the loop must be left right after them.
    if (!answered.answer.taken) return HalfDone(id, false);
    delivery.Taken();
    return Advance(id);
  }
}

}  // namespace devsim::server::window

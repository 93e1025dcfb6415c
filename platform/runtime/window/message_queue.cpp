#include "window/message_queue.h"

#include <poll.h>
#include <time.h>

#include "base/device_clock.h"
#include "window/message_marshal.h"
#include "window/server_link.h"
#include "window/timers.h"
#include "window/visible_area.h"
#include "window/window_record.h"

namespace ce::win {
namespace {

using devsim::wire::Packet;
namespace protocol = devsim::protocol;

bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter && m.hwnd != filter) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

void AnswerInput(const Packet& push, bool taken) {
  if (Link()) link::Answer<protocol::InputEvent>(push, {taken});
}

// Input names the server's window (the one under the pen, the capturing one or the focus
// window); the program picks its child under the pen and makes the point a client point.
bool ResolveInput(Queued& q) {
  Window* w = Find(q.msg.hwnd);
  if (!w || w->destroying) return false;
  if (q.msg.message >= WM_MOUSEFIRST && q.msg.message <= WM_MOUSELAST) {
    HWND target = q.msg.hwnd;
    if (GetCapture() != target) target = ChildAt(target, q.screen.x, q.screen.y);
    const Window* t = Find(target);
    q.msg.hwnd = target;
    q.msg.lParam = MAKELPARAM(q.screen.x - t->rect.left, q.screen.y - t->rect.top);
  }
  return true;
}

bool TakeInput(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  auto& input = Queue().input;
  for (auto it = input.begin(); it != input.end();) {
    Queued q = *it;
    if (!ResolveInput(q)) {
      // Its window went away while the event waited.
      AnswerInput(it->push, false);
      it = input.erase(it);
      continue;
    }
    if (!Matches(q.msg, filter, first, last)) {
      ++it;
      continue;
    }
    *out = q.msg;
    out->pt = q.screen;
    if (remove) {
      Queue().last_pen = q.screen;
      AnswerInput(it->push, true);
      input.erase(it);
    }
    return true;
  }
  return false;
}

bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  auto& posted = Queue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!Matches(it->msg, filter, first, last)) continue;
    *out = it->msg;
    if (remove) posted.erase(it);
    return true;
  }
  return false;
}

// A window of the tree that shows and has something to paint; parents before children.
HWND NeedsPaint(HWND hwnd, HWND filter) {
  const Window* w = Find(hwnd);
  if (!w || !w->visible()) return nullptr;
  if (!w->update.empty() && (!filter || filter == hwnd)) return hwnd;
  for (HWND child : w->children) {
    if (HWND found = NeedsPaint(child, filter)) return found;
  }
  return nullptr;
}

bool TakePaint(MSG* out, HWND filter, UINT first, UINT last) {
  if (!(first == 0 && last == 0) && (WM_PAINT < first || WM_PAINT > last)) return false;
  for (HWND top : TopLevels()) {
    if (HWND found = NeedsPaint(top, filter)) {
      *out = MSG{};
      out->hwnd = found;
      out->message = WM_PAINT;
      out->time = static_cast<DWORD>(ce::clock::NowMs());
      return true;
    }
  }
  return false;
}

bool WantsTimers(UINT first, UINT last) { return (first == 0 && last == 0) || (WM_TIMER >= first && WM_TIMER <= last); }

// Blocks until a packet comes from the server or the next timer the caller takes is due. With a
// server, the server is told the program is idle and wakes it for that timer itself, so that
// the device clock, scaled or virtual, is the server's alone to move.
void WaitForWork(HWND filter, UINT first, UINT last) {
  std::optional<std::uint64_t> due;
  if (WantsTimers(first, last)) due = NextTimerDue(filter);
  if (link::Connection* c = Link()) {
    c->ReportIdle(due.value_or(0));
    c->PumpOne(-1, link::WaitMode::kDispatchSends);
    return;
  }
  // Without a server only a timer can end the wait.
  int timeout_ms = -1;
  if (due) {
    std::uint64_t now = ce::clock::NowMs();
    std::int64_t ns = *due > now ? ce::clock::HostNanos(*due - now) : 0;
    timeout_ms = static_cast<int>((ns + 999999) / 1000000);
  }
  poll(nullptr, 0, timeout_ms);
}

}  // namespace

QueueState& Queue() {
  // Never destroyed: a program's global objects may still use windows while exiting.
  static auto& q = *new QueueState;
  return q;
}

LRESULT CallProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  return CallWindowProcW(w->proc, hwnd, message, wparam, lparam);
}

void HandleSend(const Packet& push) {
  protocol::WindowSent sent;
  protocol::WindowSent::Answer answer;
  if (protocol::Decode(push, &sent)) {
    Arrived arrived(sent, true);
    answer.result = CallProc(arrived.hwnd(), arrived.message(), arrived.wparam(), arrived.lparam());
    answer.data = arrived.AnswerData();
  }
  if (Link()) link::Answer<protocol::WindowSent>(push, answer);
}

bool NextMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool wait) {
  for (;;) {
    // What the server has sent meanwhile comes first, without waiting.
    if (link::Connection* c = Link()) {
      while (c->PumpOne(0, link::WaitMode::kDispatchSends)) {
      }
    }
    while (!Queue().sends.empty()) {
      Packet send = std::move(Queue().sends.front());
      Queue().sends.pop_front();
      HandleSend(send);
    }
    if (TakePosted(out, filter, first, last, remove)) return true;
    QueueState& q = Queue();
    if (q.quit && (first == 0 || (WM_QUIT >= first && WM_QUIT <= last))) {
      *out = MSG{};
      out->message = WM_QUIT;
      out->wParam = static_cast<WPARAM>(q.quit_code);
      if (remove) q.quit = false;
      return true;
    }
    if (TakeInput(out, filter, first, last, remove)) return true;
    if (TakePaint(out, filter, first, last)) return true;
    if (WantsTimers(first, last)) {
      if (auto timer = DueTimer(filter, remove)) {
        *out = *timer;
        return true;
      }
    }
    if (!wait) return false;
    WaitForWork(filter, first, last);
  }
}

}  // namespace ce::win

/*
 * Pen and Key put events in a queue, and Run takes them out on its own thread and sends them one
 * at a time. The mutex guards the queue and the stop flag, and is not held while sending.
 */
#include "viewer/input_sender.h"

#include <cstdio>

#include "client/input_requests.h"
#include "client/tool_client.h"

namespace devsim::viewer {
namespace {
constexpr std::uint32_t kInputTimeoutMs = 30000;
}

// thread_ is declared last, so the members Run uses exist before it starts.
InputSender::InputSender(std::string root) : root_(std::move(root)), thread_([this] { Run(); }) {}

InputSender::~InputSender() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void InputSender::Pen(kind::InputAction action, int x, int y) { Enqueue({action, x, y, 0}); }

void InputSender::Key(kind::InputAction action, std::uint32_t virtual_key) { Enqueue({action, 0, 0, virtual_key}); }

void InputSender::Enqueue(const Event& event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A busy program gets only the latest of a run of pen moves, as a slow device would.
    if (event.action == kind::InputAction::kMove && !queue_.empty() &&
        queue_.back().action == kind::InputAction::kMove) {
      // Press, move, move becomes press and the last move; a press or release in between is kept,
      // in order.
      queue_.back() = event;
    } else {
      queue_.push_back(event);
    }
  }
  wake_.notify_one();
}

void InputSender::Run() {
  tool::ToolClient client;
  for (;;) {
    Event event;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Empty here means stopping, so queued events go out first.
      if (queue_.empty()) return;
      event = queue_.front();
      queue_.pop_front();
    }
    // The event is dropped if no connection can be made; the next one tries again.
    if (!client.connected() && !client.Connect(root_, true)) continue;
    std::string error;
    if (!client::SendInput(client, event.action, event.x, event.y, event.key, kInputTimeoutMs, &error)) {
      std::fprintf(stderr, "devsim view: input: %s\n", error.c_str());
      if (client.last_failure() == tool::ToolClient::Failure::kGone) client.Close();
    }
  }
}

}  // namespace devsim::viewer

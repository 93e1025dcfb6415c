// Sends the viewer's pen and key input on a thread of its own: an input request waits until
// the target program took the event, and the picture must keep coming meanwhile.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "protocol/input.h"

namespace devsim::viewer {

class InputSender {
 public:
  explicit InputSender(std::string root);
  ~InputSender();  // sends what is queued, then stops

  void Pen(kind::InputAction action, int x, int y);
  void Key(kind::InputAction action, std::uint32_t virtual_key);

 private:
  struct Event {
    kind::InputAction action;
    int x, y;
    std::uint32_t key;
  };
  void Enqueue(const Event& event);
  void Run();

  std::string root_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Event> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace devsim::viewer

// How a message's parameters cross to another program. Numbers cross as they are; a pointer
// means nothing in another process, so the text of WM_SETTEXT and the buffer of WM_GETTEXT
// travel as data when the message is sent, and every other parameter that points at data (or
// one of those two in a post, which the platform never carries) reaches the receiver as 0.
#pragma once

#include <ce/window.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/window.h"

namespace ce::win {

// The most characters a WM_GETTEXT buffer crosses with, whatever size the sender gave.
constexpr std::size_t kMaxCarriedChars = 65536;

// What a sender puts on the wire for a message to another program's window; a post carries
// no data.
devsim::protocol::WindowMessage Outgoing(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, bool sent);
// The sender's side of the answer: WM_GETTEXT's text copied into the sender's buffer, within
// the size it gave. The result the sender sees.
LRESULT TakeAnswer(UINT message, WPARAM wparam, LPARAM lparam, const devsim::protocol::WindowSend::Reply& reply);

// A message from another program as this program's window procedure gets it: parameters that
// point into storage of its own, or 0.
class Arrived {
 public:
  Arrived(const devsim::protocol::WindowMessage& m, bool sent);
  Arrived(const Arrived&) = delete;
  Arrived& operator=(const Arrived&) = delete;

  HWND hwnd() const { return hwnd_; }
  UINT message() const { return message_; }
  WPARAM wparam() const { return wparam_; }
  LPARAM lparam() const { return lparam_; }
  // The data that goes back with the result (WM_GETTEXT: what the procedure wrote).
  std::vector<std::uint8_t> AnswerData() const;

 private:
  HWND hwnd_;
  UINT message_;
  WPARAM wparam_ = 0;
  LPARAM lparam_ = 0;
  std::u16string text_;  // the receiver's copy of the text, or its buffer
  bool text_out_ = false;
};

}  // namespace ce::win

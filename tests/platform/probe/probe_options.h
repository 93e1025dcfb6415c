// What a probe window does, from its command line:
//   CLASS [--rect L,T,R,B] [--color RRGGBB] [--talk PEER]
//         [--on-tap hide|box|invalidate=CLASS|recolor|sleep=MS]
//         [--timers] [--clock] [--spin MS] [--sleep MS] [--ticks N,MS] [--open PATH]
// Every message it handles is written to the journal as "CLASS: what".
#pragma once

#include <ce/base.h>

#include <string>

namespace probe {

enum class OnTap { kNothing, kHide, kBox, kInvalidate, kRecolor, kSleep };

struct Options {
  std::u16string class_name;
  bool full_screen = true;
  RECT rect{0, 0, 0, 0};
  bool fill = false;
  COLORREF color = 0;       // as RGB()
  std::u16string talk_to;   // the peer's class for the send and post exchange
  OnTap on_tap = OnTap::kNothing;
  std::u16string invalidate;  // the class of the window a tap invalidates
  DWORD tap_sleep_ms = 0;     // how long a tap's handler sleeps
  bool timers = false;      // the timer-priority sequence
  bool clock = false;       // writes its GetTickCount at start
  DWORD spin_ms = 0;        // host ms it runs before its first call of the platform
  DWORD sleep_ms = 0;       // a Sleep once its window shows, with its tick counts around it
  DWORD ticks = 0;          // a timer of tick_ms that ticks this often, each tick written
  DWORD tick_ms = 0;
  std::u16string open;      // a device file it opens for reading and closes, at start
};

// FALSE for a command line it does not understand.
bool ParseOptions(const std::u16string& command_line, Options* out);

}  // namespace probe

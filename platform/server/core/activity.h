// What each program of the device is doing, as the virtual clock and the tool's waits see it:
// busy (running, or just started and not connected yet), idle in its message wait, or blocked
// in a wait whose reply the server holds back (protocol/clock.h). The server keeps the
// per-connection facts in Client; this puts them together over the whole device.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/client.h"

namespace devsim::server {

class Server;

enum class State { kBusy, kIdle, kBlocked };

// One program of the device: a connected client, or a started process not connected (yet).
struct Program {
  std::uint32_t client = 0;  // 0: not connected
  pid_t pid = 0;
  std::string name;
};

class Activity {
 public:
  explicit Activity(Server& server) : server_(server) {}

  // A program the device started: busy until it is connected and waits; gone at its end.
  void Started(pid_t pid, std::string name);
  void Ended(pid_t pid);
  // A program's connection is gone.
  void Gone(const Client& c);

  static State Of(const Client& c);
  // Nothing left that it would do by itself: idle, or blocked in a wait without a deadline.
  static bool Quiet(const Client& c);
  // What it waits in ("Sleep", "SendMessage", ...), or "" when it is not blocked.
  static const char* BlockedIn(const Client& c);

  State Of(const Program& p) const;
  bool Quiet(const Program& p) const;
  // Every program idle or blocked: nothing runs, time may pass.
  bool Settled() const;
  // The programs of the device with this pid, or this name (case-insensitively, ".exe" may be
  // left out); pid 0 and no name: all of them.
  std::vector<Program> Find(std::uint32_t pid, const std::string& name) const;
  // Whether the device runs, or ran, a program of this pid or name.
  bool Known(std::uint32_t pid, const std::string& name) const;

  // Called by whatever changes a program's state; the server tells its areas at the end of
  // its turn, and the virtual clock looks whether it may move.
  void Touch() { changed_ = true; }
  bool TakeChange() {
    bool was = changed_;
    changed_ = false;
    return was;
  }

 private:
  Server& server_;
  std::map<pid_t, std::string> started_;  // running programs the device started, by pid
  std::map<pid_t, std::string> ended_;    // and those that have ended or gone
  bool changed_ = false;
};

// Whether a program's name answers to what a person typed, case aside and with or without
// ".exe": "homemenu.exe" to "HomeMenu" too.
bool SameProgramName(const std::string& program, const std::string& asked);

}  // namespace devsim::server

// The core requests: a program's hello, its journal lines, and the tool's ping and shutdown.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"
#include "protocol/kinds.h"

namespace devsim::protocol {

// A program's first request: who it is. The server takes the pid from the connection and, for
// a program the device started, the name from its path; it keeps the first 64 bytes of this
// name for any other client. Requests of the window to device ranges are refused before it.
struct Hello {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x00;
  std::uint32_t pid = 0;  // host pid; not trusted
  std::string name;
  struct Reply {
    std::uint32_t client = 0;  // the id the server knows the connection by
    template <class F> void Fields(F&& f) { f(client); }
  };
  template <class F> void Fields(F&& f) { f(pid, name); }
};

// One or more lines for the journal, under the program's name.
struct Log {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x01;
  std::string text;
  using Reply = NoReply;
  template <class F> void Fields(F&& f) { f(text); }
};

// The tool's: end the device's programs, then the server.
struct Shutdown {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x02;
  using Reply = Empty;
  template <class F> void Fields(F&&) {}
};

// Anyone's: answered at once once the server is ready.
struct Ping {
  static constexpr std::uint32_t kKind = kind::kCoreFirst + 0x03;
  using Reply = Empty;
  template <class F> void Fields(F&&) {}
};

}  // namespace devsim::protocol

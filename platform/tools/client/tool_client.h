// A connection to a device server for the devsim tool, the viewer and the scenario tests:
// requests and their replies, nothing else (tool requests need no hello).
#pragma once

#include <cstdint>
#include <string>

#include "protocol/codec.h"
#include "protocol/wire.h"

namespace devsim::tool {

class ToolClient {
 public:
  ToolClient() = default;
  ToolClient(const ToolClient&) = delete;
  ToolClient& operator=(const ToolClient&) = delete;
  ~ToolClient();

  // FALSE (with a message on stderr unless quiet) when no server runs for the root.
  bool Connect(const std::string& root, bool quiet = false);
  bool connected() const { return fd_ >= 0; }
  void Close();
  // Sends a request (under its tool kind, where it has one) and waits up to timeout_ms (host ms;
  // -1: forever) for its reply, read into *reply. FALSE when refused, timed out, the server went
  // away or its reply does not read; last_failure tells which.
  template <class R>
  bool Call(const R& request, typename R::Reply* reply = nullptr, int timeout_ms = -1) {
    wire::Packet packet;
    if (!Exchange(protocol::ToolKindOf<R>(), protocol::Encode(request), &packet, timeout_ms)) return false;
    typename R::Reply read{};
    if (!protocol::Decode(packet, &read)) {
      failure_ = Failure::kMalformed;
      return false;
    }
    if (reply) *reply = std::move(read);
    return true;
  }

  enum class Failure { kNone, kRefused, kUnknownRequest, kTimedOut, kGone, kMalformed };
  Failure last_failure() const { return failure_; }
  // The reply's status of the last refused request (an error code of the platform).
  std::uint32_t last_status() const { return status_; }

 private:
  bool Exchange(std::uint32_t kind, const wire::Writer& payload, wire::Packet* reply, int timeout_ms);

  int fd_ = -1;
  std::uint32_t seq_ = 0;
  Failure failure_ = Failure::kNone;
  std::uint32_t status_ = 0;
};

// "refused (status 2)", "timed out", "the device server is gone"
std::string Describe(const ToolClient& client);

// How long to wait for the answer to a request that the server answers by its own time-out
// (host ms, kind::kForever): a little longer, -1 for none.
int AnswerTimeout(std::uint32_t server_timeout_ms);

}  // namespace devsim::tool

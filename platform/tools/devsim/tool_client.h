// The devsim tool's connection to a device server: requests and their replies, nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/wire.h"

namespace devsim::tool {

class ToolClient {
 public:
  ~ToolClient();
  // FALSE (with a message on stderr) when no server runs for the root.
  bool Connect(const std::string& root, bool quiet = false);
  // Sends a request and waits for its reply; FALSE when refused or the server went away.
  bool Call(std::uint32_t kind, const wire::Writer& payload, wire::Packet* reply);

 private:
  int fd_ = -1;
  std::uint32_t seq_ = 0;
};

}  // namespace devsim::tool

// The server's request decoding and dispatch under random packets: a device server with every
// area runs on a temporary root; each input is cut into packets (a 16-bit length, then that
// many bytes: a header and a payload, or less) sent on one connection, which then pings. The
// server must answer the ping and stay up, whatever came before.
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/server.h"
#include "device.h"
#include "protocol/protocol.h"
#include "protocol/paths.h"
#include "protocol/wire.h"
#include "testing/tool_requests.h"

namespace {

using namespace devsim;

struct Running {
  std::string root;
  std::unique_ptr<server::Server> server;
  std::unique_ptr<server::Device> device;
  std::thread loop;
};

Running& Server() {
  static Running* running = [] {
    auto* r = new Running;
    char tmpl[] = "/tmp/devsim-fuzz-XXXXXX";
    r->root = mkdtemp(tmpl);
    std::filesystem::create_directories(paths::StateDir(r->root));
    r->server = std::make_unique<server::Server>(r->root);
    std::string error;
    if (!r->server->Start(&error)) abort();
    r->device = std::make_unique<server::Device>(*r->server);
    r->loop = std::thread([r] { r->server->Run(); });
    return r;
  }();
  return *running;
}

// Requests that end the device or start host programs are left to the other tests.
bool Excluded(std::uint32_t kind) {
  return kind == protocol::Shutdown::kKind || kind == protocol::ToolKindOf<protocol::Shutdown>() ||
         (kind >= kind::kProcessFirst && kind < kind::kProcessFirst + 0x40) || kind >= kind::kToolFirst;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Running& r = Server();
  int fd = server::testing::ConnectTo(r.root);
  if (fd < 0) abort();
  std::size_t at = 0;
  while (at + 2 <= size) {
    std::size_t n = static_cast<std::size_t>(data[at]) | static_cast<std::size_t>(data[at + 1]) << 8;
    at += 2;
    n = std::min(n, size - at);
    if (n >= sizeof(wire::Header)) {
      wire::Header h;
      std::memcpy(&h, data + at, sizeof h);
      if (Excluded(h.kind)) {
        at += n;
        continue;
      }
    }
    send(fd, data + at, n, MSG_NOSIGNAL);
    at += n;
  }
  wire::Header ping{protocol::Ping::kKind, 0xFFFFFFF0u, 0, 0};
  if (!wire::SendPacket(fd, ping, {})) abort();
  for (;;) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, 10000) != 1) abort();  // the server stopped answering
    wire::Packet p;
    if (!wire::RecvPacket(fd, p)) abort();    // it hung up on a client that did nothing wrong now
    if (p.header.reply_to == 0xFFFFFFF0u && p.header.kind == protocol::Ping::kKind) break;
  }
  close(fd);
  return 0;
}

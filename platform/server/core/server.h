// The devsim server of one device root: a single-threaded poll loop over the clients'
// sockets that hands each request to the handler its area registered.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/journal.h"
#include "core/screen_memory.h"
#include "protocol/wire.h"

namespace devsim::server {

struct Client {
  std::uint32_t id = 0;
  int fd = -1;
  pid_t pid = 0;     // host pid the client gave in its hello; 0 until then
  std::string name;  // program name, for the journal
  bool greeted = false;
  // Packets the client's socket had no room for yet, sent as it drains: the server never
  // blocks on one client that has stopped reading.
  std::deque<std::vector<std::uint8_t>> outbox;
  std::size_t outbox_bytes = 0;
  bool broken = false;  // to be dropped at the end of this round
};

// A request whose reply is sent later (a wait, a send to another program, an input ack).
struct PendingReply {
  std::uint32_t client = 0;
  std::uint32_t seq = 0;
  std::uint32_t kind = 0;
};

// An area of the server (windows, registry, processes, ...).
class Module {
 public:
  virtual ~Module() = default;
  // The client is gone (closed, crashed); its objects go with it. Called before it is freed.
  virtual void OnClientGone(const Client&) {}
  // The server is shutting down; programs are still connected.
  virtual void OnShutdown() {}
};

class Server {
 public:
  using Handler = std::function<void(Client&, const wire::Packet&)>;

  explicit Server(std::string root);
  ~Server();

  // Creates <root>/.devsim with the socket, the screen file and the journal.
  bool Start(std::string* error);
  // Runs until Stop(); returns after every client is closed.
  void Run();
  void Stop() { stopping_ = true; }
  // What a shutdown request does: the areas end the device's programs, then the loop stops.
  void Shutdown();

  void On(std::uint32_t kind, Handler handler);
  template <class M, class... Args>
  M& AddModule(Args&&... args) {
    auto module = std::make_unique<M>(std::forward<Args>(args)...);
    M& ref = *module;
    modules_.push_back(std::move(module));
    return ref;
  }

  void Reply(const Client& client, const wire::Packet& request, const wire::Writer& payload,
             std::uint32_t status = 0);
  void Reply(const Client& client, const wire::Packet& request) { Reply(client, request, wire::Writer{}); }
  PendingReply Defer(const Client& client, const wire::Packet& request) const {
    return PendingReply{client.id, request.header.seq, request.header.kind};
  }
  // FALSE when the client has gone meanwhile.
  bool Reply(const PendingReply& pending, const wire::Writer& payload, std::uint32_t status = 0);
  // A packet the server sends on its own; returns its seq (0 when the client is gone).
  std::uint32_t Push(std::uint32_t client, std::uint32_t kind, const wire::Writer& payload);

  Client* FindClient(std::uint32_t id);
  Client* FindClientByPid(pid_t pid);
  template <class F>
  void ForEachClient(F f) {
    for (auto& [id, c] : clients_) f(*c);
  }

  // Calls fn once at the given device time (device milliseconds, see ce::clock).
  std::uint64_t At(std::uint64_t device_ms, std::function<void()> fn);
  void Cancel(std::uint64_t timer);
  // Watches an extra descriptor (a signalfd, a pipe); fn runs when it is readable.
  void Watch(int fd, std::function<void()> fn);
  void Unwatch(int fd);

  Journal& journal() { return journal_; }
  ScreenMemory& screen() { return screen_; }
  const std::string& root() const { return root_; }

 private:
  void Accept();
  void Serve(Client& client);
  void Drop(std::uint32_t id);
  void DropBroken();
  // Sends now when the socket has room, else queues; a client too far behind is dropped.
  void SendTo(Client& client, const wire::Header& header, const std::vector<std::uint8_t>& payload);
  void Flush(Client& client);
  void RunDueTimers();
  int PollTimeoutMs() const;

  std::string root_;
  int listen_fd_ = -1;
  bool stopping_ = false;
  std::uint32_t next_client_ = 1;
  std::uint32_t next_seq_ = 1;
  std::map<std::uint32_t, std::unique_ptr<Client>> clients_;
  std::unordered_map<std::uint32_t, Handler> handlers_;
  std::vector<std::unique_ptr<Module>> modules_;
  struct Timer {
    std::uint64_t id;
    std::function<void()> fn;
  };
  std::multimap<std::uint64_t, Timer> timers_;
  std::uint64_t next_timer_ = 1;
  std::map<int, std::function<void()>> watched_;
  Journal journal_;
  ScreenMemory screen_;
};

}  // namespace devsim::server

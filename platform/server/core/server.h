// The devsim server of one device root: a single-threaded poll loop over the clients'
// sockets that hands each request, decoded, to the handler its area registered, and the
// device clock: timers on device time, and on the virtual clock the moves of that time once
// every program waits (core/activity.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/activity.h"
#include "core/call.h"
#include "core/client.h"
#include "core/journal.h"
#include "core/screen_memory.h"
#include "core/virtual_time.h"
#include "protocol/clock.h"
#include "protocol/codec.h"
#include "protocol/core.h"
#include "protocol/wire.h"

struct epoll_event;

namespace devsim::server {

// An area of the server (windows, registry, processes, ...), told of clients that go and of
// the shutdown.
class Area {
 public:
  virtual ~Area() = default;
  // The client is gone (closed, crashed); its objects go with it. Called before it is freed.
  virtual void OnClientGone(const Client&) {}
  // The server is shutting down; programs are still connected.
  virtual void OnShutdown() {}
  // A program's state changed (it ran, waited, came, went): a wait of the area may be over.
  // Called at the end of the server's turn, before the virtual clock may move.
  virtual void OnActivity() {}
};

class Server {
 public:
  explicit Server(std::string root);
  ~Server();

  // Creates <root>/.devsim with the socket, the screen file, the journal and, on the virtual
  // clock (DEVSIM_CLOCK=virtual), the clock file.
  bool Start(std::string* error);
  // Runs until Stop(); returns after every client is closed.
  void Run();
  void Stop() { stopping_ = true; }
  // What a shutdown request does: the areas end the device's programs, then the loop stops.
  void Shutdown();

  // The areas hear of clients that go and of the shutdown, in the order they were attached.
  void Attach(Area& area) { areas_.push_back(&area); }
  void Detach(Area& area) { std::erase(areas_, &area); }

  // The handler of the request R (and of its tool kind, where it has one): it gets the request
  // decoded; one that does not decode is refused with ERROR_INVALID_PARAMETER (87), or dropped
  // when the request has no reply.
  template <class Owner, class R>
  void On(Owner* owner, void (Owner::*handler)(Call<R>&)) {
    auto serve = [this, owner, handler](Client& client, const wire::Packet& packet) {
      R request{};
      const PendingReply asked{client.id, packet.header.seq, packet.header.kind};
      // The client waits for the reply until it is sent (core/activity.h).
      if constexpr (protocol::kAnswered<R>) client.waits[asked.seq] = Blocking{};
      if (!protocol::Decode(packet, &request)) {
        if constexpr (protocol::kAnswered<R>) SendReply(asked, wire::Writer{}, kInvalidParameter);
        return;
      }
      Call<R> call(*this, client, asked, request);
      (owner->*handler)(call);
      // Not answered yet: the client now waits for it.
      if constexpr (protocol::kAnswered<R>) {
        if (client.waits.count(asked.seq)) activity_.Touch();
      }
    };
    Handle(R::kKind, serve);
    if constexpr (protocol::ToolKindOf<R>() != R::kKind) Handle(protocol::ToolKindOf<R>(), serve);
  }
  // The handler of the programs' answers to the push P. A packet of that kind that answers
  // nothing is refused (87); an answer that does not decode counts as its default.
  template <class Owner, class P>
  void On(Owner* owner, void (Owner::*handler)(Answered<P>&)) {
    Handle(P::kKind, [this, owner, handler](Client& client, const wire::Packet& packet) {
      if (packet.header.reply_to == 0) {
        SendReply(PendingReply{client.id, packet.header.seq, packet.header.kind}, wire::Writer{}, kInvalidParameter);
        return;
      }
      Answered<P> answered{client, packet.header.reply_to, {}};
      if (!protocol::Decode(packet, &answered.answer)) answered.answer = {};
      (owner->*handler)(answered);
    });
  }

  // FALSE when the client has gone meanwhile.
  template <class R>
  bool Reply(const Deferred<R>& later, const typename R::Reply& reply, std::uint32_t status = 0) {
    return SendReply(later, protocol::Encode(reply), status);
  }
  // A packet the server sends on its own; returns its seq (0 when the client is gone).
  template <class P>
  std::uint32_t Push(std::uint32_t client, const P& push) {
    return PushPacket(client, P::kKind, protocol::Encode(push));
  }

  // Names the programs the device started by their pid (empty: not one of them); the others
  // go by the name in their hello.
  void NameProgramsWith(std::function<std::string(pid_t)> name_of) { name_of_ = std::move(name_of); }

  Client* FindClient(std::uint32_t id);
  Client* FindClientByPid(pid_t pid);
  // For a program that has ended: serves what it sent before it ended and closes its
  // connection, so that its windows go before its end is told, on every run alike.
  void EndClientsOf(pid_t pid);
  template <class F>
  void ForEachClient(F f) {
    for (auto& [id, c] : clients_) f(*c);
  }

  // Calls fn once at the given device time (device milliseconds, see ce::clock): a deadline of
  // the device, which the virtual clock jumps to.
  std::uint64_t At(std::uint64_t device_ms, std::function<void()> fn);
  // Calls fn once host_ms of host time from now, whatever the device's clock does: for the
  // tool's time-outs and the server's own upkeep.
  std::uint64_t AfterHost(std::uint32_t host_ms, std::function<void()> fn);
  // Either kind of timer.
  void Cancel(std::uint64_t timer);
  // The device time now.
  std::uint64_t Now() const;
  bool virtual_clock() const { return virtual_clock_; }
  // The latest device time the virtual clock may move to by itself (a tool that holds it
  // limits it); without a limit it moves to any deadline.
  void LimitClockWith(std::function<std::uint64_t()> limit) { clock_limit_ = std::move(limit); }
  // Marks the pending reply as a wait of its client: its deadline, whether the client answers
  // sends meanwhile and what it is called.
  void Blocks(const PendingReply& reply, const Blocking& blocking);
  // Watches an extra descriptor (a signalfd, a pipe); fn runs when it is readable.
  void Watch(int fd, std::function<void()> fn);
  void Unwatch(int fd);

  Activity& activity() { return activity_; }
  Journal& journal() { return journal_; }
  ScreenMemory& screen() { return screen_; }
  const std::string& root() const { return root_; }

 private:
  friend class ServedCall;
  using Handler = std::function<void(Client&, const wire::Packet&)>;
  static constexpr std::uint32_t kInvalidParameter = 87;     // ERROR_INVALID_PARAMETER
  static constexpr std::uint32_t kInsufficientBuffer = 122;  // ERROR_INSUFFICIENT_BUFFER

  void Handle(std::uint32_t kind, Handler handler);
  bool SendReply(const PendingReply& to, const wire::Writer& payload, std::uint32_t status);
  std::uint32_t PushPacket(std::uint32_t client, std::uint32_t kind, const wire::Writer& payload);
  void OnHello(Call<protocol::Hello>& call);
  void OnLog(Call<protocol::Log>& call);
  void OnPing(Call<protocol::Ping>& call);
  void OnShutdown(Call<protocol::Shutdown>& call);
  void OnProgramIdle(Call<protocol::ProgramIdle>& call);
  bool StartClock(std::string* error);
  void RemoveOldRings(const std::string& dir);

  void Accept();
  void Serve(Client& client);
  // What a program's running tells: it is not idle (any packet but an idle report, any line).
  void Ran(Client& client);
  // Journals the lines of the client's ring that are due (`all`: every line, it is going).
  // TRUE when it journaled a line.
  bool DrainRing(Client& client, bool all = false);
  bool DrainRings();
  // Says to every ring whether the server is about to sleep.
  void SetSleeping(bool sleeping);
  // epoll_wait, with the rings drained before a sleep.
  int WaitForEvents(epoll_event* events, int max_events, int timeout_ms);
  void Drop(std::uint32_t id);
  void DropBroken();
  // Sends now when the socket has room, else queues; a client too far behind is dropped.
  void SendTo(Client& client, const wire::Header& header, const std::vector<std::uint8_t>& payload);
  void Flush(Client& client);
  // The areas hear of changed states; then, on the virtual clock, while every program waits
  // and a deadline is allowed, the time moves to it and what is due runs.
  void Settle();
  void RunDueTimers();
  void RunDueHostTimers();
  int PollTimeoutMs() const;
  // The epoll set of the loop, made on first need (a descriptor may be watched before Start).
  bool Poller(std::string* error);

  std::string root_;
  int listen_fd_ = -1;
  int epoll_fd_ = -1;
  bool stopping_ = false;
  // How long after a program's last line the server naps rather than sleeps, and how long a nap is.
  static constexpr std::chrono::milliseconds kNapAfterLine{100};
  static constexpr int kNapMs = 1;
  std::chrono::steady_clock::time_point last_line_{};
  std::uint32_t next_client_ = 1;
  std::uint32_t next_seq_ = 1;
  std::map<std::uint32_t, std::unique_ptr<Client>> clients_;
  std::unordered_map<std::uint32_t, Handler> handlers_;
  std::vector<Area*> areas_;
  struct Timer {
    std::uint64_t id;
    std::function<void()> fn;
  };
  using DeviceTimers = std::multimap<std::uint64_t, Timer>;  // by device time
  using HostTimers = std::multimap<std::chrono::steady_clock::time_point, Timer>;
  DeviceTimers timers_;
  HostTimers host_timers_;
  // Where each timer waits, so that cancelling one costs O(log n) however many there are.
  struct TimerPlace {
    bool on_host = false;
    DeviceTimers::iterator device;
    HostTimers::iterator host;
  };
  std::unordered_map<std::uint64_t, TimerPlace> timer_places_;
  std::uint64_t next_timer_ = 1;
  bool virtual_clock_ = false;
  VirtualTime virtual_time_;
  std::function<std::uint64_t()> clock_limit_;
  Activity activity_{*this};
  std::map<int, std::function<void()>> watched_;
  std::function<std::string(pid_t)> name_of_;
  Journal journal_;
  ScreenMemory screen_;
};

template <class R>
Deferred<R> Call<R>::Defer(const Blocking& blocking) const {
  server_.Blocks(asked_, blocking);
  return Deferred<R>{asked_};
}

}  // namespace devsim::server

#include "core/server.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/device_clock.h"
#include "protocol/kinds.h"
#include "protocol/paths.h"
#include "protocol/ready_wait.h"

namespace devsim::server {
namespace {
// A program that falls this far behind in reading is taken for hung and disconnected.
constexpr std::size_t kMaxOutboxBytes = 16 * 1024 * 1024;

using HostClock = std::chrono::steady_clock;

// What an epoll event stands for: the listening socket, a watched descriptor or a client.
constexpr std::uint64_t kListenTag = 0;
constexpr std::uint64_t kWatchedTag = 1ull << 32;
constexpr std::uint64_t kClientTag = 2ull << 32;
// Not the kernel's: lines came through the rings while the server looked.
constexpr std::uint64_t kRingsTag = 4ull << 32;

void EpollSet(int epoll_fd, int op, int fd, std::uint32_t events, std::uint64_t tag) {
  epoll_event ev{};
  ev.events = events;
  ev.data.u64 = tag;
  epoll_ctl(epoll_fd, op, fd, &ev);
}

}  // namespace

Server::Server(std::string root) : root_(std::move(root)) {}

Server::~Server() {
  // Lines written since the last turn, stamped while the device's clock is still the one.
  for (auto& [id, c] : clients_) {
    DrainRing(*c, true);
    c->ring.Remove();
  }
  if (virtual_clock_) ce::clock::UseVirtualTime(nullptr);
  for (auto& [id, c] : clients_) close(c->fd);
  if (epoll_fd_ >= 0) close(epoll_fd_);
  if (listen_fd_ >= 0) {
    close(listen_fd_);
    unlink(paths::Socket(root_).c_str());
  }
}

bool Server::Start(std::string* error) {
  std::string dir = paths::StateDir(root_);
  mkdir(dir.c_str(), 0755);
  RemoveOldRings(dir);
  std::string sock = paths::Socket(root_);
  sockaddr_un addr{};
  if (sock.size() >= sizeof(addr.sun_path)) {
    *error = "socket path too long: " + sock;
    return false;
  }
  // Before anything asks for the device time: the journal's stamps are on it.
  if (!StartClock(error)) return false;
  if (!journal_.Open(paths::Journal(root_))) {
    *error = "cannot open the journal in " + dir;
    return false;
  }
  if (!screen_.Create(paths::ScreenFile(root_))) {
    *error = "cannot create the screen file in " + dir;
    return false;
  }
  listen_fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) {
    *error = std::string("socket: ") + std::strerror(errno);
    return false;
  }
  unlink(sock.c_str());
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, sock.c_str(), sock.size() + 1);
  if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(listen_fd_, 64) != 0) {
    *error = "cannot listen on " + sock + ": " + std::strerror(errno);
    return false;
  }
  if (!Poller(error)) return false;
  EpollSet(epoll_fd_, EPOLL_CTL_ADD, listen_fd_, EPOLLIN, kListenTag);
  On(this, &Server::OnHello);
  On(this, &Server::OnLog);
  On(this, &Server::OnPing);
  On(this, &Server::OnShutdown);
  On(this, &Server::OnProgramIdle);
  // Where a boot begins in a journal that goes on across boots.
  char clock[64];
  if (virtual_clock_) {
    std::snprintf(clock, sizeof clock, "the virtual clock");
  } else {
    std::snprintf(clock, sizeof clock, "the clock scaled x%g", ce::clock::Scale());
  }
  journal_.Write("devsim", std::string("server started: boot with ") + clock);
  return true;
}

void Server::RemoveOldRings(const std::string& dir) {
  // Left by a server that did not end in order; their lines were its boot's.
  DIR* folder = opendir(dir.c_str());
  if (!folder) return;
  while (dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(paths::kLogRingPrefix) && name.ends_with(paths::kLogRingSuffix))
      unlink((dir + "/" + std::string(name)).c_str());
  }
  closedir(folder);
}

bool Server::StartClock(std::string* error) {
  const char* mode = std::getenv("DEVSIM_CLOCK");
  const std::string asked = mode ? mode : "";
  if (!asked.empty() && asked != "virtual" && asked != "scaled") {
    *error = "DEVSIM_CLOCK is \"" + asked + "\"; it may be virtual or scaled";
    return false;
  }
  virtual_clock_ = asked == "virtual";
  const std::string path = paths::Clock(root_);
  if (!virtual_clock_) {
    // The file of a boot with the virtual clock would mislead nobody, but is not this boot's.
    unlink(path.c_str());
    return true;
  }
  if (!virtual_time_.Create(path, clock_file::kVirtualStartMs)) {
    *error = "cannot make the clock file " + path + ": " + std::strerror(errno);
    return false;
  }
  ce::clock::UseVirtualTime(virtual_time_.source());
  return true;
}

void Server::OnProgramIdle(Call<protocol::ProgramIdle>& call) {
  Client& c = call.client();
  if (!c.greeted) return;
  c.idle = true;
  c.idle_seen = call.request().seen;
  if (c.wake_timer) Cancel(c.wake_timer);
  c.wake_timer = 0;
  if (const std::uint64_t due = call.request().timer_due) {
    const std::uint32_t id = c.id;
    c.wake_timer = At(due, [this, id] {
      Client* idle = FindClient(id);
      if (!idle) return;
      idle->wake_timer = 0;
      Push(id, protocol::ClockWake{});
    });
  }
  activity_.Touch();
}

void Server::Blocks(const PendingReply& reply, const Blocking& blocking) {
  Client* c = FindClient(reply.client);
  if (!c) return;
  auto it = c->waits.find(reply.seq);
  if (it != c->waits.end()) it->second = blocking;
}

std::uint64_t Server::Now() const { return ce::clock::NowMs(); }

void Server::OnHello(Call<protocol::Hello>& call) {
  Client& c = call.client();
  // The pid is the connection's own; a program the device started goes by that program's name,
  // whatever it claims. Connections without a hello (the tool's) stay without a pid.
  ucred peer{};
  socklen_t size = sizeof(peer);
  c.pid = getsockopt(c.fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : 0;
  std::string started = name_of_ ? name_of_(c.pid) : std::string();
  c.name = started.empty() ? call.request().name.substr(0, 64) : started;
  c.greeted = true;
  // Without one (no room in the run folder) its lines come by packet.
  if (!c.ring.mapped()) c.ring.Create(paths::LogRing(root_, c.id));
  call.Reply({c.id});
}

void Server::OnLog(Call<protocol::Log>& call) { journal_.WriteLines(call.client().who(), call.request().text); }

void Server::OnPing(Call<protocol::Ping>& call) { call.Reply(); }

void Server::OnShutdown(Call<protocol::Shutdown>& call) {
  Shutdown();
  call.Reply();
}

void Server::Shutdown() {
  if (stopping_) return;
  journal_.Write("devsim", "shutdown");
  for (Area* area : areas_) area->OnShutdown();
  Stop();
}

void Server::Handle(std::uint32_t kind, Handler handler) { handlers_[kind] = std::move(handler); }

void ServedCall::Refuse(std::uint32_t status) { Send(wire::Writer{}, status); }

void ServedCall::Send(const wire::Writer& payload, std::uint32_t status) { server_.SendReply(asked_, payload, status); }

void Server::SendTo(Client& client, const wire::Header& header, const std::vector<std::uint8_t>& payload) {
  if (client.broken) return;
  if (payload.size() > wire::kMaxMessage) {
    // A reply still answers its request, with the reason instead of what did not fit.
    journal_.Write("devsim", "cut an oversized packet to " + client.who() + " (" + std::to_string(payload.size()) +
                                 " bytes)");
    if (header.reply_to == 0) return;
    return SendTo(client, wire::Header{header.kind, 0, header.reply_to, kInsufficientBuffer}, {});
  }
  for (std::vector<std::uint8_t>& packet : wire::Split(header, payload)) {
    client.outbox_bytes += packet.size();
    client.outbox.push_back(std::move(packet));
  }
  if (client.outbox_bytes > kMaxOutboxBytes) {
    journal_.Write("devsim", client.who() + " stopped reading; disconnected");
    client.broken = true;
    return;
  }
  Flush(client);
}

void Server::Flush(Client& client) {
  while (!client.outbox.empty() && !client.broken) {
    const std::vector<std::uint8_t>& packet = client.outbox.front();
    ssize_t n = send(client.fd, packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;  // EPOLLOUT resumes it
    if (n < 0) {
      client.broken = true;
      return;
    }
    client.outbox_bytes -= packet.size();
    client.outbox.pop_front();
  }
  const bool wants_out = !client.outbox.empty() && !client.broken;
  if (wants_out != client.polls_out) {
    client.polls_out = wants_out;
    EpollSet(epoll_fd_, EPOLL_CTL_MOD, client.fd, wants_out ? EPOLLIN | EPOLLOUT : EPOLLIN, kClientTag | client.id);
  }
}

bool Server::SendReply(const PendingReply& to, const wire::Writer& payload, std::uint32_t status) {
  Client* c = FindClient(to.client);
  if (!c) return false;
  if (c->waits.erase(to.seq)) activity_.Touch();
  if (c->broken) return false;
  SendTo(*c, wire::Header{to.kind, 0, to.seq, status}, payload.bytes());
  return !c->broken;
}

std::uint32_t Server::PushPacket(std::uint32_t client, std::uint32_t kind, const wire::Writer& payload) {
  Client* c = FindClient(client);
  if (!c || c->broken) return 0;
  std::uint32_t seq = next_seq_++;
  if (next_seq_ == 0) next_seq_ = 1;
  SendTo(*c, wire::Header{kind, seq, 0, 0}, payload.bytes());
  // Not idle until it says so again, having read this one.
  c->last_push = seq;
  activity_.Touch();
  return c->broken ? 0 : seq;
}

Client* Server::FindClient(std::uint32_t id) {
  auto it = clients_.find(id);
  return it == clients_.end() ? nullptr : it->second.get();
}

Client* Server::FindClientByPid(pid_t pid) {
  for (auto& [id, c] : clients_)
    if (c->pid == pid) return c.get();
  return nullptr;
}

void Server::EndClientsOf(pid_t pid) {
  if (pid <= 0) return;
  // Only what is there now: a socket another process still holds open may never hang up.
  while (Client* client = FindClientByPid(pid)) {
    pollfd ready{client->fd, POLLIN, 0};
    if (poll(&ready, 1, 0) != 1) break;
    Serve(*client);
  }
  // The lines it wrote after its last packet.
  for (auto& [id, c] : clients_)
    if (c->pid == pid) DrainRing(*c);
}

std::uint64_t Server::At(std::uint64_t device_ms, std::function<void()> fn) {
  std::uint64_t id = next_timer_++;
  timer_places_[id] = TimerPlace{false, timers_.emplace(device_ms, Timer{id, std::move(fn)}), {}};
  return id;
}

std::uint64_t Server::AfterHost(std::uint32_t host_ms, std::function<void()> fn) {
  std::uint64_t id = next_timer_++;
  auto at = host_timers_.emplace(HostClock::now() + std::chrono::milliseconds(host_ms), Timer{id, std::move(fn)});
  timer_places_[id] = TimerPlace{true, {}, at};
  return id;
}

void Server::Cancel(std::uint64_t timer) {
  auto place = timer_places_.find(timer);
  if (place == timer_places_.end()) return;
  if (place->second.on_host) {
    host_timers_.erase(place->second.host);
  } else {
    timers_.erase(place->second.device);
  }
  timer_places_.erase(place);
}

bool Server::Poller(std::string* error) {
  if (epoll_fd_ >= 0) return true;
  epoll_fd_ = epoll_create1(EPOLL_CLOEXEC);
  if (epoll_fd_ >= 0) return true;
  if (error) *error = std::string("epoll: ") + std::strerror(errno);
  return false;
}

void Server::Watch(int fd, std::function<void()> fn) {
  if (!Poller(nullptr)) return;
  const bool known = watched_.count(fd) != 0;
  watched_[fd] = std::move(fn);
  if (!known) EpollSet(epoll_fd_, EPOLL_CTL_ADD, fd, EPOLLIN, kWatchedTag | static_cast<std::uint32_t>(fd));
}

void Server::Unwatch(int fd) {
  // Before its close: a copy of it in a child process would keep it in the epoll set.
  if (watched_.erase(fd)) epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
}

void Server::Accept() {
  int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  auto c = std::make_unique<Client>();
  c->id = next_client_++;
  c->fd = fd;
  EpollSet(epoll_fd_, EPOLL_CTL_ADD, fd, EPOLLIN, kClientTag | c->id);
  clients_.emplace(c->id, std::move(c));
}

void Server::DropBroken() {
  std::vector<std::uint32_t> broken;
  for (auto& [id, c] : clients_)
    if (c->broken) broken.push_back(id);
  for (std::uint32_t id : broken) Drop(id);
}

void Server::Drop(std::uint32_t id) {
  auto it = clients_.find(id);
  if (it == clients_.end()) return;
  // Every line it wrote, before what its going does: the ring outlives a program killed.
  DrainRing(*it->second, true);
  it->second->ring.Remove();
  for (Area* area : areas_) area->OnClientGone(*it->second);
  if (it->second->wake_timer) Cancel(it->second->wake_timer);
  activity_.Gone(*it->second);
  epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, it->second->fd, nullptr);
  close(it->second->fd);
  clients_.erase(it);
}

void Server::Ran(Client& client) {
  if (!client.greeted || !client.idle) return;
  client.idle = false;
  if (client.wake_timer) Cancel(client.wake_timer);
  client.wake_timer = 0;
  activity_.Touch();
}

bool Server::DrainRing(Client& client, bool all) {
  if (!client.ring.mapped()) return false;
  bool any = false;
  const std::string who = client.who();
  const bool whole = client.ring.Drain(client.packets_received, all, [&](std::string_view text) {
    any = true;
    journal_.WriteLines(who, text);
  });
  if (any) last_line_ = HostClock::now();
  if (!whole) {
    journal_.Write("devsim", "stopped reading the journal ring of " + who + ": it was overwritten");
    client.ring.Remove();
  }
  // A line is written while it runs.
  if (any) Ran(client);
  return any;
}

bool Server::DrainRings() {
  bool any = false;
  for (auto& [id, c] : clients_) any = DrainRing(*c) || any;
  return any;
}

void Server::SetSleeping(bool sleeping) {
  for (auto& [id, c] : clients_) c->ring.SetServerSleeping(sleeping);
}

int Server::WaitForEvents(epoll_event* events, int max_events, int timeout_ms) {
  return wire::SpinThenWait(
      [&](int ms) {
        // While programs write lines the server naps instead: it looks at the rings again
        // within a millisecond, and a line needs no doorbell (waking a sleeping process costs
        // the writer more than its line). A turn ended early changes nothing: the loop works
        // out its time-outs afresh.
        const bool nap = ms != 0 && HostClock::now() - last_line_ < kNapAfterLine;
        if (nap) ms = ms < 0 ? kNapMs : std::min(ms, kNapMs);
        // Told before the last look: a program that appends after it rings the doorbell.
        const bool sleeps = ms != 0 && !nap;
        if (sleeps) SetSleeping(true);
        // Lines found now may have changed what the device waits for: the turn goes on. And a
        // spin that finds lines pays, so that the server stays awake for a program that writes.
        const bool lines = DrainRings();
        int n = epoll_wait(epoll_fd_, events, max_events, lines ? 0 : ms);
        if (sleeps) SetSleeping(false);
        if (n == 0 && lines) {
          events[0] = epoll_event{};
          events[0].data.u64 = kRingsTag;
          n = 1;
        }
        return n;
      },
      timeout_ms);
}

void Server::Serve(Client& client) {
  // The lines the program wrote before the packet that comes now.
  DrainRing(client);
  wire::Packet p;
  if (!wire::RecvOnePacket(client.fd, p)) {
    Drop(client.id);
    return;
  }
  if (p.header.kind != kind::kContinued) ++client.packets_received;
  const std::string who = client.who();
  // Whatever else a program sends, it sends while it runs.
  if (p.header.kind != protocol::ProgramIdle::kKind) Ran(client);
  if (p.header.kind == kind::kInvalid) {
    // Not even a header: there is no request to answer.
    journal_.Write("devsim", "dropped a runt packet from " + who);
    return;
  }
  auto it = handlers_.find(p.header.kind);
  bool needs_hello = p.header.kind >= kind::kWindowFirst && p.header.kind < kind::kToolFirst;
  if (it == handlers_.end() || (needs_hello && !client.greeted)) {
    // Refused without harm: the client learns its request was not understood.
    journal_.Write("devsim", "refused request " + std::to_string(p.header.kind) + " from " + who);
    SendTo(client, wire::Header{kind::kMalformed, 0, p.header.seq, 87}, {});
    return;
  }
  it->second(client, p);
}

int Server::PollTimeoutMs() const {
  std::int64_t ms = 1000;
  if (!host_timers_.empty()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(host_timers_.begin()->first - HostClock::now());
    ms = std::min<std::int64_t>(ms, std::max<std::int64_t>(0, left.count() + 1));
  }
  if (!timers_.empty()) {
    std::uint64_t now = Now();
    std::uint64_t due = timers_.begin()->first;
    if (due <= now) return 0;
    // The virtual clock moves when the device settles, not by the host's time.
    if (!virtual_clock_) ms = std::min<std::int64_t>(ms, ce::clock::HostNanos(due - now) / 1000000 + 1);
  }
  return static_cast<int>(ms);
}

void Server::RunDueTimers() {
  std::uint64_t now = Now();
  while (!timers_.empty() && timers_.begin()->first <= now) {
    auto fn = std::move(timers_.begin()->second.fn);
    timer_places_.erase(timers_.begin()->second.id);
    timers_.erase(timers_.begin());
    fn();
  }
}

void Server::RunDueHostTimers() {
  const auto now = HostClock::now();
  while (!host_timers_.empty() && host_timers_.begin()->first <= now) {
    auto fn = std::move(host_timers_.begin()->second.fn);
    timer_places_.erase(host_timers_.begin()->second.id);
    host_timers_.erase(host_timers_.begin());
    fn();
  }
}

void Server::Settle() {
  for (;;) {
    if (activity_.TakeChange()) {
      for (Area* area : areas_) area->OnActivity();
      // An area's answer may have changed a state again (a reply sent): look once more.
      continue;
    }
    if (!virtual_clock_ || stopping_ || timers_.empty() || !activity_.Settled()) return;
    const std::uint64_t due = timers_.begin()->first;
    if (clock_limit_ && due > clock_limit_()) return;
    virtual_time_.MoveTo(due);
    RunDueTimers();
  }
}

void Server::Run() {
  constexpr int kMaxEvents = 64;
  epoll_event events[kMaxEvents];
  std::vector<int> watched;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ready;  // client id, its events
  while (!stopping_) {
    const int n = WaitForEvents(events, kMaxEvents, PollTimeoutMs());
    if (n < 0 && errno != EINTR) break;
    DrainRings();
    RunDueHostTimers();
    RunDueTimers();
    if (n <= 0) {
      DropBroken();
      Settle();
      continue;
    }
    // Served in the order of a poll over them all: the listener, the watched descriptors by
    // number, then the clients by id.
    bool accept = false;
    watched.clear();
    ready.clear();
    for (int i = 0; i < n; ++i) {
      const std::uint64_t tag = events[i].data.u64;
      if (tag == kListenTag) {
        accept = (events[i].events & EPOLLIN) != 0;
      } else if ((tag & kWatchedTag) && (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR))) {
        watched.push_back(static_cast<int>(tag & 0xFFFFFFFFu));
      } else if (tag & kClientTag) {
        ready.emplace_back(static_cast<std::uint32_t>(tag), static_cast<std::uint32_t>(events[i].events));
      }
    }
    if (accept) Accept();
    std::sort(watched.begin(), watched.end());
    for (int fd : watched) {
      auto it = watched_.find(fd);
      if (it != watched_.end()) {
        auto fn = it->second;
        fn();
      }
    }
    std::sort(ready.begin(), ready.end());
    for (const auto& [id, revents] : ready) {
      if (stopping_) break;
      Client* c = FindClient(id);
      if (!c) continue;
      if (revents & EPOLLOUT) Flush(*c);
      if (revents & (EPOLLIN | EPOLLHUP | EPOLLERR)) Serve(*c);
    }
    DropBroken();
    Settle();
  }
  DrainRings();
  // What is still queued goes out before the sockets close (the shutdown's own reply, say).
  for (auto& [id, c] : clients_) {
    pollfd pfd{c->fd, POLLOUT, 0};
    while (!c->outbox.empty() && !c->broken && poll(&pfd, 1, 100) > 0) Flush(*c);
  }
}

}  // namespace devsim::server

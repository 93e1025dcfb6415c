/*
 * Works out what each program is doing from the facts in its Client record and from two pid maps,
 * of started and of ended programs. Find joins connections with started processes, and Settled
 * asks the state of each program it returns. Changes to the maps call Touch so that the server
 * looks at the device again.
 */
#include "core/activity.h"

#include <strings.h>

#include "core/server.h"

namespace devsim::server {

void Activity::Started(pid_t pid, std::string name) {
  started_[pid] = std::move(name);
  Touch();
}

void Activity::Ended(pid_t pid) {
  auto it = started_.find(pid);
  if (it == started_.end()) return;
  ended_[pid] = it->second;
  started_.erase(it);
  Touch();
}

void Activity::Gone(const Client& c) {
  // A program still in the started map is left there until Ended: Find then lists it without a
  // client, which counts as busy.
  if (c.greeted && !started_.count(c.pid)) ended_[c.pid] = c.name;
  Touch();
}

bool Activity::Known(std::uint32_t pid, const std::string& name) const {
  if (!Find(pid, name).empty()) return true;
  for (const auto& [p, n] : ended_) {
    if ((pid != 0 && static_cast<std::uint32_t>(p) == pid) || (!name.empty() && SameProgramName(n, name))) return true;
  }
  return false;
}

State Activity::Of(const Client& c) {
  if (!c.waits.empty()) {
    // Waits nest (a send answered inside a send); the latest is the one it is in.
    const Blocking& current = c.waits.rbegin()->second;
    return current.handles_sends && c.sends_to_handle > 0 ? State::kBusy : State::kBlocked;
  }
  // An idle report counts only if the program had read the latest push: with last_push 7 and
  // idle_seen 6 it still has work, so it is busy.
  return c.idle && c.idle_seen == c.last_push ? State::kIdle : State::kBusy;
}

bool Activity::Quiet(const Client& c) {
  switch (Of(c)) {
    case State::kIdle: return true;
    // A sleep of 200 ms is blocked but not quiet, since the program will go on by itself; an
    // endless one is quiet.
    case State::kBlocked: return c.waits.rbegin()->second.wake_at == kNoDeadline;
    case State::kBusy: return false;
  }
  return false;
}

const char* Activity::BlockedIn(const Client& c) { return Of(c) == State::kBlocked ? c.waits.rbegin()->second.what : ""; }

State Activity::Of(const Program& p) const {
  const Client* c = p.client ? server_.FindClient(p.client) : nullptr;
  return c ? Of(*c) : State::kBusy;
}

bool Activity::Quiet(const Program& p) const {
  const Client* c = p.client ? server_.FindClient(p.client) : nullptr;
  return c && Quiet(*c);
}

bool Activity::Settled() const {
  // A timed wait doesn't stand in the way here, unlike in Quiet; with no programs at all the
  // device is settled.
  for (const Program& p : Find(0, "")) {
    if (Of(p) == State::kBusy) return false;
  }
  return true;
}

std::vector<Program> Activity::Find(std::uint32_t pid, const std::string& name) const {
  const bool all = pid == 0 && name.empty();
  auto wanted = [&](pid_t p, const std::string& n) {
    return all || (pid != 0 && static_cast<std::uint32_t>(p) == pid) || (!name.empty() && SameProgramName(n, name));
  };
  std::vector<Program> found;
  std::map<pid_t, bool> connected;
  server_.ForEachClient([&](const Client& c) {
    if (!c.greeted) return;
    connected[c.pid] = true;
    if (wanted(c.pid, c.name)) found.push_back({c.id, c.pid, c.name});
  });
  for (const auto& [p, n] : started_) {
    // Processes already listed through their connection are skipped, so a pid in both places
    // doesn't appear twice.
    if (!connected.count(p) && wanted(p, n)) found.push_back({0, p, n});
  }
  return found;
}

bool SameProgramName(const std::string& program, const std::string& asked) {
  auto stem = [](const std::string& name) {
    // The name must be longer than the suffix, so a bare ".exe" keeps its whole name.
    const bool exe = name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
    return exe ? name.substr(0, name.size() - 4) : name;
  };
  return strcasecmp(stem(program).c_str(), stem(asked).c_str()) == 0;
}

}  // namespace devsim::server

/*
 * Serves registry requests from an in-memory store and keeps that store on disk as a snapshot,
 * registry.dat, plus a log of the changes since. Load rebuilds the store from both, or from the
 * seed, before the change listener is set; from then on the listener hands changes to Save, which
 * appends to the log or has Compact write a new snapshot. Handlers check the key first, then the
 * room where they add something, and answer with a reply or a refusal. Load and Save pass their
 * outcome to Report, which journals it only when it flips.
 */
#include "registry/registry_area.h"

#include <ce/base.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/utf.h"
#include "protocol/key_path.h"
#include "protocol/paths.h"
#include "registry/durable_file.h"
#include "registry/registry_file.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

constexpr std::string_view kSource = "registry";
constexpr size_t kJournalDataBytes = 64;

// Nothing means the file could not be opened; an empty file gives an empty string, which ParseData
// then rejects as cut short.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string KeyName(std::uint32_t root, std::u16string_view path) {
  std::string name = root == kCurrentUser ? "HKCU" : root == kLocalMachine ? "HKLM" : "?";
  if (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  if (!path.empty()) name += "\\" + ce::ToUtf8(path);
  return name;
}

// Two digits per byte and at most 64 bytes, so 65 bytes of data give 128 digits and "...".
std::string DataText(const std::vector<std::uint8_t>& data) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < data.size() && i < kJournalDataBytes; ++i) {
    hex += digits[data[i] >> 4];
    hex += digits[data[i] & 15];
  }
  if (data.size() > kJournalDataBytes) hex += "...";
  return hex.empty() ? "(empty)" : hex;
}

}  // namespace

RegistryArea::RegistryArea(Server& server) : server_(server) {
  // Load runs before the listener exists, so the keys and values it puts into the store do not go
  // through Save.
  Load();
  store_.SetChangeListener([this](const Change& change) {
    // Before the request that did it is answered: a program takes a key it opened for there
    // while the count stands.
    if (change.kind == Change::Kind::kDeleteKey || change.kind == Change::Kind::kEverything) {
      server_.screen().RegistryKeysGone();
    }
    Save(change);
  });
  server_.On(this, &RegistryArea::OnOpenKey);
  server_.On(this, &RegistryArea::OnQueryValue);
  server_.On(this, &RegistryArea::OnSetValue);
  server_.On(this, &RegistryArea::OnDeleteValue);
  server_.On(this, &RegistryArea::OnDeleteKey);
  server_.On(this, &RegistryArea::OnListValues);
}

void RegistryArea::NoteLater(std::string text) {
  server_.At(0, [this, text = std::move(text)] { server_.journal().Write(kSource, text); });
}

void RegistryArea::Load() {
  // The areas load before the server starts, which is what makes the folder otherwise.
  mkdir(paths::StateDir(server_.root()).c_str(), 0755);
  const std::string data_path = paths::Registry(server_.root());
  std::string why;
  if (auto text = ReadWholeFile(data_path)) {
    if (ParseData(*text, &store_, &why)) {
      snapshot_bytes_ = text->size();
      const std::string snapshot = SnapshotId(*text);
      LogReplay replay;
      // A log whose header names another snapshot is not applied and is replaced by log_.Start
      // below. Compact leaves such a log when it stops between its two writes, and this
      // registry.dat then already holds the log's changes.
      if (auto log = ReadWholeFile(paths::RegistryLog(server_.root()))) replay = ReplayLog(*log, snapshot, &store_);
      if (replay.torn) NoteLater("registry.log: its last change was cut short or damaged and is left out");
      // The changes found are folded into a new registry.dat; otherwise the file stays as it is.
      bool ok = replay.applied > 0 || replay.torn
                    ? Compact(&why)
                    : log_.Start(paths::RegistryLog(server_.root()), LogHeader(snapshot), &why);
      Report(ok, why);
      return;
    }
    // Moved aside first, as Compact below renames a new file over registry.dat; an earlier
    // .damaged file is replaced. ParseData has already emptied the store, so the seed starts from
    // nothing.
    std::string kept = data_path + ".damaged";
    std::rename(data_path.c_str(), kept.c_str());
    NoteLater("registry.dat is damaged (" + why + "); kept as registry.dat.damaged, starting again from the seed");
  }
  if (auto seed = ReadWholeFile(paths::RegistrySeed(server_.root()))) {
    int bad = ParseSeed(*seed, &store_);
    if (bad > 0) NoteLater("registry.seed: " + std::to_string(bad) + " line(s) could not be read and were left out");
    NoteLater("registry started from registry.seed");
  } else {
    NoteLater("registry started empty (no registry.seed)");
  }
  Report(Compact(&why), why);
}

// The snapshot must be replaced before the log. A stop between the two leaves a log that names the
// old snapshot, which ReplayLog skips; the other way round, the logged changes would be gone while
// the old registry.dat still lacked them.
bool RegistryArea::Compact(std::string* why) {
  const std::string text = SerializeData(store_);
  if (!WriteFileAtomically(paths::Registry(server_.root()), text, why)) return false;
  snapshot_bytes_ = text.size();
  return log_.Start(paths::RegistryLog(server_.root()), LogHeader(SnapshotId(text)), why);
}

void RegistryArea::Save(const Change& change) {
  constexpr std::uint64_t kLeastLogBytes = 1 << 20;
  const std::string line = LogRecord(change);
  std::string why;
  bool ok = false;
  // The log may grow to the size of the snapshot, or to 1 MiB if that is larger. Beside a 39 MB
  // registry.dat, lines are appended until one would take the log past 39 MB; that one goes to
  // Compact, which starts the log again at 0 bytes. An empty line, from a change LogRecord cannot
  // express, goes to Compact too.
  if (!line.empty() && log_.open() && log_.bytes() + line.size() <= std::max(kLeastLogBytes, snapshot_bytes_)) {
    ok = log_.Append(line, &why);
  }
  // A log that failed is closed, and everything is written anew instead.
  if (!ok) ok = Compact(&why);
  Report(ok, why);
}

void RegistryArea::Report(bool ok, const std::string& why) {
  // One line when saving starts failing and one when it works again, not one per change.
  if (ok != save_ok_) server_.journal().Write(kSource, ok ? "registry.dat saved again" : why);
  save_ok_ = ok;
}

bool RegistryArea::Fits(ServedCall& call, std::uint32_t root, const std::u16string& path,
                        const std::u16string_view* name, const Value* value) {
  // Asked before the store is changed, with a name and value for a set and without them for a new
  // key, so a refused request leaves the store as it was.
  if (store_.Fits(root, path, name, value)) return true;
  server_.journal().Write(kSource, "full: " + KeyName(root, path) + " refused (the registry holds at most " +
                                       std::to_string(kMaxTotalBytes >> 20) + " MB of names and data)");
  call.Refuse(ERROR_NOT_ENOUGH_MEMORY);
  return false;
}

bool RegistryArea::ValidKey(ServedCall& call, std::uint32_t root, const std::u16string& path) {
  if (Store::ValidKey(root, path)) return true;
  call.Refuse(ERROR_INVALID_PARAMETER);
  return false;
}

void RegistryArea::OnOpenKey(Call<protocol::RegOpenKey>& call) {
  const protocol::RegOpenKey& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  std::uint32_t disposition = 2;  // REG_OPENED_EXISTING_KEY
  if (r.create) {
    if (!Fits(call, r.root, r.path)) return;
    if (store_.CreateKey(r.root, r.path)) {
      disposition = 1;  // REG_CREATED_NEW_KEY
      server_.journal().Write(kSource, "created " + KeyName(r.root, r.path));
    }
  } else if (!store_.KeyExists(r.root, r.path)) {
    return call.Refuse(ERROR_FILE_NOT_FOUND);
  }
  call.Reply({disposition});
}

void RegistryArea::OnQueryValue(Call<protocol::RegQueryValue>& call) {
  const protocol::RegQueryValue& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  auto value = store_.Get(r.root, r.path, r.name);
  if (!value) return call.Refuse(ERROR_FILE_NOT_FOUND);
  call.Reply({value->type, value->data});
}

void RegistryArea::OnSetValue(Call<protocol::RegSetValue>& call) {
  const protocol::RegSetValue& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  Value value{r.value.type, r.value.data};
  if (!Store::ValidValue(r.name, value)) return call.Refuse(ERROR_INVALID_PARAMETER);
  const std::u16string_view name = r.name;
  if (!Fits(call, r.root, r.path, &name, &value)) return;
  // Built before the store call, because the std::move below may leave value.data empty.
  std::string line = "set " + KeyName(r.root, r.path) + " \"" + ce::ToUtf8(r.name) + "\" type " +
                     std::to_string(value.type) + " " + std::to_string(value.data.size()) + " bytes " +
                     DataText(value.data);
  store_.Set(r.root, r.path, r.name, std::move(value));
  server_.journal().Write(kSource, line);
  call.Reply();
}

void RegistryArea::OnDeleteValue(Call<protocol::RegDeleteValue>& call) {
  const protocol::RegDeleteValue& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  if (!store_.Delete(r.root, r.path, r.name)) return call.Refuse(ERROR_FILE_NOT_FOUND);
  server_.journal().Write(kSource, "deleted " + KeyName(r.root, r.path) + " \"" + ce::ToUtf8(r.name) + "\"");
  call.Reply();
}

void RegistryArea::OnDeleteKey(Call<protocol::ToolRegDeleteKey>& call) {
  const protocol::ToolRegDeleteKey& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  auto parts = key_path::SplitKeyPath(r.path);
  // "" and "\" split into no components and name the root key, which is not deleted on request.
  if (parts->empty()) return call.Refuse(ERROR_INVALID_PARAMETER);
  if (!store_.DeleteKey(r.root, r.path)) return call.Refuse(ERROR_FILE_NOT_FOUND);
  server_.journal().Write(kSource, "deleted " + KeyName(r.root, r.path));
  call.Reply();
}

void RegistryArea::OnListValues(Call<protocol::RegListValues>& call) {
  const protocol::RegListValues& r = call.request();
  if (!ValidKey(call, r.root, r.path)) return;
  auto values = store_.Values(r.root, r.path);
  if (!values) return call.Refuse(ERROR_FILE_NOT_FOUND);
  // Keep the reply inside one packet: a key holding more than that is listed in part.
  protocol::RegListValues::Reply reply;
  std::size_t bytes = 0;
  for (const NamedValue& v : *values) {
    // An estimate of the value's share of the packet: 2 bytes per UTF-16 unit, the data, and 12
    // more. Counter holding a DWORD counts 12 + 14 + 4 = 30.
    std::size_t size = 12 + v.name.size() * 2 + v.value.data.size();
    // Stops at the first value that does not fit, even if a later one would, so the reply is an
    // unbroken run from the start of the list.
    if (bytes + size > wire::kMaxPacket - 64) break;
    reply.values.push_back({v.name, {v.value.type, v.value.data}});
    bytes += size;
  }
  call.Reply(reply);
}

}  // namespace devsim::server::registry

#include "registry/registry_area.h"

#include <ce/base.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "base/utf.h"
#include "protocol/paths.h"
#include "protocol/registry_kinds.h"
#include "registry/registry_file.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

constexpr std::string_view kSource = "registry";
constexpr size_t kJournalDataBytes = 64;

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

class RegistryArea;
std::mutex g_mutex;
std::map<Server*, RegistryArea*>& Areas() {
  static std::map<Server*, RegistryArea*> areas;
  return areas;
}

class RegistryArea : public Module {
 public:
  explicit RegistryArea(Server& server) : server_(server) {}
  // Modules go with their server: a new server at the same address never finds a stale store.
  ~RegistryArea() override {
    std::lock_guard lock(g_mutex);
    Areas().erase(&server_);
  }
  Store& store() { return store_; }

  void Start() {
    Load();
    store_.SetChangeListener([this] { Save(); });
    for (auto [program, tool] : {std::pair{kind::kRegOpenKey, kind::kToolRegOpenKey},
                                 std::pair{kind::kRegQueryValue, kind::kToolRegQueryValue},
                                 std::pair{kind::kRegSetValue, kind::kToolRegSetValue},
                                 std::pair{kind::kRegDeleteValue, kind::kToolRegDeleteValue},
                                 std::pair{kind::kRegListValues, kind::kToolRegListValues}}) {
      Server::Handler handler = [this, program](Client& c, const wire::Packet& p) { Handle(program, c, p); };
      server_.On(program, handler);
      server_.On(tool, handler);
    }
  }

 private:
  // Load-time notes wait for the journal, which opens when the server starts.
  void NoteLater(std::string text) {
    server_.At(0, [this, text = std::move(text)] { server_.journal().Write(kSource, text); });
  }

  void Load() {
    // The areas load before the server starts, which is what makes the folder otherwise.
    mkdir(paths::StateDir(server_.root()).c_str(), 0755);
    const std::string data_path = paths::Registry(server_.root());
    if (auto text = ReadWholeFile(data_path)) {
      std::string why;
      if (ParseData(*text, &store_, &why)) return;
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
    Save();
  }

  void Save() {
    std::string why;
    bool ok = WriteFileAtomically(paths::Registry(server_.root()), SerializeData(store_), &why);
    // One line when saving starts failing and one when it works again, not one per change.
    if (ok != save_ok_) server_.journal().Write(kSource, ok ? "registry.dat saved again" : why);
    save_ok_ = ok;
  }

  void Handle(std::uint32_t kind, Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    std::uint32_t root = r.U32();
    std::u16string path = r.Str16();
    if (r.failed() || !Store::ValidKey(root, path)) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
    switch (kind) {
      case kind::kRegOpenKey: {
        bool create = r.U8() != 0;
        if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        std::uint32_t disposition = 2;  // REG_OPENED_EXISTING_KEY
        if (create) {
          if (store_.CreateKey(root, path)) {
            disposition = 1;  // REG_CREATED_NEW_KEY
            server_.journal().Write(kSource, "created " + KeyName(root, path));
          }
        } else if (!store_.KeyExists(root, path)) {
          return server_.Reply(c, p, wire::Writer{}, ERROR_FILE_NOT_FOUND);
        }
        return server_.Reply(c, p, wire::Writer().U32(disposition));
      }
      case kind::kRegQueryValue: {
        std::u16string name = r.Str16();
        if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        auto value = store_.Get(root, path, name);
        if (!value) return server_.Reply(c, p, wire::Writer{}, ERROR_FILE_NOT_FOUND);
        return server_.Reply(c, p, wire::Writer().U32(value->type).Bytes(value->data.data(),
                                                                          static_cast<std::uint32_t>(value->data.size())));
      }
      case kind::kRegSetValue: {
        std::u16string name = r.Str16();
        Value value;
        value.type = r.U32();
        value.data = r.Bytes();
        if (r.failed() || !Store::ValidValue(name, value))
          return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        std::string line = "set " + KeyName(root, path) + " \"" + ce::ToUtf8(name) + "\" type " +
                           std::to_string(value.type) + " " + std::to_string(value.data.size()) + " bytes " +
                           DataText(value.data);
        store_.Set(root, path, name, std::move(value));
        server_.journal().Write(kSource, line);
        return server_.Reply(c, p);
      }
      case kind::kRegDeleteValue: {
        std::u16string name = r.Str16();
        if (r.failed()) return server_.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
        if (!store_.Delete(root, path, name)) return server_.Reply(c, p, wire::Writer{}, ERROR_FILE_NOT_FOUND);
        server_.journal().Write(kSource, "deleted " + KeyName(root, path) + " \"" + ce::ToUtf8(name) + "\"");
        return server_.Reply(c, p);
      }
      case kind::kRegListValues: {
        auto values = store_.Values(root, path);
        if (!values) return server_.Reply(c, p, wire::Writer{}, ERROR_FILE_NOT_FOUND);
        wire::Writer w;
        // Keep the reply inside one packet: a key holding more than that is listed in part.
        std::uint32_t count = 0;
        wire::Writer items;
        for (const NamedValue& v : *values) {
          std::size_t size = 12 + v.name.size() * 2 + v.value.data.size();
          if (items.bytes().size() + size > wire::kMaxPacket - 64) break;
          items.Str16(v.name).U32(v.value.type).Bytes(v.value.data.data(), static_cast<std::uint32_t>(v.value.data.size()));
          ++count;
        }
        w.U32(count).Raw(items.bytes().data(), items.bytes().size());
        return server_.Reply(c, p, w);
      }
    }
  }

  Server& server_;
  Store store_;
  bool save_ok_ = true;
};

RegistryArea& AreaOf(Server& server) {
  std::lock_guard lock(g_mutex);
  auto it = Areas().find(&server);
  if (it != Areas().end()) return *it->second;
  RegistryArea& area = server.AddModule<RegistryArea>(server);
  Areas()[&server] = &area;
  area.Start();
  return area;
}

}  // namespace

void RegisterRegistry(Server& server) { AreaOf(server); }

Store& StoreOf(Server& server) { return AreaOf(server).store(); }

}  // namespace devsim::server::registry

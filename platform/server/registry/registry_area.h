// The registry area of the server: the store, loaded from the device root and saved back after
// every change, and the requests of the programs and the devsim tool.
//
// A change is one line appended to registry.log and synced before it is answered; once the log
// outgrows registry.dat (and at least 1 MB), both are written anew, so a change costs in
// proportion to itself however large the registry. A request that would take the registry
// beyond its limit (store.h) is refused with ERROR_NOT_ENOUGH_MEMORY.
#pragma once

#include "core/server.h"
#include "protocol/registry.h"
#include "registry/change_log.h"
#include "registry/store.h"

namespace devsim::server::registry {

class RegistryArea : public Area {
 public:
  // Loads the store from <root>/.devsim: registry.dat, else the image's seed.
  explicit RegistryArea(Server& server);

  Store& store() { return store_; }

 private:
  // Load-time notes wait for the journal, which opens when the server starts.
  void NoteLater(std::string text);
  void Load();
  // The change into the log, or everything anew when the log is due for it.
  void Save(const Change& change);
  // registry.dat written from the store and registry.log started after it.
  bool Compact(std::string* why);
  void Report(bool ok, const std::string& why);
  // FALSE, with the request refused, when the key (and value) would not fit.
  bool Fits(ServedCall& call, std::uint32_t root, const std::u16string& path, const std::u16string_view* name = nullptr,
            const Value* value = nullptr);

  void OnOpenKey(Call<protocol::RegOpenKey>& call);
  void OnQueryValue(Call<protocol::RegQueryValue>& call);
  void OnSetValue(Call<protocol::RegSetValue>& call);
  void OnDeleteValue(Call<protocol::RegDeleteValue>& call);
  void OnDeleteKey(Call<protocol::ToolRegDeleteKey>& call);
  void OnListValues(Call<protocol::RegListValues>& call);
  // The key a request names; FALSE, with the request refused, for an unknown root or a
  // malformed path.
  bool ValidKey(ServedCall& call, std::uint32_t root, const std::u16string& path);

  Server& server_;
  Store store_;
  ChangeLog log_;
  std::uint64_t snapshot_bytes_ = 0;  // of the last registry.dat
  bool save_ok_ = true;
};

}  // namespace devsim::server::registry

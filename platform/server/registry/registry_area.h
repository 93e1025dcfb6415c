// The registry area of the server: the store, loaded from the device root and saved back after
// every change, and the requests of the programs and the devsim tool.
#pragma once

#include "core/server.h"
#include "protocol/registry.h"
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
  void Save();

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
  bool save_ok_ = true;
};

}  // namespace devsim::server::registry

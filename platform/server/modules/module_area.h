// The modules area of the server: whether the platform's own modules and their exports are
// there (the device's settings may leave them out), and a journal line for each use.
#pragma once

#include <string>

#include "core/server.h"
#include "protocol/modules.h"

namespace devsim::server::modules {

class ModuleArea : public Area {
 public:
  explicit ModuleArea(Server& server);

 private:
  void OnLoad(Call<protocol::ModuleLoad>& call);
  void OnExport(Call<protocol::ModuleExport>& call);
  void OnFree(Call<protocol::ModuleFree>& call);
  void OnCalled(Call<protocol::ModuleCalled>& call);
  // The settings are read at each request, so a test may change them while the device runs.
  bool Missing(const std::string& key) const;

  Server& server_;
};

}  // namespace devsim::server::modules

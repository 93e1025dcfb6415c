/*
 * Decides from the device's settings whether a module load or an export lookup succeeds, and
 * journals each request. Loads and lookups are answered, with success or an error code; frees and
 * reports of calls are only written down, with no reply. No list of loaded modules is kept here,
 * so a free is logged without being matched to a load.
 */
#include "modules/module_area.h"

#include <ce/base.h>

#include "base/utf.h"
#include "base/services_settings.h"

namespace devsim::server::modules {
namespace {

constexpr std::string_view kSource = "modules";
constexpr const char* kSection = "modules";

}  // namespace

ModuleArea::ModuleArea(Server& server) : server_(server) {
  server_.On(this, &ModuleArea::OnLoad);
  server_.On(this, &ModuleArea::OnExport);
  server_.On(this, &ModuleArea::OnFree);
  server_.On(this, &ModuleArea::OnCalled);
}

// The key is a module name, or a module and an export joined by a colon. Leaving out
// "coredll.dll:AudioUpdateFromRegistry" therefore still lets coredll.dll itself load.
bool ModuleArea::Missing(const std::string& key) const {
  return ServicesSettings::Load(server_.root()).Is(kSection, key, "missing");
}

void ModuleArea::OnLoad(Call<protocol::ModuleLoad>& call) {
  // The journal quotes the name as the program asked for it; the setting is matched against the
  // request's separate module field.
  std::string line = call.client().who() + " LoadLibrary \"" + ce::ToUtf8(call.request().asked) + "\"";
  if (Missing(ce::ToUtf8(call.request().module))) {
    server_.journal().Write(kSource, line + ": missing by the device's settings");
    return call.Refuse(ERROR_MOD_NOT_FOUND);
  }
  server_.journal().Write(kSource, line + ": loaded");
  call.Reply();
}

void ModuleArea::OnExport(Call<protocol::ModuleExport>& call) {
  const std::string module = ce::ToUtf8(call.request().module);
  const std::string name = ce::ToUtf8(call.request().name);
  std::string line = call.client().who() + " GetProcAddress " + module + " \"" + name + "\"";
  if (Missing(module + ":" + name)) {
    server_.journal().Write(kSource, line + ": missing by the device's settings");
    return call.Refuse(ERROR_PROC_NOT_FOUND);
  }
  server_.journal().Write(kSource, line + ": found");
  call.Reply();
}

void ModuleArea::OnFree(Call<protocol::ModuleFree>& call) {
  server_.journal().Write(kSource, call.client().who() + " FreeLibrary " + ce::ToUtf8(call.request().module));
}

void ModuleArea::OnCalled(Call<protocol::ModuleCalled>& call) {
  const protocol::ModuleCalled& r = call.request();
  server_.journal().Write(kSource, call.client().who() + " called " + ce::ToUtf8(r.module) + " " + ce::ToUtf8(r.name) +
                                       ": " + r.what);
}

}  // namespace devsim::server::modules

#include "modules/module_area.h"

#include <ce/base.h>

#include "base/utf.h"
#include "devices/services_settings.h"
#include "protocol/module_kinds.h"

namespace devsim::server::modules {
namespace {

constexpr std::string_view kSource = "modules";
constexpr const char* kSection = "modules";

std::string Who(const Client& c) { return c.name.empty() ? "?" : c.name; }

// The settings are read at each request, so a test may change them while the device runs.
bool Missing(const Server& server, const std::string& key) {
  return ServicesSettings::Load(server.root()).Is(kSection, key, "missing");
}

void Load(Server& server, Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::u16string asked = r.Str16();
  std::u16string module = r.Str16();
  if (r.failed()) return server.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  std::string line = Who(c) + " LoadLibrary \"" + ce::ToUtf8(asked) + "\"";
  if (Missing(server, ce::ToUtf8(module))) {
    server.journal().Write(kSource, line + ": missing by the device's settings");
    return server.Reply(c, p, wire::Writer{}, ERROR_MOD_NOT_FOUND);
  }
  server.journal().Write(kSource, line + ": loaded");
  server.Reply(c, p);
}

void Export(Server& server, Client& c, const wire::Packet& p) {
  wire::Reader r(p);
  std::string module = ce::ToUtf8(r.Str16());
  std::string name = ce::ToUtf8(r.Str16());
  if (r.failed()) return server.Reply(c, p, wire::Writer{}, ERROR_INVALID_PARAMETER);
  std::string line = Who(c) + " GetProcAddress " + module + " \"" + name + "\"";
  if (Missing(server, module + ":" + name)) {
    server.journal().Write(kSource, line + ": missing by the device's settings");
    return server.Reply(c, p, wire::Writer{}, ERROR_PROC_NOT_FOUND);
  }
  server.journal().Write(kSource, line + ": found");
  server.Reply(c, p);
}

}  // namespace

void RegisterModules(Server& server) {
  server.On(kind::kModuleLoad, [&server](Client& c, const wire::Packet& p) { Load(server, c, p); });
  server.On(kind::kModuleExport, [&server](Client& c, const wire::Packet& p) { Export(server, c, p); });
  server.On(kind::kModuleFree, [&server](Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    std::string module = ce::ToUtf8(r.Str16());
    if (!r.failed()) server.journal().Write(kSource, Who(c) + " FreeLibrary " + module);
  });
  server.On(kind::kModuleCalled, [&server](Client& c, const wire::Packet& p) {
    wire::Reader r(p);
    std::string module = ce::ToUtf8(r.Str16());
    std::string name = ce::ToUtf8(r.Str16());
    std::string what = r.Str8();
    if (!r.failed()) server.journal().Write(kSource, Who(c) + " called " + module + " " + name + ": " + what);
  });
}

}  // namespace devsim::server::modules

// The platform's own modules as programs load them: names, exports, the calls they make, and
// modules or exports that the device's settings leave out.
#include <ce/process.h>
#include <ce/registry.h>

#include "testing/services_fixture.h"

namespace devsim::server::testing {
namespace {

// Each test runs a lambda as a simulated program, which packs its results into one string. The
// test then compares that string and the server's journal with what is expected.
class ModuleTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    StartServer(kDevices);
  }
  std::vector<std::string> ModuleLines() { return Journal("modules"); }
};

// On failure the error code becomes part of the text, so one string comparison checks both the
// NULL and its reason. GetLastError has to be read before another call can change it.
std::string Loaded(HMODULE m) { return m ? "module" : "NULL " + std::to_string(GetLastError()); }
std::string Found(FARPROC f) { return f ? "found" : "NULL " + std::to_string(GetLastError()); }

TEST_F(ModuleTest, AudioUpdateFromRegistryHasThePlatformReloadItsSoundSettings) {
  std::string report = RunProgram([] {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, u"", 0, 0, nullptr, &key, nullptr);
    // Mute differs from the two click values, so a reload that mixed up the names would show in
    // the journal line checked at the end.
    DWORD mute = 3, click = 0x10001;
    RegSetValueExW(key, u"Mute", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), 4);
    RegSetValueExW(key, u"Screen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&click), 4);
    RegSetValueExW(key, u"Key", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&click), 4);
    RegCloseKey(key);
    HMODULE module = LoadLibraryW(u"coredll.dll");
    std::string out = Loaded(module);
    auto update = reinterpret_cast<BOOL(WINAPI*)()>(GetProcAddressW(module, u"AudioUpdateFromRegistry"));
    out += " " + Found(reinterpret_cast<FARPROC>(update));
    // A missing export would leave a null pointer here; the guard lets the test fail on the report
    // text instead of crashing the program.
    if (update) out += " " + Outcome(update());
    out += " " + Outcome(FreeLibrary(module));
    // Freed: the handle means nothing any more.
    out += " " + Outcome(FreeLibrary(module));
    out += " " + Found(GetProcAddressW(module, u"AudioUpdateFromRegistry"));
    return out;
  });
  // In order: the load, the lookup, the update and the first free succeed; the second free and the
  // lookup on the freed handle both fail with 6, ERROR_INVALID_HANDLE.
  EXPECT_EQ(report, "module found TRUE TRUE FALSE 6 NULL 6");
  // A free is posted: the program may be gone before the server has read it.
  ASSERT_TRUE(WaitForJournal("modules", "server_modules_tests FreeLibrary coredll.dll"));
  // The list is exact: the second free and the late lookup, which failed on the dead handle, must
  // leave no line of their own.
  EXPECT_EQ(ModuleLines(), (std::vector<std::string>{
                               "server_modules_tests LoadLibrary \"coredll.dll\": loaded",
                               "server_modules_tests GetProcAddress coredll.dll \"AudioUpdateFromRegistry\": found",
                               "server_modules_tests FreeLibrary coredll.dll",
                           }));
  // The values come back as the program wrote them, which shows that the export reached the
  // server's reload and that it read this program's registry key.
  EXPECT_EQ(Journal("audio"),
            (std::vector<std::string>{"sound settings reloaded: Mute 0x00000003, Screen 0x00010001, Key 0x00010001"}));
}

// Module names may differ in case, carry a path or lack the extension and still give the same
// handle, while export names must match in case too.
TEST_F(ModuleTest, ModulesAreFoundByFileNameAndExportsByExactName) {
  std::string report = RunProgram([] {
    std::string out;
    HMODULE a = LoadLibraryW(u"COREDLL.DLL");
    HMODULE b = LoadLibraryW(u"\\windows\\coredll.dll");
    HMODULE c = LoadLibraryW(u"coredll");
    out += Loaded(a) + (a == b && b == c ? " same" : " different");
    out += " " + Loaded(LoadLibraryW(u"nothere.dll"));
    // The name only begins like a known module; the extra extension must not be cut off to make it
    // match.
    out += " " + Loaded(LoadLibraryW(u"coredll.dll.bak"));
    out += " " + Found(GetProcAddressW(a, u"audioupdatefromregistry"));
    // A small integer in place of the name pointer asks for an export by ordinal. It has to be
    // recognised before the pointer is read as a string, and it finds nothing here.
    out += " " + Found(GetProcAddressW(a, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(5))));
    out += " " + Found(GetProcAddressW(a, u"SetLayeredWindowAttributes"));  // User32's, not coredll's
    // Three loads want three frees.
    out += " " + Outcome(FreeLibrary(a));
    out += Outcome(FreeLibrary(b));
    out += Outcome(FreeLibrary(c));
    // The three loads above share one handle and a count, so this fourth free is the first to
    // fail.
    out += " " + Outcome(FreeLibrary(c));

    HMODULE user = LoadLibrary(u"User32.DLL");
    using SetLayered = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    // This lookup passes a narrow string, where the ones above pass UTF-16 names.
    auto set = reinterpret_cast<SetLayered>(GetProcAddress(user, "SetLayeredWindowAttributes"));
    out += " | " + Loaded(user) + " " + Found(reinterpret_cast<FARPROC>(set));
    if (set) out += " " + Outcome(set(reinterpret_cast<HWND>(0x10), 0, 0, 2));
    FreeLibrary(user);
    return out;
  });
  // 126 is ERROR_MOD_NOT_FOUND, for the two unknown files; 127 is ERROR_PROC_NOT_FOUND, for the
  // wrong case, the ordinal and the export of another module. The three frees run together as
  // TRUETRUETRUE, then the fourth gives FALSE 6.
  EXPECT_EQ(report, "module same NULL 126 NULL 126 NULL 127 NULL 127 NULL 127 TRUETRUETRUE FALSE 6 | module found TRUE");
  // Calls are posted, as frees are.
  EXPECT_TRUE(WaitForJournal("modules",
                             "server_modules_tests called User32.DLL SetLayeredWindowAttributes: window 0x10, colour key "
                             "0x000000, alpha 0, flags 0x2"));
}

TEST_F(ModuleTest, TheDevicesSettingsCanLeaveOutAModuleOrAnExport) {
  WriteSettings("[modules]\ncoredll.dll = missing\n");
  std::string report = RunProgram([] {
    std::string out = Loaded(LoadLibraryW(u"coredll.dll"));
    HMODULE user = LoadLibraryW(u"User32.DLL");
    out += " " + Loaded(user) + " " + Found(GetProcAddressW(user, u"SetLayeredWindowAttributes"));
    return out;
  });
  // Only the named module is gone: User32.DLL and its export are still found.
  EXPECT_EQ(report, "NULL 126 module found");
  EXPECT_TRUE(JournalHas("modules", "server_modules_tests LoadLibrary \"coredll.dll\": missing by the device's settings"));

  // Read at each call: a changed file takes effect on the running device.
  WriteSettings("[Modules]\nCOREDLL.DLL:AudioUpdateFromRegistry = Missing\n");
  // The new file replaced the old one, so coredll.dll loads again and only its export is missing.
  // The section, key and value are in other letter case than before and still match.
  report = RunProgram([] {
    HMODULE module = LoadLibraryW(u"coredll.dll");
    std::string out = Loaded(module) + " " + Found(GetProcAddressW(module, u"AudioUpdateFromRegistry"));
    return out + " " + Outcome(FreeLibrary(module));
  });
  EXPECT_EQ(report, "module NULL 127 TRUE");
  EXPECT_TRUE(JournalHas(
      "modules", "server_modules_tests GetProcAddress coredll.dll \"AudioUpdateFromRegistry\": missing by the device's settings"));
}

}  // namespace
}  // namespace devsim::server::testing

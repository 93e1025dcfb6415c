// The registry as programs use it: calls made from a device program against a running server,
// what another program then sees, what survives a restart, and a damaged registry file.
#include <ce/registry.h>

#include <cstring>

#include "protocol/registry.h"
#include "registry/registry_file.h"
#include "registry/store.h"
#include "testing/services_fixture.h"

namespace devsim::server::testing {
namespace {

std::string Code(LONG result) { return std::to_string(result); }

class RegistryApiTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    StartServer();
  }
};

TEST_F(RegistryApiTest, CreateReportsNewThenExistingKeysHoweverTheyAreWritten) {
  std::string report = RunProgram([] {
    std::string out;
    HKEY key = nullptr;
    DWORD how = 0;
    out += Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg", 0, u"", 0, 0, nullptr, &key, &how));
    out += " " + std::to_string(how);
    RegCloseKey(key);
    how = 0;
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\rorirovove\\NAVIREG", 0, u"", 0, 0, nullptr, &key, &how));
    out += " " + std::to_string(how);
    // A key below an open key.
    HKEY sub = nullptr;
    out += " " + Code(RegCreateKeyExW(key, u"Deeper", 0, u"", 0, 0, nullptr, &sub, &how));
    out += " " + std::to_string(how);
    RegCloseKey(sub);
    RegCloseKey(key);
    HKEY opened = reinterpret_cast<HKEY>(1);
    out += " " + Code(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"\\HARDWARE\\DEVICEMAP\\TOUCH", 0, KEY_ALL_ACCESS, &opened));
    out += opened == nullptr ? " null" : " set";
    out += " " + Code(RegOpenKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg\\deeper", 0, 0, &opened));
    RegCloseKey(opened);
    return out;
  });
  EXPECT_EQ(report, "0 1 0 2 0 1 2 null 0");
  EXPECT_TRUE(Registry().KeyExists(registry::kCurrentUser, u"RoRirovove\\NaviReg\\Deeper"));
  EXPECT_TRUE(JournalHas("registry", "created HKCU\\RoRirovove\\NaviReg"));
}

TEST_F(RegistryApiTest, QueriesGiveSizesTypesAndTheMissing) {
  std::string report = RunProgram([] {
    std::string out;
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg", 0, u"", 0, 0, nullptr, &key, nullptr);
    const WCHAR path[] = u"\\SDMMC\\navi\\navigator.exe";
    RegSetValueExW(key, u"NaviPath", 0, REG_DWORD, reinterpret_cast<const BYTE*>(path), sizeof path - 2);
    DWORD type = 0, size = 0;
    // The size alone.
    out += Code(RegQueryValueExW(key, u"NaviPath", nullptr, &type, nullptr, &size));
    out += " type " + std::to_string(type) + " size " + std::to_string(size);
    // Too small: the needed size, the buffer untouched.
    BYTE small[8];
    std::memset(small, 0xEE, sizeof small);
    size = sizeof small;
    out += " | " + Code(RegQueryValueExW(key, u"NaviPath", nullptr, nullptr, small, &size));
    out += " size " + std::to_string(size) + (small[0] == 0xEE && small[7] == 0xEE ? " untouched" : " written");
    // Big enough: the bytes and their count.
    BYTE buffer[1000] = {};
    size = sizeof buffer;
    out += " | " + Code(RegQueryValueExW(key, u"navipath", nullptr, &type, buffer, &size));
    out += " size " + std::to_string(size) + (std::memcmp(buffer, path, sizeof path - 2) == 0 ? " same" : " differs");
    // Missing values, a deleted one, and data without a size.
    size = 4;
    DWORD value = 0;
    out += " | " + Code(RegQueryValueExW(key, u"NaviAuto", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    out += " " + Code(RegQueryValueExW(key, u"NaviPath", nullptr, nullptr, buffer, nullptr));
    out += " " + Code(RegDeleteValueW(key, u"NAVIPATH"));
    out += " " + Code(RegDeleteValueW(key, u"NaviPath"));
    out += " " + Code(RegQueryValueExW(key, u"NaviPath", nullptr, nullptr, nullptr, &size));
    RegCloseKey(key);
    return out;
  });
  EXPECT_EQ(report, "0 type 4 size 50 | 234 size 50 untouched | 0 size 50 same | 2 87 0 2 2");
}

TEST_F(RegistryApiTest, ValuesKeepTheirTypeAndRawBytesAcrossPrograms) {
  RunProgram([] {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\LanguageReg", 0, u"", 0, 0, nullptr, &key, nullptr);
    DWORD language = 11;
    RegSetValueExW(key, u"Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(&language), 4);
    std::string text(48, 'p');
    RegSetValueExW(key, u"Text", 0, REG_DWORD, reinterpret_cast<const BYTE*>(text.data()), 48);
    RegSetValueExW(key, nullptr, 0, REG_BINARY, nullptr, 0);
    RegCloseKey(key);
    return std::string();
  });
  std::string report = RunProgram([] {
    std::string out;
    HKEY key = nullptr;
    out += Code(RegOpenKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\LanguageReg", 0, 0, &key));
    BYTE data[64];
    DWORD type = 0, size = sizeof data;
    RegQueryValueExW(key, u"Language", nullptr, &type, data, &size);
    DWORD number = 0;
    std::memcpy(&number, data, 4);
    out += " Language type " + std::to_string(type) + " size " + std::to_string(size) + " = " + std::to_string(number);
    size = sizeof data;
    RegQueryValueExW(key, u"Text", nullptr, &type, data, &size);
    out += " Text type " + std::to_string(type) + " size " + std::to_string(size);
    size = sizeof data;
    out += " default " + Code(RegQueryValueExW(key, u"", nullptr, &type, data, &size));
    out += " type " + std::to_string(type) + " size " + std::to_string(size);
    RegCloseKey(key);
    return out;
  });
  EXPECT_EQ(report, "0 Language type 1 size 4 = 11 Text type 4 size 48 default 0 type 3 size 0");
  EXPECT_EQ(Registry().Get(registry::kCurrentUser, u"RoRirovove\\LanguageReg", u"Language"),
            (registry::Value{1, {11, 0, 0, 0}}));
  EXPECT_TRUE(JournalHas("registry", "set HKCU\\RoRirovove\\LanguageReg \"Language\" type 1 4 bytes 0b000000"));
}

TEST_F(RegistryApiTest, BadHandlesAndArgumentsGetErrorsNotCrashes) {
  std::string report = RunProgram([] {
    std::string out;
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"k", 0, u"", 0, 0, nullptr, &key, nullptr);
    out += Code(RegCloseKey(key));
    out += " " + Code(RegCloseKey(key));
    DWORD size = 4;
    out += " " + Code(RegQueryValueExW(key, u"v", nullptr, nullptr, nullptr, &size));
    out += " " + Code(RegSetValueExW(reinterpret_cast<HKEY>(0x12345), u"v", 0, REG_DWORD, nullptr, 0));
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"k", 0, u"", 0, 0, nullptr, nullptr, nullptr));
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"a\\\\b", 0, u"", 0, 0, nullptr, &key, nullptr));
    out += " " + Code(RegSetValueExW(HKEY_CURRENT_USER, u"v", 0, REG_BINARY, nullptr, 4));
    std::vector<BYTE> huge(devsim::kind::kRegMaxDataBytes + 1);
    out += " " + Code(RegSetValueExW(HKEY_CURRENT_USER, u"v", 0, REG_BINARY, huge.data(), static_cast<DWORD>(huge.size())));
    std::u16string long_path(devsim::kind::kRegMaxPathChars + 1, u'x');
    out += " " + Code(RegOpenKeyExW(HKEY_CURRENT_USER, long_path.c_str(), 0, 0, &key));
    // The predefined keys need no closing and may be closed.
    out += " " + Code(RegCloseKey(HKEY_LOCAL_MACHINE));
    return out;
  });
  EXPECT_EQ(report, "0 6 6 6 87 87 87 87 87 0");
}

TEST_F(RegistryApiTest, TheRegistrySurvivesARestart) {
  RunProgram([] {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, u"", 0, 0, nullptr, &key, nullptr);
    DWORD mute = 3;
    RegSetValueExW(key, u"Mute", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), 4);
    RegSetValueExW(key, u"Gone", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), 4);
    RegDeleteValueW(key, u"Gone");
    RegCloseKey(key);
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Empty\\Key", 0, u"", 0, 0, nullptr, &key, nullptr);
    RegCloseKey(key);
    return std::string();
  });
  StopServer();
  EXPECT_FALSE(std::filesystem::exists(paths::Registry(root_) + ".tmp"));
  StartServer();
  std::string report = RunProgram([] {
    HKEY key = nullptr;
    DWORD how = 0;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, u"", 0, 0, nullptr, &key, &how);
    DWORD mute = 0, size = 4;
    LONG got = RegQueryValueExW(key, u"Mute", nullptr, nullptr, reinterpret_cast<BYTE*>(&mute), &size);
    LONG gone = RegQueryValueExW(key, u"Gone", nullptr, nullptr, nullptr, &size);
    RegCloseKey(key);
    LONG empty = RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Empty\\Key", 0, 0, &key);
    RegCloseKey(key);
    return std::to_string(how) + " " + Code(got) + " " + std::to_string(mute) + " " + Code(gone) + " " + Code(empty);
  });
  EXPECT_EQ(report, "2 0 3 2 0");
}

// A registry.dat that cannot be read is reported and replaced by the seed.
class RegistryStartTest : public ServicesFixture {};

TEST_F(RegistryStartTest, ADamagedRegistryFileIsReportedAndReplacedByTheSeed) {
  WriteRootFile(".devsim/registry.seed", "HKCU\\ControlPanel\\Volume\tMute\t4\t07000000\n");
  WriteRootFile(".devsim/registry.dat", "devsim-registry 1\nHKCU\\Lost\tv\t4\t01000000\nend\t2\tdeadbeef\n");
  StartServer();
  auto& store = Registry();
  EXPECT_EQ(store.Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (registry::Value{4, {7, 0, 0, 0}}));
  EXPECT_FALSE(store.KeyExists(registry::kCurrentUser, u"Lost"));
  EXPECT_TRUE(WaitUntil([&] {
    return JournalHas("registry",
                      "registry.dat is damaged (its checksum does not match); kept as registry.dat.damaged, "
                      "starting again from the seed");
  }));
  EXPECT_NE(ReadRootFile(".devsim/registry.dat.damaged").find("HKCU\\Lost"), std::string::npos);
  // The file written in its place reads back.
  registry::Store reread;
  std::string why;
  EXPECT_TRUE(registry::ParseData(ReadRootFile(".devsim/registry.dat"), &reread, &why)) << why;
  EXPECT_EQ(reread.Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (registry::Value{4, {7, 0, 0, 0}}));
}

// devsim reg against the running device.
TEST_F(RegistryApiTest, TheToolSetsAndQueriesValues) {
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume' Volume 1 01000000"), "0: ");
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume' Mute REG_DWORD 1"), "0: ");
  EXPECT_EQ(Devsim("reg set 'HKLM\\System\\StorageManager\\Profiles\\SDMemory' Folder REG_SZ SDMMC"), "0: ");
  EXPECT_EQ(Devsim("reg query 'HKCU\\rorirovove\\volume' volume"),
            "0: \"volume\" REG_SZ (1) 4 bytes: 01000000 = number 1 (0x00000001), text \"\\x01\"\n");
  EXPECT_EQ(Devsim("reg query 'HKLM\\System\\StorageManager\\Profiles\\SDMemory'"),
            "0: HKLM\\System\\StorageManager\\Profiles\\SDMemory\n"
            "  \"Folder\" REG_SZ (1) 12 bytes: 530044004d004d0043000000 = text \"SDMMC\"\n");
  EXPECT_EQ(Devsim("reg query 'HKCU\\RoRirovove\\Volume' Language"), "3: no value \"Language\" under HKCU\\RoRirovove\\Volume\n");
  EXPECT_EQ(Devsim("reg set 'HKCU\\k' v REG_DWORD -1").substr(0, 2), "2:");
  EXPECT_EQ(Devsim("reg set 'HKXX\\k' v REG_DWORD 1").substr(0, 2), "2:");
  EXPECT_EQ(Registry().Get(registry::kCurrentUser, u"RoRirovove\\Volume", u"Mute"), (registry::Value{4, {1, 0, 0, 0}}));
}

TEST_F(RegistryApiTest, TheToolDeletesAValueOrAKeyWithEverythingBelowIt) {
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume' Volume 1 01000000"), "0: ");
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume\\Deep' Mute REG_DWORD 1"), "0: ");
  EXPECT_EQ(Devsim("reg delete 'HKCU\\RoRirovove\\Volume' volume"), "0: ");
  EXPECT_FALSE(Registry().Get(registry::kCurrentUser, u"RoRirovove\\Volume", u"Volume"));
  EXPECT_EQ(Devsim("reg delete 'HKCU\\RoRirovove\\Volume' Volume"), "3: no value \"Volume\" under HKCU\\RoRirovove\\Volume\n");
  EXPECT_EQ(Devsim("reg delete 'HKCU\\rorirovove\\VOLUME'"), "0: ");
  EXPECT_FALSE(Registry().Get(registry::kCurrentUser, u"RoRirovove\\Volume\\Deep", u"Mute"));
  EXPECT_EQ(Devsim("reg delete 'HKCU\\RoRirovove\\Volume'"), "3: no key HKCU\\RoRirovove\\Volume\n");
  EXPECT_EQ(Devsim("reg delete HKCU").substr(0, 2), "2:");
  EXPECT_NE(JournalText().find("registry: deleted HKCU\\rorirovove\\VOLUME\n"), std::string::npos) << JournalText();
}

}  // namespace
}  // namespace devsim::server::testing

// The registry as programs use it: calls made from a device program against a running server,
// what another program then sees, what survives a restart, and a damaged registry file.
#include <ce/registry.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "protocol/registry.h"
#include "registry/registry_file.h"
#include "registry/store.h"
#include "testing/services_fixture.h"

namespace devsim::server::testing {
namespace {

// Programs hand their results back as one line of text, so each code is written in decimal: 0 is
// success, 2 not found, 6 an invalid handle, 87 an invalid parameter and 234 more data.
std::string Code(LONG result) { return std::to_string(result); }

// The server is already running when a test body starts. Tests that must lay down registry files
// beforehand use RegistryStartTest and start it themselves.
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
    // Cleared so that the 2 expected next cannot be left over from the first call.
    how = 0;
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"\\rorirovove\\NAVIREG", 0, u"", 0, 0, nullptr, &key, &how));
    out += " " + std::to_string(how);
    // A key below an open key.
    HKEY sub = nullptr;
    out += " " + Code(RegCreateKeyExW(key, u"Deeper", 0, u"", 0, 0, nullptr, &sub, &how));
    out += " " + std::to_string(how);
    RegCloseKey(sub);
    RegCloseKey(key);
    // Starts as something other than null, so that the "null" in the report shows that a failed
    // open clears the handle.
    HKEY opened = reinterpret_cast<HKEY>(1);
    out += " " + Code(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"\\HARDWARE\\DEVICEMAP\\TOUCH", 0, KEY_ALL_ACCESS, &opened));
    out += opened == nullptr ? " null" : " set";
    out += " " + Code(RegOpenKeyExW(HKEY_CURRENT_USER, u"RoRirovove\\NaviReg\\deeper", 0, 0, &opened));
    RegCloseKey(opened);
    return out;
  });
  // In pairs of result and disposition: the key is new (1), then found under another spelling (2),
  // and the key below it is new (1). The open of a missing key gives 2, which here is an error
  // code, and the last open finds "Deeper" written in lower case.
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
    // The path has 25 characters, so without its terminator it is 50 bytes. It is stored as
    // REG_DWORD on purpose: the type is a label and does not limit the size.
    RegSetValueExW(key, u"NaviPath", 0, REG_DWORD, reinterpret_cast<const BYTE*>(path), sizeof path - 2);
    DWORD type = 0, size = 0;
    // The size alone.
    out += Code(RegQueryValueExW(key, u"NaviPath", nullptr, &type, nullptr, &size));
    out += " type " + std::to_string(type) + " size " + std::to_string(size);
    // Too small: the needed size, the buffer untouched.
    BYTE small[8];
    // A fill that the stored text does not contain, so that even a partial copy into the small
    // buffer would show.
    std::memset(small, 0xEE, sizeof small);
    size = sizeof small;
    // Size goes in as the room available, 8, and comes back as the room needed, 50, together with
    // 234.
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
    // Deleting matches names without regard to case, so the second delete, in the first spelling,
    // finds nothing.
    out += " " + Code(RegDeleteValueW(key, u"NAVIPATH"));
    out += " " + Code(RegDeleteValueW(key, u"NaviPath"));
    out += " " + Code(RegQueryValueExW(key, u"NaviPath", nullptr, nullptr, nullptr, &size));
    RegCloseKey(key);
    return out;
  });
  // The last group reads: a missing value 2, a buffer without a size 87, the delete 0, the
  // repeated delete 2, and the query after it 2.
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
    // A null name means the key's default value, which the second program asks for as an empty
    // name. No data with size 0 is a valid, empty value.
    RegSetValueExW(key, nullptr, 0, REG_BINARY, nullptr, 0);
    RegCloseKey(key);
    return std::string();
  });
  // A second program, so what it reads has come through the server and not from anything the first
  // one held in memory.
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
  // The number 11 is stored as its four little-endian bytes, and REG_SZ (1) does not make the
  // server add a terminator or convert them.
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
    // The handle was closed just above, so closing it again and querying through it both give 6,
    // as the made-up handle does.
    out += " " + Code(RegCloseKey(key));
    DWORD size = 4;
    out += " " + Code(RegQueryValueExW(key, u"v", nullptr, nullptr, nullptr, &size));
    out += " " + Code(RegSetValueExW(reinterpret_cast<HKEY>(0x12345), u"v", 0, REG_DWORD, nullptr, 0));
    // There is nowhere to put the new handle, so the call is refused although the path is good.
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"k", 0, u"", 0, 0, nullptr, nullptr, nullptr));
    out += " " + Code(RegCreateKeyExW(HKEY_CURRENT_USER, u"a\\\\b", 0, u"", 0, 0, nullptr, &key, nullptr));
    // Claims four bytes of data but gives no pointer to them. Null data passes only with size 0.
    out += " " + Code(RegSetValueExW(HKEY_CURRENT_USER, u"v", 0, REG_BINARY, nullptr, 4));
    // One byte over the limit, and the path below one character over, so that both limits are
    // tested right at their edge.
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

TEST_F(RegistryApiTest, LongKeyPathsNameTheirKeysBelowEveryParent) {
  std::u16string deep;
  for (int i = 0; i < 12; ++i) deep += u"Component" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u"\\";
  deep.pop_back();  // 131 characters
  // A component and its separator take 11 characters, so the first five end at 55. The parent gets
  // those five without the last separator, and the other seven are opened relative to it.
  const std::u16string half = deep.substr(0, 54), rest = deep.substr(55);  // split at a separator
  std::string report = RunProgram([&] {
    HKEY parent = nullptr, key = nullptr, again = nullptr;
    std::string out = Code(RegCreateKeyExW(HKEY_CURRENT_USER, half.c_str(), 0, u"", 0, 0, nullptr, &parent, nullptr));
    out += " " + Code(RegCreateKeyExW(parent, rest.c_str(), 0, u"", 0, 0, nullptr, &key, nullptr));
    const DWORD seven = 7;
    out += " " + Code(RegSetValueExW(key, u"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seven), 4));
    // Opened by its full path from the root, to show that the key made through the parent handle
    // is the same one.
    out += " " + Code(RegOpenKeyExW(HKEY_CURRENT_USER, deep.c_str(), 0, 0, &again));
    DWORD value = 0, size = 4;
    out += " " + Code(RegQueryValueExW(again, u"v", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    out += " " + std::to_string(value);
    for (HKEY k : {parent, key, again}) RegCloseKey(k);
    return out;
  });
  EXPECT_EQ(report, "0 0 0 0 0 7");
  EXPECT_EQ(Registry().Get(registry::kCurrentUser, deep, u"v"), (registry::Value{4, {7, 0, 0, 0}}));
}

// What a program opens again: the key is remembered as the server matches keys, and a key the
// server has let go is asked for again.
std::string OpenReport(HKEY parent, const WCHAR* path, bool create, HKEY* out = nullptr) {
  HKEY key = nullptr;
  DWORD how = 0;
  const LONG result = create ? RegCreateKeyExW(parent, path, 0, u"", 0, 0, nullptr, &key, &how)
                             : RegOpenKeyExW(parent, path, 0, 0, &key);
  // A create adds its disposition, as in "0/1" for a new key and "0/2" for an existing one. A
  // refused create shows "87/0", since how stays as it was set.
  std::string report = Code(result) + (create ? "/" + std::to_string(how) : "");
  if (out) {
    *out = key;
  } else if (key) {
    // Without an out pointer nobody else could close the handle; with one, closing it falls to the
    // caller.
    RegCloseKey(key);
  }
  return report;
}

// Program and test take turns through three pipes. The program opens its keys and reports ready;
// the test then holds the server and lets the program go on. Opens that are answered during the
// hold cannot have asked the server.
TEST_F(RegistryApiTest, AKeyOpenedBeforeOpensUnderEverySpellingTheServerMatchesWithoutAskingIt) {
  int ready[2], go[2], held_report[2];
  ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(held_report, O_CLOEXEC), 0);
  Child child = Spawn([&] {
    HKEY parent = nullptr;
    std::string out = OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\LanguageReg", true);
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove", false, &parent);
    (void)!write(ready[1], "r", 1);
    char byte = 0;
    (void)!read(go[0], &byte, 1);  // the test holds the server now
    HKEY variant = nullptr;
    // Differs from the first spelling in case and by a leading and a trailing backslash, all of
    // which name the same key.
    std::string held = OpenReport(HKEY_CURRENT_USER, u"\\rorirovove\\LANGUAGEREG\\", true, &variant);
    held += " " + OpenReport(HKEY_CURRENT_USER, u"RORIROVOVE\\languageReg", false);
    held += " " + OpenReport(parent, u"\\languagereg", true);
    held += " " + OpenReport(HKEY_CURRENT_USER, u"\\RoRirovove", true);
    (void)!write(held_report[1], held.data(), held.size());
    // Together with the test closing its own copy, this lets the test's read loop come to an end.
    close(held_report[1]);
    // The handle made meanwhile names the key itself.
    DWORD language = 7;
    // May wait until the test releases the server, since storing a value needs it.
    out += " | " + Code(RegSetValueExW(variant, u"Language", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&language), 4));
    RegCloseKey(variant);
    // Spellings the server refuses are still refused by it.
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\\\LanguageReg", false);
    out += " " + OpenReport(parent, u"LanguageReg\\\\", true);
    RegCloseKey(parent);
    return out;
  });
  // The read loop below ends only when no write end is left open, this copy included.
  close(held_report[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // Has to fall between the ready byte and the go byte: earlier, the program's first opens would
  // hang; later, the opens under test might still reach the server.
  ASSERT_TRUE(HoldServer());
  (void)!write(go[1], "g", 1);
  std::string held;
  pollfd pfd{held_report[0], POLLIN, 0};
  // Waits for half the usual patience only, as the answer needs no server. The result is kept and
  // judged after the release.
  const bool answered = poll(&pfd, 1, kPatienceMs / 2) == 1;
  // Comes before the expectations and before Finish, because the program cannot get through its
  // remaining calls while the server is held.
  ReleaseServer();
  char buffer[256];
  for (ssize_t n; (n = read(held_report[0], buffer, sizeof buffer)) > 0;) held.append(buffer, static_cast<std::size_t>(n));
  EXPECT_TRUE(answered) << "the opens waited for the server";
  EXPECT_EQ(held, "0/2 0 0/2 0/2");
  // After the bar: the set through the handle made during the hold succeeds, and the two paths
  // with a doubled backslash get 87.
  EXPECT_EQ(Finish(child), "0/1 0 | 0 87 87/0");
  EXPECT_EQ(Registry().Get(registry::kCurrentUser, u"RoRirovove\\LanguageReg", u"Language"),
            (registry::Value{4, {7, 0, 0, 0}}));
  for (int fd : {ready[0], ready[1], go[0], go[1], held_report[0]}) close(fd);
}

TEST_F(RegistryApiTest, AKeyDeletedByTheToolAfterAProgramOpenedItIsGoneForThatProgram) {
  std::string report = RunProgram([this] {
    std::string out = OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume\\Deep", true);
    // Both keys are opened again, so that the program has reason to remember each of them before
    // the tool deletes them.
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume", false);
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume\\Deep", false);
    // The key below goes with the one deleted.
    out += " | " + Devsim("reg delete 'HKCU\\rorirovove\\VOLUME'");
    // Must fail with 2 although the program opened this very key a moment ago: a remembered key
    // may not outlive its deletion.
    out += OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume\\Deep", false);
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume", true);
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume\\Deep", true);
    out += " " + OpenReport(HKEY_CURRENT_USER, u"RoRirovove\\Volume\\Deep", true);
    return out;
  });
  // After the delete, Volume and Deep are both created as new (0/1), which shows that the whole
  // subtree was gone. Only the repeated create of Deep finds it existing (0/2).
  EXPECT_EQ(report, "0/1 0 0 | 0: 2 0/1 0/1 0/2");
}

TEST_F(RegistryApiTest, TheRegistrySurvivesARestart) {
  RunProgram([] {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, u"", 0, 0, nullptr, &key, nullptr);
    DWORD mute = 3;
    RegSetValueExW(key, u"Mute", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), 4);
    // Set and deleted again before the stop, to check that a deletion survives as well and the
    // value does not come back.
    RegSetValueExW(key, u"Gone", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mute), 4);
    RegDeleteValueW(key, u"Gone");
    RegCloseKey(key);
    // A key without values has to be saved in its own right, as no value line would bring it back.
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
  // The 2 says that the key was there before this program asked. Mute is still 3, Gone is not
  // found, and the empty key opens.
  EXPECT_EQ(report, "2 0 3 2 0");
}

// The set of one DWORD from a device program, with its result.
LONG SetDword(const WCHAR* name, DWORD value, DWORD size = 4) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Volume", 0, u"", 0, 0, nullptr, &key, nullptr);
  // The bytes after the first four stay zero. Size must be at least 4, because the copy below
  // writes that many.
  std::vector<BYTE> data(size);
  std::memcpy(data.data(), &value, 4);
  LONG result = RegSetValueExW(key, name, 0, REG_BINARY, data.data(), size);
  RegCloseKey(key);
  return result;
}

// What a power cut would leave: registry.dat and registry.log as they are on disk now.
std::optional<registry::Value> OnDisk(const std::string& root, const char16_t* name) {
  registry::Store store;
  std::string why;
  auto read = [&](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string snapshot = read(paths::Registry(root));
  // Without a readable snapshot there is nothing the log could follow, so the result is empty,
  // just as for a missing value.
  if (!registry::ParseData(snapshot, &store, &why)) return std::nullopt;
  // The log is applied only if its header names this very snapshot; otherwise the store stays as
  // registry.dat alone gives it.
  registry::ReplayLog(read(paths::RegistryLog(root)), registry::SnapshotId(snapshot), &store);
  return store.Get(registry::kCurrentUser, u"ControlPanel\\Volume", name);
}

TEST_F(RegistryApiTest, AChangeIsOneLineAppendedToTheLogAndOnDiskBeforeItIsAnswered) {
  // Both files are read before the change, so that what is found later can be compared with them
  // byte for byte.
  const std::string snapshot = ReadRootFile(".devsim/registry.dat");
  const std::string log = ReadRootFile(".devsim/registry.log");
  ASSERT_FALSE(snapshot.empty());
  EXPECT_EQ(RunProgram([] { return Code(SetDword(u"Mute", 5)); }), "0");
  // registry.dat is not written again for one change: the log grew by the change alone.
  EXPECT_EQ(ReadRootFile(".devsim/registry.dat"), snapshot);
  const std::string grown = ReadRootFile(".devsim/registry.log");
  // The old log must be an unchanged beginning of the new one, which a rewritten log would not
  // ensure.
  EXPECT_EQ(grown.substr(0, log.size()), log);
  // The key line takes about 34 bytes and the value line about 50, so 120 leaves some room but
  // would not hold a copy of the registry.
  EXPECT_LT(grown.size() - log.size(), 120u) << grown.substr(log.size());  // the key made, the value set
  // The server is still running, so the value cannot owe its place on disk to a save made at the
  // stop.
  EXPECT_EQ(OnDisk(root_, u"Mute"), (registry::Value{REG_BINARY, {5, 0, 0, 0}}));
}

TEST_F(RegistryApiTest, TheLogIsFoldedIntoRegistryDatOnceItOutgrowsIt) {
  // Sixteen values of 64 kB make about 2 MB of log lines, more than the log is let grow.
  std::string report = RunProgram([] {
    std::string out;
    // The names run from BigA to BigP. Each value is 65536 bytes, which hex doubles to 131072
    // characters in its log line.
    for (DWORD i = 0; i < 16; ++i) out += Code(SetDword(std::u16string(u"Big" + std::u16string(1, u'A' + i)).c_str(), i, 65536));
    return out;
  });
  EXPECT_EQ(report, std::string(16, '0'));
  // Never larger than registry.dat, once that is past the least size the log is let reach.
  const std::string text = ReadRootFile(".devsim/registry.dat");
  EXPECT_LE(ReadRootFile(".devsim/registry.log").size(), std::max(std::size_t{1} << 20, text.size()) + 64);
  registry::Store snapshot;
  std::string why;
  ASSERT_TRUE(registry::ParseData(text, &snapshot, &why)) << why;
  // The first value is found in registry.dat alone, without the log, so at least one fold has
  // taken place.
  EXPECT_TRUE(snapshot.Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"BigA"));
  // The later values may be in either file, so each is looked up in the two together: a fold must
  // neither lose a change nor drop one that came after it.
  for (char16_t c = u'A'; c < u'A' + 16; ++c) {
    const std::u16string name = u"Big" + std::u16string(1, c);
    EXPECT_EQ(OnDisk(root_, name.c_str())->data.size(), 65536u) << static_cast<char>(c);
  }
}

// A registry.dat that cannot be read is reported and replaced by the seed.
class RegistryStartTest : public ServicesFixture {};

TEST_F(RegistryStartTest, ADamagedRegistryFileIsReportedAndReplacedByTheSeed) {
  WriteRootFile(".devsim/registry.seed", "HKCU\\ControlPanel\\Volume\tMute\t4\t07000000\n");
  // The count of 2 in the end line is right, as it includes the first line. The checksum alone is
  // wrong, and that is the reason the journal must give.
  WriteRootFile(".devsim/registry.dat", "devsim-registry 1\nHKCU\\Lost\tv\t4\t01000000\nend\t2\tdeadbeef\n");
  StartServer();
  auto& store = Registry();
  EXPECT_EQ(store.Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (registry::Value{4, {7, 0, 0, 0}}));
  // The line for this key is readable in itself, but nothing is taken from a file that fails its
  // check.
  EXPECT_FALSE(store.KeyExists(registry::kCurrentUser, u"Lost"));
  EXPECT_TRUE(WaitUntil([&] {
    return JournalHas("registry",
                      "registry.dat is damaged (its checksum does not match); kept as registry.dat.damaged, "
                      "starting again from the seed");
  }));
  // The old contents are kept under another name, so they can still be looked at after the seed
  // has taken over.
  EXPECT_NE(ReadRootFile(".devsim/registry.dat.damaged").find("HKCU\\Lost"), std::string::npos);
  // The file written in its place reads back.
  registry::Store reread;
  std::string why;
  EXPECT_TRUE(registry::ParseData(ReadRootFile(".devsim/registry.dat"), &reread, &why)) << why;
  EXPECT_EQ(reread.Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (registry::Value{4, {7, 0, 0, 0}}));
}

TEST_F(RegistryStartTest, ChangesInTheLogAreLoadedAndATornLastOneIsLeftOut) {
  registry::Store before;
  // Set before the listener is attached, so Mute = 7 is in the snapshot and not in the log.
  before.Set(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute", registry::Value{4, {7, 0, 0, 0}});
  const std::string snapshot = registry::SerializeData(before);
  std::string log = registry::LogHeader(registry::SnapshotId(snapshot));
  // The store's own changes write the log, one record each, just after the header that ties it to
  // the snapshot.
  before.SetChangeListener([&](const registry::Change& change) { log += registry::LogRecord(change); });
  before.Set(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute", registry::Value{4, {3, 0, 0, 0}});
  before.Set(registry::kCurrentUser, u"ControlPanel\\Volume", u"Key", registry::Value{4, {1, 0, 0, 0}});
  // Six characters are the newline and the last five digits of the checksum, so the line for "Key"
  // no longer checks while the one for Mute before it is whole.
  log.resize(log.size() - 6);  // the power went during the last line
  WriteRootFile(".devsim/registry.dat", snapshot);
  WriteRootFile(".devsim/registry.log", log);
  StartServer();
  EXPECT_EQ(Registry().Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (registry::Value{4, {3, 0, 0, 0}}));
  EXPECT_FALSE(Registry().Get(registry::kCurrentUser, u"ControlPanel\\Volume", u"Key"));
  EXPECT_TRUE(WaitUntil([&] { return JournalHas("registry", "registry.log: its last change was cut short or damaged and is left out");
  }));
  // Folded into a new registry.dat, with a log of its own that has nothing in it yet.
  const std::string folded = ReadRootFile(".devsim/registry.dat");
  // A log with nothing but its header, naming the new snapshot. Keeping the old log would not do,
  // since its header names the old one.
  EXPECT_EQ(ReadRootFile(".devsim/registry.log"), registry::LogHeader(registry::SnapshotId(folded)));
  EXPECT_EQ(OnDisk(root_, u"Mute"), (registry::Value{4, {3, 0, 0, 0}}));
}

TEST_F(RegistryStartTest, ARegistryFileFromBeforeTheLogIsKeptAsItIs) {
  // Version 1 text with a good end line: nine lines, counting the first. The value's name holds an
  // escaped percent sign and tab next to plain UTF-8, and reads back as "Na%me", a tab and U+4E2D.
  const std::string before =
      "devsim-registry 1\nHKCU\nHKCU\\RoRirovove\nHKCU\\RoRirovove\\Caf\xc3\xa9\n"
      "HKCU\\RoRirovove\\Caf\xc3\xa9\tNa%25me%09\xe4\xb8\xad\t1\t41000000\n"
      "HKLM\nHKLM\\HARDWARE\nHKLM\\HARDWARE\\DEVICEMAP\nHKLM\\HARDWARE\\DEVICEMAP\\TOUCH\nend\t9\t84856184\n";
  WriteRootFile(".devsim/registry.dat", before);
  StartServer();
  EXPECT_TRUE(Registry().Get(registry::kCurrentUser, u"RoRirovove\\Caf\u00e9", u"Na%me\t\u4e2d"));
  // Loading alone must not rewrite the file, not even to bring it to the newer version.
  EXPECT_EQ(ReadRootFile(".devsim/registry.dat"), before);
  // The new log takes its ID from the checksum in the old file's end line, so version 1 files can
  // be followed by a log too.
  EXPECT_EQ(ReadRootFile(".devsim/registry.log"), registry::LogHeader("84856184"));
}

// devsim reg against the running device.
TEST_F(RegistryApiTest, TheToolSetsAndQueriesValues) {
  // Devsim gives the exit code, a colon and the output. This form takes a decimal type and raw
  // bytes in hex; the next two take a type name and a value written to suit it.
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume' Volume 1 01000000"), "0: ");
  EXPECT_EQ(Devsim("reg set 'HKCU\\RoRirovove\\Volume' Mute REG_DWORD 1"), "0: ");
  EXPECT_EQ(Devsim("reg set 'HKLM\\System\\StorageManager\\Profiles\\SDMemory' Folder REG_SZ SDMMC"), "0: ");
  // The four bytes do not fit their REG_SZ label, so the tool shows them both as a little-endian
  // number and as text. The name is printed as it was asked for, not as stored.
  EXPECT_EQ(Devsim("reg query 'HKCU\\rorirovove\\volume' volume"),
            "0: \"volume\" REG_SZ (1) 4 bytes: 01000000 = number 1 (0x00000001), text \"\\x01\"\n");
  // Text given as REG_SZ is stored as UTF-16 with its terminator: five characters and a zero make
  // 12 bytes.
  EXPECT_EQ(Devsim("reg query 'HKLM\\System\\StorageManager\\Profiles\\SDMemory'"),
            "0: HKLM\\System\\StorageManager\\Profiles\\SDMemory\n"
            "  \"Folder\" REG_SZ (1) 12 bytes: 530044004d004d0043000000 = text \"SDMMC\"\n");
  // Exit code 3 means that the key or value is missing, while 2, below, means that the command
  // itself was not acceptable.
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
  // Deep still holds a value at this point, so the delete has to take a key that is not empty.
  EXPECT_EQ(Devsim("reg delete 'HKCU\\rorirovove\\VOLUME'"), "0: ");
  EXPECT_FALSE(Registry().Get(registry::kCurrentUser, u"RoRirovove\\Volume\\Deep", u"Mute"));
  EXPECT_EQ(Devsim("reg delete 'HKCU\\RoRirovove\\Volume'"), "3: no key HKCU\\RoRirovove\\Volume\n");
  // A root cannot be deleted, and the tool treats the attempt as a wrong command and not as a
  // missing key.
  EXPECT_EQ(Devsim("reg delete HKCU").substr(0, 2), "2:");
  // The journal gives the path as the tool was given it. The newline in the search makes sure that
  // the entry ends there and names the key, not a value in it.
  EXPECT_NE(JournalText().find("registry: deleted HKCU\\rorirovove\\VOLUME\n"), std::string::npos) << JournalText();
}

}  // namespace
}  // namespace devsim::server::testing

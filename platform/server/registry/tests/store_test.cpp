// The registry store: how keys and values are named, and what it refuses.
#include <gtest/gtest.h>

#include <cstring>

#include "protocol/registry.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

Value Dword(std::uint32_t v) {
  Value out{4, std::vector<std::uint8_t>(4)};
  std::memcpy(out.data.data(), &v, 4);
  return out;
}

TEST(RegistryStore, NamesMatchWithoutCaseAndWithOrWithoutLeadingBackslash) {
  Store store;
  EXPECT_TRUE(store.CreateKey(kLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH"));
  EXPECT_FALSE(store.CreateKey(kLocalMachine, u"hardware\\devicemap\\touch"));
  EXPECT_TRUE(store.KeyExists(kLocalMachine, u"Hardware\\DeviceMap"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"HARDWARE"));

  ASSERT_TRUE(store.Set(kCurrentUser, u"RoRirovove\\Volume", u"Mute", Dword(1)));
  ASSERT_TRUE(store.Set(kCurrentUser, u"\\roriRovove\\VOLUME\\", u"MUTE", Dword(2)));
  auto values = store.Values(kCurrentUser, u"RoRirovove\\Volume");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 1u);
  // The second write replaced the value and the names keep the case first given.
  EXPECT_EQ((*values)[0].name, u"Mute");
  EXPECT_EQ((*values)[0].value, Dword(2));
  std::vector<std::u16string> paths;
  store.ForEachKey(kCurrentUser, [&](const std::u16string& p, const std::vector<NamedValue>&) { paths.push_back(p); });
  EXPECT_EQ(paths, (std::vector<std::u16string>{u"", u"RoRirovove", u"RoRirovove\\Volume"}));
}

TEST(RegistryStore, KeepsTheBytesWhateverTheTypeSays) {
  Store store;
  Value four_raw{1, {1, 0, 0, 0}};  // REG_SZ holding a number
  std::string text(48, 't');  // 48 bytes of text under a REG_DWORD
  Value long_dword{4, std::vector<std::uint8_t>(text.begin(), text.end())};
  Value empty{3, {}};
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"Language", four_raw));
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"NaviPath", long_dword));
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"", empty));
  EXPECT_EQ(store.Get(kCurrentUser, u"k", u"language"), four_raw);
  EXPECT_EQ(store.Get(kCurrentUser, u"K", u"navipath")->data.size(), 48u);
  EXPECT_EQ(store.Get(kCurrentUser, u"k", u""), empty);
  EXPECT_FALSE(store.Get(kCurrentUser, u"k", u"missing"));
  EXPECT_FALSE(store.Get(kCurrentUser, u"nokey", u"Language"));
}

TEST(RegistryStore, RefusesBadRootsPathsAndSizesWithoutStoringAnything) {
  Store store;
  const Value four{3, {1, 2, 3, 4}};
  std::u16string long_path;  // components of a good length, too many of them
  for (int i = 0; i < 11; ++i) long_path += std::u16string(200, u'x') + u"\\";
  struct KeyCase {
    std::uint32_t root;
    std::u16string path;
  } bad_keys[] = {
      {0x80000000, u"Software"},
      {0x80000003, u"Software"},
      {kCurrentUser, u"a\\\\b"},
      {kCurrentUser, u"\\\\a"},
      {kCurrentUser, std::u16string(kind::kRegMaxComponentChars + 1, u'x')},
      {kCurrentUser, long_path},
  };
  for (const KeyCase& c : bad_keys) {
    EXPECT_FALSE(store.Set(c.root, c.path, u"v", four));
    bool ok = true;
    EXPECT_FALSE(store.CreateKey(c.root, c.path, &ok));
    EXPECT_FALSE(ok);
  }
  EXPECT_FALSE(store.Set(kCurrentUser, u"a", std::u16string(kind::kRegMaxNameChars + 1, u'n'), four));
  EXPECT_FALSE(store.Set(kCurrentUser, u"a", u"v", Value{3, std::vector<std::uint8_t>(kind::kRegMaxDataBytes + 1)}));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"a"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"b"));
  EXPECT_TRUE(store.Set(kCurrentUser, u"a", u"v", Value{3, std::vector<std::uint8_t>(kind::kRegMaxDataBytes)}));
}

TEST(RegistryStore, DeletesOnlyWhatIsThereAndTellsListenersOfEveryChange) {
  Store store;
  int changes = 0;
  store.SetChangeListener([&] { ++changes; });
  store.Set(kCurrentUser, u"ControlPanel\\Volume", u"Mute", Dword(7));
  store.Set(kCurrentUser, u"ControlPanel\\Volume", u"Key", Dword(0x10002));
  EXPECT_FALSE(store.Delete(kCurrentUser, u"ControlPanel\\Volume", u"Screen"));
  EXPECT_FALSE(store.Delete(kCurrentUser, u"ControlPanel\\Nothing", u"Mute"));
  EXPECT_TRUE(store.Delete(kCurrentUser, u"controlpanel\\volume", u"MUTE"));
  EXPECT_FALSE(store.CreateKey(kCurrentUser, u"ControlPanel"));  // exists: no change
  EXPECT_EQ(changes, 3);
  auto values = store.Values(kCurrentUser, u"ControlPanel\\Volume");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 1u);
  EXPECT_EQ((*values)[0].name, u"Key");

  // A key goes with everything below it; its parent stays, a root cannot go.
  store.Set(kCurrentUser, u"ControlPanel\\Volume\\Deep", u"x", Dword(1));
  EXPECT_FALSE(store.DeleteKey(kCurrentUser, u""));
  EXPECT_FALSE(store.DeleteKey(kCurrentUser, u"ControlPanel\\Nothing"));
  EXPECT_FALSE(store.DeleteKey(kLocalMachine, u"ControlPanel"));
  EXPECT_TRUE(store.DeleteKey(kCurrentUser, u"\\controlpanel\\VOLUME"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"ControlPanel\\Volume\\Deep"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"ControlPanel\\Volume"));
  EXPECT_TRUE(store.KeyExists(kCurrentUser, u"ControlPanel"));
  EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace devsim::server::registry

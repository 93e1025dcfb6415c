// The registry store: how keys and values are named, and what it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/utf.h"
#include "protocol/key_path.h"
#include "protocol/registry.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

// The bytes are copied in the machine's own order, so on a little-endian machine Dword(0x10002)
// holds 2, 0, 1, 0.
Value Dword(std::uint32_t v) {
  Value out{4, std::vector<std::uint8_t>(4)};
  std::memcpy(out.data.data(), &v, 4);
  return out;
}

TEST(RegistryStore, NamesMatchWithoutCaseAndWithOrWithoutLeadingBackslash) {
  Store store;
  EXPECT_TRUE(store.CreateKey(kLocalMachine, u"\\HARDWARE\\DEVICEMAP\\TOUCH"));
  // False here means that nothing new was made because the key exists, not that the path was
  // refused.
  EXPECT_FALSE(store.CreateKey(kLocalMachine, u"hardware\\devicemap\\touch"));
  // Creating a key also creates the keys above it, and the line after shows that the two roots are
  // separate trees.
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
  // The walk starts with the root itself as an empty path and gives a parent before its children.
  // The second spelling, with its outer backslashes, leaves no trace in the paths.
  store.ForEachKey(kCurrentUser, [&](const std::u16string& p, const std::vector<NamedValue>&) { paths.push_back(p); });
  EXPECT_EQ(paths, (std::vector<std::u16string>{u"", u"RoRirovove", u"RoRirovove\\Volume"}));
}

// A program remembers the keys it opened by their identity: two spellings must share one
// exactly when the store takes them for one key, and a spelling it refuses has none.
TEST(RegistryStore, KeyIdentitiesAreEqualExactlyWhenTheStoreFindsTheSameKey) {
  // One character over the limit, so neither KeyIdentity nor the store may accept a path that
  // contains it.
  const std::u16string long_part(kind::kRegMaxComponentChars + 1, u'k');
  struct Case {
    std::u16string made, asked;
  };
  // The table holds no expected answers: a case passes when KeyIdentity and the store agree,
  // whether they find one key or two. A change to case folding must therefore be made the same way
  // on both sides.
  const Case cases[] = {
      {u"RoRirovove\\LanguageReg", u"rorirovove\\LANGUAGEREG"},
      {u"RoRirovove\\LanguageReg", u"\\RoRirovove\\LanguageReg\\"},
      {u"RoRirovove\\LanguageReg", u"RoRirovove\\LanguageReg\\\\"},
      {u"RoRirovove\\LanguageReg", u"\\\\RoRirovove\\LanguageReg"},
      {u"RoRirovove\\LanguageReg", u"RoRirovove\\\\LanguageReg"},
      {u"RoRirovove\\LanguageReg", u"RoRirovove\\LanguageReg2"},
      {u"\u00C9t\u00C9", u"\u00E9t\u00E9"},                  // Latin-1 letters fold...
      {u"\u00D7", u"\u00F7"},                                // ...but not the signs between them
      {u"\u0178", u"\u00FF"},                                // nor letters outside the range
      {u"\u03A3\u0391", u"\u03C3\u03B1"},                    // Greek
      {u"\u03A3", u"\u03C2"},                                // final sigma is a letter of its own
      {u"\u0401\u0416", u"\u0451\u0436"},                    // Cyrillic
      {u"Stra\u00DFe", u"STRASSE"},
      {u"", u"\\"},
      {u"a\\" + long_part, u"A\\" + long_part},
  };
  for (const Case& c : cases) {
    // A fresh store for each case keeps a key made by an earlier one from answering the lookup.
    Store store;
    // The result is left unchecked because some cases cannot create anything: the empty path is
    // the root, which is already there, and the overlong one is refused.
    store.CreateKey(kCurrentUser, c.made);
    const auto made = key_path::KeyIdentity(c.made);
    const auto asked = key_path::KeyIdentity(c.asked);
    EXPECT_EQ(asked.has_value(), Store::ValidKey(kCurrentUser, c.asked)) << ce::ToUtf8(c.asked);
    // Two empty optionals compare equal, so made must be checked first. In the overlong case both
    // identities are empty, and without the check the left side would be true while the store
    // finds no key.
    EXPECT_EQ(made.has_value() && asked == made, store.KeyExists(kCurrentUser, c.asked))
        << ce::ToUtf8(c.made) << " / " << ce::ToUtf8(c.asked);
  }
}

TEST(RegistryStore, KeepsTheBytesWhateverTheTypeSays) {
  Store store;
  Value four_raw{1, {1, 0, 0, 0}};  // REG_SZ holding a number
  std::string text(48, 't');  // 48 bytes of text under a REG_DWORD
  Value long_dword{4, std::vector<std::uint8_t>(text.begin(), text.end())};
  Value empty{3, {}};
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"Language", four_raw));
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"NaviPath", long_dword));
  // The empty name is a value of its own, stored beside the named ones, and its empty data must
  // stay distinct from a value that is absent.
  ASSERT_TRUE(store.Set(kCurrentUser, u"k", u"", empty));
  EXPECT_EQ(store.Get(kCurrentUser, u"k", u"language"), four_raw);
  EXPECT_EQ(store.Get(kCurrentUser, u"K", u"navipath")->data.size(), 48u);
  EXPECT_EQ(store.Get(kCurrentUser, u"k", u""), empty);
  // A missing value and a missing key both give an empty result, so Get alone does not tell a
  // caller which of the two was absent.
  EXPECT_FALSE(store.Get(kCurrentUser, u"k", u"missing"));
  EXPECT_FALSE(store.Get(kCurrentUser, u"nokey", u"Language"));
}

TEST(RegistryStore, RefusesBadRootsPathsAndSizesWithoutStoringAnything) {
  Store store;
  const Value four{3, {1, 2, 3, 4}};
  std::u16string long_path;  // components of a good length, too many of them
  // Eleven components of 200 characters, each with a backslash, make 2211 characters, so the
  // refusal comes from the length of the whole path and not from one component.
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
    // CreateKey also returns false for a key that exists, so ok is what marks a refusal. It starts
    // as true to prove that the call really sets it.
    bool ok = true;
    EXPECT_FALSE(store.CreateKey(c.root, c.path, &ok));
    EXPECT_FALSE(ok);
  }
  // The key path is good in this call and the next, and only the name or the data is too large.
  // The checks after them show that a refused Set does not leave behind the key it would have
  // needed.
  EXPECT_FALSE(store.Set(kCurrentUser, u"a", std::u16string(kind::kRegMaxNameChars + 1, u'n'), four));
  EXPECT_FALSE(store.Set(kCurrentUser, u"a", u"v", Value{3, std::vector<std::uint8_t>(kind::kRegMaxDataBytes + 1)}));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"a"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"b"));
  // Exactly the limit is still accepted, which pins the boundary from the other side.
  EXPECT_TRUE(store.Set(kCurrentUser, u"a", u"v", Value{3, std::vector<std::uint8_t>(kind::kRegMaxDataBytes)}));
}

TEST(RegistryStore, DeletesOnlyWhatIsThereAndTellsListenersOfEveryChange) {
  Store store;
  std::vector<std::string> changes;
  store.SetChangeListener([&](const Change& c) {
    // The texts are indexed by the number of the change's kind, so their order must follow the
    // order of that enum.
    static const char* const kinds[] = {"key", "set", "delete", "key deleted", "everything"};
    std::string line = kinds[static_cast<int>(c.kind)] + std::string(" ") + std::string(c.path.begin(), c.path.end());
    if (!c.name.empty()) line += " " + std::string(c.name.begin(), c.name.end());
    if (c.value) line += " " + std::to_string(c.value->data.size());
    changes.push_back(line);
  });
  store.Set(kCurrentUser, u"ControlPanel\\Volume", u"Mute", Dword(7));
  store.Set(kCurrentUser, u"ControlPanel\\Volume", u"Key", Dword(0x10002));
  // Deleting an absent value, or one under an absent key, returns false and must not reach the
  // listener; neither call appears in the expected list.
  EXPECT_FALSE(store.Delete(kCurrentUser, u"ControlPanel\\Volume", u"Screen"));
  EXPECT_FALSE(store.Delete(kCurrentUser, u"ControlPanel\\Nothing", u"Mute"));
  EXPECT_TRUE(store.Delete(kCurrentUser, u"controlpanel\\volume", u"MUTE"));
  EXPECT_FALSE(store.CreateKey(kCurrentUser, u"ControlPanel"));  // exists: no change
  EXPECT_TRUE(store.CreateKey(kCurrentUser, u"ControlPanel\\New"));
  auto values = store.Values(kCurrentUser, u"ControlPanel\\Volume");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 1u);
  EXPECT_EQ((*values)[0].name, u"Key");

  // A key goes with everything below it; its parent stays, a root cannot go.
  store.Set(kCurrentUser, u"ControlPanel\\Volume\\Deep", u"x", Dword(1));
  EXPECT_FALSE(store.DeleteKey(kCurrentUser, u""));
  EXPECT_FALSE(store.DeleteKey(kCurrentUser, u"ControlPanel\\Nothing"));
  // ControlPanel exists only under the current user, so a delete under the other root must not
  // find it.
  EXPECT_FALSE(store.DeleteKey(kLocalMachine, u"ControlPanel"));
  EXPECT_TRUE(store.DeleteKey(kCurrentUser, u"\\controlpanel\\VOLUME"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"ControlPanel\\Volume\\Deep"));
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"ControlPanel\\Volume"));
  EXPECT_TRUE(store.KeyExists(kCurrentUser, u"ControlPanel"));
  // A key made again after its deletion is new and empty.
  EXPECT_TRUE(store.CreateKey(kCurrentUser, u"ControlPanel\\Volume"));
  EXPECT_EQ(store.Values(kCurrentUser, u"ControlPanel\\Volume")->size(), 0u);
  store.Clear();
  // Paths and names are reported as the caller spelled them, not as stored, hence
  // "controlpanel\\volume MUTE". Deleting a key gives one entry however much lies below it, and
  // Clear gives a single entry whose path is empty, which leaves the trailing space. The numbers
  // are data sizes in bytes.
  const std::vector<std::string> expected = {
      "set ControlPanel\\Volume Mute 4", "set ControlPanel\\Volume Key 4", "delete controlpanel\\volume MUTE",
      "key ControlPanel\\New", "set ControlPanel\\Volume\\Deep x 4", "key deleted \\controlpanel\\VOLUME",
      "key ControlPanel\\Volume", "everything ",
  };
  EXPECT_EQ(changes, expected);
}

TEST(RegistryStore, TheLimitCountsNamesAndDataAndRefusesOnlyGrowthBeyondIt) {
  Store store(100);
  ASSERT_TRUE(store.Set(kCurrentUser, u"ab\\c", u"vv", Value{3, std::vector<std::uint8_t>(40)}));
  // Characters count two bytes each and the backslash between keys counts nothing: 6 for "ab" and
  // "c", 4 for "vv" and 40 of data make 50, half the limit.
  EXPECT_EQ(store.Bytes(), 2u * 3 + 2 * 2 + 40);  // two keys, one name, the data
  const std::u16string_view name = u"vv";
  const std::u16string_view other = u"w";
  const Value bigger{3, std::vector<std::uint8_t>(91)};  // 51 more than held
  // With the 2 bytes of the name "w" this adds 50 and reaches exactly 100; the next value, one
  // byte longer, would reach 101.
  const Value fills{3, std::vector<std::uint8_t>(48)};
  const Value one_over{3, std::vector<std::uint8_t>(49)};
  // A name of 26 characters takes 52 bytes, which would bring the 50 held to 102.
  const std::u16string long_key(26, u'y');
  struct Case {
    const char* what;
    const char16_t* path;
    // A pointer, so that null can mean a question about the key alone, while an empty name would
    // still mean the default value.
    const std::u16string_view* name;
    const Value* value;
    bool fits;
  } cases[] = {
      {"a key that exists", u"AB\\C", nullptr, nullptr, true},
      {"a new key within the limit", u"ab\\c\\deeper", nullptr, nullptr, true},
      {"a new key beyond it", long_key.c_str(), nullptr, nullptr, false},
      {"the value replaced by a larger one beyond it", u"ab\\c", &name, &bigger, false},
      {"a new value up to the limit exactly", u"ab\\c", &other, &fills, true},
      {"a new value one byte beyond it", u"ab\\c", &other, &one_over, false},
  };
  // Fits only asks and stores nothing, so each case is judged against the same 50 bytes. Replacing
  // a value first gives back its old data: 50 - 40 + 91 = 101, which is too much.
  for (const Case& c : cases) EXPECT_EQ(store.Fits(kCurrentUser, c.path, c.name, c.value), c.fits) << c.what;
  // Once full, what is held can still be replaced by no more, and deleting makes room.
  ASSERT_TRUE(store.Set(kCurrentUser, u"ab\\c", u"w", fills));
  EXPECT_EQ(store.Bytes(), 100u);
  const Value smaller{3, std::vector<std::uint8_t>(10)};
  // Replacing 40 bytes by 10 lowers the total to 70, so it fits even in a full store, while the
  // new key "d" would need 2 bytes that are not there.
  EXPECT_TRUE(store.Fits(kCurrentUser, u"ab\\c", &name, &smaller));
  EXPECT_FALSE(store.Fits(kCurrentUser, u"ab\\d"));
  EXPECT_TRUE(store.Delete(kCurrentUser, u"ab\\c", u"W"));
  // The deleted value gives back its name as well as its data, 2 + 48 bytes.
  EXPECT_EQ(store.Bytes(), 50u);
  EXPECT_TRUE(store.Fits(kCurrentUser, u"ab\\d"));
  // A key deleted gives back its names and everything below it.
  store.Set(kLocalMachine, u"kept", u"", Value{3, {1}});
  EXPECT_TRUE(store.DeleteKey(kCurrentUser, u"AB"));
  // What is left is the key "kept" with 8 bytes, an empty name that costs nothing, and one byte of
  // data.
  EXPECT_EQ(store.Bytes(), 2u * 4 + 1);
  store.Clear();
  EXPECT_EQ(store.Bytes(), 0u);
}

}  // namespace
}  // namespace devsim::server::registry

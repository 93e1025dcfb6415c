// registry.dat and registry.seed: what goes in comes back byte for byte, and a damaged file
// is told from a good one.
#include <gtest/gtest.h>

#include <string>

#include "registry/registry_file.h"
#include "registry/store.h"

namespace devsim::server::registry {
namespace {

// Everything a store holds, as comparable text.
std::string Dump(const Store& store) {
  // Names are written as a length and then the number of each character, so tabs, line breaks,
  // lone surrogates and an empty name all stay distinct in the text. The default value, whose name
  // is empty, shows as "0:".
  std::string out;
  // Walking the two roots in a fixed order, with the root's number on each key line, makes two
  // dumps comparable as plain strings. A key without values still adds its bracketed line.
  for (std::uint32_t root : {kCurrentUser, kLocalMachine}) {
    store.ForEachKey(root, [&](const std::u16string& path, const std::vector<NamedValue>& values) {
      out += std::to_string(root) + " [" + std::string(path.begin(), path.end()) + "]\n";
      for (const NamedValue& v : values) {
        out += "  " + std::to_string(v.name.size()) + ":";
        for (char16_t c : v.name) out += std::to_string(c) + ",";
        out += " type " + std::to_string(v.value.type) + " data";
        for (auto b : v.value.data) out += " " + std::to_string(b);
        out += "\n";
      }
    });
  }
  return out;
}

void Fill(Store& store) {
  // Types and data disagree on purpose here: type 1 holds four raw bytes, type 4 holds six.
  // Neither may be converted or padded on the way through the file.
  store.Set(kCurrentUser, u"RoRirovove\\Volume", u"Volume", Value{1, {1, 0, 0, 0}});
  store.Set(kCurrentUser, u"RoRirovove\\NaviReg", u"NaviPath", Value{4, {'\\', 0, 'S', 0, 'D', 0}});
  // An empty name together with empty data is a real value and must not be lost as a blank.
  store.Set(kCurrentUser, u"RoRirovove\\NaviReg", u"", Value{0, {}});
  // Names holding the characters the file uses itself, and text beyond ASCII.
  store.Set(kCurrentUser, u"Odd\\t%b\u00e9\u4e2d", u"tab\there%41\nline\r", Value{3, {0, 255, 9, 10}});
  // This key has no values, so the file must record keys in their own right and not only as part
  // of value lines.
  store.CreateKey(kLocalMachine, u"HARDWARE\\DEVICEMAP\\TOUCH");
  // An empty path puts the value directly under the root, and the type uses all 32 bits, so a
  // reader that parsed it as a signed number would fail here.
  store.Set(kLocalMachine, u"", u"AtTheRoot", Value{0xFFFFFFFF, {7}});
}

TEST(RegistryFile, DataComesBackExactly) {
  Store original;
  Fill(original);
  std::string text = SerializeData(original);
  Store loaded;
  std::string why;
  // ASSERT stops the test with the parser's reason, since comparing a store that did not load
  // would only add noise.
  ASSERT_TRUE(ParseData(text, &loaded, &why)) << why;
  EXPECT_EQ(Dump(loaded), Dump(original));
  EXPECT_TRUE(loaded.KeyExists(kLocalMachine, u"HARDWARE\\DEVICEMAP\\TOUCH"));
  // Saving again gives the same file: nothing drifts from one start to the next.
  EXPECT_EQ(SerializeData(loaded), text);
}

TEST(RegistryFile, LoneSurrogatesComeBackExactlyAndNamesNeverMerge) {
  Store original;
  const std::u16string high = u"a" + std::u16string(1, char16_t{0xD800});
  const std::u16string low = u"a" + std::u16string(1, char16_t{0xDC00});
  // A pair stays a pair; the lone halves around it stay lone, next to the file's own escapes.
  const std::u16string mixed = std::u16string(1, char16_t{0xDFFF}) + u"\U0001F600%" +
                               std::u16string(1, char16_t{0xDBFF}) + u"\t";
  // The first data byte, 1, 2 or 3, tells which of the three values came back under which name.
  original.Set(kCurrentUser, u"Keys\\" + high, high, Value{4, {1, 0, 0, 0}});
  original.Set(kCurrentUser, u"Keys\\" + high, low, Value{4, {2, 0, 0, 0}});
  original.Set(kCurrentUser, u"Keys\\" + low, mixed, Value{4, {3, 0, 0, 0}});
  Store loaded;
  std::string why;
  ASSERT_TRUE(ParseData(SerializeData(original), &loaded, &why)) << why;
  EXPECT_EQ(Dump(loaded), Dump(original));
  // Dump keeps only the low byte of each path character, and 0xD800 and 0xDC00 both end in 00, so
  // these lookups by full path are what tell the two keys apart.
  EXPECT_EQ(loaded.Get(kCurrentUser, u"Keys\\" + high, low), (Value{4, {2, 0, 0, 0}}));
  EXPECT_EQ(loaded.Values(kCurrentUser, u"Keys\\" + high)->size(), 2u);
  EXPECT_EQ(loaded.Get(kCurrentUser, u"Keys\\" + low, mixed), (Value{4, {3, 0, 0, 0}}));
}

TEST(RegistryFile, AFileOfTheEarlierVersionStillLoads) {
  // The text is spelled out instead of being made with SerializeData, so a change to the writer
  // cannot alter what the reader is tested against. The 9 in the end line counts the lines before
  // it, the header included.
  const std::string before =
      "devsim-registry 1\nHKCU\nHKCU\\RoRirovove\nHKCU\\RoRirovove\\Caf\xc3\xa9\n"
      "HKCU\\RoRirovove\\Caf\xc3\xa9\tNa%25me%09\xe4\xb8\xad\t1\t41000000\n"
      "HKLM\nHKLM\\HARDWARE\nHKLM\\HARDWARE\\DEVICEMAP\nHKLM\\HARDWARE\\DEVICEMAP\\TOUCH\nend\t9\t84856184\n";
  Store loaded;
  std::string why;
  ASSERT_TRUE(ParseData(before, &loaded, &why)) << why;
  // "%25" reads back as a percent sign and "%09" as a tab, the UTF-8 bytes e4 b8 ad become U+4E2D,
  // and the hex 41000000 gives the bytes 0x41, 0, 0, 0.
  EXPECT_EQ(loaded.Get(kCurrentUser, u"RoRirovove\\Caf\u00e9", u"Na%me\t\u4e2d"), (Value{1, {0x41, 0, 0, 0}}));
  EXPECT_TRUE(loaded.KeyExists(kLocalMachine, u"HARDWARE\\DEVICEMAP\\TOUCH"));
}

TEST(RegistryFile, ADamagedFileIsRefusedAndLeavesTheStoreEmpty) {
  Store original;
  Fill(original);
  const std::string good = SerializeData(original);
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x01;
  std::string wrong_count = good;
  // The inner rfind gives the last tab and the outer one the tab before it, so the character
  // replaced is the first digit of the line count. The case needs a count that does not already
  // start with 9; otherwise the text would stay good and load.
  wrong_count.replace(wrong_count.rfind("\t", wrong_count.rfind("\t") - 1) + 1, 1, "9");
  // The cut at a line leaves only whole lines, so just the absent end line can give it away. The
  // junk case passes its length of 5 because it starts with a zero byte, which would otherwise end
  // the string at once.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 5)},
      {"cut at a line", good.substr(0, good.find('\n', 30) + 1)},
      {"a byte changed", flipped},
      {"a line count changed", wrong_count},
      {"the seed format", "HKCU\\a\tb\t4\t01000000\n"},
      {"binary junk", std::string("\x00\x01\xff\n\x7f", 5)},
  };
  for (const Case& c : cases) {
    Store store;
    // The store starts with a value in it, so the comparison with an empty store below also proves
    // that a failed load clears what was there before.
    store.Set(kCurrentUser, u"stale", u"v", Value{4, {1, 0, 0, 0}});
    std::string why;
    EXPECT_FALSE(ParseData(c.text, &store, &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_EQ(Dump(store), Dump(Store{})) << c.what;
  }
}

// A store with changes made after its snapshot, as the server logs them.
struct LoggedChanges {
  std::string snapshot;
  std::string log;
  // Entry 0 here and in states stands for the log with only its header, before any change. Entry n
  // belongs to the log after n changes, so both vectors are one longer than the number of changes.
  std::vector<std::size_t> line_ends;  // where each change's line ends in the log
  std::vector<std::string> states;     // the store after each change
};

LoggedChanges MakeChanges() {
  LoggedChanges out;
  Store store;
  Fill(store);
  out.snapshot = SerializeData(store);
  // The header carries the id of this exact snapshot text, which is how ReplayLog can tell whether
  // a log belongs to the snapshot that was loaded.
  out.log = LogHeader(SnapshotId(out.snapshot));
  out.states.push_back(Dump(store));
  out.line_ends.push_back(out.log.size());
  // The listener is set only after Fill and the snapshot, so the log holds nothing the snapshot
  // already has. Dump inside it relies on the store having made the change before it calls the
  // listener.
  store.SetChangeListener([&](const Change& change) {
    out.log += LogRecord(change);
    out.line_ends.push_back(out.log.size());
    out.states.push_back(Dump(store));
  });
  const std::u16string lone(1, char16_t{0xDC00});
  store.Set(kCurrentUser, u"RoRirovove\\Volume", u"Volume", Value{1, {9, 0, 0, 0}});
  store.CreateKey(kLocalMachine, u"\\New\\Deep\\Key");
  store.Set(kCurrentUser, u"Odd\\t%b\u00e9\u4e2d", u"tab\there%41\nline\r", Value{3, {}});
  // The name is given in another case than the one stored, so the record has to find the value by
  // the store's own matching when it is replayed.
  store.Delete(kCurrentUser, u"RoRirovove\\NaviReg", u"NAVIPATH");
  store.Set(kCurrentUser, u"Keys\\" + lone, lone + u"-\t", Value{0, {1, 2}});
  store.Set(kCurrentUser, u"RoRirovove\\NaviReg", u"", Value{7, {0xFF}});
  // This removes Deep and the Key below it, and the next line makes Deep again with other content.
  // The final state is right only if the changes are replayed in order.
  store.DeleteKey(kLocalMachine, u"new\\DEEP");
  store.Set(kLocalMachine, u"New\\Deep\\Again", u"v", Value{4, {1, 0, 0, 0}});
  return out;
}

LogReplay Replay(const LoggedChanges& changes, std::string_view log, Store* store) {
  std::string why;
  // The snapshot must be loaded first, as the log holds only the changes made after it. EXPECT is
  // used because ASSERT needs a function that returns void.
  EXPECT_TRUE(ParseData(changes.snapshot, store, &why)) << why;
  return ReplayLog(log, SnapshotId(changes.snapshot), store);
}

TEST(RegistryLog, ChangesReplayedOnTheirSnapshotGiveTheStoreAsItWas) {
  const LoggedChanges changes = MakeChanges();
  Store store;
  LogReplay replay = Replay(changes, changes.log, &store);
  EXPECT_TRUE(replay.follows);
  EXPECT_FALSE(replay.torn);
  EXPECT_EQ(replay.applied, changes.states.size() - 1);
  EXPECT_EQ(Dump(store), changes.states.back());
}

TEST(RegistryLog, ALogCutAnywhereGivesTheStoreAfterItsLastWholeChange) {
  const LoggedChanges changes = MakeChanges();
  // Cuts start at the end of the header, so the header itself is whole in each round, and the last
  // round replays the full log.
  for (std::size_t cut = changes.line_ends.front(); cut <= changes.log.size(); ++cut) {
    // Counts the changes whose lines end at or before the cut. With line ends 20, 50 and 90, a cut
    // at 60 gives 1 and leaves a torn rest, while a cut at 50 also gives 1 but leaves nothing
    // torn.
    std::size_t whole = 0;
    while (whole + 1 < changes.line_ends.size() && changes.line_ends[whole + 1] <= cut) ++whole;
    Store store;
    LogReplay replay = Replay(changes, std::string_view(changes.log).substr(0, cut), &store);
    EXPECT_EQ(replay.applied, whole) << "cut at " << cut;
    EXPECT_EQ(replay.torn, cut != changes.line_ends[whole]) << "cut at " << cut;
    EXPECT_EQ(Dump(store), changes.states[whole]) << "cut at " << cut;
  }
}

TEST(RegistryLog, ADamagedChangeEndsTheReplayAndAnotherSnapshotsLogIsNotApplied) {
  const LoggedChanges changes = MakeChanges();
  std::string damaged = changes.log;
  // The log keeps its length and its later lines, so unlike a cut this damage can only be noticed
  // from the content of the line.
  damaged[changes.line_ends[2] - 15] ^= 0x04;  // inside the second change
  Store store;
  LogReplay replay = Replay(changes, damaged, &store);
  EXPECT_TRUE(replay.torn);
  // The replay stops at the damaged line and does not skip it: later changes may build on the lost
  // one, so applying them could give a state the store never had.
  EXPECT_EQ(replay.applied, 1u);
  EXPECT_EQ(Dump(store), changes.states[1]);

  Store other;
  other.Set(kCurrentUser, u"Other", u"v", Value{4, {1, 0, 0, 0}});
  std::string why;
  const std::string other_snapshot = SerializeData(other);
  ASSERT_TRUE(ParseData(other_snapshot, &other, &why)) << why;
  const std::string before = Dump(other);
  // The log's header names the first store's snapshot, not this one, so no change may be applied
  // even though its lines are undamaged.
  replay = ReplayLog(changes.log, SnapshotId(other_snapshot), &other);
  EXPECT_FALSE(replay.follows);
  EXPECT_EQ(replay.applied, 0u);
  EXPECT_EQ(Dump(other), before);
}

TEST(RegistryFile, SeedLinesAreReadAndBadOnesCounted) {
  // Good and bad lines are mixed so that a bad line is shown not to stop the lines after it. The
  // blank line and the two forms of a key without values are not errors and must not be counted.
  const std::string seed =
      "HKLM\\System\\StorageManager\\Profiles\\SDMemory\tFolder\t1\t530044004d004d00430000000\n"  // odd hex
      "HKLM\\System\\StorageManager\\Profiles\\SDMemory\tFolder\t1\t5300440000\r\n"
      "HKCU\\ControlPanel\\Volume\tMute\t4\t07000000\n"
      "HKEY_CURRENT_USER\\ControlPanel\\Volume\tKey\t4\t02000100\n"
      "HKCU\\Empty\\Key\n"
      "HKLM\\Also\\Empty\t\t\t\n"
      "\n"
      "HKCR\\Software\tv\t4\t00000000\n"  // unknown root
      "HKCU\\a\tv\tfour\t00000000\n"      // type not a number
      "HKCU\\a\tv\t4\n"                   // too few fields
      "HKCU\\a\\\\b\tv\t4\t00000000\n";   // empty component
  Store store;
  EXPECT_EQ(ParseSeed(seed, &store), 5);
  // The hex 5300440000 is kept as five bytes, although type 1 is text and five is no whole number
  // of 16-bit characters. The carriage return at the line's end is not taken as data.
  EXPECT_EQ(store.Get(kLocalMachine, u"System\\StorageManager\\Profiles\\SDMemory", u"Folder"),
            (Value{1, {0x53, 0, 0x44, 0, 0}}));
  EXPECT_EQ(store.Get(kCurrentUser, u"ControlPanel\\Volume", u"Mute"), (Value{4, {7, 0, 0, 0}}));
  EXPECT_EQ(store.Get(kCurrentUser, u"ControlPanel\\Volume", u"Key"), (Value{4, {2, 0, 1, 0}}));
  EXPECT_TRUE(store.KeyExists(kCurrentUser, u"Empty\\Key"));
  EXPECT_TRUE(store.KeyExists(kLocalMachine, u"Also\\Empty"));
  // Three of the refused lines name a path starting with "a", so a refused line must not leave its
  // key behind.
  EXPECT_FALSE(store.KeyExists(kCurrentUser, u"a"));
}

}  // namespace
}  // namespace devsim::server::registry

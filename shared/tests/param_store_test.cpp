/*
 * Checks the parameter store, one file of fixed slots that each hold a 4-byte length word followed
 * by data. The tests write through WriteParam or lay down raw bytes, then look at both the file
 * and what ReadParam hands back. They cover the limits of id and length, files that end early,
 * stored lengths that do not fit, and the file being held by another process. Expected offsets are
 * written as plain numbers, so a changed slot table shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ce_testing/file_held_by_child.h"
#include "shared/param_store.h"
#include "shared_test_util.h"

namespace shared::testing {
namespace {

// Must match the debug output to the byte, line end included.
constexpr char kMessage[] = "WriteParam: params error.\r\n";

class ParamStoreTest : public ::testing::Test {
 protected:
  // WriteParam creates a missing file but not the folder it lies in.
  void SetUp() override { std::filesystem::create_directory(root.Host("NandFlash")); }
  std::string File() const { return root.Get("NandFlash/config.txt"); }
  ce::testing::TempDeviceRoot root;
};

// `end` is the sum of the sizes so far, so a gap, an overlap or an id out of order fails at the
// slot where it occurs. The id doubles as the table index in ReadParam and WriteParam.
TEST(ParamSlots, TileTheFileInIdOrder) {
  DWORD end = 0;
  for (DWORD i = 0; i < PARAM_SLOT_COUNT; ++i) {
    EXPECT_EQ(ParamSlots[i].id, i);
    EXPECT_EQ(ParamSlots[i].offset, end);
    end += ParamSlots[i].size;
  }
  EXPECT_EQ(end, 790u);
}

struct WriteCase {
  DWORD id;
  DWORD len;
  bool null_data;
  bool accepted;
};

class WriteParamTest : public ParamStoreTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteParamTest, AcceptsWhatFitsTheSlot) {
  const WriteCase& c = GetParam();
  // Longer than the largest length in the cases, 517, so a wrongly accepted write would still read
  // inside the vector.
  std::vector<BYTE> data(600, 0x5A);
  DebugCapture debug;
  EXPECT_EQ(WriteParam(c.id, c.null_data ? nullptr : data.data(), c.len), c.accepted ? TRUE : FALSE);
  EXPECT_EQ(debug.text(), c.accepted ? "" : kMessage);
  // Bad arguments are refused before the file is opened, so a refused call must not even create
  // it.
  EXPECT_EQ(root.Exists("NandFlash/config.txt"), c.accepted);
}

// The length word takes 4 bytes of each slot: slot 17 has 10 bytes and accepts 6, slot 16 has 520
// and accepts 516, slot 0 has 100 and accepts 96. Ids are cut to their low byte, so 256 + 5 lands
// in slot 5 and 256 + 19 is refused like 19. Null data is refused even at length 0, while real
// data of length 0 is stored.
INSTANTIATE_TEST_SUITE_P(Cases, WriteParamTest,
                         ::testing::Values(WriteCase{19, 4, false, false}, WriteCase{17, 6, false, true},
                                           WriteCase{17, 7, false, false}, WriteCase{16, 516, false, true},
                                           WriteCase{16, 517, false, false}, WriteCase{0, 96, false, true},
                                           WriteCase{0, 97, false, false}, WriteCase{5, 0, true, false},
                                           WriteCase{5, 0, false, true}, WriteCase{256 + 5, 4, false, true},
                                           WriteCase{256 + 19, 4, false, false}));

// The slot starts at 780, so 4 bytes of length and 4 of data end the file at 788. Everything
// skipped on the way reads as zeros.
TEST_F(ParamStoreTest, TheFirstWriteCreatesTheFileUpToItsSlot) {
  DWORD one = 1;
  ASSERT_TRUE(WriteParam(PARAM_CALIBRATE_REQUEST, &one, 4));
  std::string file = File();
  ASSERT_EQ(file.size(), 788u);
  EXPECT_EQ(file.substr(780), std::string("\x04\0\0\0\x01\0\0\0", 8));
  EXPECT_EQ(file.substr(0, 780), std::string(780, '\0'));
}

TEST_F(ParamStoreTest, NumbersRoundTripInTheirSlots) {
  DWORD volume = 7;
  DWORD language = 11;
  ASSERT_TRUE(WriteParam(PARAM_VOLUME, &volume, 4));
  ASSERT_TRUE(WriteParam(256 + PARAM_LANGUAGE, &language, 4));  // only the low 8 bits count
  // The explicit count keeps the zero bytes; without it the string would end at the first one.
  EXPECT_EQ(File().substr(140, 8), std::string("\x04\0\0\0\x07\0\0\0", 8));
  DWORD value = 0;
  DWORD n = 0;
  ASSERT_TRUE(ReadParam(PARAM_VOLUME, &value, 4, &n));
  EXPECT_EQ(value, 7u);
  EXPECT_EQ(n, 4u);
  ASSERT_TRUE(ReadParam(PARAM_LANGUAGE, &value, 4, &n));
  EXPECT_EQ(value, 11u);
}

// Reading opens with OPEN_EXISTING, so even the length query fails instead of creating a file.
TEST_F(ParamStoreTest, WithoutTheFileNothingReads) {
  DWORD value = 0;
  DWORD n = 0;
  for (DWORD id = 0; id < PARAM_SLOT_COUNT; ++id) EXPECT_FALSE(ReadParam(id, &value, 4, &n)) << id;
  EXPECT_FALSE(ReadParam(PARAM_NAVI_PATH, nullptr, 0, &n));
}

TEST_F(ParamStoreTest, ReadRefusalsAreSilent) {
  DWORD value = 3;
  DWORD n = 0;
  // With the file in place, the refusals below come from the arguments and not from a failed open.
  WriteParam(PARAM_CALIBRATE_REQUEST, &value, 4);
  DebugCapture debug;
  EXPECT_FALSE(ReadParam(19, &value, 4, &n));
  EXPECT_FALSE(ReadParam(PARAM_VOLUME, &value, 4, nullptr));
  EXPECT_EQ(debug.text(), "");
}

// A request may be shorter than the stored data but not longer: 4 of 6 bytes succeed, 4 of 2 fail.
// On success `n` becomes the number of bytes read, so the empty slot turns 99 into 0.
TEST_F(ParamStoreTest, ReadsGiveAtMostWhatIsStored) {
  const BYTE six[6] = {1, 2, 3, 4, 5, 6};
  const BYTE two[2] = {9, 9};
  WriteParam(PARAM_SKIN_COLOUR, six, 6);
  WriteParam(PARAM_TRANSITION, two, 2);
  WriteParam(PARAM_MUTE, six, 0);
  BYTE out[6] = {};
  DWORD n = 0;
  ASSERT_TRUE(ReadParam(PARAM_SKIN_COLOUR, out, 4, &n));
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(std::memcmp(out, six, 4), 0);
  EXPECT_EQ(out[4], 0);
  EXPECT_FALSE(ReadParam(PARAM_TRANSITION, out, 4, &n));
  EXPECT_FALSE(ReadParam(PARAM_MUTE, out, 4, &n));
  n = 99;
  EXPECT_TRUE(ReadParam(PARAM_MUTE, out, 0, &n));
  EXPECT_EQ(n, 0u);
}

TEST_F(ParamStoreTest, SlotsBeyondTheEndOfTheFileCannotBeRead) {
  DWORD volume = 4;
  WriteParam(PARAM_VOLUME, &volume, 4);  // the file is 148 bytes long
  DWORD value = 0;
  DWORD n = 0;
  // ReadParam compares the file size with the slot's offset plus the requested length before it
  // reads anything.
  EXPECT_FALSE(ReadParam(PARAM_LANGUAGE, &value, 4, &n));
  EXPECT_TRUE(ReadParam(PARAM_VOLUME, &value, 4, &n));
}

TEST_F(ParamStoreTest, ThePathSlotReadsInTwoCallsAndSparesItsNeighbour) {
  DWORD automatic = 1;
  ASSERT_TRUE(WriteParam(PARAM_NAVI_AUTO, &automatic, 4));
  std::u16string path = u"\\SDMMC\\Navi\\navi.exe";
  ASSERT_TRUE(WriteParam(PARAM_NAVI_PATH, path.c_str(), static_cast<DWORD>((path.size() + 1) * 2)));
  // 516 bytes fill the path slot to its last byte, so a write running over would damage the
  // neighbouring number.
  std::vector<BYTE> longest(516, 0xEE);
  ASSERT_TRUE(WriteParam(PARAM_NAVI_PATH, longest.data(), 516));
  DWORD value = 0;
  DWORD n = 0;
  ASSERT_TRUE(ReadParam(PARAM_NAVI_AUTO, &value, 4, &n));
  EXPECT_EQ(value, 1u);

  ASSERT_TRUE(WriteParam(PARAM_NAVI_PATH, path.c_str(), static_cast<DWORD>((path.size() + 1) * 2)));
  // A null buffer asks for the stored length, here (20 + 1) * 2 = 42 bytes with the terminator.
  // The longer data written before does not show, because the length word was replaced too.
  ASSERT_TRUE(ReadParam(PARAM_NAVI_PATH, nullptr, 0, &n));
  EXPECT_EQ(n, (path.size() + 1) * 2);
  WCHAR buffer[260] = {};
  ASSERT_TRUE(ReadParam(PARAM_NAVI_PATH, buffer, n, &n));
  EXPECT_EQ(std::u16string(buffer), path);
}

TEST_F(ParamStoreTest, AStoredLengthBeyondTheSlotIsOnlyReportedByTheQuery) {
  // 600 is 0x258, stored low byte first as 0x58 and 0x02 at offset 250. The query returns the word
  // unchecked. The read is refused by the file size, since 250 + 600 lies beyond 790.
  std::string file(790, '\0');
  file[250] = static_cast<char>(600 & 0xFF);
  file[251] = static_cast<char>(600 >> 8);
  root.Put("NandFlash/config.txt", file);
  DWORD n = 0;
  ASSERT_TRUE(ReadParam(PARAM_NAVI_PATH, nullptr, 0, &n));
  EXPECT_EQ(n, 600u);
  std::vector<BYTE> buffer(600);
  EXPECT_FALSE(ReadParam(PARAM_NAVI_PATH, buffer.data(), 600, &n));
}

// The skin colour slot (bytes 200-209) with the file ending where `tail` does: what a read
// leaves in the length and the buffer, as reading the length word and then the data gives it.
struct ShortReadCase {
  std::string tail;  // the bytes from 200 on
  DWORD seed;        // *inoutLen before the call
  bool null_buffer;
  DWORD len;
  BOOL result;
  DWORD n;
  std::string buffer;  // the first 8 bytes of a buffer filled with '.'
};

class ReadParamEdgeTest : public ParamStoreTest, public ::testing::WithParamInterface<ShortReadCase> {};

TEST_P(ReadParamEdgeTest, ReadsTheWordAndThenTheData) {
  const ShortReadCase& c = GetParam();
  root.Put("NandFlash/config.txt", std::string(200, '\0') + c.tail);
  // Larger than the longest request in the cases, 10 bytes, and filled with dots so that bytes
  // nobody wrote stay recognisable.
  char buffer[16];
  std::memset(buffer, '.', sizeof buffer);
  DWORD n = c.seed;
  EXPECT_EQ(ReadParam(PARAM_SKIN_COLOUR, c.null_buffer ? nullptr : buffer, c.len, &n), c.result);
  EXPECT_EQ(n, c.n);
  EXPECT_EQ(std::string(buffer, 8), c.buffer);
}

// What the buffer looks like after a call that copied no data.
const std::string kUntouched(8, '.');

// The seed matters when the word is cut short: two bytes 03 00 over 0xAAAAAAAA give 0xAAAA0003,
// too large for the slot, while over 0 the bytes 02 00 give a valid 2 and the read succeeds with
// no data. With one byte and a request for 2, the file size check fails first and `n` keeps its
// seed. A refusal after the word was read leaves that word in `n`; a successful read replaces it
// with the count of data bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadParamEdgeTest,
    ::testing::Values(
        // The file ends inside the length word: what is there lands in its low bytes.
        ShortReadCase{std::string("\x03\0", 2), 0xAAAAAAAA, true, 0, TRUE, 0xAAAA0003, kUntouched},
        ShortReadCase{std::string("\x03\0", 2), 0xAAAAAAAA, false, 2, FALSE, 0xAAAA0003, kUntouched},
        ShortReadCase{std::string("\x02\0", 2), 0, false, 2, TRUE, 0, kUntouched},
        ShortReadCase{std::string("\x02", 1), 0, true, 2, FALSE, 0, kUntouched},
        // The file ends inside the data: what it holds is read.
        ShortReadCase{std::string("\x06\0\0\0xy", 6), 0, false, 6, TRUE, 2, "xy......"},
        ShortReadCase{std::string("\x04\0\0\0", 4), 7, false, 4, TRUE, 0, kUntouched},
        // A length word the slot cannot hold, or a request it can never meet.
        ShortReadCase{std::string("\xFF\xFF\xFF\xFF" "abcdef", 10), 0, false, 4, FALSE, 0xFFFFFFFF, kUntouched},
        ShortReadCase{std::string("\x0A\0\0\0abcdefgh", 12), 0, false, 4, FALSE, 10, kUntouched},
        ShortReadCase{std::string("\x03\0\0\0abcdefgh", 12), 0, false, 4, FALSE, 3, kUntouched},
        ShortReadCase{std::string("\x09\0\0\0abcdefgh", 12), 0, false, 10, FALSE, 9, kUntouched},
        // A stored length up to one short of the slot reads on into the next slot.
        ShortReadCase{std::string("\x09\0\0\0abcdefgh", 12), 0, false, 8, TRUE, 8, "abcdefgh"},
        ShortReadCase{std::string("\x09\0\0\0abcdefgh", 12), 0, true, 8, TRUE, 9, kUntouched}));

// The child opens the file without sharing, so both calls fail at their own open and the bytes on
// disk stay the same. Once it lets go, the old value reads back.
TEST_F(ParamStoreTest, AnotherProgramsOpenMakesBothFail) {
  DWORD volume = 3;
  ASSERT_TRUE(WriteParam(PARAM_VOLUME, &volume, 4));
  std::string before = File();
  {
    ce::testing::FileHeldByChild other(PARAM_STORE_PATH, GENERIC_READ, 0);
    ASSERT_TRUE(other.opened());
    DWORD value = 0;
    DWORD n = 0;
    DWORD nine = 9;
    EXPECT_FALSE(ReadParam(PARAM_VOLUME, &value, 4, &n));
    EXPECT_FALSE(WriteParam(PARAM_VOLUME, &nine, 4));
    EXPECT_EQ(File(), before);
    other.Release();
    EXPECT_TRUE(ReadParam(PARAM_VOLUME, &value, 4, &n));
    EXPECT_EQ(value, 3u);
  }
  // The store itself holds nothing open between calls.
  ce::testing::FileHeldByChild other(PARAM_STORE_PATH, GENERIC_READ, 0);
  EXPECT_TRUE(other.opened());
}

TEST_F(ParamStoreTest, QueryFileSizeOfAFileAndOfNothing) {
  root.Put("f", "12345");
  HANDLE f = CreateFileW(u"\\f", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(QueryFileSize(f), 5u);
  CloseHandle(f);
  // An invalid handle gives INVALID_FILE_SIZE, the value callers must test for before using the
  // result as a length.
  EXPECT_EQ(QueryFileSize(INVALID_HANDLE_VALUE), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace shared::testing

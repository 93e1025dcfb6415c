// The navigator's path and the auto-run switch as the page reads them from the parameter
// store, and the staging of a path for its save.
#include "page/navi_store.h"

#include <ce_testing/temp_device_root.h>
#include <gtest/gtest.h>
#include <shared/param_store.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::u16string Text(const CString& s) { return std::u16string(static_cast<LPCWSTR>(s)); }

class NaviStoreTest : public ::testing::Test {
 protected:
  // Slot 16 with a length word as given and data bytes behind it.
  void PutPathSlot(std::uint32_t length, const std::u16string& units) {
    // The length word lies at 250 and the data from 254; at most 516 data bytes are copied, ending
    // at 770, and the rest of the 790 bytes stays zero.
    std::string file(790, '\0');
    std::memcpy(&file[250], &length, 4);
    std::memcpy(&file[254], units.data(), std::min<std::size_t>(units.size() * 2, 516));
    root_.Put("NandFlash/config.txt", file);
  }
  // Made anew for each test, so a test starts without a parameter file until it puts one there.
  ce::testing::TempDeviceRoot root_;
};

TEST_F(NaviStoreTest, PathIsReadUpToItsFirstNul) {
  EXPECT_EQ(Text(ReadStoredNaviPath()), u"") << "no parameter file";
  const std::u16string path = u"\\SDMMC\\navi\\navigator.exe";
  PutPathSlot(static_cast<std::uint32_t>((path.size() + 1) * 2), path + u'\0');
  EXPECT_EQ(Text(ReadStoredNaviPath()), path);
  // Ten bytes are five units; the NUL in the third ends the text, so "cd" is read but dropped.
  PutPathSlot(10, std::u16string(u"ab\0cd", 5));
  EXPECT_EQ(Text(ReadStoredNaviPath()), u"ab");
}

TEST_F(NaviStoreTest, PathWithoutNulIsCutAt259AndALengthTheSlotCannotHoldReadsEmpty) {
  // 258 units fill the 516 bytes without a NUL, so the end of the text comes from the zeros of the
  // reader's buffer.
  const std::u16string full(258, u'x');
  PutPathSlot(516, full);
  EXPECT_EQ(Text(ReadStoredNaviPath()), full);
  // 519 bytes claimed: read into the 260-unit buffer, the text held to 259 characters.
  PutPathSlot(519, std::u16string(258, u'y'));
  // The file is zero behind the 516 data bytes, so unit 258 is a NUL and ends the text one short
  // of the 259 limit.
  EXPECT_EQ(ReadStoredNaviPath().GetLength(), 258);
  // 520 bytes would just fill the 260-unit buffer, so the empty text shows the store's limit and
  // not the buffer's.
  PutPathSlot(520, std::u16string(258, u'z'));
  EXPECT_EQ(Text(ReadStoredNaviPath()), u"");
  PutPathSlot(0xFFFFFFFF, std::u16string(258, u'z'));
  EXPECT_EQ(Text(ReadStoredNaviPath()), u"");
}

TEST_F(NaviStoreTest, OnlyAStoredOneTurnsAutoRunOn) {
  EXPECT_EQ(ReadStoredAutoRun(), 0) << "no parameter file";
  PutPathSlot(0, u"");
  // 0x101 has 1 as its low byte, which tells a comparison of the whole DWORD from one of a single
  // byte.
  for (DWORD value : {0u, 1u, 2u, 0xFFFFFFFFu, 0x101u}) {
    ASSERT_TRUE(WriteParam(PARAM_NAVI_AUTO, &value, sizeof value));
    EXPECT_EQ(ReadStoredAutoRun(), value == 1 ? 1 : 0) << value;
  }
}

TEST_F(NaviStoreTest, AnUnreadableTransitionGetsZeroAndAReadableOneIsKept) {
  PutPathSlot(0, u"");  // a parameter file of zeros: every length word 0
  KeepTransitionReadable();
  // Starting from 0xAA, the zero expected below can only have come from the read.
  DWORD value = 0xAA, length = 0;
  ASSERT_TRUE(ReadParam(PARAM_TRANSITION, &value, sizeof value, &length));
  EXPECT_EQ(value, 0u);
  const DWORD stored = 3;
  ASSERT_TRUE(WriteParam(PARAM_TRANSITION, &stored, sizeof stored));
  KeepTransitionReadable();
  ASSERT_TRUE(ReadParam(PARAM_TRANSITION, &value, sizeof value, &length));
  EXPECT_EQ(value, 3u);
}

TEST(NaviStagingTest, StagingCutsAt259CharactersAndAlwaysEndsWithNul) {
  struct Case {
    int length, staged;
  } cases[] = {{0, 0}, {24, 24}, {257, 257}, {259, 259}, {260, 259}, {1000, 259}};
  for (const Case& c : cases) {
    WCHAR staged[NAVI_PATH_UNITS];
    // With '#' everywhere beforehand, the NUL after a short path and the one in the last unit must
    // both have been written by the staging.
    std::fill(std::begin(staged), std::end(staged), u'#');
    StageNaviPath(CString(std::u16string(static_cast<std::size_t>(c.length), u'p').c_str()), staged);
    EXPECT_EQ(std::char_traits<char16_t>::length(staged), static_cast<std::size_t>(c.staged)) << c.length;
    EXPECT_EQ(staged[NAVI_PATH_UNITS - 1], u'\0');
  }
}

}  // namespace

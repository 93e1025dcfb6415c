// The parameter store from the host side: slots land at their offsets in a full-size file,
// lengths that do not fit and a cut file read as nothing, and a file a program holds open is
// left alone.
#include "client/param_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "ce_testing/file_held_by_child.h"
#include "ce_testing/temp_device_root.h"

namespace {

namespace param = devsim::client::param;

// Works on a temporary device root with an empty NandFlash directory, so the parameter file is
// missing until the first Write. Read and Write leave the reason for a failure in why_.
class ParamFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(root_.Host("NandFlash")); }

  // Reads four bytes of the file as a little-endian number, without going through the code under
  // test: 03 00 00 00 gives 3. A file too short gives 0xFFFFFFFF, which no expected length equals.
  std::uint32_t RawWord(std::size_t at) const {
    const std::string file = root_.Get("NandFlash/config.txt");
    if (file.size() < at + 4) return 0xFFFFFFFF;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(file[at + i]);
    return v;
  }
  std::optional<std::vector<std::uint8_t>> Read(int slot) { return param::ReadSlot(Root(), slot, &why_); }
  bool Write(int slot, std::uint32_t length, const std::vector<std::uint8_t>& data) {
    return param::WriteSlot(Root(), slot, length, data, &why_);
  }
  std::string Root() const { return root_.root().string(); }

  ce::testing::TempDeviceRoot root_;
  std::string why_;
};

TEST_F(ParamFileTest, SlotsLandAtTheirOffsetsInAFullSizeFile) {
  EXPECT_FALSE(Read(5));
  EXPECT_EQ(why_, "there is no parameter file");
  const struct {
    int slot;
    // Slots 1 to 15 lie 10 bytes apart, so slot 15 is at 100 + 14 * 10 = 240. Slot 16 spans 520
    // bytes, from 250 to 770, and slot 18 ends at 790, the full file size.
    std::size_t offset;
  } cases[] = {{0, 0}, {1, 100}, {15, 240}, {16, 250}, {17, 770}, {18, 780}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> data{0xA0, 0xB0, static_cast<std::uint8_t>(c.slot)};
    ASSERT_TRUE(Write(c.slot, 3, data)) << why_;
    EXPECT_EQ(RawWord(c.offset), 3u) << c.slot;
    EXPECT_EQ(Read(c.slot), data) << c.slot;
  }
  EXPECT_EQ(std::filesystem::file_size(root_.Host("NandFlash/config.txt")), 790u);
  for (int slot : {-1, 19}) {
    EXPECT_FALSE(Read(slot));
    EXPECT_FALSE(Write(slot, 0, {}));
    EXPECT_EQ(why_, "no slot " + std::to_string(slot) + " (the slots are 0 to 18)");
  }
}

TEST_F(ParamFileTest, LengthsThatDoNotFitAndACutFileReadAsNothing) {
  // 516 is the 520-byte span of slot 16 less the four bytes of its length word.
  ASSERT_TRUE(Write(16, 516, std::vector<std::uint8_t>(516, 0x41)));
  EXPECT_EQ(Read(16), std::vector<std::uint8_t>(516, 0x41));
  EXPECT_FALSE(Write(16, 517, std::vector<std::uint8_t>(517, 0x41))) << "would run into 17";
  // Stores a length without matching data, to give the reader a slot whose own length word is too
  // large.
  ASSERT_TRUE(Write(7, 7, {}));
  EXPECT_FALSE(Read(7)) << "a 10-byte slot holds 6 bytes of data";
  EXPECT_EQ(why_, "slot 7 says it holds 7 bytes, more than its 6");

  ASSERT_TRUE(Write(17, 4, {1, 2, 3, 4}));
  ASSERT_TRUE(Write(18, 1, {1}));
  // Slot 17 starts at 770 and needs 4 + 4 bytes, up to 778, so a cut at 776 falls inside its data.
  // Slot 18 would start at 780, beyond the end.
  std::filesystem::resize_file(root_.Host("NandFlash/config.txt"), 776);
  EXPECT_EQ(Read(16), std::vector<std::uint8_t>(516, 0x41));
  EXPECT_FALSE(Read(17));
  EXPECT_EQ(why_, "the parameter file ends inside slot 17");
  EXPECT_FALSE(Read(18));
  EXPECT_EQ(why_, "the parameter file ends before slot 18");
}

TEST_F(ParamFileTest, AFileAProgramHoldsOpenIsNeitherReadNorWritten) {
  ASSERT_TRUE(Write(5, 1, {7}));
  {
    ce::testing::FileHeldByChild held(u"\\NandFlash\\config.txt", GENERIC_READ, 0);
    ASSERT_TRUE(held.opened());
    EXPECT_FALSE(Read(5));
    EXPECT_FALSE(Write(5, 1, {9}));
    EXPECT_EQ(why_, "the parameter file is open on the device");
  }
  // The file is released at the end of the block. Reading 7 shows that the refused write of 9
  // changed nothing.
  EXPECT_EQ(Read(5), std::vector<std::uint8_t>{7});
}

}  // namespace

#include "shell/calibration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The data in a heap block of exactly their size, so that a read past them is caught.
std::unique_ptr<BYTE[]> Block(const std::u16string& text, size_t bytes) {
  auto block = std::make_unique<BYTE[]>(bytes);
  for (size_t i = 0; i < bytes; ++i) {
    const WCHAR c = i / 2 < text.size() ? text[i / 2] : 0;
    block[i] = static_cast<BYTE>(i % 2 == 0 ? c & 0xFF : c >> 8);
  }
  return block;
}

TEST(CalibrationDataTextTest, ShowsTheDataUpToTheirEnd) {
  struct Case {
    std::u16string data;
    size_t bytes;
    int units;
    std::u16string expected;
  } cases[] = {
      {u"123,456 789", 24, 64, u"123,456 789"},  // with its terminator
      {u"123,456", 14, 64, u"123,456"},          // without one
      {u"123,456", 13, 64, u"123,45"},           // an odd last byte is not half a unit
      {std::u16string(u"12\0" u"34", 5), 10, 64, u"12"},            // stops at the first NUL
      {u"123456789", 18, 5, u"1234"},            // cut to the output
      {u"", 0, 8, u""},
      {u"", 1, 8, u""},
  };
  for (const Case& c : cases) {
    auto block = Block(c.data, c.bytes);
    std::u16string out(c.units, u'#');
    CalibrationDataText(c.bytes ? block.get() : nullptr, static_cast<DWORD>(c.bytes), out.data(), c.units);
    EXPECT_EQ(std::u16string(out.c_str()), c.expected) << c.bytes;
  }
}

}  // namespace

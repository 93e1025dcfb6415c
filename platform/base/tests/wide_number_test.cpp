/*
 * Checks how wide text turns into 32-bit numbers through wcstol, wcstoul and _wtoi. The signed
 * cases are rows of a table run by one parameterized test, which compares the value, the distance
 * to the end pointer and whether errno reports a range error. The unsigned and _wtoi cases are
 * written out singly, since they differ in how they treat a minus sign, overflow and base
 * prefixes.
 */
#include <ce/wstr.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

namespace {

struct LongCase {
  const char16_t* text;
  int base;
  LONG value;
  int end;  // characters consumed
  bool range_error;
};

class WcstolTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(WcstolTest, ValueEndAndRange) {
  const LongCase& c = GetParam();
  WCHAR* end = nullptr;
  // A successful conversion does not reset errno, so an ERANGE left by an earlier case would show
  // up here as a false range error.
  errno = 0;
  EXPECT_EQ(wcstol(c.text, &end, c.base), c.value);
  EXPECT_EQ(end - c.text, c.end);
  EXPECT_EQ(errno == ERANGE, c.range_error);
}

// When no digits are found the end stays at the start, so "  -" consumes 0, not 3. In "0xZ" the
// prefix has no digit after it, so only the "0" counts and the end is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WcstolTest,
    ::testing::Values(LongCase{u"42", 10, 42, 2, false}, LongCase{u" \t\r\n42z", 10, 42, 6, false},
                      LongCase{u"-17x", 10, -17, 3, false}, LongCase{u"+5", 10, 5, 2, false},
                      LongCase{u"", 10, 0, 0, false}, LongCase{u"abc", 10, 0, 0, false},
                      LongCase{u"  -", 10, 0, 0, false}, LongCase{u"- 5", 10, 0, 0, false},
                      LongCase{u"2147483647", 10, INT32_MAX, 10, false},
                      LongCase{u"2147483648", 10, INT32_MAX, 10, true},
                      LongCase{u"-2147483648", 10, INT32_MIN, 11, false},
                      LongCase{u"-2147483649", 10, INT32_MIN, 11, true},
                      LongCase{u"123456789012345678901234567890", 10, INT32_MAX, 30, true},
                      LongCase{u"0x1F", 16, 31, 4, false}, LongCase{u"0x1F", 0, 31, 4, false},
                      LongCase{u"017", 0, 15, 3, false}, LongCase{u"0xZ", 16, 0, 1, false},
                      LongCase{u"fF", 16, 255, 2, false}, LongCase{u"z", 36, 35, 1, false},
                      LongCase{u"12", 1, 0, 0, false}, LongCase{u"12", 37, 0, 0, false},
                      LongCase{u"\x3000" u"5", 10, 0, 0, false}));

TEST(Wcstoul, WrapsNegativesAndClampsOverflow) {
  WCHAR* end = nullptr;
  EXPECT_EQ(wcstoul(u"4294967295", &end, 10), 0xFFFFFFFFu);
  errno = 0;
  EXPECT_EQ(wcstoul(u"4294967296", &end, 10), 0xFFFFFFFFu);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(wcstoul(u"-1", nullptr, 10), 0xFFFFFFFFu);
  // The magnitude 4294967296 is already out of range, so the result clamps; negating it modulo
  // 2^32 would have given 0.
  EXPECT_EQ(wcstoul(u"-4294967296", nullptr, 10), 0xFFFFFFFFu);
  // The update package's lengths: eight hexadecimal digits of either case.
  const char16_t* length = u"0000000aXYZ";
  EXPECT_EQ(wcstoul(length, &end, 16), 10u);
  EXPECT_EQ(end - length, 8);
  EXPECT_EQ(wcstoul(u"deadBEEF", nullptr, 16), 0xDEADBEEFu);
  EXPECT_EQ(wcstoul(u"  +7", nullptr, 10), 7u);
}

TEST(Wtoi, ReadsTheLeadingNumber) {
  EXPECT_EQ(_wtoi(u"12px"), 12);
  EXPECT_EQ(_wtoi(u"abc"), 0);
  EXPECT_EQ(_wtoi(u" -3"), -3);
  EXPECT_EQ(_wtoi(u"1,2"), 1);
  EXPECT_EQ(_wtoi(u"99999999999"), INT_MAX);
  EXPECT_EQ(_wtoi(u"-99999999999"), INT_MIN);
  EXPECT_EQ(_wtoi(u"0x10"), 0);
}

}  // namespace

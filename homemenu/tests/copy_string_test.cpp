/*
 * Checks that CopyStringN treats its count as the size of the target including the terminator, and
 * that a count of zero or less writes nothing.
 */
#include "shell/text_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CopyStringNTest, CopiesAtMostCountLessOneAndTerminates) {
  struct Case {
    int count;
    std::u16string expected;
  } cases[] = {{32, u"TCPMP"}, {6, u"TCPMP"}, {5, u"TCPM"}, {1, u""}};
  for (const Case& c : cases) {
    // Longer than the largest count, so that buffer[c.count] below is a valid unit that must stay
    // unwritten.
    std::u16string buffer(40, u'#');
    CopyStringN(buffer.data(), c.count, u"TCPMP");
    EXPECT_EQ(std::u16string(buffer.c_str()), c.expected) << c.count;
    EXPECT_EQ(buffer[c.count], u'#') << c.count;
  }
}

TEST(CopyStringNTest, NoCountCopiesNothing) {
  for (int count : {0, -3}) {
    WCHAR buffer[4] = {u'x', u'x', u'x', 0};
    CopyStringN(buffer, count, u"abc");
    EXPECT_EQ(buffer[0], u'x') << count;
  }
}

TEST(CopyStringNTest, BuildsThePlayersClassNameInTwoSteps) {
  WCHAR name[32];
  CopyStringN(name, 32, u"TCPMP");
  // Starts on the terminator of the first copy, with 32 - 5 = 27 units left.
  CopyStringN(name + 5, 32 - 5, u"_Win");
  EXPECT_EQ(std::u16string(name), u"TCPMP_Win");
}

}  // namespace

#include "shell/text_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CopyTextCutTest, CutsToTheFieldAndAlwaysTerminates) {
  struct Case {
    std::u16string text;
    int units;
    std::u16string expected;
  } cases[] = {
      {u"Tips", 20, u"Tips"},
      {std::u16string(19, u'a'), 20, std::u16string(19, u'a')},
      {std::u16string(20, u'a'), 20, std::u16string(19, u'a')},
      {std::u16string(510, u'a'), 128, std::u16string(127, u'a')},
      {u"abc", 1, u""},
      {u"", 20, u""},
  };
  for (const Case& c : cases) {
    std::u16string field(c.units + 4, u'#');
    CopyTextCut(field.data(), c.units, c.text.c_str());
    EXPECT_EQ(std::u16string(field.c_str()), c.expected) << c.units;
    // Nothing behind the field is written.
    EXPECT_EQ(field.substr(c.units), u"####") << c.units;
  }
}

TEST(CopyTextCutTest, NeverSplitsASurrogatePair) {
  // 18 letters and a character outside the basic plane: the pair would need units 19 and 20.
  std::u16string text = std::u16string(18, u'a') + u"\U0001F600";
  WCHAR field[20];
  CopyTextCut(field, 20, text.c_str());
  EXPECT_EQ(std::u16string(field), std::u16string(18, u'a'));
  // A pair that fits whole is kept.
  WCHAR wide[21];
  CopyTextCut(wide, 21, text.c_str());
  EXPECT_EQ(std::u16string(wide), text);
}

TEST(CopyTextCutTest, NullTextAndEmptyFieldAreHandled) {
  WCHAR field[4] = {u'x', u'x', u'x', u'x'};
  CopyTextCut(field, 4, nullptr);
  EXPECT_EQ(field[0], 0);
  field[0] = u'x';
  CopyTextCut(field, 0, u"abc");
  EXPECT_EQ(field[0], u'x');
}

}  // namespace

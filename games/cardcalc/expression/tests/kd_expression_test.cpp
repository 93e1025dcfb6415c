#include "expression/kd_expression.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::int32_t> Value(const std::u16string& text) { return KDExpression(text.c_str()).Calculate(); }

std::u16string Repeat(std::u16string_view part, int times) {
  std::u16string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

struct ValueCase {
  std::u16string text;
  std::optional<std::int32_t> value;
};

void ExpectValues(const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    EXPECT_EQ(Value(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(KDExpressionTest, EvaluatesInIntegersWithTheUsualGrouping) {
  ExpectValues({
      {u"8+8+8", 24},
      {u"8/(3-8/3)", 8},  // 8/3 is 2
      {u"(1-8)/2", -3},
      {u"7/(0-2)", -3},  // truncated towards zero
      {u"8-4-2", 2},     // from the left
      {u"8/4*2", 4},
      {u"2+3*4", 14},
      {u"2*3+4", 10},
      {u"(8+8)*3", 48},
      {u"((12+12)*12)/12", 24},
  });
}

TEST(KDExpressionTest, MissingOperandsAreZero) {
  ExpectValues({
      {u"", 0},
      {u"+8", 8},
      {u"-8", -8},
      {u"8*+3", 3},  // 8 * 0 + 3
      {u"8+", 8},
      {u"()", 0},
  });
}

TEST(KDExpressionTest, UnbalancedParenthesesAreNotErrors) {
  ExpectValues({
      {u"8*(8+8", 8},  // the "*" below the open "(" is never applied
      {u"8+8+8)", 24},
      {u")8+8+8", 24},
      {u"8)*3", 24},  // the bottom "(" is gone; the "*" waits on the empty stack
  });
}

TEST(KDExpressionTest, OddCharactersKeepTheirLiteralEffect) {
  ExpectValues({
      {u"12345#67", 67345},  // restarts the token, whose tail stays
      {u"8 8", 88},           // a space is skipped inside an operand
      {u"(12)3", 32},         // after ")" the operand is taken up again
      {u"(1+2)3", 1},         // here the "3" replaces the "+" just written
      {u"8;+3", 8},           // a ";" inside the text ends the level; the rest stands apart
      {u"e8", 8},
      {u"a", 49},  // the letters of the check read as character codes minus 48
      {u"d+1", 53},
      {u"1a", 59},
  });
}

TEST(KDExpressionTest, ImpossibleArithmeticHasNoValue) {
  ExpectValues({
      {u"8/(3-3)", std::nullopt},
      {u"8/0", std::nullopt},
      {u"8/", std::nullopt},  // the empty operand is 0
  });
}

// No text converts to such a sequence, but the evaluator does not rely on that.
TEST(KDExpressionTest, AnOperatorWithoutTwoOperandsHasNoValue) {
  KDExpression e(u"");
  e.m_tokens[0][0] = u'8';
  e.m_tokens[1][0] = u'+';
  e.m_nTokenCount = 2;
  EXPECT_EQ(e.EvaluatePostfix(), std::nullopt);
}

TEST(KDExpressionTest, ArithmeticWrapsAround) {
  ExpectValues({
      {u"99999*99999", 1409865409},
      {u"46341*46341", -2147479015},
      {u"65536*65536", 0},
      {u"999999999+999999999+999999999", -1294967299},
      {u"0-65536*32768", INT_MIN},
      {u"(0-65536*32768)-1", INT_MAX},
      {u"(0-65536*32768)/(0-1)", INT_MIN},  // would trap as a machine division
      {u"(0-65536*32768)/1", INT_MIN},
      {u"ddddddddd", 1482810476},  // the operand itself overflows
  });
}

TEST(KDExpressionTest, AnOperandOfMoreThanNineCharactersHasNoValue) {
  ExpectValues({
      {u"999999999", 999999999},
      {u"1+999999999", 1000000000},
      {u"1234567890", std::nullopt},
      {u"12345 67890", std::nullopt},
      {u"1111111111+1", std::nullopt},
      {u"123456789#1", 123456789},  // overwritten, still nine
      {u"123456789#1234567890", std::nullopt},
  });
}

// The tables hold the game's 15 characters many times over; beyond them there is no value,
// and nothing is read or written outside them.
TEST(KDExpressionTest, TextsBeyondTheTablesHaveNoValue) {
  const std::u16string ones = u"1" + Repeat(u"+1", 49);  // 99 tokens
  ExpectValues({
      {std::u16string(197, u' ') + u"8", 8},  // 198 characters
      {std::u16string(198, u' ') + u"8", std::nullopt},
      {ones, 50},
      {ones + u"+1", std::nullopt},                   // 101 tokens
      {u"1+(" + ones, 1},                             // 100 tokens: the first "+" is never written
      {Repeat(u"(", 99) + u"8", 8},                   // 100 entries on the operator stack
      {Repeat(u"(", 100) + u"8", std::nullopt},
      {Repeat(u";", 98), 0},                          // 99 empty operands
      {Repeat(u";", 99), std::nullopt},               // 100: one more than the operand stack holds
  });
}

TEST(KDExpressionTest, ConstructionStoresTheTextAndItsEnd) {
  EXPECT_EQ(std::u16string(KDExpression(u"8+8").m_szInput), u"8+8;");
  EXPECT_EQ(std::u16string(KDExpression(nullptr).m_szInput), u";");
  EXPECT_EQ(std::u16string(KDExpression(std::u16string(199, u'1').c_str()).m_szInput), u"");
}

TEST(KDExpressionTest, ToPostfixWritesTheTokensInPostfixOrder) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> tokens;
  } cases[] = {
      {u"8/(3-8/3)", {u"8", u"3", u"8", u"3", u"/", u"-", u"/"}},
      {u"8*(8+8", {u"8", u"8", u"8", u"+"}},
      {u"(1-8)/2", {u"1", u"8", u"-", u"2", u"/"}},
      {u"12345#67", {u"67345"}},
      {u"+8", {u"", u"8", u"+"}},
  };
  for (const Case& c : cases) {
    KDExpression e(c.text.c_str());
    ASSERT_TRUE(e.ToPostfix());
    std::vector<std::u16string> tokens;
    for (int i = 0; i < e.m_nTokenCount; ++i) tokens.emplace_back(e.m_tokens[i]);
    EXPECT_EQ(tokens, c.tokens) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(KDExpressionTest, CalculateCanBeRepeated) {
  KDExpression e(u"(8+8)*3");
  EXPECT_EQ(e.Calculate(), 48);
  EXPECT_EQ(e.Calculate(), 48);
}

}  // namespace

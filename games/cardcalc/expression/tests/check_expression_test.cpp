#include "expression/check_expression.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// The two messages of the build under test.
#ifdef CARDCALC_CHINESE
constexpr const char16_t* kExtraSymbols = u"表达式含有多余的数字或符号";
constexpr const char16_t* kWrongFigures = u"表达式包含的数字重复或者多余的符号";
#else
constexpr const char16_t* kExtraSymbols = u"Expression contains extra numbers or symbols";
constexpr const char16_t* kWrongFigures =
    u"Expression contains extra numbers or symbols or the number of figures appears error";
#endif
constexpr const char16_t* kAccepted = u"";

struct CheckCase {
  std::int32_t cards[4];
  const char16_t* expression;
  const char16_t* message;
};

void ExpectMessages(std::initializer_list<CheckCase> cases) {
  for (const CheckCase& c : cases) {
    const std::u16string text(c.expression);
    EXPECT_EQ(std::u16string(CheckExpression(c.expression, c.cards[0], c.cards[1], c.cards[2], c.cards[3])),
              c.message)
        << std::string(text.begin(), text.end());
  }
}

TEST(CheckExpressionTest, AcceptsExactlyTheTextsMadeOfTheDealtValues) {
  ExpectMessages({
      {{8, 8, 3, 5}, u"8+8+8", kAccepted},  // both sums are 24
      {{8, 8, 3, 3}, u"8/(3-8/3)", kAccepted},
      {{1, 2, 3, 4}, u"(1+2+3)*4", kAccepted},
      {{1, 2, 3, 4}, u"1+1+2+3+3", kAccepted},  // a wrong count whose sum matches
      {{1, 2, 3, 4}, u"1+2+3", kWrongFigures},
      {{1, 2, 3, 4}, u"1+2+3+4+4", kWrongFigures},
      {{1, 2, 3, 4}, u"1234", kAccepted},
      {{8, 8, 8, 8}, u"8*8", kWrongFigures},
      {{8, 8, 3, 5}, u"", kWrongFigures},
      {{1, 2, 3, 4}, u"1+2+3+5", kExtraSymbols},
      {{1, 2, 3, 4}, u"1+2+3+4 ", kExtraSymbols},
      {{1, 2, 3, 4}, u"1+2+3+4=", kExtraSymbols},
      {{1, 2, 3, 4}, u"1+2+3+\x4E2D", kExtraSymbols},
  });
}

TEST(CheckExpressionTest, CardsOfTenAndMoreCountAsOneFigure) {
  ExpectMessages({
      {{10, 1, 2, 3}, u"10+1+2+3", kAccepted},
      {{1, 2, 3, 4}, u"1+2+3+4+0", kExtraSymbols},   // a 0 stands only inside a dealt 10
      {{10, 1, 2, 3}, u"1+2+3+0", kExtraSymbols},
      {{12, 1, 2, 9}, u"12+1+2+9", kAccepted},
      {{12, 1, 2, 9}, u"1+2+9", kWrongFigures},
      {{12, 5, 5, 2}, u"1+2+5+5+12", kExtraSymbols},  // the 1 of a 12 is no card of its own
      {{12, 12, 12, 12}, u"((12+12)*12)/12", kAccepted},
      {{10, 2, 3, 4}, u"a+2+3+4", kAccepted},  // the letter that stands for the 10
      {{10, 2, 3, 4}, u"d+2+3+4", kExtraSymbols},
      // The values are replaced in deal order: 110 reads as 1 and 10 when the 10 comes
      // first, and as 11 and a stray 0 when the 11 does.
      {{10, 11, 1, 2}, u"110+11+2", kAccepted},
      {{11, 10, 1, 2}, u"110+11+2", kExtraSymbols},
  });
}

}  // namespace

#include "expression/check_expression.h"

#include "expression/check_messages.h"

namespace {

constexpr int kCards = 4;

bool IsOperatorOrParenthesis(WCHAR c) {
  return c == u'(' || c == u')' || c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

}  // namespace

CString CheckExpression(CString expression, std::int32_t card0, std::int32_t card1, std::int32_t card2,
                        std::int32_t card3) {
  const std::int32_t cards[kCards] = {card0, card1, card2, card3};

  // A card of 10 or more is written as one letter ("a" for 10), so that every card is one
  // character; its decimal text in the expression becomes that letter.
  CString tokens[kCards];
  for (int k = 0; k < kCards; ++k) {
    if (cards[k] >= 10) {
      // Unsigned, so that no card value can overflow; the game deals 1 to 12.
      tokens[k].Format(u"%c", static_cast<int>(static_cast<std::uint32_t>(cards[k]) + 87u));
      CString number;
      number.Format(u"%d", cards[k]);
      expression.Replace(number, tokens[k]);
    } else {
      tokens[k].Format(u"%d", cards[k]);
    }
  }

  CString rest = expression;
  for (const CString& token : tokens) rest.Replace(token, u"");
  for (int i = 0; i < rest.GetLength(); ++i) {
    if (!IsOperatorOrParenthesis(rest[i])) return kExtraSymbolsMessage;
  }

  // A digit of a dealt card may stand any number of times; only the sums catch that.
  std::uint32_t dealt = 0;
  for (std::int32_t card : cards) dealt += static_cast<std::uint32_t>(card);
  std::uint32_t used = 0;
  for (int i = 0; i < expression.GetLength(); ++i) {
    for (int k = 0; k < kCards; ++k) {
      if (tokens[k].GetLength() == 1 && tokens[k][0] == expression[i]) {
        used += static_cast<std::uint32_t>(cards[k]);
        break;
      }
    }
  }
  return dealt == used ? CString() : CString(kWrongFiguresMessage);
}

/*
 * Evaluates an expression in two passes and, separately, checks it against the dealt cards.
 * Convert turns the text into postfix tokens with an operator stack and records the peak stack and
 * token sizes. Evaluate refuses results beyond its limits, then runs the tokens on an operand
 * stack. Check never calls either: it rewrites two-digit cards as letters and compares sums.
 */
#include "reference_evaluator.h"

#include <algorithm>
#include <map>
#include <vector>

namespace reference {
namespace {

enum class Kind { kSkip, kOperandPart, kOpen, kClose, kEnd, kOperator, kOther };

Kind KindOf(char16_t c) {
  if (c == u' ') return Kind::kSkip;
  if (std::u16string_view(u"0123456789abcd").find(c) != std::u16string_view::npos) return Kind::kOperandPart;
  switch (c) {
    case u'(':
      return Kind::kOpen;
    case u')':
      return Kind::kClose;
    case u';':
      return Kind::kEnd;
    case u'+':
    case u'-':
    case u'*':
    case u'/':
      return Kind::kOperator;
    default:
      return Kind::kOther;
  }
}

// The open bracket ranks lowest, so no operator pops it. Equal ranks do pop, which makes 8-3-2
// come out as 8 3 - 2 - and give 3.
int Rank(char16_t c) { return c == u'(' ? 0 : (c == u'*' || c == u'/') ? 2 : 1; }

// Keeps the low 32 bits as two's complement: 2147483648 becomes -2147483648.
std::int32_t To32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v & 0xFFFFFFFF)); }

struct Postfix {
  std::vector<std::u16string> tokens;
  std::size_t deepest_stack = 0;
  std::size_t longest_token = 0;
};

Postfix Convert(std::u16string_view input) {
  Postfix out;
  std::u16string current;  // the token being built, not yet in out.tokens
  std::size_t position = 0;
  // This bracket is matched by the final ';', which unwinds the stack just as a close bracket
  // does.
  std::u16string stack = u"(";
  out.deepest_stack = 1;
  auto finish = [&] { out.tokens.push_back(std::move(current)); current.clear(); };
  auto pop_to_output = [&] {
    current = std::u16string(1, stack.back());
    stack.pop_back();
    finish();
  };
  for (char16_t c : input) {
    const Kind kind = KindOf(c);
    if (kind == Kind::kSkip) continue;
    if (kind == Kind::kOperandPart) {
      // After a bracket, position is 0 while current may still hold a token, so new characters
      // overwrite it from the front: (12)3 ends as 32.
      if (position < current.size()) {
        current[position] = c;
      } else {
        current.push_back(c);
      }
      ++position;
      out.longest_token = std::max(out.longest_token, current.size());
      continue;
    }
    position = 0;
    if (kind == Kind::kOpen) {
      stack.push_back(c);
    } else if (kind == Kind::kClose || kind == Kind::kEnd) {
      finish();
      while (!stack.empty() && stack.back() != u'(') pop_to_output();
      if (!stack.empty()) stack.pop_back();
      if (kind == Kind::kClose) {
        // The last token written is taken up again as the one being built.
        current = std::move(out.tokens.back());
        // Left in place, it would be followed by an empty token at the next finish; (1+2)*3 has to
        // come out as 1 2 + 3 *.
        out.tokens.pop_back();
      }
    } else if (kind == Kind::kOperator) {
      // With nothing built this writes an empty token, which counts as 0, so -5 becomes 0 - 5.
      finish();
      while (!stack.empty() && Rank(c) <= Rank(stack.back())) pop_to_output();
      stack.push_back(c);
    }
    out.deepest_stack = std::max(out.deepest_stack, stack.size());
  }
  return out;
}

std::int64_t OperandValue(const std::u16string& token) {
  std::int64_t v = 0;
  // A letter counts by its distance from '0', so a adds 49. Nine characters can reach 5777777772,
  // hence the 64-bit sum.
  for (char16_t c : token) v = v * 10 + (c - u'0');
  return v;
}

}  // namespace

std::optional<std::int32_t> Evaluate(std::u16string_view text) {
  if (text.size() > 198) return std::nullopt;
  const Postfix postfix = Convert(std::u16string(text) + u';');
  if (postfix.tokens.size() > 100 || postfix.deepest_stack > 100 || postfix.longest_token > 9) {
    return std::nullopt;
  }
  std::vector<std::int32_t> operands;
  for (const std::u16string& token : postfix.tokens) {
    if (token.size() == 1 && KindOf(token[0]) == Kind::kOperator) {
      if (operands.size() < 2) return std::nullopt;
      const std::int64_t b = operands.back();
      operands.pop_back();
      const std::int64_t a = operands.back();
      operands.pop_back();
      // In 64 bits no operation on two 32-bit operands overflows; even -2147483648 / -1 gives
      // 2147483648, which To32 then wraps.
      std::int64_t r = 0;
      switch (token[0]) {
        case u'+':
          r = a + b;
          break;
        case u'-':
          r = a - b;
          break;
        case u'*':
          r = a * b;
          break;
        default:
          if (b == 0) return std::nullopt;
          r = a / b;
      }
      operands.push_back(To32(r));
    } else {
      if (operands.size() >= 99) return std::nullopt;
      operands.push_back(To32(OperandValue(token)));
    }
  }
  if (operands.empty()) return std::nullopt;
  // Values left over are ignored: (1+2)3 becomes 1 2 3 and gives 1.
  return operands.front();
}

Verdict Check(std::u16string_view expression, const std::int32_t (&cards)[4]) {
  std::u16string text(expression);
  std::u16string symbols;  // the one character that stands for each card
  for (std::int32_t card : cards) {
    if (card < 10) {
      symbols += static_cast<char16_t>(u'0' + card);
      continue;
    }
    const char16_t letter = static_cast<char16_t>(u'a' + (card - 10));
    symbols += letter;
    const std::u16string number = card == 10 ? u"10" : card == 11 ? u"11" : u"12";
    // Cards are replaced in dealt order, which settles overlaps: 112 becomes b2 when 11 is dealt
    // before 12, otherwise 1c.
    for (std::size_t at = text.find(number); at != std::u16string::npos; at = text.find(number, at + 1)) {
      text.replace(at, number.size(), 1, letter);
    }
  }
  std::map<char16_t, std::int32_t> value_of;  // the first card with each symbol
  for (int k = 0; k < 4; ++k) value_of.emplace(symbols[k], cards[k]);
  std::int64_t used = 0;
  for (char16_t c : text) {
    auto found = value_of.find(c);
    if (found != value_of.end()) {
      used += found->second;
    } else if (std::u16string_view(u"()+-*/").find(c) == std::u16string_view::npos) {
      // A space ends here too, although Evaluate skips it.
      return Verdict::kExtraSymbols;
    }
  }
  std::int64_t dealt = 0;
  for (std::int32_t card : cards) dealt += card;
  // Cards 4, 6, 1, 1 add up to 12, so 4*6*1*1 is accepted, while 4*6 uses only 10 and is not.
  return used == dealt ? Verdict::kAccepted : Verdict::kWrongFigures;
}

}  // namespace reference

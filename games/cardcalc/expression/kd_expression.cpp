/*
 * Evaluates an infix text in two passes over fixed tables. The constructor stores the text with a
 * closing ";", ToPostfix reorders it into tokens, and EvaluatePostfix reduces those on an operand
 * stack. Calculate runs both in that order; each pass resets its own counters, so it can be
 * repeated.
 */
#include "expression/kd_expression.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsOperandCharacter(WCHAR c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'd'); }

bool IsOperator(WCHAR c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }

// Wrap-around on overflow, as the device's processor does, and INT_MIN / -1 is INT_MIN.
std::optional<std::int32_t> Apply(WCHAR op, std::int32_t a, std::int32_t b) {
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  switch (op) {
    case u'+':
      return static_cast<std::int32_t>(ua + ub);
    case u'-':
      return static_cast<std::int32_t>(ua - ub);
    case u'*':
      return static_cast<std::int32_t>(ua * ub);
    default:
      if (b == 0) return std::nullopt;
      if (b == -1) return static_cast<std::int32_t>(0u - ua);
      return a / b;
  }
}

}  // namespace

KDExpression::KDExpression(LPCWSTR text) {
  int length = 0;
  while (text && length <= kLongestText && text[length]) ++length;
  if (length > kLongestText) return;
  std::copy(text, text + length, m_szInput);
  m_szInput[length] = u';';
}

std::optional<std::int32_t> KDExpression::Calculate() {
  if (!ToPostfix()) return std::nullopt;
  return EvaluatePostfix();
}

// "(" ranks lowest so that no operator pops past an open parenthesis.
int KDExpression::Priority(WCHAR c) {
  if (c == u'(') return 0;
  if (c == u'*' || c == u'/') return 2;
  return 1;
}

bool KDExpression::PushOperator(WCHAR c) {
  if (m_nOpTop >= kOpStackSize) return false;
  m_opStack[m_nOpTop++] = c;
  return true;
}

// Does not test for an empty stack; callers check m_nOpTop first.
WCHAR KDExpression::PopOperator() { return m_opStack[--m_nOpTop]; }

bool KDExpression::WriteOperator(WCHAR c) {
  if (m_nTokenCount >= kTokens) return false;
  m_tokens[m_nTokenCount][0] = c;
  ++m_nTokenCount;
  return true;
}

bool KDExpression::ToPostfix() {
  m_nOpTop = 0;
  std::memset(m_opStack, 0, sizeof m_opStack);
  std::memset(m_tokens, 0, sizeof m_tokens);
  m_nTokenCount = 0;
  if (m_szInput[0] == 0) return false;  // the text did not fit
  // This bottom "(" is matched by the closing ";", which thereby writes out the operators still
  // waiting. For "1-2*3" the tokens become 1 2 3 * -.
  PushOperator(u'(');
  int position = 0;
  for (int i = 0; i < kInputSize && m_szInput[i]; ++i) {
    const WCHAR c = m_szInput[i];
    if (c == u' ') continue;  // an operand goes on across spaces
    if (IsOperandCharacter(c)) {
      if (m_nTokenCount >= kTokens || position >= kTokenSize - 1) return false;
      m_tokens[m_nTokenCount][position++] = c;
      continue;
    }
    position = 0;
    if (c == u'(') {
      if (!PushOperator(c)) return false;
    } else if (c == u')' || c == u';') {
      // Closes the current operand even if no character was written; such an empty token later
      // counts as 0.
      ++m_nTokenCount;
      while (m_nOpTop > 0 && m_opStack[m_nOpTop - 1] != u'(') {
        if (!WriteOperator(PopOperator())) return false;
      }
      if (m_nOpTop > 0) PopOperator();
      // What follows a ")" closes no operand of its own.
      if (c == u')') --m_nTokenCount;
    } else if (IsOperator(c)) {
      // Closes the operand or, after a ")", steps back over the token that the decrement above
      // returned to. In "(1+2)*3" the count goes from 3 to 2 at the ")" and to 3 again at the "*",
      // keeping the "+".
      ++m_nTokenCount;
      // Popping on equal priority too makes operators group from the left.
      while (m_nOpTop > 0 && Priority(c) <= Priority(m_opStack[m_nOpTop - 1])) {
        if (!WriteOperator(PopOperator())) return false;
      }
      if (!PushOperator(c)) return false;
    }
    // Any other character only restarts the current token.
  }
  // The count also grows without a write, so it can pass kTokens here.
  return m_nTokenCount <= kTokens;
}

std::optional<std::int32_t> KDExpression::EvaluatePostfix() {
  m_nNumTop = 0;
  const int count = std::clamp(m_nTokenCount, 0, kTokens);
  for (int i = 0; i < count; ++i) {
    const WCHAR op = m_tokens[i][0];
    if (IsOperator(op) && m_tokens[i][1] == 0) {
      if (m_nNumTop < 2) return std::nullopt;
      // m_nNumTop is the index of the top value itself. The right operand was pushed last and
      // comes off first, which matters for "-" and "/".
      const std::int32_t b = m_nums[m_nNumTop--];
      const std::int32_t a = m_nums[m_nNumTop--];
      const std::optional<std::int32_t> value = Apply(op, a, b);
      if (!value) return std::nullopt;
      m_nums[++m_nNumTop] = *value;
    } else if (!PushOperand(m_tokens[i])) {
      return std::nullopt;
    }
  }
  // The bottom of the stack is the result; operands left above it are ignored, so "8*(8+8" gives
  // 8.
  return m_nums[1];
}

int KDExpression::PushOperand(const WCHAR (&token)[kTokenSize]) {
  // Index 0 stays unused, so the stack holds 99 values.
  if (m_nNumTop < 0 || m_nNumTop >= kNumStackSize - 1) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < kTokenSize && token[i]; ++i) value = value * 10 + (static_cast<std::uint32_t>(token[i]) - 48u);
  m_nums[++m_nNumTop] = static_cast<std::int32_t>(value);
  return 1;
}

// KDExpression: the game's evaluator in 32-bit integer arithmetic. The text is turned into
// postfix tokens with an operator stack, and the tokens are evaluated on an operand stack.
// Every table has a fixed size; an expression that does not fit them has no value.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <optional>

class KDExpression {
 public:
  static constexpr int kTokens = 100;
  static constexpr int kTokenSize = 10;  // 9 characters and a terminator
  static constexpr int kInputSize = 200;
  static constexpr int kLongestText = kInputSize - 2;  // room for the ";" and a terminator
  static constexpr int kOpStackSize = 100;
  static constexpr int kNumStackSize = 100;

  // A text of more than kLongestText characters is not stored: the input stays empty, without
  // its ";", and the expression has no value.
  explicit KDExpression(LPCWSTR text);
  virtual ~KDExpression() = default;

  // No value for a malformed expression or one that does not fit the tables.
  std::optional<std::int32_t> Calculate();
  // False when the text does not fit: an operand of more than 9 characters, more than
  // kTokens tokens, more than kOpStackSize entries on the operator stack, or no input.
  bool ToPostfix();
  // No value on a division by zero, an operator without two operands, or a full operand stack.
  std::optional<std::int32_t> EvaluatePostfix();
  // 1 when the value was pushed; 0, pushing nothing, when the operand stack is full.
  int PushOperand(const WCHAR (&token)[kTokenSize]);
  static int Priority(WCHAR c);

  WCHAR m_tokens[kTokens][kTokenSize] = {};
  WCHAR m_szInput[kInputSize] = {};
  WCHAR m_opStack[kOpStackSize] = {};
  std::int32_t m_nNumTop = 0;
  std::int32_t m_nOpTop = 0;
  std::int32_t m_nTokenCount = 0;
  std::int32_t m_nums[kNumStackSize] = {};  // from index 1 upwards

 private:
  bool PushOperator(WCHAR c);
  WCHAR PopOperator();
  // Writes an operator as the token m_nTokenCount and moves past it.
  bool WriteOperator(WCHAR c);
};

/*
 * Evaluates a script's numeric expressions while reading them, without building a tree. Binary
 * descends one precedence level per call and ends in Unary, which goes back to Expression for
 * parentheses. They all advance at_, a reference to the caller's index, so the caller continues at
 * the first unread token.
 */
#include "expression.h"

#include <array>

namespace rc {
namespace {

// Binary operators from the loosest to the tightest.
const std::array<std::vector<const char*>, 8> kLevels = {{
    {"||"},
    {"&&"},
    {"|"},
    {"^"},
    {"&"},
    {"==", "!=", "<", ">", "<=", ">="},
    {"+", "-"},
    {"*", "/", "%"},
}};

// Both operands are already evaluated, so && and || do not short-circuit: "0 && 1/0" throws.
// Arithmetic wraps at 32 bits and comparisons are unsigned, which makes "-1 > 0" true.
std::uint32_t Apply(const std::string& op, std::uint32_t a, std::uint32_t b, const Token& at) {
  if (op == "||") return (a || b) ? 1 : 0;
  if (op == "&&") return (a && b) ? 1 : 0;
  if (op == "|") return a | b;
  if (op == "^") return a ^ b;
  if (op == "&") return a & b;
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (b == 0) throw ScriptError(at.place, "division by zero");
  return op == "/" ? a / b : a % b;
}

}  // namespace

// Token lists end with a kEnd token, which stays the answer past the end.
const Token& ExpressionReader::Peek() const { return at_ < tokens_.size() ? tokens_[at_] : tokens_.back(); }

bool ExpressionReader::Take(const char* punct) {
  if (!Peek().IsPunct(punct)) return false;
  ++at_;
  return true;
}

std::uint32_t ExpressionReader::Expression() { return Binary(0); }

std::uint32_t ExpressionReader::Binary(int level) {
  if (level == static_cast<int>(kLevels.size())) return Unary();
  std::uint32_t value = Binary(level + 1);
  for (;;) {
    const Token& t = Peek();
    const char* op = nullptr;
    for (const char* candidate : kLevels[level])
      if (t.IsPunct(candidate)) op = candidate;
    if (!op) return value;
    ++at_;
    // The right operand is read one level tighter, which groups from the left: 10 - 4 - 3 gives 6,
    // then 3. `t` still refers to the operator, so a division by zero is reported there.
    value = Apply(op, value, Binary(level + 1), t);
  }
}

std::uint32_t ExpressionReader::Unary() {
  const Token& t = Peek();
  if (Take("-")) return 0u - Unary();
  if (Take("~")) return ~Unary();
  if (Take("!")) return Unary() ? 0 : 1;
  if (Take("(")) {
    std::uint32_t v = Expression();
    if (!Take(")")) throw ScriptError(Peek().place, "missing ')'");
    return v;
  }
  if (t.IsKeyword("NOT")) {
    ++at_;
    return ~Unary();
  }
  if (t.kind == Token::Kind::kNumber) {
    ++at_;
    return t.number;
  }
  if (t.kind == Token::Kind::kName) {
    std::optional<std::uint32_t> v = names_(t);
    if (!v) throw ScriptError(t.place, "unknown name " + t.text);
    ++at_;
    return *v;
  }
  if (t.kind == Token::Kind::kEnd) throw ScriptError(t.place, "a number is missing");
  throw ScriptError(t.place, "a number was expected, not " + (t.kind == Token::Kind::kText ? "a text" : "'" + t.text + "'"));
}

// Level 3 lies just above "|", which leaves the bars to this loop. Terms apply from left to right:
// base 0x50000000 with "NOT 0x10000000 | 0x800000" gives 0x40000000, then 0x40800000.
std::uint32_t ExpressionReader::Style(std::uint32_t base) {
  std::uint32_t value = base;
  do {
    if (Peek().IsKeyword("NOT")) {
      ++at_;
      value &= ~Binary(3);
    } else {
      value |= Binary(3);
    }
  } while (Take("|"));
  return value;
}

}  // namespace rc

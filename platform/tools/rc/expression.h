// Numeric expressions of a script, as in C on 32-bit unsigned numbers: ( ), unary - ~ !
// and NOT, * / %, + -, comparisons, &, ^, |, && and ||. Styles read NOT as clearing: in
// "WS_CHILD | NOT WS_VISIBLE" the bit goes from what came before.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tokens.h"

namespace rc {

// The value of a name, or nothing when it has none.
using NameValue = std::function<std::optional<std::uint32_t>(const Token&)>;

// Reads from tokens[at] on, advancing `at`; the tokens end with a kEnd token.
class ExpressionReader {
 public:
  ExpressionReader(const std::vector<Token>& tokens, std::size_t& at, NameValue names)
      : tokens_(tokens), at_(at), names_(std::move(names)) {}

  std::uint32_t Expression();
  // A style: `base`, with each term of the expression ORed in or, after NOT, cleared.
  std::uint32_t Style(std::uint32_t base);

 private:
  const Token& Peek() const;
  bool Take(const char* punct);
  std::uint32_t Binary(int level);
  std::uint32_t Unary();

  const std::vector<Token>& tokens_;
  std::size_t& at_;
  NameValue names_;
};

}  // namespace rc

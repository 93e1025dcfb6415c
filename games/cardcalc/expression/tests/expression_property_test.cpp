// The check and the evaluator against their second reading over many random texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "expression/check_expression.h"
#include "expression/kd_expression.h"
#include "reference_evaluator.h"

namespace {

// Only for failure messages: a character outside ASCII becomes "?".
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// Both distributions include their upper bound, hence size() - 1; the alphabet must not be empty,
// or that bound wraps around. A character listed twice is drawn twice as often.
std::u16string RandomText(std::mt19937& random, std::u16string_view alphabet, int longest) {
  std::uniform_int_distribution<int> length(0, longest);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::u16string text(static_cast<std::size_t>(length(random)), u' ');
  for (char16_t& c : text) c = alphabet[pick(random)];
  return text;
}

// Counts every mismatch but keeps only the first text, so that a broken evaluator gives one short
// failure rather than thousands.
struct Mismatches {
  int count = 0;
  std::string first;
  void Add(const std::u16string& text) {
    if (count++ == 0) first = Narrow(text);
  }
};

// The fixed seed repeats the same texts on each run with the same library. Optionals are compared,
// so both sides must also agree on which texts have no value.
void CompareEvaluations(std::u16string_view alphabet, int longest, int texts, unsigned seed) {
  std::mt19937 random(seed);
  Mismatches mismatches;
  for (int i = 0; i < texts; ++i) {
    const std::u16string text = RandomText(random, alphabet, longest);
    if (KDExpression(text.c_str()).Calculate() != reference::Evaluate(text)) mismatches.Add(text);
  }
  EXPECT_EQ(mismatches.count, 0) << "first: \"" << mismatches.first << "\"";
}

// The sixteen keys of the game.
constexpr std::u16string_view kKeys = u"1234567890+-*/()";

TEST(ExpressionPropertyTest, EvaluatesTheGamesTextsAsTheSecondReading) {
  CompareEvaluations(kKeys, 20, 300000, 24);
}

TEST(ExpressionPropertyTest, EvaluatesOddAndOverlongTextsAsTheSecondReading) {
  CompareEvaluations(u"1234567890+-*/()  ;abcd#", 40, 100000, 2024);
  // Lengths up to 230 pass the 198 characters that the evaluator stores, and the doubled "(" and
  // ";" fill the operator and operand stacks.
  CompareEvaluations(u"1+((;;", 230, 20000, 7);  // around the tables' limits
}

TEST(ExpressionPropertyTest, ChecksAsTheSecondReading) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> card(1, 12);
  std::uniform_int_distribution<int> pieces(0, 9);
  std::uniform_int_distribution<int> piece(0, 5);
  // A space is neither a card nor an operator, so this fetches the message in whichever language
  // was built.
  const CString extra_symbols = CheckExpression(u" ", 1, 1, 1, 1);
  Mismatches mismatches;
  int accepted = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::int32_t cards[4] = {card(random), card(random), card(random), card(random)};
    // Mostly the cards' own texts, so that many texts pass the first test.
    std::u16string text;
    for (int n = pieces(random); n > 0; --n) {
      // 0 to 3 append that card's decimal text, 4 at most one operator or parenthesis, and 5 at
      // most one of the game's keys, which may be a digit that was not dealt.
      const int p = piece(random);
      if (p < 4) {
        const std::string digits = std::to_string(cards[p]);
        text += std::u16string(digits.begin(), digits.end());
      } else {
        text += RandomText(random, p == 4 ? u"+-*/()" : kKeys, 1);
      }
    }
    const CString message = CheckExpression(text.c_str(), cards[0], cards[1], cards[2], cards[3]);
    const reference::Verdict verdict = reference::Check(text, cards);
    accepted += verdict == reference::Verdict::kAccepted;
    // Any text other than the empty one and extra_symbols is taken as the wrong-figures message.
    const reference::Verdict given = message.IsEmpty()            ? reference::Verdict::kAccepted
                                     : message == extra_symbols ? reference::Verdict::kExtraSymbols
                                                                : reference::Verdict::kWrongFigures;
    if (given != verdict) mismatches.Add(text);
  }
  EXPECT_EQ(mismatches.count, 0) << "first: \"" << mismatches.first << "\"";
  EXPECT_GT(accepted, 1000);  // the accepting path was walked, not only the rejections
}

}  // namespace

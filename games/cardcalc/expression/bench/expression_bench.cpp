// The game's check and evaluation of a 15-character expression against a plain
// recursive-descent evaluation of the same text: the price of the check, the postfix pass
// and the fixed tables.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "expression/check_expression.h"
#include "expression/kd_expression.h"

namespace {

constexpr const char16_t* kText = u"((12+12)*12)/12";  // the cards 12, 12, 12, 12

// expression: term {(+|-) term}; term: factor {(*|/) factor}; factor: number | ( expression )
class Descent {
 public:
  explicit Descent(const char16_t* text) : next_(text) {}
  std::int32_t Expression() {
    // Sums are kept unsigned so that overflow wraps, as in the game's evaluator, instead of being
    // undefined.
    std::uint32_t value = static_cast<std::uint32_t>(Term());
    // Folding each term in as it is read groups from the left: 8-4-2 is (8-4)-2, which is 2.
    while (*next_ == u'+' || *next_ == u'-') {
      const char16_t op = *next_++;
      const auto right = static_cast<std::uint32_t>(Term());
      value = op == u'+' ? value + right : value - right;
    }
    return static_cast<std::int32_t>(value);
  }

 private:
  std::int32_t Term() {
    std::int32_t value = Factor();
    while (*next_ == u'*' || *next_ == u'/') {
      const char16_t op = *next_++;
      const std::int32_t right = Factor();
      if (op == u'*') {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(right));
      } else {
        // A zero divisor gives 0 here, where the game's evaluator gives no value, so the two agree
        // only on texts without such a division. A divisor of -1 is handled by negation because
        // INT_MIN / -1 does not fit.
        value = right == 0 ? 0 : right == -1 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value / right;
      }
    }
    return value;
  }
  std::int32_t Factor() {
    if (*next_ == u'(') {
      ++next_;
      const std::int32_t value = Expression();
      if (*next_ == u')') ++next_;
      return value;
    }
    // Without a digit the result is 0 and next_ stays where it is.
    std::uint32_t value = 0;
    while (*next_ >= u'0' && *next_ <= u'9') value = value * 10 + static_cast<std::uint32_t>(*next_++ - u'0');
    return static_cast<std::int32_t>(value);
  }
  const char16_t* next_;
};

// Times the whole path. The check turns each 12 into the letter "c" (12 + 87 = 99) and finds 48
// both dealt and used; the evaluator then works on the original text, giving 24 * 12 / 12 = 24.
void BM_CheckAndCalculate(benchmark::State& state) {
  for (auto _ : state) {
    const CString message = CheckExpression(kText, 12, 12, 12, 12);
    if (!message.IsEmpty()) state.SkipWithError("the check rejected the text");
    KDExpression expression(kText);
    const std::optional<std::int32_t> value = expression.Calculate();
    if (value != 24) state.SkipWithError("wrong value");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_CheckAndCalculate);

// The same evaluation without the check, so the difference from BM_CheckAndCalculate is the price
// of the check.
void BM_CalculateAlone(benchmark::State& state) {
  for (auto _ : state) {
    KDExpression expression(kText);
    const std::optional<std::int32_t> value = expression.Calculate();
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_CalculateAlone);

// The baseline. A parser is built for each pass because reading moves next_ to the end of the
// text.
void BM_RecursiveDescent(benchmark::State& state) {
  for (auto _ : state) {
    const std::int32_t value = Descent(kText).Expression();
    if (value != 24) state.SkipWithError("wrong value");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_RecursiveDescent);

}  // namespace

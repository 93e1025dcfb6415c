// Any text, of any characters and length, through the check and the evaluator as the game
// calls them: nothing may be read or written outside their tables (an index past a table is
// caught by the bounds sanitizer, a write past the object by ASan, as the object is alone on
// the heap).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "expression/check_expression.h"
#include "expression/kd_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  std::int32_t cards[4];
  for (int k = 0; k < 4; ++k) cards[k] = data[k] % 12 + 1;
  // The fifth byte chooses how the rest reads: one character a byte, which reaches the
  // expression's alphabet quickly, or one UTF-16 unit every two bytes.
  const bool wide = data[4] & 1;
  std::u16string text;
  for (std::size_t i = 5; i < size; i += wide ? 2 : 1) {
    text += wide && i + 1 < size ? static_cast<char16_t>(data[i] | data[i + 1] << 8) : static_cast<char16_t>(data[i]);
  }

  const CString message = CheckExpression(text.c_str(), cards[0], cards[1], cards[2], cards[3]);
  if (!message.IsEmpty() && message != CheckExpression(u" ", 1, 1, 1, 1) &&
      message != CheckExpression(u"", 1, 1, 1, 1)) {
    __builtin_trap();  // neither of the two messages
  }
  for (const CString& input : {CString(text.c_str()), CString(text.c_str()).Left(15)}) {
    auto expression = std::make_unique<KDExpression>(input);
    static_cast<void>(expression->Calculate());
  }
  return 0;
}

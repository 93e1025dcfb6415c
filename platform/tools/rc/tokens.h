// The words of a resource script: names, numbers, quoted texts and punctuation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script_error.h"

namespace rc {

struct Token {
  enum class Kind { kName, kNumber, kText, kPunct, kEnd };
  Kind kind = Kind::kEnd;
  std::string text;       // the name, the punctuation, or the number as written
  std::uint32_t number = 0;
  std::u16string value;   // a text's characters, escapes resolved
  Place place;

  bool Is(Kind k, const char* s) const { return kind == k && text == s; }
  bool IsPunct(const char* s) const { return Is(Kind::kPunct, s); }
  // Keywords of the script language are matched without regard to case.
  bool IsKeyword(const char* word) const;
};

// Appends the tokens of one line. Texts are "..." (L"..." too) with "" for a quote and the
// escapes \n \r \t \a \\ \" \0 and \xHH; numbers are decimal, 0x hexadecimal or 0 octal, with
// an optional L or U suffix.
void Tokenize(const std::string& text, const Place& place, std::vector<Token>* out);

}  // namespace rc

/*
 * Splits one line of script into tokens, choosing the kind by the first character: quoted text,
 * number, name or punctuation. Tokenize moves a single index along the line and passes it by
 * reference to ReadText and ReadNumber, which leave it just past what they took. Text is decoded
 * from UTF-8 and stored as UTF-16. Whatever cannot be read throws ScriptError with the line's
 * place.
 */
#include "tokens.h"

#include <cctype>

namespace rc {
namespace {

// The cast matters: the character functions are undefined for negative values, which bytes from
// 0x80 up can be where char is signed.
bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Decodes one UTF-8 character at text[i]; advances i.
char32_t NextChar(const std::string& text, std::size_t& i, const Place& place) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i);
  // The lead byte tells how many bytes follow; -1 marks one that cannot start a character.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0) throw ScriptError(place, "text is not UTF-8");
  // Keeps the payload bits of the lead byte. E2 82 AC has two extra bytes, so the mask is 0x0F:
  // 0x2, then 0x82, then 0x20AC.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) throw ScriptError(place, "text is not UTF-8");
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

void AppendUtf16(char32_t c, std::u16string* out) {
  if (c >= 0x10000) {
    // A character above 0xFFFF becomes a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D and
    // 0xDE00.
    c -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out->push_back(static_cast<char16_t>(c));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted text starting at text[i] == '"'; i ends after the closing quote.
std::u16string ReadText(const std::string& text, std::size_t& i, const Place& place) {
  std::u16string value;
  ++i;
  for (;;) {
    // The input is a single line, so a text cannot run on to the next one.
    if (i >= text.size()) throw ScriptError(place, "text without its closing quote");
    char c = text[i];
    if (c == '"') {
      // This test must come before the closing quote is accepted, or "" inside a text would end
      // it.
      if (i + 1 < text.size() && text[i + 1] == '"') {
        value.push_back(u'"');
        i += 2;
        continue;
      }
      ++i;
      return value;
    }
    if (c != '\\') {
      AppendUtf16(NextChar(text, i, place), &value);
      continue;
    }
    if (i + 1 >= text.size()) throw ScriptError(place, "text without its closing quote");
    char e = text[i + 1];
    i += 2;
    switch (e) {
      case 'n': value.push_back(u'\n'); break;
      case 'r': value.push_back(u'\r'); break;
      case 't': value.push_back(u'\t'); break;
      case 'a': value.push_back(u'\a'); break;
      case '0': value.push_back(u'\0'); break;
      case '\\': value.push_back(u'\\'); break;
      case '"': value.push_back(u'"'); break;
      case 'x': {
        int digits = 0;
        char32_t v = 0;
        // Takes up to four digits greedily, so \x41B is the one character 0x41B, not 'A' and 'B'.
        while (digits < 4 && i < text.size() && HexValue(text[i]) >= 0) {
          v = v * 16 + static_cast<char32_t>(HexValue(text[i++]));
          ++digits;
        }
        if (digits == 0) throw ScriptError(place, "\\x without hexadecimal digits");
        value.push_back(static_cast<char16_t>(v));
        break;
      }
      default:
        throw ScriptError(place, std::string("unknown escape \\") + e);
    }
  }
}

std::uint32_t ReadNumber(const std::string& text, std::size_t& i, const Place& place, std::string* written) {
  std::size_t start = i;
  int base = 10;
  if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (text[i] == '0') {
    // The leading 0 is not skipped, so a lone "0" still reads as zero.
    base = 8;
  }
  std::uint64_t value = 0;
  std::size_t digits_start = i;
  while (i < text.size()) {
    int d = HexValue(text[i]);
    if (d < 0 || d >= base) break;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // Checked after every digit, so value stays below 2^32 before each step and the 64-bit product
    // cannot wrap.
    if (value > 0xFFFFFFFFull) throw ScriptError(place, "number too large: " + text.substr(start, i - start + 1));
    ++i;
  }
  if (base == 16 && i == digits_start) throw ScriptError(place, "0x without hexadecimal digits");
  while (i < text.size() && (text[i] == 'L' || text[i] == 'l' || text[i] == 'U' || text[i] == 'u')) ++i;
  // Without this, 12AB would become the number 12 and the name AB, and 09 would become 0 and 9.
  if (i < text.size() && NamePart(text[i])) throw ScriptError(place, "malformed number " + text.substr(start, i - start + 1));
  *written = text.substr(start, i - start);
  return static_cast<std::uint32_t>(value);
}

}  // namespace

// `word` must be in capitals, since only the token is raised to upper case. A quoted "BEGIN" is
// not a keyword, and the last length test keeps BEGINS from matching BEGIN.
bool Token::IsKeyword(const char* word) const {
  if (kind != Kind::kName) return false;
  std::size_t n = 0;
  for (; word[n]; ++n) {
    if (n >= text.size() || std::toupper(static_cast<unsigned char>(text[n])) != word[n]) return false;
  }
  return n == text.size();
}

// Adds to `out` without clearing it, so the lines of a script can be gathered in one list. No kEnd
// token is added here.
void Tokenize(const std::string& text, const Place& place, std::vector<Token>* out) {
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    Token t;
    t.place = place;
    // L"..." is the same text.
    if ((c == 'L' || c == 'l') && i + 1 < text.size() && text[i + 1] == '"') {
      // Steps onto the quote, where ReadText expects to start; this has to happen before the name
      // branch would take the L.
      ++i;
      c = '"';
    }
    if (c == '"') {
      t.kind = Token::Kind::kText;
      t.value = ReadText(text, i, place);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      t.kind = Token::Kind::kNumber;
      t.number = ReadNumber(text, i, place, &t.text);
    } else if (NameStart(c)) {
      t.kind = Token::Kind::kName;
      std::size_t start = i;
      while (i < text.size() && NamePart(text[i])) ++i;
      t.text = text.substr(start, i - start);
    } else if (std::string("|&+-*/~(),{}!=<>^").find(c) != std::string::npos) {
      t.kind = Token::Kind::kPunct;
      t.text = std::string(1, c);
      ++i;
      // The comparisons and logic of #if.
      if (i < text.size()) {
        // Only the listed pairs are joined; others, such as <<, stay two tokens.
        std::string two = t.text + text[i];
        if (two == "||" || two == "&&" || two == "==" || two == "!=" || two == "<=" || two == ">=") {
          t.text = two;
          ++i;
        }
      }
    } else {
      throw ScriptError(place, std::string("unexpected character '") + c + "'");
    }
    out->push_back(std::move(t));
  }
}

}  // namespace rc

/*
 * Gathers a settings file as UTF-16 text in one string and converts it to bytes only in Encode.
 * The number, rectangle and colour writers all end in Value, which alone fixes the "key=value"
 * form. Text is not escaped, so names and values must not contain line breaks.
 */
#include "content/conf_writer.h"

#include "content/utf16_text.h"

namespace image {

void ConfWriter::Comment(std::u16string_view text) {
  text_ += u"#";
  text_ += text;
  text_ += u"\n";
}

void ConfWriter::Section(std::string_view name) {
  text_ += u"[" + Widen(name) + u"]\n";
}

void ConfWriter::Value(std::string_view key, std::u16string_view value) {
  text_ += Widen(key);
  text_ += u"=";
  text_ += value;
  text_ += u"\n";
}

void ConfWriter::Int(std::string_view key, int value) { Value(key, Widen(std::to_string(value))); }

void ConfWriter::RectValue(std::string_view key, const layout::Rect& r) {
  Value(key, Widen(std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                   std::to_string(r.right) + "," + std::to_string(r.bottom)));
}

void ConfWriter::Colour(std::string_view prefix, Rgb colour) {
  const std::string p(prefix);
  // The 8-bit channels widen to int here and so come out as decimal numbers, 200 as "200", not as
  // characters.
  Int(p + "r", colour.r);
  Int(p + "g", colour.g);
  Int(p + "b", colour.b);
}

Bytes ConfWriter::Encode() const { return Utf16leWithBom(text_); }

}  // namespace image

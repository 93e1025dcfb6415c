/*
 * Implements a UTF-16 string with int lengths and positions on top of std::u16string. Null text is
 * mostly taken as empty, and positions outside the string are clamped or answered with a neutral
 * value instead of failing. The edits work in place and return the string, the new length or the
 * number of changes. Code that needs a raw buffer borrows the storage with GetBuffer and must call
 * ReleaseBuffer afterwards to set the length right.
 */
#include "classlib/cstring.h"

#include <ce/wstr.h>

#include <algorithm>
#include <cstdint>

#include "base/wide_format.h"

namespace {

bool IsBlank(WCHAR c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

CString::CString(LPCWSTR text) {
  if (text) text_ = text;
}

CString::CString(LPCWSTR text, int length) {
  // Copies exactly length characters, embedded nulls included, so the caller must have that many
  // readable.
  if (text && length > 0) text_.assign(text, static_cast<size_t>(length));
}

CString::CString(WCHAR c, int repeat) {
  if (repeat > 0) text_.assign(static_cast<size_t>(repeat), c);
}

CString& CString::operator=(LPCWSTR text) {
  if (!text) {
    text_.clear();
  } else {
    text_ = text;  // safe when text points into this string
  }
  return *this;
}

CString& CString::operator=(WCHAR c) {
  text_.assign(1, c);
  return *this;
}

WCHAR CString::GetAt(int index) const {
  // Returns 0 outside the string, which a caller can't tell from an embedded null.
  return index >= 0 && index < GetLength() ? text_[static_cast<size_t>(index)] : 0;
}

void CString::SetAt(int index, WCHAR c) {
  if (index >= 0 && index < GetLength()) text_[static_cast<size_t>(index)] = c;
}

CString& CString::operator+=(const CString& text) {
  text_ += text.text_;
  return *this;
}

CString& CString::operator+=(LPCWSTR text) {
  // The temporary copy keeps the source intact if text points into this string and the append
  // moves its storage.
  if (text) text_ += std::u16string(text);
  return *this;
}

CString& CString::operator+=(WCHAR c) {
  text_ += c;
  return *this;
}

int CString::Compare(LPCWSTR text) const { return wcscmp(text_.c_str(), text ? text : u""); }

int CString::CompareNoCase(LPCWSTR text) const { return _wcsicmp(text_.c_str(), text ? text : u""); }

// The huge count is cut down to whatever remains after first.
CString CString::Mid(int first) const { return Mid(first, INT32_MAX); }

CString CString::Mid(int first, int count) const {
  // The start is clamped before the count, so the count's limit can't be negative. On "abcdef",
  // Mid(4, 10) keeps first at 4, cuts count to 2 and gives "ef".
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(text_.c_str() + first, count);
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  // Clamping first keeps the start from going below 0: Right(9) of "abc" becomes Mid(0, 3).
  count = Clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

int CString::Find(WCHAR c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = text_.find(c, static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCWSTR part, int start) const {
  // Unlike the search for one character, start may equal the length here, where an empty part
  // still matches.
  if (!part || start < 0 || start > GetLength()) return -1;
  size_t at = text_.find(part, static_cast<size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(WCHAR c) const {
  size_t at = text_.rfind(c);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(WCHAR from, WCHAR to) {
  int n = 0;
  for (WCHAR& c : text_) {
    if (c == from) {
      c = to;
      ++n;
    }
  }
  return n;
}

int CString::Replace(LPCWSTR from, LPCWSTR to) {
  // An empty part would match at every position without moving the search on, so it is refused.
  if (!from || !*from) return 0;
  std::u16string old_part(from);
  std::u16string new_part(to ? to : u"");
  std::u16string result;
  int n = 0;
  size_t pos = 0;
  // The search resumes after the matched text in the old string, so inserted text is never
  // searched again. Replacing "aa" by "a" in "aaa" matches once at 0, then copies the last "a":
  // the result is "aa" and the count 1.
  for (size_t at; (at = text_.find(old_part, pos)) != std::u16string::npos; pos = at + old_part.size()) {
    result.append(text_, pos, at - pos);
    result += new_part;
    ++n;
  }
  result.append(text_, pos, std::u16string::npos);
  text_ = std::move(result);
  return n;
}

int CString::Remove(WCHAR c) {
  size_t before = text_.size();
  // std::remove only moves the kept characters forward; erase cuts off the leftover tail.
  text_.erase(std::remove(text_.begin(), text_.end(), c), text_.end());
  return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, WCHAR c) {
  text_.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, c);
  return GetLength();
}

int CString::Insert(int index, LPCWSTR text) {
  // The text is copied first because it may point into the string being changed.
  if (text) text_.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), std::u16string(text));
  return GetLength();
}

int CString::Delete(int index, int count) {
  index = Clamp(index, 0, GetLength());
  // A count past the end deletes up to the end, and a negative one deletes nothing.
  count = Clamp(count, 0, GetLength() - index);
  text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString& CString::MakeLower() {
  for (WCHAR& c : text_) c = towlower(c);
  return *this;
}

CString& CString::MakeUpper() {
  for (WCHAR& c : text_) c = towupper(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

CString& CString::TrimLeft() {
  size_t n = 0;
  while (n < text_.size() && IsBlank(text_[n])) ++n;
  text_.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  while (!text_.empty() && IsBlank(text_.back())) text_.pop_back();
  return *this;
}

void CString::Format(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(LPCWSTR format, va_list args) {
  // The result is built apart and moved in last, so arguments may point into this string's old
  // text.
  std::u16string out;
  va_list copy;
  // Where va_list is an array type, the parameter has decayed to a pointer and its address has the
  // wrong type; the local copy gives a proper one and leaves the caller's list alone.
  va_copy(copy, args);
  if (format) ce::FormatWide(out, SIZE_MAX, format, &copy);
  va_end(copy);
  text_ = std::move(out);
}

LPWSTR CString::GetBuffer(int min_length) {
  // The string only grows, and the added characters are nulls. Until ReleaseBuffer its length
  // counts them too.
  if (min_length > GetLength()) text_.resize(static_cast<size_t>(min_length));
  return text_.data();
}

void CString::ReleaseBuffer(int new_length) {
  // A negative length means up to the first null; a given one can't exceed the current size. After
  // GetBuffer(10) and writing "abc", the default way cuts the string from 10 to 3.
  size_t length = new_length < 0 ? std::char_traits<char16_t>::length(text_.c_str())
                                 : std::min(static_cast<size_t>(new_length), text_.size());
  text_.resize(length);
}

LPWSTR CString::GetBufferSetLength(int length) {
  text_.resize(static_cast<size_t>(std::max(length, 0)));
  return text_.data();
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, LPCWSTR b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(LPCWSTR a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(const CString& a, WCHAR b) {
  CString r(a);
  r += b;
  return r;
}
CString operator+(WCHAR a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

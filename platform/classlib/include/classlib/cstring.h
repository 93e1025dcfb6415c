// CString: the class library's UTF-16 string, with value semantics.
#pragma once

#include <ce/base.h>

#include <cstdarg>
#include <string>

class CString {
 public:
  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString(LPCWSTR text);  // null gives the empty string
  CString(LPCWSTR text, int length);
  explicit CString(WCHAR c, int repeat = 1);
  ~CString() = default;

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(LPCWSTR text);
  CString& operator=(WCHAR c);

  int GetLength() const { return static_cast<int>(text_.size()); }
  BOOL IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // Indexes outside the string read as 0 and write nothing.
  WCHAR GetAt(int index) const;
  WCHAR operator[](int index) const { return GetAt(index); }
  void SetAt(int index, WCHAR c);
  operator LPCWSTR() const { return text_.c_str(); }

  CString& operator+=(const CString& text);
  CString& operator+=(LPCWSTR text);
  CString& operator+=(WCHAR c);

  // Ordinal comparisons: <0, 0, >0.
  int Compare(LPCWSTR text) const;
  int CompareNoCase(LPCWSTR text) const;

  // Out-of-range arguments are clamped to the string.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;

  // The index found, or -1.
  int Find(WCHAR c, int start = 0) const;
  int Find(LPCWSTR part, int start = 0) const;
  int ReverseFind(WCHAR c) const;

  // Each returns the number of characters replaced or removed.
  int Replace(WCHAR from, WCHAR to);
  int Replace(LPCWSTR from, LPCWSTR to);
  int Remove(WCHAR c);
  // Each returns the new length.
  int Insert(int index, WCHAR c);
  int Insert(int index, LPCWSTR text);
  int Delete(int index, int count = 1);

  CString& MakeLower();
  CString& MakeUpper();
  CString& MakeReverse();
  // Blanks are U+0009 to U+000D and U+0020.
  CString& TrimLeft();
  CString& TrimRight();

  // The conversions of wsprintfW, without its length limit.
  void Format(LPCWSTR format, ...);
  void FormatV(LPCWSTR format, va_list args);

  // A writable buffer of at least min_length characters plus a terminator, holding the
  // string; ReleaseBuffer then sets the length (-1: up to the first terminator).
  LPWSTR GetBuffer(int min_length);
  void ReleaseBuffer(int new_length = -1);
  LPWSTR GetBufferSetLength(int length);

 private:
  std::u16string text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCWSTR b);
CString operator+(LPCWSTR a, const CString& b);
CString operator+(const CString& a, WCHAR b);
CString operator+(WCHAR a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCWSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, LPCWSTR b) { return a.Compare(b) != 0; }
inline bool operator!=(LPCWSTR a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCWSTR b) { return a.Compare(b) < 0; }
inline bool operator<(LPCWSTR a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, LPCWSTR b) { return a.Compare(b) > 0; }
inline bool operator>(LPCWSTR a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, LPCWSTR b) { return a.Compare(b) <= 0; }
inline bool operator<=(LPCWSTR a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, LPCWSTR b) { return a.Compare(b) >= 0; }
inline bool operator>=(LPCWSTR a, const CString& b) { return b.Compare(a) <= 0; }

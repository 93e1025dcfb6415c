#include "shared/lang_text.h"

#include <ce/file.h>
#include <ce/wstr.h>

#include <cstring>
#include <new>

#include "shared/param_store.h"

LangText::~LangText() { Free(); }

void LangText::Free() {
  delete[] text_;
  delete[] result_;
  text_ = nullptr;
  result_ = nullptr;
}

BOOL LangText::Load(LPCWSTR path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return TRUE;
  DWORD size = QueryFileSize(file);
  if (!text_ && size != INVALID_FILE_SIZE) {
    // Room for the whole code units behind the mark and a terminator: size / 2 units.
    DWORD units = size / 2;
    text_ = new (std::nothrow) WCHAR[units ? units : 1];
    result_ = new (std::nothrow) WCHAR[kResultUnits];
    if (!text_ || !result_) {
      Free();
    } else {
      DWORD got = 0;
      if (size > 2 && SetFilePointer(file, 2, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER) {
        ReadFile(file, text_, size - 2, &got, nullptr);
      }
      text_[got / 2] = 0;
      result_[0] = 0;
    }
  }
  CloseHandle(file);
  return TRUE;
}

LPCWSTR LangText::Get(int id) {
  static const WCHAR kNothing[1] = {0};
  if (!result_) return kNothing;
  result_[0] = 0;
  // Whether any CR lies behind a place is whether the last CR does.
  const WCHAR* last_cr = wcsrchr(text_, u'\r');
  if (!last_cr) return result_;
  const WCHAR* line = text_;
  const WCHAR* equals = nullptr;
  for (;;) {
    // A line without "=" borrows the next one's; the search from its start finds the same.
    if (!equals || equals < line) equals = wcschr(line, u'=');
    if (!equals) return result_;
    size_t id_length = static_cast<size_t>(equals - line);
    if (id_length <= kIdUnits) {
      WCHAR id_text[kIdUnits + 1];
      std::memcpy(id_text, line, id_length * sizeof(WCHAR));
      id_text[id_length] = 0;
      if (wcstol(id_text, nullptr, 10) == id) {
        const WCHAR* cr = wcschr(equals + 1, u'\r');
        if (!cr) return result_;
        size_t n = static_cast<size_t>(cr - (equals + 1));
        if (n + 1 < kResultUnits) {
          std::memcpy(result_, equals + 1, n * sizeof(WCHAR));
          result_[n] = 0;
        }
        return result_;
      }
    }
    if (last_cr < equals) return result_;
    const WCHAR* lf = wcschr(line, u'\n');
    if (!lf) return result_;
    line = lf + 1;
  }
}

// Language text files: UTF-16LE behind a byte-order mark, lines of a decimal id, "=" and the
// text, each ending with CR LF. LangText loads one file whole and looks texts up by id.
#pragma once

#include <ce/base.h>

class LangText {
 public:
  LangText() = default;
  virtual ~LangText();
  LangText(const LangText&) = delete;
  LangText& operator=(const LangText&) = delete;

  // Reads the file (creating it empty when missing). Only the first file an object loads
  // counts; later loads open and close their file and change nothing. Always TRUE.
  BOOL Load(LPCWSTR path);

  // The text of the first line whose id is `id`, or "" (no such line, a text of more than
  // 510 characters, a line without its line end). The result stays valid until the next Get.
  // An id text of more than 7 characters matches no id.
  LPCWSTR Get(int id);

  void Free();

 private:
  static constexpr int kResultUnits = 512;
  static constexpr int kIdUnits = 7;

  WCHAR* text_ = nullptr;    // the file behind its byte-order mark, terminated
  WCHAR* result_ = nullptr;  // kResultUnits code units
};

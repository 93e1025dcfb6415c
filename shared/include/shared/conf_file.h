// Settings files "\nandflash\config\" + name + ".conf": UTF-16LE behind a byte-order mark,
// LF line ends, every space removed, [section] lines, "#" and "//" comments, key=value lines
// (the first of two equal keys counting). Read whole when the ConfFile is made; no program
// writes them.
#pragma once

#include <ce/base.h>

#include <map>
#include <memory>

#include "classlib/afx.h"

// The keys of one section and their values.
class Section {
 public:
  std::map<CString, CString> values;
};

class ConfData {
 public:
  static CString MakePath(const CString& name);

  // Applies one line, spaces already removed, to the sections.
  void TakeLine(const CString& line);

  CString path;
  std::map<CString, std::unique_ptr<Section>> sections;
  Section* current = nullptr;  // opened by the last section line
};

class ConfFile {
 public:
  // Reads the file of `name` ("main", "usual", ...). A file that cannot be read shows
  // "open file error" (an empty one "get len error") and leaves every lookup at its default.
  explicit ConfFile(const CString& name);
  ~ConfFile();
  ConfFile(const ConfFile&) = delete;
  ConfFile& operator=(const ConfFile&) = delete;

  CString GetString(LPCWSTR section, LPCWSTR key, LPCWSTR def) const;
  // "yes", "true" and "1" give 1, "no", "false" and "0" give 0 (in any case), anything else
  // the number at its start; a missing or empty value gives def.
  int GetInt(LPCWSTR section, LPCWSTR key, int def) const;
  // Four comma-separated integers: left, top, right, bottom. Anything else gives *def, or an
  // empty rectangle when def is null.
  RECT GetRect(LPCWSTR section, LPCWSTR key, const RECT* def) const;

 private:
  void Load();

  std::unique_ptr<ConfData> data_;
};

// Appends to list every non-empty piece of text between separators.
void SplitString(LPCWSTR separator, const CString& text, CStringList& list);

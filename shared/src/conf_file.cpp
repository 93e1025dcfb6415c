/*
 * Parses a settings file once into sections in memory and answers lookups from there. Load cuts
 * the text into lines without spaces, and TakeLine files each under the section opened last.
 * GetInt and GetRect build on GetString, asking with an empty default to notice a missing value.
 */
#include "shared/conf_file.h"

#include <ce/file.h>
#include <ce/window.h>
#include <ce/wstr.h>

#include <new>
#include <string>

CString ConfData::MakePath(const CString& name) { return u"\\nandflash\\config\\" + name + u".conf"; }

void ConfData::TakeLine(const CString& line) {
  int length = line.GetLength();
  if (length >= 2 && line[0] == u'[' && line[length - 1] == u']') {
    // A section name seen before reopens the same section, so its later keys are added to the
    // earlier ones.
    std::unique_ptr<Section>& section = sections[line.Mid(1, length - 2)];
    if (!section) section = std::make_unique<Section>();
    current = section.get();
    return;
  }
  if (length == 0 || line[0] == u'#' || (line[0] == u'/' && line[1] == u'/')) return;
  // Keys ahead of the first section line belong nowhere and are dropped.
  if (!current) return;
  int equals = line.Find(u'=');
  // Drops "=5" and "k=", so no stored key or value is empty. The first "=" divides: "a=b=c" gives
  // key "a" with value "b=c".
  if (equals <= 0 || equals == length - 1) return;
  current->values.emplace(line.Left(equals), line.Mid(equals + 1));  // the first one stays
}

ConfFile::ConfFile(const CString& name) : data_(std::make_unique<ConfData>()) {
  data_->path = ConfData::MakePath(name);
  Load();
}

ConfFile::~ConfFile() = default;

void ConfFile::Load() {
  CFile file;
  if (!file.Open(data_->path, CFile::modeRead)) {
    MessageBoxW(nullptr, u"open file error", u"", MB_OK);
    return;
  }
  DWORD length = file.GetLength();
  if (length < 1) MessageBoxW(nullptr, u"get len error", u"", MB_OK);
  DWORD units = length / 2;
  // The extra unit holds the terminator, and also the odd last byte: 7 bytes make 3 units, and the
  // 4 allocated have room for 8.
  WCHAR* text = new (std::nothrow) WCHAR[units + 1];
  if (!text) return;
  // From here the count is what was really read, not the file's size.
  units = file.Read(text, length) / 2;
  text[units] = 0;
  // Unit 0 is the byte-order mark; text behind the last LF, or behind a NUL, is not read.
  DWORD start = 1;
  std::u16string line;
  for (DWORD i = 1; i < units && text[i]; ++i) {
    // Only LF ends a line; a CR would stay in it as an ordinary character.
    if (text[i] != u'\n') continue;
    line.clear();
    for (DWORD k = start; k < i; ++k) {
      if (text[k] != u' ') line += text[k];
    }
    data_->TakeLine(CString(line.c_str(), static_cast<int>(line.size())));
    start = i + 1;
  }
  delete[] text;
}

CString ConfFile::GetString(LPCWSTR section, LPCWSTR key, LPCWSTR def) const {
  auto s = data_->sections.find(CString(section));
  if (s == data_->sections.end()) return CString(def);
  auto k = s->second->values.find(CString(key));
  return k == s->second->values.end() ? CString(def) : k->second;
}

int ConfFile::GetInt(LPCWSTR section, LPCWSTR key, int def) const {
  CString value = GetString(section, key, u"");
  if (value.IsEmpty()) return def;
  value.MakeLower();
  if (value == u"yes" || value == u"true" || value == u"1") return 1;
  if (value == u"no" || value == u"false" || value == u"0") return 0;
  // Text without a leading number gives 0 here, not def.
  return _wtoi(value);
}

RECT ConfFile::GetRect(LPCWSTR section, LPCWSTR key, const RECT* def) const {
  CString value = GetString(section, key, u"");
  CStringList pieces;
  if (!value.IsEmpty()) SplitString(u",", value, pieces);
  // Empty pieces are not counted: "1,,2,3,4" is accepted as four numbers, while "1,2,3" gives the
  // default.
  if (pieces.GetCount() != 4) return def ? *def : RECT{0, 0, 0, 0};
  RECT r;
  POSITION pos = pieces.GetHeadPosition();
  r.left = _wtoi(pieces.GetNext(pos));
  r.top = _wtoi(pieces.GetNext(pos));
  r.right = _wtoi(pieces.GetNext(pos));
  r.bottom = _wtoi(pieces.GetNext(pos));
  return r;
}

void SplitString(LPCWSTR separator, const CString& text, CStringList& list) {
  int step = lstrlenW(separator);
  // An empty separator could never move start forward, so the whole text becomes one piece.
  if (step == 0) {
    if (!text.IsEmpty()) list.AddTail(text);
    return;
  }
  int start = 0;
  for (;;) {
    int at = text.Find(separator, start);
    int end = at < 0 ? text.GetLength() : at;
    // For "a,,b" the second search finds its separator right at start, and nothing is added
    // between the two.
    if (end > start) list.AddTail(text.Mid(start, end - start));
    if (at < 0) return;
    start = at + step;
  }
}

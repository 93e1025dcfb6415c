/*
 * Turns a registry store into text and back: a whole snapshot, a seed, and a log of single
 * changes. SerializeData and ParseData agree on a first line, one tab-separated line per key or
 * value, and an end line with the line count and a CRC of what precedes it. That CRC doubles as
 * the snapshot's identity: SnapshotId reads it, LogHeader puts it in the log's first line, and
 * ReplayLog applies only a log that names it. Snapshot lines, seed lines and logged additions
 * share ApplyLine; ParseSeed alone has it take text without escapes.
 */
#include "registry/registry_file.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/utf.h"

namespace devsim::server::registry {
namespace {

constexpr std::string_view kMagic = "devsim-registry 2";
// Files written before lone surrogates were kept; they read the same way.
constexpr std::string_view kMagicBefore = "devsim-registry 1";

// CRC-32 as zlib computes it, reflected, with all bits set at the start and inverted at the end;
// "123456789" gives cbf43926. The table is built on the first call.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// '%' is escaped too, so a name containing %u0041 is written %25u0041 and is not read back as an
// escape. The four characters are ASCII, whose bytes never occur inside a multi-byte UTF-8
// character, so going byte by byte cannot split one.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A name or key path as UTF-8 with the file's own characters escaped, and every lone surrogate
// (which UTF-8 cannot hold) as %uXXXX, so the exact UTF-16 comes back.
std::string EncodeText(std::u16string_view text) {
  std::string out;
  std::size_t run = 0;
  auto flush = [&](std::size_t end) { out += Escape(ce::ToUtf8(text.substr(run, end - run))); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSurrogate(text[i])) continue;
    // A proper pair stays in the run, as UTF-8 can hold it; only a lone half ends the run and is
    // written by itself: 'a' followed by D800 gives a%uD800.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
      continue;
    }
    flush(i);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%%u%04X", static_cast<unsigned>(text[i]));
    out += buf;
    run = i + 1;
  }
  flush(text.size());
  return out;
}

// Undoes EncodeText. Plain and %XX bytes gather in utf8 and are converted together, since one
// character may take several bytes; a %uXXXX flushes them first to keep the order. A malformed or
// cut-off escape gives nothing.
std::optional<std::u16string> DecodeText(std::string_view text) {
  std::u16string out;
  std::string utf8;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      utf8 += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == 'u') {
      unsigned unit = 0;
      for (size_t k = i + 2; k < i + 6; ++k) {
        int d = k < text.size() ? HexDigit(text[k]) : -1;
        if (d < 0) return std::nullopt;
        unit = unit * 16 + static_cast<unsigned>(d);
      }
      out += ce::FromUtf8(utf8);
      utf8.clear();
      out += static_cast<char16_t>(unit);
      // With the loop's own ++i this passes all six characters of an escape like %uD800.
      i += 5;
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    utf8 += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  out += ce::FromUtf8(utf8);
  return out;
}

// No digits give empty data, which is valid; an odd count or a non-hex character gives nothing.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out(hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return out;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Folds ASCII letters to upper case before comparing, so hkcu and HKEY_CURRENT_USER name the same
// root.
std::optional<std::uint32_t> ParseRoot(std::string_view name) {
  auto same = [&](std::string_view want) {
    if (name.size() != want.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
      char c = name[i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      if (c != want[i]) return false;
    }
    return true;
  };
  if (same("HKCU") || same("HKEY_CURRENT_USER")) return kCurrentUser;
  if (same("HKLM") || same("HKEY_LOCAL_MACHINE")) return kLocalMachine;
  return std::nullopt;
}

std::optional<std::uint32_t> ParseDecimal(std::string_view text) {
  // Ten digits at most keep v below 10^10, well inside 64 bits, so the range check after the loop
  // sees the true value: 4294967295 passes, 4294967296 does not.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  if (v > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

// Keeps empty fields and returns at least one, so callers may read fields[0] even for an empty
// line; "a" and a tab give "a" and "".
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    size_t cut = line.find('\t');
    fields.push_back(line.substr(0, cut));
    if (cut == std::string_view::npos) return fields;
    line.remove_prefix(cut + 1);
  }
}

// One key or value line into the store; FALSE when it cannot be read.
bool ApplyLine(std::string_view line, bool escaped, Store* store) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> fields = SplitTabs(line);
  // A key alone: no other field, or only empty ones.
  bool key_alone = true;
  // HKCU\Soft alone and HKCU\Soft followed by three tabs both create a key. An unnamed value of
  // type 0 without data is still a value, because its type field holds "0".
  for (size_t i = 1; i < fields.size(); ++i) key_alone = key_alone && fields[i].empty();
  if (!key_alone && fields.size() != 4) return false;
  auto text = [&](std::string_view field) -> std::optional<std::u16string> {
    return escaped ? DecodeText(field) : ce::FromUtf8(field);
  };
  std::string_view path = fields[0];
  size_t cut = path.find('\\');
  // The first backslash ends the root name: HKCU\A\B gives root HKCU and key A\B, and a bare HKCU
  // means the root key itself.
  auto root = ParseRoot(path.substr(0, cut));
  if (!root) return false;
  std::optional<std::u16string> key = cut == std::string_view::npos ? u"" : text(path.substr(cut + 1));
  if (!key || !Store::ValidKey(*root, *key)) return false;
  if (key_alone) {
    store->CreateKey(*root, *key);
    return true;
  }
  std::optional<std::u16string> name = text(fields[1]);
  auto type = ParseDecimal(fields[2]);
  auto data = FromHex(fields[3]);
  if (!name || !type || !data) return false;
  return store->Set(*root, *key, *name, Value{*type, std::move(*data)});
}

std::string KeyText(std::uint32_t root, std::u16string_view path) {
  std::string key = root == kCurrentUser ? "HKCU" : "HKLM";
  if (!path.empty()) key += "\\" + EncodeText(path);
  return key;
}

std::string ValueLine(const std::string& key, std::u16string_view name, const Value& value) {
  return key + "\t" + EncodeText(name) + "\t" + std::to_string(value.type) + "\t" + ToHex(value.data);
}

constexpr std::string_view kLogMagic = "devsim-registry-log 1";

std::string CrcText(std::string_view bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", Crc32(bytes));
  return text;
}

// A deleted value's or key's line into the store; FALSE when it cannot be read.
bool ApplyDelete(std::string_view line, Store* store) {
  std::vector<std::string_view> fields = SplitTabs(line);
  // Two fields delete a key, three a value; the unnamed value still has its third field, empty,
  // because SplitTabs keeps it.
  if (fields.size() < 2 || fields.size() > 3 || fields[0] != "-") return false;
  std::string_view path = fields[1];
  size_t cut = path.find('\\');
  auto root = ParseRoot(path.substr(0, cut));
  std::optional<std::u16string> key = cut == std::string_view::npos ? u"" : DecodeText(path.substr(cut + 1));
  if (!root || !key || !Store::ValidKey(*root, *key)) return false;
  if (fields.size() == 2) {
    // The store's answer is not looked at: deleting what is not there still counts as a line that
    // was read.
    store->DeleteKey(*root, *key);
    return true;
  }
  std::optional<std::u16string> name = DecodeText(fields[2]);
  if (!name) return false;
  store->Delete(*root, *key, *name);
  return true;
}

}  // namespace

std::string SerializeData(const Store& store) {
  std::string text = std::string(kMagic) + "\n";
  // Counts the first line but not the end line: one key with two values gives 4, which ParseData
  // compares with its own lines.size().
  std::size_t lines = 1;
  for (std::uint32_t root : {kCurrentUser, kLocalMachine}) {
    store.ForEachKey(root, [&](const std::u16string& path, const std::vector<NamedValue>& values) {
      const std::string key = KeyText(root, path);
      text += key + "\n";
      ++lines;
      for (const NamedValue& v : values) {
        text += ValueLine(key, v.name, v.value) + "\n";
        ++lines;
      }
    });
  }
  char trailer[64];
  std::snprintf(trailer, sizeof trailer, "end\t%zu\t%08x\n", lines, Crc32(text));
  return text + trailer;
}

// Takes the CRC field of the end line without checking it against the text, so call it on text
// that SerializeData made or ParseData accepted. Text without such an end line gives an empty id,
// which ReplayLog does not follow.
std::string SnapshotId(std::string_view data_text) {
  if (data_text.size() < 2 || data_text.back() != '\n') return {};
  size_t at = data_text.rfind('\n', data_text.size() - 2);
  if (at == std::string_view::npos) return {};
  std::vector<std::string_view> trailer = SplitTabs(data_text.substr(at + 1, data_text.size() - at - 2));
  if (trailer.size() != 3 || trailer[0] != "end") return {};
  return std::string(trailer[2]);
}

std::string LogHeader(std::string_view snapshot_id) {
  return std::string(kLogMagic) + "\t" + std::string(snapshot_id) + "\n";
}

std::string LogRecord(const Change& change) {
  std::string line;
  switch (change.kind) {
    case Change::Kind::kKey: line = KeyText(change.root, change.path); break;
    case Change::Kind::kSet: line = ValueLine(KeyText(change.root, change.path), change.name, *change.value); break;
    case Change::Kind::kDelete: line = "-\t" + KeyText(change.root, change.path) + "\t" + EncodeText(change.name); break;
    case Change::Kind::kDeleteKey: line = "-\t" + KeyText(change.root, change.path); break;
    // Save takes the empty record as the sign to write a whole new snapshot.
    case Change::Kind::kEverything: return {};
  }
  return line + "\t" + CrcText(line) + "\n";
}

LogReplay ReplayLog(std::string_view text, std::string_view snapshot_id, Store* store) {
  LogReplay replay;
  const std::string header = LogHeader(snapshot_id);
  if (snapshot_id.empty() || text.substr(0, header.size()) != header) return replay;
  replay.follows = true;
  text.remove_prefix(header.size());
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last tab splits off the checksum; tabs inside names are escaped, so the ones before it
    // only separate fields.
    size_t tab = line.rfind('\t');
    bool good = end != std::string_view::npos && tab != std::string_view::npos &&
                line.substr(tab + 1) == CrcText(line.substr(0, tab));
    if (good) {
      std::string_view record = line.substr(0, tab);
      good = record.substr(0, 2) == "-\t" ? ApplyDelete(record, store) : ApplyLine(record, true, store);
    }
    // Stops at the first bad line, as later changes may build on the lost one; those already
    // applied stay in the store and in the count.
    if (!good) {
      replay.torn = true;
      return replay;
    }
    ++replay.applied;
    text.remove_prefix(end + 1);
  }
  return replay;
}

// Checks the end line, the checksum and the line count before touching the store, then applies the
// lines. One that cannot be read empties the store again, so the caller never keeps half a file.
bool ParseData(std::string_view text, Store* store, std::string* why) {
  auto fail = [&](std::string reason) {
    store->Clear();
    *why = std::move(reason);
    return false;
  };
  if (text.empty() || text.back() != '\n') return fail("it is cut short");
  size_t trailer_at = text.rfind('\n', text.size() - 2);
  if (trailer_at == std::string_view::npos) return fail("it has no end line");
  std::string_view body = text.substr(0, trailer_at + 1);
  std::vector<std::string_view> trailer = SplitTabs(text.substr(trailer_at + 1, text.size() - trailer_at - 2));
  if (trailer.size() != 3 || trailer[0] != "end") return fail("it has no end line");
  if (trailer[2] != CrcText(body)) return fail("its checksum does not match");
  std::vector<std::string_view> lines;
  for (std::string_view rest = body; !rest.empty();) {
    size_t cut = rest.find('\n');
    lines.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  if (std::to_string(lines.size()) != trailer[1]) return fail("its line count does not match");
  if (lines.empty() || (lines[0] != kMagic && lines[0] != kMagicBefore)) return fail("it is not a registry file of this simulator");
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!ApplyLine(lines[i], true, store)) return fail("line " + std::to_string(i + 1) + " cannot be read");
  }
  return true;
}

// Unlike ParseData, goes on after a line it cannot read and returns how many there were. Blank
// lines are skipped without counting, and a last line without a newline is still read.
int ParseSeed(std::string_view text, Store* store) {
  int bad = 0;
  while (!text.empty()) {
    size_t cut = text.find('\n');
    std::string_view line = text.substr(0, cut);
    text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
    std::string_view trimmed = line;
    if (!trimmed.empty() && trimmed.back() == '\r') trimmed.remove_suffix(1);
    if (trimmed.empty()) continue;
    if (!ApplyLine(trimmed, false, store)) ++bad;
  }
  return bad;
}

}  // namespace devsim::server::registry

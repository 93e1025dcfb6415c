// devsim reg: read and write the device's registry.
#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/utf.h"
#include "devsim/command.h"
#include "devsim/options.h"
#include "devsim/tool_client.h"
#include "protocol/registry.h"

namespace devsim::tool {
namespace {

constexpr const char* kUsageText =
    "usage: devsim reg query KEY [VALUE]\n"
    "       devsim reg set KEY VALUE TYPE DATA\n"
    "       devsim reg delete KEY [VALUE]   (without VALUE: the key and every key below it)\n"
    "  KEY like HKCU\\RoRirovove\\Volume or HKLM\\System\\...; TYPE REG_SZ (DATA is text),\n"
    "  REG_EXPAND_SZ (text), REG_DWORD (a number), REG_BINARY (hex bytes), or a type number\n"
    "  (DATA is hex bytes, stored under that type as they are)\n";

// The numbers are the registry's own type codes, which are stored with each value, so they cannot
// be renumbered.
constexpr std::uint32_t kRegSz = 1, kRegExpandSz = 2, kRegBinary = 3, kRegDword = 4, kRegMultiSz = 7;

// A key as the requests want it: the root as a number, and the path below it without a leading
// backslash. An empty path means the root itself.
struct Key {
  std::uint32_t root = 0;
  std::u16string path;
};

bool SameNoCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Splits at the first backslash. HKCU\A\B gives the current-user root and the path A\B. The root's
// name is compared without regard to case, in its short or long form; any other root gives
// nothing.
std::optional<Key> ParseKey(const std::string& text) {
  size_t cut = text.find('\\');
  // Without a backslash, cut is npos and the whole text is the root's name.
  std::string root = text.substr(0, cut);
  Key key;
  if (SameNoCase(root, "HKCU") || SameNoCase(root, "HKEY_CURRENT_USER")) {
    key.root = kind::kRootCurrentUser;
  } else if (SameNoCase(root, "HKLM") || SameNoCase(root, "HKEY_LOCAL_MACHINE")) {
    key.root = kind::kRootLocalMachine;
  } else {
    return std::nullopt;
  }
  if (cut != std::string::npos) key.path = ce::FromUtf8(text.substr(cut + 1));
  return key;
}

// A type without a name here is shown by its number, so a value stored under an unusual type can
// still be printed.
std::string TypeName(std::uint32_t type) {
  switch (type) {
    case 0: return "REG_NONE";
    case kRegSz: return "REG_SZ";
    case kRegExpandSz: return "REG_EXPAND_SZ";
    case kRegBinary: return "REG_BINARY";
    case kRegDword: return "REG_DWORD";
    case kRegMultiSz: return "REG_MULTI_SZ";
    default: return "type " + std::to_string(type);
  }
}

// The data as a person reads it: 4 bytes as the number they hold (whatever the type says, since
// the programs keep numbers under REG_SZ too) and UTF-16 text where the type or the bytes say so.
std::string Readable(std::uint32_t type, const std::vector<std::uint8_t>& data) {
  std::vector<std::string> forms;
  // Both forms can apply to one value. A REG_SZ holding "1" is the bytes 31 00 00 00, and reads:
  // number 49 (0x00000031), text "1".
  if (data.size() == 4) {
    std::uint32_t v;
    // Copied rather than cast, because the byte buffer need not be aligned for a 32-bit read.
    std::memcpy(&v, data.data(), 4);
    char buf[48];
    std::snprintf(buf, sizeof buf, "number %u (0x%08x)", v, v);
    forms.push_back(buf);
  }
  // A REG_DWORD that is not 4 bytes long cannot be the number its type promises, so it is tried as
  // text.
  bool texty = type == kRegSz || type == kRegExpandSz || type == kRegMultiSz || (type == kRegDword && data.size() != 4);
  // UTF-16 units take two bytes, so an odd count cannot be text and is left to the hex dump.
  if (texty && data.size() % 2 == 0 && !data.empty()) {
    std::u16string text(data.size() / 2, u'\0');
    std::memcpy(text.data(), data.data(), data.size());
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    std::u16string shown;
    for (char16_t c : text) {
      // Control characters are escaped to keep a value on one line. The terminators at the end are
      // gone by now, but those between the strings of a REG_MULTI_SZ remain: a and b show as
      // a\x00b.
      if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
        for (const char* p = buf; *p; ++p) shown += static_cast<char16_t>(*p);
      } else {
        shown += c;
      }
    }
    forms.push_back("text \"" + ce::ToUtf8(shown) + "\"");
  }
  std::string out;
  for (auto& f : forms) out += (out.empty() ? "" : ", ") + f;
  return out;
}

// Prints the name, type, size and hex bytes, and then the readable forms when Readable found some.
// The value with the empty name is the key's default one.
void PrintValue(const std::u16string& name, std::uint32_t type, const std::vector<std::uint8_t>& data) {
  std::string shown = name.empty() ? "(default)" : "\"" + ce::ToUtf8(name) + "\"";
  std::string readable = Readable(type, data);
  std::printf("%s %s (%u) %zu bytes: %s%s%s\n", shown.c_str(), TypeName(type).c_str(), type, data.size(),
              data.empty() ? "(empty)" : Hex(data).c_str(), readable.empty() ? "" : " = ", readable.c_str());
}

// The type and the bytes that TYPE and DATA ask for, or nothing (with a reason).
bool ParseData(const std::string& type_text, const std::string& data_text, std::uint32_t* type,
               std::vector<std::uint8_t>* data, std::string* why) {
  // Text is stored as UTF-16 with its terminating zero, which counts in the size: "ab" becomes 6
  // bytes, and empty text 2.
  if (SameNoCase(type_text, "REG_SZ") || SameNoCase(type_text, "REG_EXPAND_SZ")) {
    *type = SameNoCase(type_text, "REG_SZ") ? kRegSz : kRegExpandSz;
    std::u16string text = ce::FromUtf8(data_text);
    text.push_back(u'\0');
    data->resize(text.size() * 2);
    std::memcpy(data->data(), text.data(), data->size());
    return true;
  }
  // The number may be decimal or 0x hexadecimal. A minus sign is refused by hand, since strtoull
  // would take it and wrap the value.
  if (SameNoCase(type_text, "REG_DWORD")) {
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(data_text.c_str(), &end, 0);
    if (data_text.empty() || *end != '\0' || errno != 0 || v > 0xFFFFFFFFull || data_text[0] == '-') {
      *why = "REG_DWORD data must be a number from 0 to 4294967295";
      return false;
    }
    *type = kRegDword;
    std::uint32_t d = static_cast<std::uint32_t>(v);
    data->resize(4);
    std::memcpy(data->data(), &d, 4);
    return true;
  }
  if (SameNoCase(type_text, "REG_BINARY")) {
    *type = kRegBinary;
  } else {
    // What is not one of the names above must be a type number. So 7 stores a REG_MULTI_SZ from
    // hex bytes, while the word REG_MULTI_SZ itself is an unknown type.
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(type_text.c_str(), &end, 0);
    if (type_text.empty() || *end != '\0' || errno != 0 || v > 0xFFFFFFFFull || type_text[0] == '-') {
      *why = "unknown type " + type_text;
      return false;
    }
    *type = static_cast<std::uint32_t>(v);
  }
  // REG_BINARY and the numbered types share this path, and their bytes are not checked against the
  // type: type 4 with data 01 gives a REG_DWORD of one byte.
  auto bytes = FromHex(data_text);
  if (!bytes) {
    *why = "the data must be hex bytes (like 01000000)";
    return false;
  }
  *data = std::move(*bytes);
  return true;
}

// Three arguments ask for one value, two for the list of the key's values. The caller has checked
// that it is one or the other.
int Query(ToolClient& client, const Key& key, const std::string& key_text, const std::vector<std::string>& a) {
  if (a.size() == 3) {
    std::u16string name = ce::FromUtf8(a[2]);
    protocol::RegValue value;
    if (!client.Call(protocol::RegQueryValue{key.root, key.path, name}, &value)) {
      // Status 2 is the answer for something that is not there. It is printed as a plain finding
      // on stdout, but still exits with kFailed so that a script can test for it.
      if (client.last_status() == 2) {
        std::printf("no value \"%s\" under %s\n", a[2].c_str(), key_text.c_str());
        return kFailed;
      }
      std::fprintf(stderr, "devsim reg: %s\n", Describe(client).c_str());
      return kFailed;
    }
    PrintValue(name, value.type, value.data);
    return kOk;
  }
  protocol::RegListValues::Reply list;
  if (!client.Call(protocol::RegListValues{key.root, key.path}, &list)) {
    if (client.last_status() == 2) {
      std::printf("no key %s\n", key_text.c_str());
      return kFailed;
    }
    std::fprintf(stderr, "devsim reg: %s\n", Describe(client).c_str());
    return kFailed;
  }
  // The key is echoed as the person typed it, not in the form ParseKey made of it.
  std::printf("%s\n", key_text.c_str());
  for (const protocol::RegNamedValue& v : list.values) {
    std::printf("  ");
    PrintValue(v.name, v.value.type, v.value.data);
  }
  return kOk;
}

int Set(ToolClient& client, const Key& key, const std::vector<std::string>& a) {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  std::string why;
  // The data is parsed before the request is made, so a malformed value changes nothing in the
  // registry.
  if (!ParseData(a[3], a[4], &type, &data, &why)) {
    std::fprintf(stderr, "devsim reg: %s\n", why.c_str());
    return kUsage;
  }
  if (!client.Call(protocol::RegSetValue{key.root, key.path, ce::FromUtf8(a[2]), {type, std::move(data)}})) {
    std::fprintf(stderr, "devsim reg: %s\n", Describe(client).c_str());
    return kFailed;
  }
  return kOk;
}

int Delete(ToolClient& client, const Key& key, const std::string& key_text, const std::vector<std::string>& a) {
  // The count alone decides between the two requests: with a value's name just that value goes,
  // without one the key and what lies below it.
  const bool value = a.size() == 3;
  const bool done = value ? client.Call(protocol::RegDeleteValue{key.root, key.path, ce::FromUtf8(a[2])})
                          : client.Call(protocol::ToolRegDeleteKey{key.root, key.path});
  if (done) return kOk;
  // The status is read together with the kind of failure: 2 means "not there" just when the device
  // refused the request.
  if (client.last_failure() == ToolClient::Failure::kRefused && client.last_status() == 2) {
    if (value) {
      std::printf("no value \"%s\" under %s\n", a[2].c_str(), key_text.c_str());
    } else {
      std::printf("no key %s\n", key_text.c_str());
    }
    return kFailed;
  }
  // A bare HKCU or HKLM has an empty path. Refusing it is the device's decision, reported as
  // status 87, and the exit is kUsage because the argument was at fault.
  if (!value && client.last_failure() == ToolClient::Failure::kRefused && client.last_status() == 87) {
    std::fprintf(stderr, "devsim reg: %s is a root, which stays\n", key_text.c_str());
    return kUsage;
  }
  std::fprintf(stderr, "devsim reg: %s\n", Describe(client).c_str());
  return kFailed;
}

int Reg(Context& context) {
  const auto& a = context.args;
  // The counts include the subcommand's word. Once one of these holds, a[1] exists, and for set so
  // do a[2] to a[4], which the helpers index without a check of their own.
  bool query = a.size() >= 2 && a.size() <= 3 && a[0] == "query";
  bool set = a.size() == 5 && a[0] == "set";
  bool remove = a.size() >= 2 && a.size() <= 3 && a[0] == "delete";
  if (!query && !set && !remove) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  // The key is parsed before connecting, so a wrong root is a usage error with or without a
  // device.
  auto key = ParseKey(a[1]);
  if (!key) {
    std::fprintf(stderr, "devsim reg: a key starts with HKCU\\ or HKLM\\, not %s\n", a[1].c_str());
    return kUsage;
  }
  ToolClient client;
  if (!client.Connect(context.root)) return kFailed;
  if (remove) return Delete(client, *key, a[1], a);
  return query ? Query(client, *key, a[1], a) : Set(client, *key, a);
}

}  // namespace

DEVSIM_COMMAND("reg",
               "reg query KEY [VALUE] | reg set KEY VALUE TYPE DATA | reg delete KEY [VALUE]  read, write or delete in "
               "the registry",
               Reg);

}  // namespace devsim::tool

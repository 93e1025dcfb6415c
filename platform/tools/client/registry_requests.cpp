#include "client/registry_requests.h"

#include <cstring>

#include "protocol/registry_kinds.h"

namespace devsim::client {
namespace {
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegDword = 4;
}  // namespace

std::optional<std::uint32_t> RegistryValue::AsDword() const {
  if (type != kRegDword || data.size() != 4) return std::nullopt;
  std::uint32_t v;
  std::memcpy(&v, data.data(), 4);
  return v;
}

std::optional<std::u16string> RegistryValue::AsString() const {
  if ((type != kRegSz && type != kRegExpandSz) || data.size() % 2 != 0) return std::nullopt;
  std::u16string s(data.size() / 2, u'\0');
  if (!data.empty()) std::memcpy(s.data(), data.data(), data.size());
  while (!s.empty() && s.back() == u'\0') s.pop_back();
  return s;
}

std::optional<RegistryValue> QueryRegistryValue(tool::ToolClient& client, std::uint32_t root,
                                                const std::u16string& key, const std::u16string& name) {
  wire::Packet reply;
  if (!client.Call(kind::kToolRegQueryValue, wire::Writer().U32(root).Str16(key).Str16(name), &reply, 10000))
    return std::nullopt;
  wire::Reader r(reply);
  RegistryValue value;
  value.type = r.U32();
  value.data = r.Bytes();
  if (r.failed()) return std::nullopt;
  return value;
}

}  // namespace devsim::client

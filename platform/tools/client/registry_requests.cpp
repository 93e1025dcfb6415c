/*
 * Reads and stores registry values with one call each to the server, and converts the raw bytes of
 * a value to a number or text. The conversions check type and size first and give nothing on a
 * mismatch.
 */
#include "client/registry_requests.h"

#include <cstring>

#include "protocol/registry.h"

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
  // The length is in 16-bit units, half the byte count. The loop below drops every trailing NUL,
  // so bytes 41 00 00 00 become "A", while a NUL inside the text stays.
  std::u16string s(data.size() / 2, u'\0');
  if (!data.empty()) std::memcpy(s.data(), data.data(), data.size());
  while (!s.empty() && s.back() == u'\0') s.pop_back();
  return s;
}

std::optional<RegistryValue> QueryRegistryValue(tool::ToolClient& client, std::uint32_t root,
                                                const std::u16string& key, const std::u16string& name) {
  protocol::RegValue value;
  // A time-out after 10 seconds looks the same to the caller as a missing value.
  if (!client.Call(protocol::RegQueryValue{root, key, name}, &value, 10000)) return std::nullopt;
  return RegistryValue{value.type, std::move(value.data)};
}

bool SetRegistryValue(tool::ToolClient& client, std::uint32_t root, const std::u16string& key,
                      const std::u16string& name, const RegistryValue& value) {
  return client.Call(protocol::RegSetValue{root, key, name, {value.type, value.data}}, nullptr, 10000);
}

}  // namespace devsim::client

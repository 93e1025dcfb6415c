// Reads registry values through the registry area's tool requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/tool_client.h"

namespace devsim::client {

struct RegistryValue {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  // REG_DWORD data as a number; REG_SZ data as text without its terminator.
  std::optional<std::uint32_t> AsDword() const;
  std::optional<std::u16string> AsString() const;
};

// root: HKEY_CURRENT_USER 0x80000001 or HKEY_LOCAL_MACHINE 0x80000002. Nothing when the key or
// the value is missing or the server refuses.
std::optional<RegistryValue> QueryRegistryValue(tool::ToolClient& client, std::uint32_t root,
                                                const std::u16string& key, const std::u16string& name);
// Stores the value, the key made when missing; FALSE when the server refuses.
bool SetRegistryValue(tool::ToolClient& client, std::uint32_t root, const std::u16string& key,
                      const std::u16string& name, const RegistryValue& value);

}  // namespace devsim::client

#include "registry/known_keys.h"

#include <array>
#include <atomic>
#include <string>

#include "link/connection.h"
#include "protocol/key_path.h"
#include "window/server_link.h"

namespace ce::registry {
namespace {

// A program opens a handful of keys over and over; more would only cost lookups.
constexpr std::size_t kRemembered = 8;

struct Known {
  bool used = false;
  std::uint32_t root = 0;
  std::uint32_t generation = 0;
  std::u16string identity;  // as the server tells keys apart
};

struct Memory {
  std::array<Known, kRemembered> keys;
  std::size_t next = 0;  // the slot the next new key takes, oldest first
};

// Never destroyed: a program's global objects may open keys after main() too.
Memory& Keys() {
  static auto* memory = new Memory;
  return *memory;
}

}  // namespace

std::optional<std::uint32_t> KeysGeneration() {
  // Without a device the window system is left to set itself up at its own first call.
  if (!ce::link::Connection::Get()) return std::nullopt;
  const devsim::screen::Header* header = ce::win::ScreenHeader();
  if (!header) return std::nullopt;
  return header->registry_generation.load(std::memory_order_acquire);
}

bool KnownToExist(const KeyPath& key) {
  const std::optional<std::uint32_t> now = KeysGeneration();
  if (!now) return false;
  // A path the server would refuse has no identity, so it still goes to be refused.
  for (const Known& k : Keys().keys) {
    if (k.used && k.generation == *now && k.root == key.root &&
        devsim::key_path::HasIdentity(key.path.view(), k.identity)) {
      return true;
    }
  }
  return false;
}

void RememberExisting(const KeyPath& key, std::uint32_t generation) {
  std::optional<std::u16string> identity = devsim::key_path::KeyIdentity(key.path.view());
  if (!identity) return;
  Memory& memory = Keys();
  Known* slot = nullptr;
  for (Known& k : memory.keys) {
    if (k.used && k.root == key.root && k.identity == *identity) slot = &k;
  }
  if (!slot) {
    slot = &memory.keys[memory.next];
    memory.next = (memory.next + 1) % kRemembered;
  }
  *slot = Known{true, key.root, generation, std::move(*identity)};
}

}  // namespace ce::registry

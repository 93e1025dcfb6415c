/*
 * Answers the one kernel control code supported here, the device ID request, from a file under the
 * device root. The file is read anew on each call, so a changed one counts from the next request.
 * The outcome is settled in order: the code, the fail setting, the file, the buffer's size, then
 * the fail setting's second form.
 */
#include "devices/device_id.h"

#include <ce/base.h>

#include <fstream>
#include <iterator>

#include "devices/journal_text.h"
#include "base/services_settings.h"
#include "protocol/paths.h"

namespace devsim::server::devices {
namespace {

constexpr std::uint32_t kHeadBytes = 20;
// Far beyond any real ID; a bigger file is not an ID.
constexpr std::size_t kLargest = 4096;

std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Subtracting avoids a 32-bit wrap: offset 20 plus length 0xFFFFFFF0 would sum to 4 and seem to
// fit.
bool Within(std::uint32_t offset, std::uint32_t length, std::size_t size) {
  return offset <= size && length <= size - offset;
}

}  // namespace

bool DeviceIdService::LoadStructure(std::vector<std::uint8_t>* structure, std::string* damage) const {
  std::ifstream in(paths::DeviceId(root_), std::ios::binary);
  if (!in) {
    structure->assign(kHeadBytes, 0);
    PutWord(*structure, 0, kHeadBytes);
    return true;
  }
  std::vector<std::uint8_t> bytes;
  char c;
  while (bytes.size() <= kLargest && in.get(c)) bytes.push_back(static_cast<std::uint8_t>(c));
  // The words read below reach up to byte 19, so a shorter file must stop here. Reading ended at
  // 4097 bytes at the latest, enough to tell that a file is too big.
  if (bytes.size() < kHeadBytes || bytes.size() > kLargest) {
    *damage = "deviceid.bin holds " + std::string(bytes.size() > kLargest ? "more than " : "") +
              std::to_string(bytes.size()) + " bytes";
    return false;
  }
  const std::uint32_t size = WordAt(bytes, 0);
  // The size word must equal the file's length, while each id need only lie inside the file; an
  // empty one passes.
  if (size != bytes.size() || !Within(WordAt(bytes, 4), WordAt(bytes, 8), bytes.size()) ||
      !Within(WordAt(bytes, 12), WordAt(bytes, 16), bytes.size())) {
    *damage = "deviceid.bin does not hold a device ID (size word " + std::to_string(size) + ", file " +
              std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  *structure = std::move(bytes);
  return true;
}

KernelIoReply DeviceIdService::Control(std::uint32_t code, std::uint32_t out_size) {
  KernelIoReply reply;
  if (code != kIoctlHalGetDeviceId) {
    journal_.Write("HAL", "KernelIoControl " + Hex32(code) + " refused: not supported");
    reply.status = ERROR_NOT_SUPPORTED;
    return reply;
  }
  const std::string call = "IOCTL_HAL_GET_DEVICEID output " + std::to_string(out_size);
  const ServicesSettings settings = ServicesSettings::Load(root_);
  if (settings.GetBool("deviceid", "fail", false)) {
    journal_.Write("HAL", call + " -> failed by setting");
    reply.status = ERROR_NOT_SUPPORTED;
    return reply;
  }
  std::vector<std::uint8_t> structure;
  std::string damage;
  if (!LoadStructure(&structure, &damage)) {
    journal_.Write("HAL", call + " -> failed: " + damage);
    reply.status = ERROR_GEN_FAILURE;
    return reply;
  }
  const auto needed = static_cast<std::uint32_t>(structure.size());
  if (out_size < needed) {
    reply.status = ERROR_INSUFFICIENT_BUFFER;
    // The caller learns the size it needs from the first word, when it has room for one.
    if (out_size >= 4) {
      // With a 20-byte structure and room for 8, the caller gets 14 00 00 00 and `returned` stays
      // 0; with room for 2 it gets only the error.
      reply.out.resize(4);
      PutWord(reply.out, 0, needed);
    }
    journal_.Write("HAL", call + " -> ERROR_INSUFFICIENT_BUFFER, needs " + std::to_string(needed));
    return reply;
  }
  // Tested after the size check, so this failure meets only a call with enough room; a short
  // buffer has already been answered with the size.
  if (settings.Is("deviceid", "fail", "answer")) {
    journal_.Write("HAL", call + " -> failed by setting");
    reply.status = ERROR_NOT_SUPPORTED;
    return reply;
  }
  reply.out = std::move(structure);
  reply.returned = needed;
  journal_.Write("HAL", call + " -> " + std::to_string(needed) + " bytes");
  return reply;
}

}  // namespace devsim::server::devices

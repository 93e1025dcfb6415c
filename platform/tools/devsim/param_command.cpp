// devsim param: the parameter store's slots by number, read and written as the programs do.
#include <cstdio>
#include <string>

#include "client/param_file.h"
#include "devsim/command.h"
#include "devsim/options.h"

namespace devsim::tool {
namespace {

constexpr const char* kUsageText =
    "usage: devsim param get SLOT | param set SLOT HEX\n"
    "  SLOT 0 to 18 of \\NandFlash\\config.txt; HEX the data bytes (like 05000000, or \"\" for none),\n"
    "  stored behind a length word that says how many; works without a running device\n";

int Param(Context& context) {
  const auto& a = context.args;
  const bool get = a.size() == 2 && a[0] == "get";
  const bool set = a.size() == 3 && a[0] == "set";
  // Any other shape of command leaves the slot empty, and the check below then prints the usage
  // text. The bound is wider than the slot range, so that 19 gets the clearer "no slot" message.
  auto slot = get || set ? ParseNumber(a[1], 0xFFFF) : std::nullopt;
  // For get this is an empty but present vector; a missing one therefore means bad hex in a set.
  auto data = set ? FromHex(a[2]) : std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{});
  if (!slot || !data) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const int number = static_cast<int>(*slot);
  std::string why;
  // This must come before kSlots is indexed, since the number can still be as high as 65535 here.
  if (!client::param::Known(number)) {
    std::fprintf(stderr, "devsim param: no slot %d (the slots are 0 to 18)\n", number);
    return kUsage;
  }
  if (set) {
    // Four bytes of each slot go to the length word: a slot of 10 bytes holds 6 of data. Too much
    // data is refused, not cut.
    if (data->size() > client::param::kSlots[number].size - 4) {
      std::fprintf(stderr, "devsim param: slot %d holds at most %u bytes\n", number,
                   client::param::kSlots[number].size - 4);
      return kUsage;
    }
    if (!client::param::WriteSlot(context.root, number, static_cast<std::uint32_t>(data->size()), *data, &why)) {
      std::fprintf(stderr, "devsim param: %s\n", why.c_str());
      return kFailed;
    }
    return kOk;
  }
  auto bytes = client::param::ReadSlot(context.root, number, &why);
  if (!bytes) {
    std::fprintf(stderr, "devsim param: %s\n", why.c_str());
    return kFailed;
  }
  std::printf("slot %d: %zu bytes: %s", number, bytes->size(), bytes->empty() ? "(empty)" : Hex(*bytes).c_str());
  // Four bytes are also shown as a number, lowest byte first: 05000000 is 5. They are put together
  // by shifts, so the host's byte order does not matter.
  if (bytes->size() == 4) {
    const std::uint32_t v = static_cast<std::uint32_t>((*bytes)[0]) | static_cast<std::uint32_t>((*bytes)[1]) << 8 |
                            static_cast<std::uint32_t>((*bytes)[2]) << 16 | static_cast<std::uint32_t>((*bytes)[3]) << 24;
    std::printf(" = number %u", v);
  }
  std::printf("\n");
  return kOk;
}

}  // namespace

DEVSIM_COMMAND("param", "param get SLOT | param set SLOT HEX  read or write a slot of the parameter store", Param);

}  // namespace devsim::tool

// Key names of `devsim input key`.
#include <gtest/gtest.h>

#include "client/input_requests.h"

namespace {

TEST(KeyNames, NamesAndCodes) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> code;
  };
  // Numbers may be decimal or 0x hexadecimal, and letters and names ignore case. 254 is accepted
  // while 0 and 255 are refused, which pins both ends of the range.
  const Case cases[] = {
      {"D", 0x44},     {"m", 0x4D},      {"ENTER", 0x0D}, {"Esc", 0x1B}, {"UP", 0x26},
      {"DOWN", 0x28},  {"LEFT", 0x25},   {"right", 0x27}, {"13", 13},    {"0x44", 0x44},
      {"254", 254},    {"0", std::nullopt}, {"255", std::nullopt}, {"12a", std::nullopt},
      {"", std::nullopt}, {"SPACE", std::nullopt}, {"-1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(devsim::client::ParseKeyName(c.name), c.code) << "'" << c.name << "'";
}

}  // namespace

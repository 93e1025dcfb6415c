// One encode and one decode for every message: what is encoded reads back the same, and a
// payload that does not hold a message is refused, whatever it lacks.
#include <gtest/gtest.h>

#include "protocol/protocol.h"

namespace devsim::protocol {
namespace {

struct Entry {
  std::u16string name;
  Rect rect;
  bool operator==(const Entry&) const = default;
  template <class F> void Fields(F&& f) { f(name, rect); }
};

// Every kind of field there is, nested records and lists of them included.
struct Everything {
  bool flag = false;
  std::uint8_t byte = 0;
  std::uint32_t u32 = 0;
  std::int32_t i32 = 0;
  std::uint64_t u64 = 0;
  std::int64_t i64 = 0;
  kind::InputAction action = kind::InputAction::kTap;
  std::u16string wide;
  std::string narrow;
  std::vector<std::uint8_t> bytes;
  Rect rect;
  std::vector<Entry> entries;
  bool operator==(const Everything&) const = default;
  template <class F> void Fields(F&& f) { f(flag, byte, u32, i32, u64, i64, action, wide, narrow, bytes, rect, entries); }
};

Everything Sample() {
  return Everything{true,  0xAB, 0xDEADBEEF, -7, 0x0102030405060708ull, -9, kind::InputAction::kKeyUp, u"Zeile \u00e4",
                    "line", {0, 1, 255}, Rect{-1, 2, 3, 4}, {{u"a", {1, 1, 2, 2}}, {u"", {}}}};
}

TEST(CodecTest, WhatIsEncodedReadsBackTheSame) {
  const Everything sent = Sample();
  const wire::Writer bytes = Encode(sent);
  Everything read;
  ASSERT_TRUE(Decode(bytes.bytes().data(), bytes.bytes().size(), &read));
  EXPECT_EQ(read, sent);
}

TEST(CodecTest, APayloadCutShortAnywhereDoesNotDecode) {
  const std::vector<std::uint8_t> whole = Encode(Sample()).bytes();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    Everything read;
    EXPECT_FALSE(Decode(whole.data(), size, &read)) << "cut at " << size << " of " << whole.size();
  }
}

template <class M>
bool Reads(const wire::Writer& payload) {
  M message;
  return Decode(payload.bytes().data(), payload.bytes().size(), &message);
}

TEST(CodecTest, CountsAndLengthsBeyondThePayloadAreRefused) {
  // A list of more records than there are bytes left is refused before anything is made.
  EXPECT_FALSE(Reads<WindowSetRegion>(wire::Writer().U32(7).U8(1).U32(0x7FFFFFFF).I32(0)));
  EXPECT_TRUE(Reads<WindowSetRegion>(wire::Writer().U32(7).U8(1).U32(1).I32(0).I32(0).I32(1).I32(1)));
  // A string longer than what follows, and UTF-16 of an odd byte count.
  EXPECT_FALSE(Reads<WindowSetText>(wire::Writer().U32(7).U32(1000).U8(0).U8(0)));
  EXPECT_FALSE(Reads<WindowSetText>(wire::Writer().U32(7).U32(3).U8(0).U8(0).U8(0)));
  EXPECT_TRUE(Reads<WindowSetText>(wire::Writer().U32(7).U32(2).U8(0x41).U8(0)));
}

}  // namespace
}  // namespace devsim::protocol

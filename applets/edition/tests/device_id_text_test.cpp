// The device-ID text and the serial text cut from it: answers of every length around the
// limits of the buffers, each byte's digits kept whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "page/device_id.h"

namespace {

// An answer whose byte i holds i, as the structure's bytes would stand in the buffer.
std::vector<BYTE> Answer(DWORD bytes) {
  std::vector<BYTE> answer(bytes);
  for (DWORD i = 0; i < bytes; ++i) answer[i] = static_cast<BYTE>(i);
  return answer;
}

// The hex digits of bytes first to last - 1 of such an answer.
std::string Digits(int first, int last) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (int i = first; i < last; ++i) {
    digits += kHex[(i & 0xFF) >> 4];
    digits += kHex[i & 0x0F];
  }
  return digits;
}

std::string Narrow(const WCHAR* text) {
  std::string out;
  for (; *text; ++text) out += static_cast<char>(*text);
  return out;
}

struct Page {
  WCHAR deviceId[260];
  WCHAR serial[260];
};

Page Take(const char* text) {
  Page page;
  std::memset(&page, 0x55, sizeof page);
  TakeDeviceIdText(text, page.deviceId, page.serial);
  return page;
}

std::string Text(DWORD bytes) {
  const std::vector<BYTE> answer = Answer(bytes);
  char text[DEVICE_ID_TEXT_CHARS];
  FormatDeviceIdText(answer.data(), bytes, text, sizeof text);
  return text;
}

TEST(DeviceIdTextTest, TheLengthLineThenEachByteInUpperCaseHex) {
  const BYTE answer[] = {0x01, 0xAB, 0xFF};
  char text[64];
  FormatDeviceIdText(answer, 3, text, sizeof text);
  EXPECT_STREQ(text, "Length = 3\n01 AB FF ");
  // A 52-byte answer: 12 + 3 x 52 characters, byte k's digits at 12 + 3k.
  const std::string full = Text(52);
  EXPECT_EQ(full.size(), 168u);
  EXPECT_EQ(full.substr(12 + 3 * 36, 3), "24 ");
}

TEST(DeviceIdTextTest, TheSerialStartsAtByteThirtySixAndKeepsWholeBytes) {
  struct Case {
    DWORD bytes;
    std::string serial;  // spaces removed, as the page shows it
  } cases[] = {
      {20, ""},
      {36, ""},
      {37, Digits(36, 37)},
      {52, Digits(36, 52)},
      // 258 characters, the most the page's buffers hold whole.
      {82, Digits(36, 82)},
      // 261 characters: the last byte's first digit would fit, its second would not.
      {83, Digits(36, 82)},
      {84, Digits(36, 82)},
      // A three-digit length: character 120 is the space in front of byte 36.
      {99, Digits(36, 82)},
      {100, Digits(36, 82)},
      {336, Digits(36, 82)},
      // A four-digit length puts the second digit of byte 35 at character 120.
      {1024, "3" + Digits(36, 82)},
  };
  for (const Case& c : cases) {
    const std::string text = Text(c.bytes);
    const Page page = Take(text.c_str());
    std::string serial = Narrow(page.serial);
    std::erase(serial, ' ');
    EXPECT_EQ(serial, c.serial) << c.bytes << " bytes";
    const std::string kept = Narrow(page.deviceId);
    EXPECT_LE(kept.size(), 259u) << c.bytes << " bytes";
    EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << c.bytes << " bytes: the page's text is the text's start";
  }
}

TEST(DeviceIdTextTest, TheTextStopsWithinItsBufferAtAWholeByte) {
  // 1024 bytes make 14 + 3 x 1024 characters; 1023 and the terminator fit.
  const std::vector<BYTE> answer = Answer(DEVICE_ID_BUFFER_BYTES);
  char text[DEVICE_ID_TEXT_CHARS + 8];
  std::memset(text, 0x55, sizeof text);
  FormatDeviceIdText(answer.data(), DEVICE_ID_BUFFER_BYTES, text, DEVICE_ID_TEXT_CHARS);
  const std::size_t length = std::strlen(text);
  EXPECT_LE(length, 1023u);
  EXPECT_EQ(text[DEVICE_ID_TEXT_CHARS], 0x55) << "written past the buffer";
  // 14 + 3 x 336 = 1022: byte 336's digits would end at 1024.
  EXPECT_EQ(std::string(text + length - 3), "4F ");
  EXPECT_EQ(length, 14u + 3 * 336);
}

TEST(DeviceIdTextTest, AnAnswerWithoutIdBytesGivesNoSerial) {
  const Page page = Take("UNKNOW");
  EXPECT_EQ(Narrow(page.deviceId), "UNKNOW");
  EXPECT_EQ(Narrow(page.serial), "");
}

}  // namespace

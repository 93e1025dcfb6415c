// The key-click text, held in a buffer of its own.
#include <gtest/gtest.h>

#include <string>

#include "ce_testing/temp_device_root.h"
#include "usual/page_text.h"
#include "usual/usual_state.h"

namespace {

TEST(KeyClickTextTest, ATextLongerThanTheBufferIsCutAShorterOneHeldWhole) {
  ce::testing::TempDeviceRoot root;
  // Text 114 is longer than the buffer and text 113 fits; different letters show which one was
  // taken.
  std::u16string file = u"\uFEFF114=" + std::u16string(300, u'L') + u"\r\n113=" + std::u16string(200, u'H') + u"\r\n";
  std::string bytes;
  for (char16_t c : file) {
    // The low byte goes first, so U+FEFF becomes the bytes FF FE that mark the file as
    // little-endian UTF-16.
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  root.Put("NandFlash/config/English_Unicode.txt", bytes);
  usualState.uiTexts.Load(u"\\NandFlash\\config\\English_Unicode.txt");

  WCHAR text[KEY_CLICK_TEXT_UNITS];
  usualState.keyClickLevel = 1;
  KeyClickText(text);
  EXPECT_EQ(std::u16string(text), std::u16string(KEY_CLICK_TEXT_UNITS - 1, u'L'));
  usualState.keyClickLevel = 2;
  KeyClickText(text);
  EXPECT_EQ(std::u16string(text), std::u16string(200, u'H'));
  // Level 3 has to clear the buffer, which still holds the 200 letters of level 2.
  usualState.keyClickLevel = 3;
  KeyClickText(text);
  EXPECT_EQ(std::u16string(text), u"");
}

}  // namespace

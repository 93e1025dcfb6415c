// A program's resources as the platform's calls find and load them, from a script compiled
// by the resource compiler.
#include <gtest/gtest.h>

#include <ce/gdi.h>
#include <ce/process.h>
#include <ce/resource.h>
#include <ce/window.h>

#include <cstring>
#include <string>

#include "resource/icons.h"
#include "resource/testing/script_image.h"

namespace {

using ce::res::testing::BmpFile;
using ce::res::testing::IcoFile;
using ce::res::testing::ScriptImage;

// Three different channel values, so a swap of red and blue would show in the pixel test.
constexpr std::uint32_t kPictureRgb = 0x336699;

// Compiles one small script for each test, so every case starts from the same bitmaps, icon group
// and strings.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pictures must be in the folder before Use runs, because the script names them. A width
    // of 5 gives rows of 15 bytes plus one of padding, so the row stride matters too.
    image_.Write("picture.bmp", BmpFile(5, 3, kPictureRgb));
    image_.Write("app.ico", IcoFile({{16, 0x00FF00}, {32, 0xFF0000}, {48, 0x0000FF}}));
    // Use returns the compiler's error text, so a script that fails to compile stops the test here
    // and shows why.
    ASSERT_EQ(image_.Use("129 BITMAP \"picture.bmp\"\n"
                         "LOGO BITMAP DISCARDABLE \"picture.bmp\"\n"
                         "128 ICON \"app.ico\"\n"
                         "STRINGTABLE\nBEGIN\n  7 \"seven\"\n  18, \"eighteen\"\n  19 \"\"\nEND\n"),
              "");
  }
  HINSTANCE program() const { return GetModuleHandleW(nullptr); }

  // Owns the image bytes the resource table points at; its destructor puts the linked image back
  // after each test.
  ScriptImage image_;
};

TEST_F(ResourcesTest, FindsResourcesByIdAndByNameWithoutRegardToCase) {
  HRSRC by_id = FindResourceW(program(), MAKEINTRESOURCEW(129), RT_BITMAP);
  ASSERT_NE(by_id, nullptr);
  // A null module names the program for FindResourceW, and "#129" is read as the id, so both calls
  // must reach the same entry.
  EXPECT_EQ(FindResourceW(nullptr, u"#129", RT_BITMAP), by_id);
  EXPECT_NE(FindResourceW(program(), u"logo", RT_BITMAP), nullptr);
  // The bytes are the file's packed DIB: its header and rows without the file header.
  auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(program(), by_id)));
  ASSERT_NE(bytes, nullptr);
  // 40 bytes of header and 3 rows of 16 make 88, which is the 102-byte file less its 14-byte file
  // header.
  EXPECT_EQ(SizeofResource(program(), by_id), BmpFile(5, 3, kPictureRgb).size() - 14);
  // The low byte of the header's own size field, so the data starts at the DIB header.
  EXPECT_EQ(bytes[0], 40);
}

// One failing lookup and the last error it must leave.
struct Missing {
  const char* what;
  HMODULE module;
  LPCWSTR name;
  LPCWSTR type;
  DWORD error;
};

TEST_F(ResourcesTest, AMissingResourceIsRefusedWithThePlatformsReason) {
  // Only its address is used: a non-null value that is neither the program's module nor a resource
  // entry.
  int other_module;
  const Missing cases[] = {
      {"unknown id", program(), MAKEINTRESOURCEW(130), RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"unknown name", program(), u"NOLOGO", RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"no dialogs at all", program(), MAKEINTRESOURCEW(102), RT_DIALOG, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"another module", reinterpret_cast<HMODULE>(&other_module), MAKEINTRESOURCEW(129), RT_BITMAP,
       ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Missing& c : cases) {
    // Reset so that a reason left by the previous case cannot pass for this one.
    SetLastError(0);
    EXPECT_EQ(FindResourceW(c.module, c.name, c.type), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  SetLastError(0);
  EXPECT_EQ(LoadBitmapW(program(), MAKEINTRESOURCEW(130)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  // The script's group 128 makes the group icon type known, so the missing id is reported as a
  // missing name, not a missing type.
  EXPECT_EQ(LoadIconW(program(), MAKEINTRESOURCEW(1)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  // NULL means the platform's own pictures for these, and there are none.
  EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(129)), nullptr);
  // The handle matches no entry's address, so it is refused without being read.
  EXPECT_EQ(LoadResource(program(), reinterpret_cast<HRSRC>(&other_module)), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(ResourcesTest, LoadBitmapGivesThePicturesPixels) {
  HBITMAP bitmap = LoadBitmapW(program(), MAKEINTRESOURCEW(129));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The last column of the bottom row: a wrong stride or row order would be most likely to miss
  // here.
  EXPECT_EQ(GetPixel(dc, 4, 2), RGB(0x33, 0x66, 0x99));
  // The bitmap has to leave the DC before DeleteObject, as GDI does not delete a bitmap that is
  // still selected.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// A size request for LoadImageW and the side of the group image it should pick from 16, 32 and 48.
struct IconCase {
  const char* what;
  int cx, cy;
  UINT flags;
  int expected;  // the size of the image chosen
};

// The side of the icon's picture.
int SideOf(HICON icon) {
  BITMAP info{};
  // 0 means there is no picture and -1 one that is not square, so neither can equal an expected
  // side.
  if (!GetObjectW(ce::res::IconPicture(icon), sizeof info, &info)) return 0;
  return info.bmWidth == info.bmHeight ? info.bmWidth : -1;
}

TEST_F(ResourcesTest, IconsComeFromTheGroupImageNearestTheSizeAskedFor) {
  HICON standard = LoadIconW(program(), MAKEINTRESOURCEW(128));
  ASSERT_NE(standard, nullptr);
  // LoadIconW asks for the system icon size, so this also relies on SM_CXICON and SM_CYICON being
  // nearest to 32.
  EXPECT_EQ(SideOf(standard), 32);
  EXPECT_TRUE(DestroyIcon(standard));
  // The first call took the handle out of the map, so a second one must fail and not delete the
  // bitmap twice.
  EXPECT_FALSE(DestroyIcon(standard));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  const IconCase cases[] = {
      {"standard size", 0, 0, LR_DEFAULTSIZE, 32},
      {"small", 16, 16, 0, 16},
      {"between, nearer the large", 44, 44, 0, 48},
      {"its own size: the first", 0, 0, 0, 16},
  };
  for (const IconCase& c : cases) {
    auto icon = static_cast<HICON>(LoadImageW(program(), MAKEINTRESOURCEW(128), IMAGE_ICON, c.cx, c.cy, c.flags));
    ASSERT_NE(icon, nullptr) << c.what;
    EXPECT_EQ(SideOf(icon), c.expected) << c.what;
    EXPECT_TRUE(DestroyIcon(icon));
  }
  // Cursors are not among the types LoadImageW handles, even though the id exists as an icon.
  EXPECT_EQ(LoadImageW(program(), MAKEINTRESOURCEW(128), IMAGE_CURSOR, 0, 0, 0), nullptr);
}

TEST_F(ResourcesTest, LoadStringCopiesWhatFitsAndAlwaysTerminates) {
  WCHAR buffer[16];
  EXPECT_EQ(LoadStringW(program(), 7, buffer, 16), 5);
  EXPECT_EQ(std::u16string(buffer), u"seven");
  EXPECT_EQ(LoadStringW(program(), 18, buffer, 16), 8);
  EXPECT_EQ(std::u16string(buffer), u"eighteen");
  // Room for 4 leaves 3 characters and the terminator; the result counts the characters copied,
  // not the full length.
  EXPECT_EQ(LoadStringW(program(), 18, buffer, 4), 3);
  EXPECT_EQ(std::u16string(buffer), u"eig");
  // Id 8 has no text in a block that exists, 19 is an empty string, 40 falls in block 3, which the
  // script does not fill, and 70000 is beyond 16 bits.
  const UINT missing[] = {8, 19, 40, 70000};
  for (UINT id : missing) {
    // A non-zero start shows that the call itself empties the buffer on failure.
    buffer[0] = u'x';
    SetLastError(0);
    EXPECT_EQ(LoadStringW(program(), id, buffer, 16), 0) << id;
    EXPECT_EQ(buffer[0], 0) << id;
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND) << id;
  }
  EXPECT_EQ(LoadStringW(program(), 7, nullptr, 16), 0);
}

// Stands outside the fixture because it installs its own image. Undecodable bytes must act like a
// program without resources, not like a missing type.
TEST(ResourceImage, ADamagedImageHoldsNothing) {
  std::uint8_t damaged[64];
  std::memset(damaged, 0xAB, sizeof damaged);
  std::memcpy(damaged, "RSRC", 4);
  ce::res::UseImageForTesting(damaged, sizeof damaged);
  SetLastError(0);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_BITMAP), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
  // The table keeps only the address of the local array, so it must be let go before the array
  // goes out of scope.
  ce::res::UseImageForTesting(nullptr, 0);
}

}  // namespace

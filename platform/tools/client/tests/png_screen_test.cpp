// The screen file as a reader sees it, and PNG output of it.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "client/png_writer.h"
#include "client/screen_file.h"
#include "protocol/paths.h"

namespace {

namespace fs = std::filesystem;
using namespace devsim;

// Decodes in libpng's two steps: the begin call reads the header and fills in the size, then the
// format set here decides how the finish call lays out the pixels. A failure gives an empty vector
// and leaves w and h as they were, so callers start them at 0 and check the size before comparing
// pixels.
std::vector<std::uint32_t> ReadPng(const std::string& path, int* w, int* h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(image.width) * image.height);
  // A row stride of 0 means rows are packed without padding, which matches a buffer of exactly
  // width times height words.
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) return {};
  *w = static_cast<int>(image.width);
  *h = static_cast<int>(image.height);
  // BGRA bytes form the little-endian word 0xAARRGGBB, so an opaque 0xFF123456 becomes 0x00123456
  // and can be compared with the screen's 24-bit pixels.
  for (auto& p : px) p &= 0x00FFFFFF;
  return px;
}

class ScreenFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and pattern holds the
    // real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "screenfile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(paths::StateDir(root_));
  }
  void TearDown() override { fs::remove_all(root_); }
  // A screen file as the server lays it out, with a gradient and a given backlight.
  void WriteScreen(std::uint32_t magic, bool lit, std::size_t size = screen::kFileSize) {
    std::vector<std::uint8_t> bytes(size, 0);
    auto* words = reinterpret_cast<std::uint32_t*>(bytes.data());
    words[0] = magic;
    words[1] = screen::kWidth;
    words[2] = screen::kHeight;
    words[3] = lit ? 1 : 0;
    // A size below kOwnerOffset gets a header only, so the loop does not write past a shortened
    // buffer. The size must still hold the four header words.
    if (size >= screen::kOwnerOffset) {
      auto* px = reinterpret_cast<std::uint32_t*>(bytes.data() + screen::kPixelsOffset);
      // The unsigned product wraps and its low 24 bits are kept: pixel 0 is 0 and pixel 1 is
      // 0x3779B1. The multiplier is odd, so nearby pixels differ and a shifted or swapped pixel
      // shows up in a comparison.
      for (int i = 0; i < screen::kWidth * screen::kHeight; ++i) px[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    }
    std::ofstream(paths::ScreenFile(root_), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string root_;
};

TEST_F(ScreenFileTest, PngHoldsExactlyThePixels) {
  WriteScreen(screen::kMagic, true);
  std::string png = root_ + "/shot.png", error;
  ASSERT_TRUE(client::WriteScreenPng(root_, png, &error)) << error;
  int w = 0, h = 0;
  std::vector<std::uint32_t> read = ReadPng(png, &w, &h);
  ASSERT_EQ(w, screen::kWidth);
  ASSERT_EQ(h, screen::kHeight);
  client::ScreenFile screen;
  ASSERT_TRUE(screen.Open(root_, &error)) << error;
  // The size checks above have to pass first: they rule out an empty read, which would compare
  // equal to an empty range.
  EXPECT_EQ(read, std::vector<std::uint32_t>(screen.pixels(), screen.pixels() + read.size()));
  EXPECT_EQ(screen.Pixel(3, 2), screen.pixels()[2 * screen::kWidth + 3]);
  // Coordinates outside the screen must read as 0, not as a pixel of a neighbouring row.
  EXPECT_EQ(screen.Pixel(800, 0), 0u);
  EXPECT_EQ(screen.Pixel(0, -1), 0u);
}

TEST_F(ScreenFileTest, BacklightOffShowsBlack) {
  WriteScreen(screen::kMagic, false);
  std::string png = root_ + "/dark.png", error;
  ASSERT_TRUE(client::WriteScreenPng(root_, png, &error)) << error;
  int w = 0, h = 0;
  std::vector<std::uint32_t> read = ReadPng(png, &w, &h);
  // Without this check a failed read would pass, since the next line would compare two empty
  // vectors.
  ASSERT_EQ(read.size(), static_cast<std::size_t>(screen::kWidth) * screen::kHeight);
  EXPECT_EQ(read, std::vector<std::uint32_t>(read.size(), 0));
}

TEST_F(ScreenFileTest, RefusesWhatIsNotAScreenFile) {
  client::ScreenFile screen;
  std::string error;
  EXPECT_FALSE(screen.Open(root_, &error));  // missing
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  WriteScreen(0x12345678, true);
  EXPECT_FALSE(screen.Open(root_, &error));
  WriteScreen(screen::kMagic, true, 1000);
  EXPECT_FALSE(screen.Open(root_, &error));
  EXPECT_FALSE(client::WriteScreenPng(root_, root_ + "/x.png", &error));
  // A refused screen file must not leave an output file behind either.
  EXPECT_FALSE(fs::exists(root_ + "/x.png"));
}

TEST_F(ScreenFileTest, UnwritablePngPathFailsCleanly) {
  std::vector<std::uint32_t> px(4, 0x123456);
  std::string error;
  EXPECT_FALSE(client::WritePng(root_ + "/no/such/folder/x.png", px.data(), 2, 2, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

// Each skin's normal and pressed pictures are full-screen JPEGs that differ clearly inside the
// rectangles the settings files name and nowhere else, so a copied rectangle shows a pressed
// control and never a seam.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "device_readers.h"
#include "image_test_support.h"

namespace image::test {
namespace {

using layout::Rect;

// Pixels are stored row by row from the top without padding, the components of a pixel side by
// side. A picture that was not decoded keeps size 0.
struct Picture {
  int width = 0, height = 0, components = 0;
  std::vector<unsigned char> pixels;
};

Picture Decode(const fs::path& path) {
  Picture picture;
  const Bytes data = ReadFile(path);
  // A missing or empty file gives a picture of size 0, which fails the test's size checks instead
  // of reaching the JPEG library.
  if (data.empty()) return picture;
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // The error handler must be in place before the decompressor is created, because creation
  // already reports errors through it.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  // The library reads straight from this buffer, so data must live until decompression has
  // finished.
  jpeg_mem_src(&cinfo, data.data(), data.size());
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  // The output size and component count are final only once decompression has started.
  picture.width = static_cast<int>(cinfo.output_width);
  picture.height = static_cast<int>(cinfo.output_height);
  picture.components = cinfo.output_components;
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height *
                        picture.components);
  // Each call reads one row and advances output_scanline, which also gives the row's place in the
  // buffer: in a picture 800 wide with 3 components, row 2 starts at byte 4800.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = picture.pixels.data() + static_cast<std::size_t>(cinfo.output_scanline) *
                                               picture.width * picture.components;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return picture;
}

// With an empty section, each control names a section whose key "rect" holds the rectangle.
// Otherwise the controls are keys within the one named section.
struct Skin {
  std::string normal, pressed;  // device paths
  std::string conf;             // settings file naming the rectangles
  std::string section;          // "" when every control is a section of its own with "rect"
  std::vector<const char*> controls;
};

std::vector<Skin> Skins() {
  // Shared by the blue and green skins, whose entries leave the picture paths empty because the
  // test takes them from the settings section.
  const std::vector<const char*> usual{
      "volume_up_rect",   "volume_down_rect",   "volume_scale_rect",
      "mute_rect",        "key_volume_up_rect", "key_volume_down_rect",
      "language_up_rect", "language_down_rect", "back_rect"};
  return {
      {"\\NandFlash\\slave_picBMP\\PX_MainPage.jpg",
       "\\NandFlash\\slave_picBMP\\PX_MainPage_Pressed.jpg",
       "main",
       "",
       {"cell_gps", "cell_mp3", "cell_mp4", "cell_assistant", "cell_game", "cell_settings",
        "cell_main_back"}},
      {"\\NandFlash\\slave_picBMP\\PX_cofiguration.jpg",
       "\\NandFlash\\slave_picBMP\\PX_cofiguration_press.jpg",
       "main",
       "",
       {"cell_volume", "cell_backlight", "cell_navi", "cell_calibrate", "cell_language",
        "cell_system", "cell_back"}},
      {"\\NandFlash\\slave_picBMP\\PX_assistant.jpg",
       "\\NandFlash\\slave_picBMP\\PX_assistant_press.jpg",
       "main",
       "",
       {"cell_browcer", "cell_ebook", "cell_assistant_return"}},
      {"", "", "usual", "usual_blue", usual},
      {"", "", "usual", "usual_green", usual},
      {"\\nandflash\\app\\NaviBigPic\\navig_def.jpg",
       "\\nandflash\\app\\NaviBigPic\\navig_pre.jpg",
       "navi",
       "",
       {"browse_path", "auto_run_path", "navi_back_rect"}},
      {"\\nandflash\\app\\NaviBigPic\\sel_def.jpg",
       "\\nandflash\\app\\NaviBigPic\\sel_pre.jpg",
       "navi",
       "",
       {"list_back_rect", "list_up", "list_down", "folder_up"}},
  };
}

// Narrows each UTF-16 unit to one char, which keeps the text intact only while it is ASCII.
std::string A(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(Skins, PressedPicturesDifferExactlyInsideTheControls) {
  // A copy, because the picture paths may be filled in below.
  for (Skin skin : Skins()) {
    const SampleConf conf(skin.conf.c_str());
    if (!skin.section.empty()) {
      skin.normal = A(conf.String(skin.section.c_str(), "path_pic_usual").value_or(u""));
      skin.pressed = A(conf.String(skin.section.c_str(), "path_pic_usualp").value_or(u""));
    }
    SCOPED_TRACE(skin.normal);
    const Picture normal = Decode(InSample(skin.normal));
    const Picture pressed = Decode(InSample(skin.pressed));
    // The pixel arithmetic below relies on exactly this size and component count, so any other
    // value has to stop the test here.
    ASSERT_EQ(normal.width, 800);
    ASSERT_EQ(normal.height, 480);
    ASSERT_EQ(normal.components, 3);
    ASSERT_EQ(pressed.width, 800);
    ASSERT_EQ(pressed.height, 480);
    ASSERT_EQ(pressed.components, 3);

    std::vector<Rect> rects;
    for (const char* control : skin.controls) {
      const auto rect = skin.section.empty() ? conf.Rect(control, "rect")
                                             : conf.Rect(skin.section.c_str(), control);
      ASSERT_TRUE(rect.has_value()) << control;
      rects.push_back(*rect);
    }
    // Sums the absolute differences of the three components, from 0 for equal pixels to 765. Pixel
    // (10, 2) starts at index (2 * 800 + 10) * 3 = 4830. x must be within 0 to 799 and y within 0
    // to 479.
    auto diff = [&](int x, int y) {
      const std::size_t i = (static_cast<std::size_t>(y) * 800 + x) * 3;
      return std::abs(normal.pixels[i] - pressed.pixels[i]) +
             std::abs(normal.pixels[i + 1] - pressed.pixels[i + 1]) +
             std::abs(normal.pixels[i + 2] - pressed.pixels[i + 2]);
    };
    for (std::size_t k = 0; k < rects.size(); ++k) {
      const Rect& r = rects[k];
      double sum = 0;
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) sum += diff(x, y);
      }
      // The mean over the rectangle counts, not each pixel, so a control may keep parts unchanged.
      // Right and bottom are exclusive. An empty rectangle divides 0 by 0, and the result is not
      // greater than 60, so it fails too.
      EXPECT_GT(sum / ((r.right - r.left) * (r.bottom - r.top)), 60.0)
          << skin.controls[k] << " barely changes when pressed";
    }
    // Away from the controls (leaving a margin for the JPEG blocks along their edges) the two
    // pictures must agree.
    constexpr int kMargin = 8;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 800; ++x) {
        bool near = false;
        for (const Rect& r : rects) {
          // The margin widens the rectangle on all four sides: left 100 and right 200 exclude
          // columns 92 to 207. One match is enough to leave the pixel out.
          near = near || (x >= r.left - kMargin && x < r.right + kMargin && y >= r.top - kMargin &&
                          y < r.bottom + kMargin);
        }
        if (near) continue;
        sum += diff(x, y);
        ++count;
      }
    }
    // Rectangles that cover the whole picture with their margins would leave nothing to compare
    // and a division by zero below.
    ASSERT_GT(count, 0);
    // A mean below 1 out of 765 lets slight JPEG noise pass.
    EXPECT_LT(sum / count, 1.0) << "the pictures differ outside the controls";
  }
}

}  // namespace
}  // namespace image::test

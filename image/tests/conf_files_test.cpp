// The four settings files, read through the device library: every key the programs read is
// there in a form they can use, and the rectangles describe a usable screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/skin_layout.h"
#include "device_readers.h"
#include "image_test_support.h"

namespace image::test {
namespace {

using layout::Rect;

// Selects the check ExpectKeys makes on a value beyond its being present.
enum class Kind { Rect, Font, Channel, Path };

struct Key {
  const char* section;
  const char* key;
  Kind kind;
};

// Right and bottom are exclusive, so they may equal the screen size. An empty or inverted
// rectangle fails because left must be below right and top below bottom.
bool InsideScreen(const Rect& r) {
  return 0 <= r.left && r.left < r.right && r.right <= layout::kScreenWidth && 0 <= r.top &&
         r.top < r.bottom && r.bottom <= layout::kScreenHeight;
}

// Checks the listed keys of one settings file in turn. A failed ASSERT leaves this function only,
// so the remaining keys of that call go unchecked while the calling test carries on.
void ExpectKeys(const char* file, const std::vector<Key>& keys) {
  const SampleConf conf(file);
  for (const Key& key : keys) {
    SCOPED_TRACE(std::string(file) + " [" + key.section + "] " + key.key);
    const auto value = conf.String(key.section, key.key);
    // Has to stop here on a missing key, because the Channel and Path cases dereference value.
    ASSERT_TRUE(value.has_value());
    switch (key.kind) {
      case Kind::Rect: {
        const auto rect = conf.Rect(key.section, key.key);
        ASSERT_TRUE(rect.has_value());
        EXPECT_TRUE(InsideScreen(*rect));
        break;
      }
      case Kind::Font:
        // Accepts sizes from 11 to 59.
        EXPECT_GT(conf.Int(key.section, key.key), 10);
        EXPECT_LT(conf.Int(key.section, key.key), 60);
        break;
      case Kind::Channel:
        // Looks at the raw text first, so a sign, a space or a hexadecimal form such as 0x10 fails
        // before the number is compared with 255.
        EXPECT_EQ(value->find_first_not_of(u"0123456789"), std::u16string::npos);
        EXPECT_LE(conf.Int(key.section, key.key), 255);
        break;
      case Kind::Path:
        EXPECT_EQ(value->front(), u'\\');
        // Narrows the path one character at a time, which keeps it intact only while it is plain
        // ASCII. The picture it names must exist as a file in the sample.
        EXPECT_TRUE(fs::is_regular_file(InSample(std::string(value->begin(), value->end()))));
        break;
    }
  }
}

// Each cell is a section of its own with a single key named rect, so the list holds section names.
TEST(ConfFiles, MainHoldsEveryCellAndTheCaptionFont) {
  std::vector<Key> keys{{"font", "fontsize", Kind::Font}};
  for (const char* cell :
       {"cell_gps", "cell_mp3", "cell_mp4", "cell_assistant", "cell_game", "cell_settings",
        "cell_main_back", "cell_browcer", "cell_ebook", "cell_assistant_return", "cell_volume",
        "cell_backlight", "cell_navi", "cell_calibrate", "cell_language", "cell_system",
        "cell_back"}) {
    keys.push_back({cell, "rect", Kind::Rect});
  }
  ExpectKeys("main", keys);
}

TEST(ConfFiles, UsualHoldsEveryKeyInBothColours) {
  // One list serves both colours: a key added for one is demanded of the other as well.
  for (const char* section : {"usual_blue", "usual_green"}) {
    std::vector<Key> keys{{section, "path_pic_usual", Kind::Path},
                          {section, "path_pic_usualp", Kind::Path}};
    for (const char* rect :
         {"window_rect", "window_title_rect", "volume_up_rect", "volume_down_rect",
          "volume_scale_rect", "mute_rect", "key_volume_up_rect", "key_volume_down_rect",
          "key_volume_scale_rect", "language_up_rect", "language_down_rect",
          "language_scale_rect", "back_rect", "volume_text_rect", "key_volume_text_rect",
          "language_text_rect", "mute_text_rect"}) {
      // In this file the rectangles are keys within the colour's section, not sections with a rect
      // key as in the other three.
      keys.push_back({section, rect, Kind::Rect});
    }
    keys.push_back({section, "page_font", Kind::Font});
    keys.push_back({section, "page_scale_font", Kind::Font});
    for (const char* channel : {"font_title_r", "font_title_g", "font_title_b", "font_page_r",
                                "font_page_g", "font_page_b", "font_page_scale_r",
                                "font_page_scale_g", "font_page_scale_b"}) {
      keys.push_back({section, channel, Kind::Channel});
    }
    ExpectKeys("usual", keys);
  }
}

// Mixes both shapes: one section per rectangle, and a shared font section for the size and the
// colour channels.
TEST(ConfFiles, NaviHoldsThePageAndTheBrowser) {
  std::vector<Key> keys;
  for (const char* section : {"browse_path", "auto_run_path", "navi_back_rect", "navi_path",
                              "browse_text", "auto1_run_path", "auto2_run_path", "title_rect",
                              "list_back_rect", "list_up", "list_down", "folder_up",
                              "list_no_slider_rect", "list_rect"}) {
    keys.push_back({section, "rect", Kind::Rect});
  }
  keys.push_back({"font", "fontsize", Kind::Font});
  for (const char* channel : {"page_r", "page_g", "page_b", "title_r", "title_g", "title_b"}) {
    keys.push_back({"font", channel, Kind::Channel});
  }
  ExpectKeys("navi", keys);
}

// The button colours come as separate up and down triples, and each channel is checked by itself.
TEST(ConfFiles, EditionHoldsItsRectanglesAndColours) {
  std::vector<Key> keys;
  for (const char* section : {"title_rect", "window_rect", "row_show", "back", "reset"}) {
    keys.push_back({section, "rect", Kind::Rect});
  }
  keys.push_back({"font", "fontsize", Kind::Font});
  for (const char* channel : {"page_r", "page_g", "page_b", "button_up_r", "button_up_g",
                              "button_up_b", "button_down_r", "button_down_g", "button_down_b"}) {
    keys.push_back({"font", channel, Kind::Channel});
  }
  ExpectKeys("edition", keys);
}

TEST(ConfFiles, AreUtf16WithByteOrderMarkAndLfLines) {
  for (const char* name : {"main", "usual", "navi", "edition"}) {
    const Bytes bytes = ReadFile(InSample(std::string("\\NandFlash\\config\\") + name + ".conf"));
    // Four bytes are the byte-order mark and one more character, so the checks below never index
    // past the end.
    ASSERT_GE(bytes.size(), 4u) << name;
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const std::u16string text = Utf16Text(bytes);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos) << name << ": CR LF lines yield no sections";
    EXPECT_EQ(text.back(), u'\n') << name << ": a last line without LF is not read";
  }
}

// Strict comparisons let rectangles touch: one that ends at 100 and one that starts at 100 do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(ConfFiles, ShellCellsOfAPageDoNotOverlapAndCaptionsStayOnScreen) {
  const SampleConf conf("main");
  // Cells are compared only within their own page, so cells of different pages may share a place.
  // The back cell must stay last in each list, because the caption loop leaves out the last entry.
  const std::vector<std::vector<const char*>> pages{
      {"cell_gps", "cell_mp3", "cell_mp4", "cell_assistant", "cell_game", "cell_settings",
       "cell_main_back"},
      {"cell_volume", "cell_backlight", "cell_navi", "cell_calibrate", "cell_language",
       "cell_system", "cell_back"},
      {"cell_browcer", "cell_ebook", "cell_assistant_return"}};
  // The strip at the top middle that no cell may reach into.
  const Rect title{300, 0, 500, 50};
  const int fontsize = conf.Int("font", "fontsize");
  for (const auto& page : pages) {
    for (std::size_t i = 0; i < page.size(); ++i) {
      // A missing rectangle makes value() throw, which ends the test as a failure.
      const Rect a = conf.Rect(page[i], "rect").value();
      EXPECT_FALSE(Overlap(a, title)) << page[i];
      // Starting at i + 1 compares each pair once and never a cell with itself.
      for (std::size_t j = i + 1; j < page.size(); ++j) {
        EXPECT_FALSE(Overlap(a, conf.Rect(page[j], "rect").value())) << page[i] << " / " << page[j];
      }
    }
    // The shell centres a caption 75 pixels below its cell's middle, in a box 20 pixels lower
    // than the cell; the back cells (last on each page) have none.
    for (std::size_t i = 0; i + 1 < page.size(); ++i) {
      const Rect a = conf.Rect(page[i], "rect").value();
      // Half the font size is added because the caption is centred on that line. A cell from 300
      // to 400 with font size 20 gives 350 + 75 + 10 = 435, which is within 480.
      EXPECT_LE((a.top + a.bottom) / 2 + 75 + fontsize / 2, layout::kScreenHeight) << page[i];
      // The box loses those 20 pixels of height, so a cell 100 high leaves 80 for the text.
      EXPECT_GE(a.bottom - a.top - 20, fontsize) << page[i];
    }
  }
}

TEST(ConfFiles, UsualBlueLabelsLandWhereTheGreenOnesAre) {
  const SampleConf conf("usual");
  struct Shift {
    const char* key;
    int right;
  };
  // The applet lifts these blue labels by 40 pixels and widens two of them.
  for (const Shift& shift : {Shift{"volume_text_rect", 50}, Shift{"key_volume_text_rect", 100},
                             Shift{"language_text_rect", 0}}) {
    // Applies the applet's shift to the blue rectangle and expects the green one. A blue volume
    // label at 140 to 180 has to match a green one at 100 to 140, with the green right edge 50
    // further out.
    Rect blue = conf.Rect("usual_blue", shift.key).value();
    blue.top -= 40;
    blue.bottom -= 40;
    blue.right += shift.right;
    EXPECT_EQ(blue, conf.Rect("usual_green", shift.key).value()) << shift.key;
  }
  // This label is not shifted, so the two colours must agree as stored.
  EXPECT_EQ(conf.Rect("usual_blue", "mute_text_rect"), conf.Rect("usual_green", "mute_text_rect"));
}

TEST(ConfFiles, UsualControlsAreApartAndTheBarSplitsIntoNineSteps) {
  const SampleConf conf("usual");
  const std::vector<const char*> controls{
      "volume_up_rect",      "volume_down_rect",      "key_volume_up_rect",
      "key_volume_down_rect", "language_up_rect",     "language_down_rect",
      "back_rect",           "volume_scale_rect",     "key_volume_scale_rect",
      "language_scale_rect"};
  for (const char* section : {"usual_blue", "usual_green"}) {
    // The mute control answers 40 pixels beyond its right edge.
    Rect mute = conf.Rect(section, "mute_rect").value();
    // Widened before the comparisons: a mute control ending at 200 answers up to 240, so a control
    // to its right may start at 240 at the earliest.
    mute.right += 40;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Rect a = conf.Rect(section, controls[i]).value();
      EXPECT_FALSE(Overlap(mute, a)) << controls[i];
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(Overlap(a, conf.Rect(section, controls[j]).value()))
            << controls[i] << " / " << controls[j];
      }
    }
    const Rect bar = conf.Rect(section, "volume_scale_rect").value();
    // The width must divide evenly into nine steps: 270 pixels give 30 each, while 275 would leave
    // 5 over.
    EXPECT_EQ((bar.right - bar.left) % 9, 0) << "level 9 would leave an unlit strip";
    EXPECT_EQ(conf.Rect(section, "window_rect"), (Rect{0, 0, 800, 480}));
  }
}

TEST(ConfFiles, BrowserListAndButtonsFitTogether) {
  const SampleConf conf("navi");
  const Rect list = conf.Rect("list_rect", "rect").value();
  const Rect shown = conf.Rect("list_no_slider_rect", "rect").value();
  // The list window starts 7 pixels right of list_rect and shows `shown` of itself.
  const Rect visible{list.left + 7 + shown.left, list.top + shown.top, list.left + 7 + shown.right,
                     list.top + shown.bottom};
  EXPECT_TRUE(InsideScreen(visible));
  // The offset of 7 counts here: shown has to be at least 7 pixels narrower than list_rect, even
  // when it starts at 0.
  EXPECT_LE(visible.right, list.right);
  EXPECT_LE(visible.bottom, list.bottom);
  for (const char* button : {"list_back_rect", "list_up", "list_down", "folder_up", "title_rect"}) {
    // The buttons and the title must clear the whole of list_rect, not just its visible part.
    EXPECT_FALSE(Overlap(list, conf.Rect(button, "rect").value())) << button;
  }
}

}  // namespace
}  // namespace image::test

// The device information page as it should look, drawn here from the sample image's artwork
// and texts with the platform's own text drawing: the back buffer the page composes, where the
// window shows it, and the button feedback drawn straight onto the window.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <string>
#include <vector>

namespace edition_scenario {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The artwork of the program's bitmap resources 129 (normal) and 131 (pressed).
Picture PagePicture(bool pressed);

// What the page takes from its skin file.
struct Skin {
  RECT title{0, 0, 0, 0}, window{0, 0, 0, 0}, rows{0, 0, 0, 0}, back{0, 0, 0, 0}, reset{0, 0, 0, 0};
  int font = 0;
  COLORREF page = 0, up = 0, down = 0;
  static Skin Sample();
};

// The texts of the page.
struct Texts {
  std::u16string title, productLabel, versionLabel, serialLabel, resetCaption;
  std::u16string product, version, serial;
  // The labels of a language (index 0 built in, 1 to 11 from the sample language files, none
  // above) with the sample image's product, version and serial number.
  static Texts Of(int language);
  Texts& Values(std::u16string p, std::u16string v, std::u16string s) {
    product = std::move(p);
    version = std::move(v);
    serial = std::move(s);
    return *this;
  }
};

// The serial number of the sample image's device ID: the hex digits of bytes 36 to 51.
std::u16string SampleSerial();

enum class Feedback { kNone, kPressed, kReleased };

class PageModel {
 public:
  PageModel(Skin skin, Texts texts) : skin_(std::move(skin)), texts_(std::move(texts)) {}

  // The screen within the window after `paints` paints (each draws the texts again over the
  // last), with a button's feedback drawn over it: kPressed the pressed look (and for the
  // reset button its caption in the button-down colour), kReleased the normal look redrawn
  // (and the caption in the button-up colour), each caption two units smaller.
  Picture Screen(int paints = 1, const RECT* button = nullptr, Feedback feedback = Feedback::kNone) const;
  const Skin& skin() const { return skin_; }

 private:
  Skin skin_;
  Texts texts_;
};

}  // namespace edition_scenario

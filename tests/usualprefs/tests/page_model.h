// The usual-settings page as it should look, drawn here from the skin pictures, the skin's
// values and the language tables of the sample image, with the platform's own text drawing.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace usual_scenario {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// FALSE when the file cannot be read or is not an RGB JPEG picture.
bool DecodeJpeg(const std::string& host_path, Picture* out);

// The values the page works with once its section is read (the blue labels already moved).
struct Skin {
  std::map<std::string, RECT> rects;  // by key
  int pageFont = 0;
  int scaleFont = 0;
  COLORREF title = 0, page = 0, scale = 0;

  const RECT& Rect(const std::string& key) const { return rects.at(key); }
  // The sample image's skin, the same for both colours.
  static Skin Sample();
};

// What the page shows.
struct PageLook {
  int uiLanguage = 0;     // the language the page started in: labels and key-click text
  int languageState = 1;  // the language name shown, LanguageIndex + 1; 0 none
  int keyClickLevel = 2;
  unsigned volumeLevel = 6;
  bool muted = false;
  std::string pressed;  // a control drawn from the pressed picture, by its key

  // A page started in `language`, which it also names.
  PageLook& Language(int language) {
    uiLanguage = language;
    languageState = language >= 0 && language <= 11 ? language + 1 : 0;
    return *this;
  }
  PageLook& Named(int state) {
    languageState = state;
    return *this;
  }
  PageLook& KeyClick(int level) {
    keyClickLevel = level;
    return *this;
  }
  PageLook& Level(unsigned level) {
    volumeLevel = level;
    return *this;
  }
  PageLook& Muted(bool on = true) {
    muted = on;
    return *this;
  }
  PageLook& Pressed(std::string key) {
    pressed = std::move(key);
    return *this;
  }
};

// The sample image's texts.
std::u16string AppletText(int id, int language);
std::u16string LanguageNameText(int id);

class PageModel {
 public:
  PageModel(Picture normal, Picture pressed, Skin skin)
      : normal_(std::move(normal)), pressed_(std::move(pressed)), skin_(std::move(skin)) {}

  Picture Render(const PageLook& look) const;
  const Picture& normal() const { return normal_; }
  const Picture& pressed() const { return pressed_; }
  const Skin& skin() const { return skin_; }

 private:
  Picture normal_;
  Picture pressed_;
  Skin skin_;
};

// A JPEG file of one colour, for pages whose every pixel says which picture it came from.
std::vector<std::uint8_t> SolidJpeg(std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace usual_scenario

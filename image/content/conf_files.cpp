/*
 * Composes the four settings files as text and puts them under the config folder. Each builder
 * fills its own ConfWriter from the layout and palette tables, and AddConfFiles stores the encoded
 * results. The order of calls is the order of lines, and a key belongs to the section opened last,
 * so Section must come before its keys.
 */
#include "content/conf_files.h"

#include <string>

#include "content/conf_writer.h"
#include "content/device_paths.h"
#include "content/skin_layout.h"
#include "content/skin_palette.h"
#include "content/skins.h"
#include "content/utf16_text.h"

namespace image {

namespace {

using layout::Rect;

// "main" becomes "NandFlash\config\main.conf".
std::string ConfPath(const char* name) {
  return std::string(kConfigFolder) + name + ".conf";
}

// A picture path as the programs open it: from the device root.
std::u16string DevicePath(const char* imagePath) { return u"\\" + Widen(imagePath); }

Bytes MainConf() {
  ConfWriter conf;
  conf.Comment(u"Main menu layout: each cell's rectangle (left,top,right,bottom) on its page.");
  conf.Section("font");
  conf.Int("fontsize", layout::kShellCaptionFont);
  for (const layout::ShellCell& cell : layout::kShellCells) {
    conf.Section(cell.section);
    conf.RectValue("rect", cell.rect);
  }
  return conf.Encode();
}

// Takes the listed shift off the rectangle in advance. dy is subtracted from top and bottom alike,
// which keeps the height, while dRight changes only the right edge and so the width. A key with no
// entry comes back unchanged, and the layout table is not touched because rect is a copy.
Rect ShiftedForBlue(const char* key, Rect rect) {
  for (const layout::LabelShift& shift : layout::kUsualBlueShifts) {
    // Wrapping one side in a string_view makes this compare the characters rather than the two
    // pointers.
    if (std::string_view(shift.key) != key) continue;
    rect.top -= shift.dy;
    rect.bottom -= shift.dy;
    rect.right -= shift.dRight;
  }
  return rect;
}

// Writes the same keys for either colour; only the section name, the two pictures and the blue
// correction differ. A key added here therefore appears in both sections.
void UsualSection(ConfWriter& conf, const char* section, const PicturePair& pictures, bool blue) {
  conf.Section(section);
  conf.Value("path_pic_usual", DevicePath(pictures.normal));
  conf.Value("path_pic_usualp", DevicePath(pictures.pressed));
  for (const layout::UsualArea& area : layout::kUsualAreas) {
    conf.RectValue(area.name, blue ? ShiftedForBlue(area.name, area.rect) : area.rect);
  }
  conf.Int("page_font", layout::kUsualPageFont);
  conf.Int("page_scale_font", layout::kUsualScaleFont);
  conf.Colour("font_title_", palette::kTitleText);
  conf.Colour("font_page_", palette::kPageText);
  conf.Colour("font_page_scale_", palette::kValueText);
}

Bytes UsualConf() {
  ConfWriter conf;
  conf.Comment(u"Usual settings page, one section per skin colour.");
  conf.Comment(u"The applet lifts three label rectangles of the blue section by 40 pixels;");
  conf.Comment(u"they are written 40 pixels lower here so that both colours look alike.");
  UsualSection(conf, "usual_blue", kUsualBluePictures, true);
  UsualSection(conf, "usual_green", kUsualGreenPictures, false);
  return conf.Encode();
}

// The font section comes first, then one section per area. Page and browser areas share one form,
// so nothing but the section name tells them apart in the file.
Bytes NaviConf() {
  ConfWriter conf;
  conf.Comment(u"Navigation picker page and its executable browser.");
  conf.Section("font");
  conf.Int("fontsize", layout::kNaviFont);
  conf.Colour("page_", palette::kPageText);
  conf.Colour("title_", palette::kTitleText);
  for (const layout::NaviArea& area : layout::kNaviPageAreas) {
    conf.Section(area.name);
    conf.RectValue("rect", area.rect);
  }
  for (const layout::NaviArea& area : layout::kBrowserAreas) {
    conf.Section(area.name);
    conf.RectValue("rect", area.rect);
  }
  return conf.Encode();
}

Bytes EditionConf() {
  ConfWriter conf;
  conf.Comment(u"Device information page.");
  for (const layout::EditionArea& area : layout::kEditionAreas) {
    conf.Section(area.name);
    conf.RectValue("rect", area.rect);
  }
  // Opened after the area loop, so the font and colour keys do not end up in the last area's
  // section.
  conf.Section("font");
  conf.Int("fontsize", layout::kEditionFont);
  conf.Colour("page_", palette::kPageText);
  conf.Colour("button_up_", palette::kTitleText);
  conf.Colour("button_down_", palette::kButtonDownText);
  return conf.Encode();
}

}  // namespace

void AddConfFiles(ImageFiles& files) {
  files[ConfPath("main")].bytes = MainConf();
  files[ConfPath("usual")].bytes = UsualConf();
  files[ConfPath("navi")].bytes = NaviConf();
  files[ConfPath("edition")].bytes = EditionConf();
}

}  // namespace image

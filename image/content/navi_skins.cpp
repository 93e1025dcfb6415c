// The navigation picker page and its executable browser. Their pressed pictures hold the
// buttons pressed and the auto-run switch on.
#include "content/picture_files.h"
#include "content/skin_palette.h"
#include "content/skin_parts.h"
#include "content/skins.h"

namespace image {

namespace {

using layout::Pictogram;

// The background, the path panel and all positions are the same in both states; only the two
// buttons and the switch depend on the flag.
Canvas DrawPickerPage(bool pressed) {
  const SkinTheme theme = BlueTheme();
  Canvas canvas = PageBackground(theme);
  DrawPanel(canvas, layout::RectOf(layout::kNaviPageAreas, "navi_path"));
  DrawButton(canvas, layout::RectOf(layout::kNaviPageAreas, "browse_path"), Pictogram::Folder,
             theme, pressed);
  DrawSwitch(canvas, layout::RectOf(layout::kNaviPageAreas, "auto_run_path"), pressed);
  DrawButton(canvas, layout::RectOf(layout::kNaviPageAreas, "navi_back_rect"), Pictogram::Back,
             theme, pressed);
  return canvas;
}

Canvas DrawBrowserPage(bool pressed) {
  const SkinTheme theme = BlueTheme();
  Canvas canvas = PageBackground(theme);
  // The list window covers this area; the grey keeps its edges from flashing.
  const layout::Rect list = layout::RectOf(layout::kBrowserAreas, "list_rect");
  // Only the right and bottom of this area are used, and they serve as a width and a height added
  // to the list's left and top.
  const layout::Rect shown = layout::RectOf(layout::kBrowserAreas, "list_no_slider_rect");
  // The inset moves the left edge only; the top stays at the list area's own top.
  const double left = list.left + layout::kBrowserListInset;
  // The edge colour goes first, 2 units larger on each side, so the grey filled over it leaves a
  // thin border. In the other order the grey would be covered.
  canvas.Fill(
      Rectangle(left - 2, list.top - 2, left + shown.right + 2, list.top + shown.bottom + 2),
      palette::kPanelEdge);
  canvas.Fill(Rectangle(left, list.top, left + shown.right, list.top + shown.bottom),
              palette::kListGrey);
  struct Control {
    const char* section;
    Pictogram icon;
  };
  static constexpr Control kButtons[] = {
      {"folder_up", Pictogram::FolderUp},
      {"list_up", Pictogram::ArrowUp},
      {"list_down", Pictogram::ArrowDown},
      {"list_back_rect", Pictogram::Back},
  };
  // One flag serves all four buttons, so a picture never mixes pressed and released ones.
  for (const Control& control : kButtons) {
    DrawButton(canvas, layout::RectOf(layout::kBrowserAreas, control.section), control.icon, theme,
               pressed);
  }
  return canvas;
}

}  // namespace

// Each pair comes from the same drawing code at the same JPEG quality, which keeps the unpressed
// parts of both pictures alike.
void AddNaviSkins(ImageFiles& files) {
  files[kNaviPagePictures.normal].bytes = EncodeJpeg(DrawPickerPage(false), kSkinJpegQuality);
  files[kNaviPagePictures.pressed].bytes = EncodeJpeg(DrawPickerPage(true), kSkinJpegQuality);
  files[kBrowserPictures.normal].bytes = EncodeJpeg(DrawBrowserPage(false), kSkinJpegQuality);
  files[kBrowserPictures.pressed].bytes = EncodeJpeg(DrawBrowserPage(true), kSkinJpegQuality);
}

}  // namespace image

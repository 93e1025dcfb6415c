// The device information page: a panel behind the six text rows, the back button and the wide
// Reset Default button whose caption the program writes. The pressed look holds both buttons
// pressed: the program copies single rectangles from it.
#include "content/pictograms.h"
#include "content/skin_palette.h"
#include "content/skin_parts.h"
#include "content/skins.h"

namespace image {

namespace {

using layout::Rect;

Rect Area(const char* name) { return layout::RectOf(layout::kEditionAreas, name); }

// The panel takes the six rows at their pitch, with a margin around the texts.
Rect RowsPanel() {
  const Rect row = Area("row_show");
  const int pitch = row.bottom - row.top;
  return Rect{row.left - 20, row.top - 10, row.right + 20, row.top + 6 * pitch + 5};
}

}  // namespace

Canvas DrawEditionPage(bool pressed) {
  const SkinTheme theme = BlueTheme();
  Canvas canvas = PageBackground(theme);
  const Rect panel = RowsPanel();
  DrawPanel(canvas, panel);
  // A rule under each label and value pair.
  const Rect row = Area("row_show");
  const int pitch = row.bottom - row.top;
  for (int pair = 1; pair < 3; ++pair) {
    const double y = row.top + 2 * pair * pitch - 6;
    canvas.Fill(Rectangle(panel.left + 12, y, panel.right - 12, y + 1), palette::kPanelEdge);
  }
  DrawButton(canvas, Area("back"), layout::Pictogram::Back, theme, pressed);
  DrawButtonFace(canvas, Area("reset"), theme, pressed);
  return canvas;
}

Canvas DrawEditionIcon(int size) {
  Canvas canvas(size, size, palette::kWhite);
  const double s = size;
  canvas.Fill(RoundRect(0, 0, s, s, s * 0.2), palette::kTitleBottom);
  canvas.Fill(PictogramShape(layout::Pictogram::System, Box{s * 0.1, s * 0.1, s * 0.9, s * 0.9}),
              palette::kWhite);
  return canvas;
}

}  // namespace image

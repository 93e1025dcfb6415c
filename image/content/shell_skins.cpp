// The main menu shell's pages: a grid of tiles under a title band; the pressed picture shows
// every tile pressed.
#include "content/picture_files.h"
#include "content/skin_parts.h"
#include "content/skins.h"

namespace image {

namespace {

using layout::Pictogram;
using layout::ShellPage;

// The back controls don't come through here, since DrawShellPage hands them to DrawButton, which
// takes its colours from the theme. Pictogram::Settings has no case of its own, so the main page's
// settings tile gets the default {80, 100, 140}.
Rgb TileColour(Pictogram icon) {
  switch (icon) {
    case Pictogram::Navigation: return {40, 150, 80};
    case Pictogram::Music: return {150, 70, 180};
    case Pictogram::Video: return {200, 60, 60};
    case Pictogram::Assistant: return {30, 140, 160};
    case Pictogram::Game: return {220, 120, 30};
    case Pictogram::Photo: return {200, 90, 140};
    case Pictogram::Text: return {120, 100, 60};
    case Pictogram::Volume: return {60, 120, 200};
    case Pictogram::Display: return {210, 170, 30};
    case Pictogram::NaviSetting: return {40, 150, 80};
    case Pictogram::Calibrate: return {100, 110, 130};
    case Pictogram::Skin: return {170, 80, 160};
    case Pictogram::System: return {60, 90, 150};
    default: return {80, 100, 140};
  }
}

// Picks the page's cells out of the shared kShellCells table, so a cell moved there moves in both
// looks of the page.
Canvas DrawShellPage(ShellPage page, bool pressed) {
  const SkinTheme theme = BlueTheme();
  Canvas canvas = PageBackground(theme);
  for (const layout::ShellCell& cell : layout::kShellCells) {
    if (cell.page != page) continue;
    // The rectangle tells the back control from a tile, because its icon varies: Return on the
    // main page, Back on the other two.
    if (cell.rect == layout::kBackButton) {
      DrawButton(canvas, cell.rect, cell.icon, theme, pressed);
    } else {
      DrawTile(canvas, cell.rect, cell.icon, TileColour(cell.icon), pressed);
    }
  }
  return canvas;
}

// Encodes two separate drawings that differ only in the pressed flag, so their tiles line up
// exactly.
void AddPage(ImageFiles& files, ShellPage page, const PicturePair& names) {
  files[names.normal].bytes = EncodeJpeg(DrawShellPage(page, false), kSkinJpegQuality);
  files[names.pressed].bytes = EncodeJpeg(DrawShellPage(page, true), kSkinJpegQuality);
}

}  // namespace

void AddShellSkins(ImageFiles& files) {
  AddPage(files, ShellPage::Main, kShellMainPictures);
  AddPage(files, ShellPage::Settings, kShellSettingsPictures);
  AddPage(files, ShellPage::Assistant, kShellAssistantPictures);
}

}  // namespace image

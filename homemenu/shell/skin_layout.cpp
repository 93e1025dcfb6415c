#include "shell/skin_layout.h"

#include <shared/conf_file.h>

#include "shell/cell_table.h"
#include "shell/shell_state.h"

namespace {

constexpr int kSkinnedCells = 17;

// The sections of "main" that hold the rectangles of cells 0 to 16, as the device spells them.
constexpr LPCWSTR kCellSections[kSkinnedCells] = {
    u"cell_gps",      u"cell_mp3",       u"cell_mp4",       u"cell_assistant",
    u"cell_game",     u"cell_settings",  u"cell_main_back", u"cell_browcer",
    u"cell_ebook",    u"cell_assistant_return", u"cell_volume", u"cell_backlight",
    u"cell_navi",     u"cell_calibrate", u"cell_language",  u"cell_system",
    u"cell_back",
};

}  // namespace

void LoadSkinLayout() {
  ConfFile conf(u"main");
  const RECT empty{0, 0, 0, 0};
  for (int cell = 0; cell < kSkinnedCells; ++cell) {
    CellTable[cell].rect = conf.GetRect(kCellSections[cell], u"rect", &empty);
  }
  shellState.captionFontHeight = conf.GetInt(u"font", u"fontsize", 0);
  // The file sets no colour of the shell's.
  shellState.captionColour = 0x00FFFFFF;
}

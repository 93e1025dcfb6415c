// The touch cells of the menu pages: what each cell is and does, as data.
#pragma once

#include <ce/base.h>

constexpr int CELL_NONE = 23;  // no cell; also the number of rows of CellTable
constexpr int NO_PAGE = 100;   // as a target: no page change; as a page: on no page
constexpr int CAPTION_UNITS = 20;

enum CellAction : std::int32_t {
  CELL_ACTION_LAUNCH = 0,
  CELL_ACTION_PAGE_SWITCH = 1,
  // Only on the rows whose page is never shown; never carried out.
  CELL_ACTION_UNUSED_4 = 4,
  CELL_ACTION_UNUSED_5 = 5,
  CELL_ACTION_UNUSED_6 = 6,
  CELL_ACTION_CALIBRATE = 7,
};

struct Cell {
  std::int32_t id;
  std::int32_t page;
  std::int32_t targetPage;
  std::int32_t action;  // a CellAction
  std::int32_t delayMs;
  std::int32_t launched;
  std::int32_t look;  // 1 normal, 0 pressed (also the focus look)
  const WCHAR* path;
  RECT rect;
  WCHAR captionEn[CAPTION_UNITS];
  WCHAR captionAlt[CAPTION_UNITS];
  WCHAR captionZh[CAPTION_UNITS];
};

// Cell ids the launch rules look at.
constexpr int CELL_NAVIGATOR = 0;
constexpr int CELL_MUSIC = 1;
constexpr int CELL_VIDEO = 2;
constexpr int CELL_CHT_CODE = 6;
constexpr int CELL_USUALPREFS_FILE = 17;

constexpr int LOOK_PRESSED = 0;
constexpr int LOOK_NORMAL = 1;

extern Cell CellTable[CELL_NONE];

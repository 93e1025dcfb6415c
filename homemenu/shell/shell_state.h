// The shell's process-wide state, shared by every part of the program.
#pragma once

#include <ce/base.h>

#include "shell/cell_table.h"
#include "shell/page_pictures.h"

constexpr int NAVIGATOR_PATH_UNITS = 260;

struct ShellState {
  int inputEnabled = 1;
  UINT debounceTimerId = 0;
  int cellCount = 0;
  int pressedCell = 0;
  int focusCell = 0;
  int currentPage = 0;
  int trackingSuspended = 0;
  DWORD lastLaunchTick = 0;
  int autoStartNavigator = 0;
  WCHAR navigatorPath[NAVIGATOR_PATH_UNITS] = {};
  HANDLE navigatorProcess = nullptr;
  HANDLE closeTcpmpEvent = nullptr;
  int captionFontHeight = 0;
  COLORREF captionColour = 0x00FFFFFF;
  int currentLanguage = 0;
  int lastPaintedLanguage = 0;
  PagePictures pictures = {};
};

extern ShellState shellState;

void InitShellState();
int GetCurrentPage();
int GetPressedCell();
int GetCellCount();

// True when cell lies on the page being shown.
bool IsOnCurrentPage(int cell);

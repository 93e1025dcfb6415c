// The program-wide state of the usual-settings applet: its skin, its pictures, its texts and
// the settings the page shows.
#pragma once

#include <ce/base.h>
#include <shared/conf_file.h>
#include <shared/lang_text.h>

#include <optional>

#include "usual/usual_control.h"

// WinMain's result when the window cannot be made.
constexpr int USUAL_EXIT_NO_WINDOW = 16;

// The highest volume level the page shows and applies.
constexpr DWORD USUAL_MAX_VOLUME_LEVEL = 9;

struct UsualState {
  // The settings file "usual", read before anything else the program does.
  std::optional<ConfFile> usualConf;
  LangText uiTexts;        // the texts of the language the page started with
  LangText languageNames;  // "\NandFlash\config\language_Unicode.txt"

  CString picturePathNormal;
  CString picturePathPressed;
  HBITMAP normalPicture = nullptr;
  HBITMAP pressedPicture = nullptr;

  // One rectangle per skin key, named after it.
  RECT window_rect{};
  RECT window_title_rect{};
  RECT volume_up_rect{};
  RECT volume_down_rect{};
  RECT volume_scale_rect{};
  RECT mute_rect{};
  RECT key_volume_up_rect{};
  RECT key_volume_down_rect{};
  RECT key_volume_scale_rect{};
  RECT language_up_rect{};
  RECT language_down_rect{};
  RECT language_scale_rect{};
  RECT back_rect{};
  RECT volume_text_rect{};
  RECT key_volume_text_rect{};
  RECT language_text_rect{};
  RECT mute_text_rect{};

  LONG pageFontHeight = 0;
  LONG pageScaleFontHeight = 0;
  COLORREF titleColour = 0;
  COLORREF pageColour = 0;
  COLORREF pageScaleColour = 0;

  LONG skinColour = 0;        // PARAM_SKIN_COLOUR at start; 1 is the green section
  LONG transitionEffect = 0;  // PARAM_TRANSITION at start
  LONG keyClickLevel = 0;     // 1 or 2
  bool muted = false;
  DWORD volumeLevel = 0;   // 0..9
  LONG languageIndex = 0;  // as read when the window was made
  LONG languageState = 0;  // 0: no language; else the LanguageIndex + 1 shown and saved by Back
  LONG pressedControl = CTRL_NONE;
  HINSTANCE instance = nullptr;
};

extern UsualState usualState;

// The languageState of a LanguageIndex, 0 for an index outside the table.
LONG LanguageStateOf(LONG languageIndex);

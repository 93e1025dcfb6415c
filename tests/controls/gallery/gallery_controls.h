// The gallery's controls, one of each kind the device's programs use, made from one table as
// a dialog template would make them (class, text, styles, place, id), then filled in.
#pragma once

#include <ce/window.h>

namespace gallery {

// Control ids.
enum Id : int {
  kPush = 100,
  kDefault = 101,
  kOff = 102,
  kHidden = 103,
  kStep = 110,
  kDown = 111,
  kUp = 112,
  kToggle = 113,
  kLeftText = 200,
  kCentreText = 201,
  kRightText = 202,
  kPicture = 203,
  kEdit = 300,
  kDropDown = 400,
  kDropList = 401,
  kBar = 500,
  kReport = 600,
  kReportNoHeader = 601,
  kIcons = 700,
};

// The icon list's spacing, also the scroll step of the Down and Up buttons.
constexpr int kSpacingX = 150;
constexpr int kSpacingY = 123;

// Makes every control of the table in `parent`, then gives them their fonts, items,
// pictures and colours. False when one cannot be made.
bool MakeControls(HWND parent);
HWND Control(int id);

}  // namespace gallery

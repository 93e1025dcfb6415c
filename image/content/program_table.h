// The built programs and where the image installs them: host executable name (as it lies in
// the build's bin folder) -> device path. A program that is not built is left out of the image.
#pragma once

#include "content/device_paths.h"

namespace image {

struct ProgramRow {
  const char* hostName;
  const char* devicePath;
};

inline constexpr ProgramRow kPrograms[] = {
    {"homemenu", "\\NANDFLASH\\homemenu.exe"},
    {"usualprefs", "\\NandFlash\\app\\usualprefs.exe"},
    {"guidepick", "\\NandFlash\\app\\guidepick.exe"},
    {"edition", "\\NandFlash\\app\\edition.exe"},
    {"startgate", "\\windows\\startgate.exe"},
    {"pkginstall", "\\windows\\pkginstall.exe"},
    {"cardcalc", "\\NandFlash\\app\\cardcalc.exe"},
    {"cardcalczh", "\\NandFlash\\app\\cardcalczh.exe"},
    {"fivestone", "\\NandFlash\\app\\fivestone.exe"},
    // Stand-ins for the programs outside the system.
    {"standin_navigator", kNavigatorPath},
    {"standin_player", "\\NandFlash\\app\\TCPMP\\player_ce3.exe"},
    {"standin_game", "\\NandFlash\\app\\game.exe"},
    {"standin_browser", "\\NandFlash\\app\\BROWSER.exe"},
    {"standin_e_reader", "\\NandFlash\\app\\e_reader.exe"},
    {"standin_skin", "\\NandFlash\\app\\skin.exe"},
    {"standin_backlight", "\\NandFlash\\app\\backlight.exe"},
    {"standin_explorer", "\\windows\\explorer.exe"},
};

}  // namespace image

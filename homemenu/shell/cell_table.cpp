/*
 * Holds one row per touch cell, joining fixed data (page, action, program, captions) with fields
 * that change at run time, such as look, launched and rect. Other code passes cells around as row
 * numbers, so the order of rows matters: up to row 19 the id equals the row, after that rows 20 to
 * 22 carry ids 31 to 33. A page-switch row names its destination in targetPage: row 3 leads to
 * page 2, and row 9 leads from there back to page 0. A launch row with a null path, such as row 6,
 * starts nothing when activated.
 */
#include "shell/cell_table.h"

namespace {
// Rows 1 and 2 start the same program; MediaPlayerHandoff tells it music or video through a
// registry value written before the start.
constexpr const WCHAR* kPlayer = u"\\NandFlash\\app\\TCPMP\\player_ce3.exe";
// Shared by the visible row 10 and the hidden row 17, so that the file waited for is the one the
// cell starts.
constexpr const WCHAR* kUsualPrefs = u"\\NandFlash\\app\\usualprefs.exe";
}  // namespace

// Row 0's path is pointed at the navigator path at start; every rect comes from "main".
Cell CellTable[CELL_NONE] = {
    {0, 0, NO_PAGE, CELL_ACTION_LAUNCH, 7000, 0, LOOK_NORMAL, nullptr, {}, u"Navigation", u"導航", u"导航"},
    {1, 0, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, kPlayer, {}, u"Music", u"音頻", u"音频"},
    {2, 0, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, kPlayer, {}, u"Video", u"視頻", u"视频"},
    {3, 0, 2, CELL_ACTION_PAGE_SWITCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"Assistant", u"助理", u"助理"},
    {4, 0, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\game.exe", {}, u"Game", u"游戏", u"游戏"},
    {5, 0, 1, CELL_ACTION_PAGE_SWITCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"Settings", u"設置", u"设置"},
    {6, 0, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    {7, 2, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\BROWSER.exe", {}, u"Photo", u"照片", u"照片"},
    {8, 2, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\e_reader.exe", {}, u"Text", u"文本", u"文本"},
    {9, 2, 0, CELL_ACTION_PAGE_SWITCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    {10, 1, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, kUsualPrefs, {}, u"Usual setup", u"常用設置", u"常用设置"},
    {11, 1, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\backlight.exe", {}, u"Display", u"顯示", u"显示"},
    {12, 1, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\guidepick.exe", {}, u"NaviSetting", u"導航設置", u"导航设置"},
    {13, 1, NO_PAGE, CELL_ACTION_CALIBRATE, 0, 0, LOOK_NORMAL, nullptr, {}, u"Calibrate", u"校準", u"校准"},
    {14, 1, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\skin.exe", {}, u"Skin", u"皮膚", u"皮肤"},
    {15, 1, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, u"\\NandFlash\\app\\edition.exe", {}, u"System", u"繫統", u"系统"},
    {16, 1, 0, CELL_ACTION_PAGE_SWITCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    // Never shown: only the file that the first-run setup waits for.
    {17, NO_PAGE, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, kUsualPrefs, {}, u"", u"", u""},
    {18, NO_PAGE, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    {19, NO_PAGE, NO_PAGE, CELL_ACTION_LAUNCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    // Page 4 is never shown, so these are never hit or activated.
    {31, 4, NO_PAGE, CELL_ACTION_UNUSED_5, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    {32, 4, NO_PAGE, CELL_ACTION_UNUSED_6, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
    {33, 4, 1, CELL_ACTION_PAGE_SWITCH, 0, 0, LOOK_NORMAL, nullptr, {}, u"", u"", u""},
};

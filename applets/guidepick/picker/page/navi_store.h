// What the page keeps in the parameter store and the registry: the navigator's path and the
// auto-run switch, read when the page opens and written by its back button.
#pragma once

#include <classlib/afx.h>

// The page's path buffers: 259 characters and a terminator.
constexpr int NAVI_PATH_UNITS = 260;

// PARAM_NAVI_PATH up to its first NUL, at most 259 characters; empty when it cannot be read.
CString ReadStoredNaviPath();
// 1 when PARAM_NAVI_AUTO holds exactly 1, else 0 (unreadable included).
LONG ReadStoredAutoRun();
// Writes 0 into PARAM_TRANSITION when it cannot be read.
void KeepTransitionReadable();

// The path cut to 259 characters and its NUL, the rest of the buffer zero.
void StageNaviPath(const CString& path, WCHAR (&staged)[NAVI_PATH_UNITS]);
// PARAM_NAVI_PATH (the path and its NUL: refused for more than 257 characters), PARAM_NAVI_AUTO
// and both registry values, in that order, whatever each write gives.
void SaveNaviChoice(const CString& path, LONG autoRun);

// HKCU "RoRirovove\NaviReg": "NaviPath" as the path's UTF-16 bytes without NUL and "NaviAuto",
// both of type REG_DWORD as the shell reads them back. Nothing when the key cannot be made.
void WriteNaviRegistry(const CString& path, LONG autoRun);

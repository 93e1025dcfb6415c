// The skin file "navi" as the picker page reads it: the rectangles of its buttons and texts,
// the font size and the two text colours. The executable browser reads the same file itself.
#pragma once

#include <ce/base.h>
#include <shared/conf_file.h>

#include <optional>

// The skin file, read once when the program starts (ReadNaviSkinFile).
extern std::optional<ConfFile> g_naviSkin;

extern RECT g_rcBrowsePath;    // browse button
extern RECT g_rcAutoRunPath;   // auto-run switch
extern RECT g_rcNaviBackRect;  // back button
extern RECT g_rcNaviPath;      // the navigator's path
extern RECT g_rcBrowseText;    // path label
extern RECT g_rcAuto1RunPath;  // auto-run label
extern RECT g_rcAuto2RunPath;  // third label
extern RECT g_rcTitleRect;     // page title
extern int g_nFontSize;
extern COLORREF g_crPageText;
extern COLORREF g_crTitleText;

// Reads (again) the settings file "navi"; a missing one shows its message and leaves every
// value at its default.
void ReadNaviSkinFile();

// Takes the page's values from the skin file, reading the file first if that has not been done.
void LoadNaviSkin();

// The section's "rect", 0,0,0,0 when missing or malformed.
RECT SkinRect(const ConfFile& skin, LPCWSTR section);
// A colour of section "font" from its three keys (prefix + "r", "g", "b"): the red defaults to
// redDefault, green and blue to the red read; each component modulo 256. *red gets the red read.
COLORREF SkinColour(const ConfFile& skin, LPCWSTR prefix, int redDefault, int* red);

// Skin values are anyone's: a span between two of them, worked out wide and held to the int
// range.
int SkinSpan(LONG from, LONG to);

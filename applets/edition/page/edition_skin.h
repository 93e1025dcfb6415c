// The page's skin: the settings file "edition" and what the page takes from it, its rectangles
// (each defaulting to the one read before it), the font size and the three text colours.
#pragma once

#include <ce/base.h>
#include <shared/conf_file.h>

#include <cstdint>
#include <optional>

// A skin rectangle as left, top, width and height.
struct SkinBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The skin file, read once when the program starts (ReadEditionSkinFile).
extern std::optional<ConfFile> g_editionSkin;
extern RECT g_rcTitle;
extern SkinBox g_boxWindow;
extern SkinBox g_boxRows;
extern SkinBox g_boxBack;
extern SkinBox g_boxReset;
extern int g_nFontSize;
extern COLORREF g_crPageText;
extern COLORREF g_crButtonUpText;
extern COLORREF g_crButtonDownText;

// Reads (again) the settings file "edition"; a missing one shows its message and leaves
// every value at its default.
void ReadEditionSkinFile();

// Takes the page's values from the skin file, reading the file first if that has not been done.
void LoadEditionSkin();

// Skin values are anyone's: sums of them are worked out wide and held to the int range.
int ClampToInt(std::int64_t value);
// Right and bottom are held to the int range, whatever the skin says.
SkinBox ToSkinBox(const RECT& rect);
RECT BoxRect(const SkinBox& box);

// What the dialog manager keeps for each dialog of the program, from its creation to its
// WM_DESTROY.
#pragma once

#include <ce/dialog.h>
#include <ce/gdi.h>

namespace ce::dlg {

struct BaseUnits {
  int x = 0;
  int y = 0;
};

struct Dialog {
  DLGPROC proc = nullptr;
  HFONT font = nullptr;      // WM_SETFONT's, or the template's
  HFONT own_font = nullptr;  // made from the template, deleted with the dialog
  BaseUnits units;
  WORD def_id = 0;
  bool def_id_set = false;   // DM_SETDEFID came; else the BS_DEFPUSHBUTTON control counts
  bool ended = false;
  int result = 0;
};

Dialog* FindDialog(HWND hwnd);
Dialog& AddDialog(HWND hwnd);
void RemoveDialog(HWND hwnd);

// The base units of a font at the screen's resolution (the system font for NULL).
BaseUnits UnitsOf(HFONT font);
// Dialog units to pixels with those base units.
RECT MapRect(const RECT& dlu, const BaseUnits& units);

}  // namespace ce::dlg

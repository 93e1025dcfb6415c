#include <ce/window.h>

#include <string>

#include "base/debug_output.h"
#include "base/utf.h"

// Without a device server there is nobody to show a box to: the caption and text go to the
// debug output and the box counts as confirmed.
int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT) {
  ce::debug::Write("MessageBox [" + ce::ToUtf8(caption) + "] " + ce::ToUtf8(text) + "\n");
  return IDOK;
}

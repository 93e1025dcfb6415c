/*
 * Chooses the C++ class for a window by comparing its window class name, ignoring case, with a
 * table of factory functions. The new object has no handle yet; CWnd::FromHandle, which calls
 * this, fills in m_hWnd.
 */
#include "control_objects.h"

#include <ce/wstr.h>

#include "classlib/basic_controls.h"
#include "classlib/common_controls.h"

namespace afx_detail {
namespace {

template <class Kind>
CWnd* Make() {
  return new Kind;
}

struct ControlClass {
  LPCWSTR name;
  CWnd* (*make)();
};

constexpr ControlClass kControlClasses[] = {
    {u"BUTTON", &Make<CButton>},           {u"STATIC", &Make<CStatic>},
    {u"EDIT", &Make<CEdit>},               {u"COMBOBOX", &Make<CComboBox>},
    {u"msctls_progress32", &Make<CProgressCtrl>}, {u"SysListView32", &Make<CListCtrl>},
};

}  // namespace

CWnd* MakeObjectFor(HWND hwnd) {
  WCHAR name[32];
  if (::GetClassNameW(hwnd, name, 32) > 0) {
    for (const ControlClass& c : kControlClasses)
      if (_wcsicmp(c.name, name) == 0) return c.make();
  }
  return new CWnd;
}

}  // namespace afx_detail

// The system's classes exist without registering them, by name in any case or by the atom a
// dialog template names them with; each answers WM_GETDLGCODE as the device's does. System
// colours and DefWindowProcW's answers to WM_CTLCOLOR*.
#include "control_fixture.h"

namespace controls_test {
namespace {

class SystemClassesTest : public ControlTest {};

TEST_F(SystemClassesTest, EveryClassIsThereAndAnswersTheDialogManager) {
  struct Case {
    LPCWSTR name;
    DWORD style;
    LRESULT code;
  };
  const Case cases[] = {
      {u"button", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {u"Button", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {u"STATIC", SS_LEFT, DLGC_STATIC},
      {u"Edit", ES_AUTOHSCROLL, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
      {u"EDIT", ES_MULTILINE | ES_READONLY, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
      {u"ComboBox", CBS_DROPDOWN, DLGC_WANTCHARS | DLGC_WANTARROWS},
      {u"msctls_progress32", 0, 0},
      {u"SYSLISTVIEW32", LVS_REPORT, DLGC_WANTCHARS | DLGC_WANTARROWS},
  };
  for (const Case& c : cases) {
    HWND control = Make(c.name, u"", c.style, 10, 10, 50, 20);
    ASSERT_NE(control, nullptr) << static_cast<int>(c.name[0]);
    EXPECT_EQ(SendMessageW(control, WM_GETDLGCODE, 0, 0), c.code);
    DestroyWindow(control);
  }
  // A dialog template's predefined atoms: 0x80 button, 0x81 edit, 0x82 static, 0x85 combo box,
  // each a window of the class by its name.
  const std::pair<WORD, std::u16string> atoms[] = {
      {0x80, u"BUTTON"}, {0x81, u"EDIT"}, {0x82, u"STATIC"}, {0x85, u"COMBOBOX"}};
  for (const auto& [atom, name] : atoms) {
    HWND control = Make(MAKEINTATOM(atom), u"", 0, 10, 10, 50, 20);
    ASSERT_NE(control, nullptr) << atom;
    WCHAR buffer[16];
    EXPECT_EQ(GetClassNameW(control, buffer, 16), static_cast<int>(name.size()));
    EXPECT_EQ(std::u16string(buffer), name);
    EXPECT_EQ(GetClassNameW(control, buffer, 3), 2);
    EXPECT_EQ(std::u16string(buffer), name.substr(0, 2));
    DestroyWindow(control);
    EXPECT_EQ(GetClassNameW(control, buffer, 16), 0);
  }
  EXPECT_EQ(Make(MAKEINTATOM(0x83), u"", 0, 10, 10, 50, 20), nullptr);
  // The program cannot take a system class's name for a class of its own.
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"EDIT";
  EXPECT_EQ(RegisterClassW(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
}

TEST_F(SystemClassesTest, SystemColoursAndTheDefaultControlColours) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE & ~SYS_COLOR_INDEX_FLAG), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(99), 0u);
  EXPECT_EQ(GetSysColorBrush(99), nullptr);
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(DeleteObject(face));  // the system's: still there afterwards
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);

  struct Case {
    UINT message;
    int text, back;
  };
  const Case cases[] = {
      {WM_CTLCOLORSTATIC, COLOR_STATICTEXT, COLOR_STATIC},
      {WM_CTLCOLORDLG, COLOR_STATICTEXT, COLOR_STATIC},
      {WM_CTLCOLOREDIT, COLOR_WINDOWTEXT, COLOR_WINDOW},
      {WM_CTLCOLORLISTBOX, COLOR_WINDOWTEXT, COLOR_WINDOW},
      {WM_CTLCOLORBTN, COLOR_BTNTEXT, COLOR_BTNFACE},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const Case& c : cases) {
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    LRESULT brush = DefWindowProcW(host_, c.message, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(c.back))) << c.message;
    EXPECT_EQ(GetTextColor(dc), GetSysColor(c.text)) << c.message;
    EXPECT_EQ(GetBkColor(dc), GetSysColor(c.back)) << c.message;
  }
  DeleteDC(dc);
}

TEST_F(SystemClassesTest, ChangingAStyleTellsTheWindowBeforeAndAfter) {
  HWND list = Make(WC_LISTVIEWW, u"", LVS_REPORT, 10, 10, 200, 100);
  POINT origin{5, 5};
  EXPECT_FALSE(SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin)));
  // Clearing the two view bits leaves the icon view, which has an origin.
  SetWindowLongW(list, GWL_STYLE, GetWindowLongW(list, GWL_STYLE) & ~3);
  EXPECT_TRUE(SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin)));
  EXPECT_EQ(origin.y, 0);
}

}  // namespace
}  // namespace controls_test

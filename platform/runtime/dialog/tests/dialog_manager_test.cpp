// The dialog manager inside one program, without a device server: dialogs made from
// compiled templates, dialog units, controls by id, and the dialog keys.
#include <gtest/gtest.h>

#include <ce/dialog.h>
#include <ce/gdi.h>
#include <ce/process.h>
#include <ce/window.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "resource/testing/script_image.h"

namespace {

// These ids repeat the numbers in template 100, in template order, so a change to either has to be
// made in both.
constexpr WORD kDefault = 1001, kPlain = 1002, kDisabled = 1003, kList = 1004, kGroupMate = 1005,
               kNextGroup = 1006, kGreedy = 1007;
constexpr DWORD kDefStyle = 0x0001;  // BS_DEFPUSHBUTTON
// Controls of the test's own classes: "TestKey" answers WM_GETDLGCODE as a push button does,
// "TestGreedy" asks for every key, "ListBox" stands for a class a template names by atom.
constexpr char kScript[] = R"(
100 DIALOG 10, 20, 174, 114
STYLE WS_POPUP | DS_ABSALIGN
FONT 8, "System"
BEGIN
  CONTROL "a", 1001, "TestKey", WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 5, 40, 14
  CONTROL "b", 1002, "TestKey", WS_TABSTOP, 50, 5, 40, 14
  CONTROL "c", 1003, "TestKey", WS_TABSTOP | WS_DISABLED, 95, 5, 40, 14
  CONTROL "list", 1004, "ListBox", WS_TABSTOP | WS_GROUP, 5, 30, 40, 40
  CONTROL "d", 1005, "TestKey", 0, 50, 30, 40, 14
  CONTROL "e", 1006, "TestKey", WS_GROUP, 95, 30, 40, 14
  CONTROL "f", 1007, "TestGreedy", 0, 140, 30, 30, 14
END
101 DIALOGEX 3, 4, 470, 287
STYLE WS_POPUP | DS_ABSALIGN
FONT 10, "Microsoft Sans Serif", 400, 0, 0
BEGIN
END
102 DIALOG 0, 0, 50, 50
BEGIN
  CONTROL "x", 1, "NoSuchClass", 0, 0, 0, 10, 10
END
103 DIALOG 0, 0, 40, 40
STYLE WS_POPUP | DS_CENTER
BEGIN
END
)";

// One message as a window procedure received it; the sender's lparam is not kept.
struct Seen {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
};
// The procedures below append here in order of arrival. Making a dialog already logs fonts and
// WM_INITDIALOG, so a test clears the log before a step whose messages it examines.
std::vector<Seen> g_seen;
// The answer RecordingDialogProc gives to WM_INITDIALOG; TRUE leaves it to the dialog manager to
// set the first focus.
BOOL g_init_result = TRUE;

// The low style bit picks the answer to WM_GETDLGCODE, so in template 100 only "a" reports itself
// as the default push button and the other TestKey controls as plain ones.
LRESULT CALLBACK KeyProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETDLGCODE)
    return (GetWindowLongW(hwnd, GWL_STYLE) & kDefStyle) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
  if (message == WM_SETFONT || message == WM_KEYDOWN) g_seen.push_back({hwnd, message, wparam});
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Claims every key, so the dialog has to pass Tab and Esc on instead of acting on them; the logged
// WM_KEYDOWN is the proof that the key arrived. Unlike KeyProc it does not log WM_SETFONT.
LRESULT CALLBACK GreedyProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  if (message == WM_KEYDOWN) g_seen.push_back({hwnd, message, wparam});
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Commands are logged but answered with FALSE, so the dialog's default handling still runs for
// them.
BOOL CALLBACK RecordingDialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG || message == WM_COMMAND) g_seen.push_back({hwnd, message, wparam});
  return message == WM_INITDIALOG ? g_init_result : FALSE;
}

struct Units {
  int x, y;
};

// The platform's formula, worked out here from the font alone.
Units FormulaUnits(LPCWSTR face, int points) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A negative height asks for the character height without internal leading. At 96 dots per inch
  // 8 points give MulDiv(8, 96, 72) = 11 and 10 points give 13.
  HFONT font = CreateFontW(-MulDiv(points, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
  // With a null face the stock system font is measured, and the font created above is only deleted
  // again.
  HGDIOBJ old = SelectObject(dc, face ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SIZE extent{};
  TEXTMETRICW tm{};
  GetTextExtentPoint32W(dc, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
  GetTextMetricsW(dc, &tm);
  // The old font goes back first, because a font should not be deleted while it is selected into a
  // device context.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  // The horizontal unit is the average width of the 52 letters, rounded to nearest: an extent of
  // 390 gives 390 / 26 = 15, then (15 + 1) / 2 = 8, for a true average of 7.5.
  return Units{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

// Make creates dialogs from the script's templates, Key feeds them key presses, and Commands reads
// back from the log what the dialog procedure was told.
class DialogManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    unsetenv("DEVSIM_ROOT");
    const std::pair<LPCWSTR, WNDPROC> classes[] = {
        {u"TestKey", KeyProc}, {u"TestGreedy", GreedyProc}, {u"ListBox", DefWindowProcW}};
    // Registration lasts for the process, so it is done once for the suite, before any template
    // that names these classes is used.
    for (const auto& [name, proc] : classes) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = proc;
      wc.lpszClassName = name;
      RegisterClassW(&wc);
    }
  }
  void SetUp() override {
    ASSERT_EQ(image_.Use(kScript), "");
    // The log and the answer are globals that outlive a test, so each test starts by resetting
    // them.
    g_seen.clear();
    g_init_result = TRUE;
  }
  void TearDown() override {
    // Every dialog Make returned is destroyed here, so a test that destroys one itself must also
    // take it out of made_.
    for (HWND h : made_) DestroyWindow(h);
  }
  HWND Make(WORD id, HWND owner = nullptr) {
    HWND h = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), owner, RecordingDialogProc, 77);
    // A failed creation is not recorded, so made_ holds real windows only, in the order they were
    // made.
    if (h) made_.push_back(h);
    return h;
  }
  // The dialog's answer to a key down on `target`: TRUE when it took it.
  BOOL Key(HWND dialog, HWND target, UINT vk) {
    // The message is handed straight to the dialog manager without passing through the queue. The
    // lparam of 1 is a repeat count of one.
    MSG msg{target, WM_KEYDOWN, vk, 1, 0, {0, 0}};
    return IsDialogMessageW(dialog, &msg);
  }
  // Only the low word is kept: it is the control id, while the high word carries the notification
  // code.
  std::vector<WPARAM> Commands() const {
    std::vector<WPARAM> ids;
    for (const Seen& s : g_seen)
      if (s.message == WM_COMMAND) ids.push_back(LOWORD(s.wparam));
    return ids;
  }

  ce::res::testing::ScriptImage image_;
  std::vector<HWND> made_;
};

TEST_F(DialogManagerTest, DialogUnitsFollowTheTemplateFontAsThePlatformComputesThem) {
  struct Case {
    WORD id;
    LPCWSTR face;
    int points;
    RECT dlu;  // left, top, width, height of the template
  };
  const Case cases[] = {{100, u"System", 8, {10, 20, 174, 114}}, {101, u"Microsoft Sans Serif", 10, {3, 4, 470, 287}}};
  for (const Case& c : cases) {
    HWND dialog = Make(c.id);
    ASSERT_NE(dialog, nullptr) << c.id;
    Units u = FormulaUnits(c.face, c.points);
    ASSERT_GT(u.x, 0);
    // Four horizontal and eight vertical dialog units make one base unit, so this rectangle maps
    // to exactly u.x by u.y pixels.
    RECT unit{0, 0, 4, 8};
    ASSERT_TRUE(MapDialogRect(dialog, &unit));
    EXPECT_EQ(unit.right, u.x) << c.id;
    EXPECT_EQ(unit.bottom, u.y) << c.id;
    RECT r;
    GetWindowRect(dialog, &r);
    // MulDiv rounds to nearest, which a plain division would not: if u.x were 7, a left of 10
    // would be 17.5 and come out as 18.
    EXPECT_EQ(r.left, MulDiv(c.dlu.left, u.x, 4)) << c.id;
    EXPECT_EQ(r.top, MulDiv(c.dlu.top, u.y, 8)) << c.id;
    EXPECT_EQ(r.right - r.left, MulDiv(c.dlu.right, u.x, 4)) << c.id;
    EXPECT_EQ(r.bottom - r.top, MulDiv(c.dlu.bottom, u.y, 8)) << c.id;
  }
  // Controls are placed in the same units: "b" at 50, 5, 40 x 14.
  Units system8 = FormulaUnits(u"System", 8);
  // The first case made template 100, so made_[0] is the dialog that has the controls.
  HWND b = GetDlgItem(made_[0], kPlain);
  RECT dialog_rect, r;
  GetWindowRect(made_[0], &dialog_rect);
  GetWindowRect(b, &r);
  // The template's style asks for no border or caption, so the window's corner is also the client
  // area's corner and screen rectangles can be subtracted directly.
  EXPECT_EQ(r.left - dialog_rect.left, MulDiv(50, system8.x, 4));
  EXPECT_EQ(r.top - dialog_rect.top, MulDiv(5, system8.y, 8));
  EXPECT_EQ(r.right - r.left, MulDiv(40, system8.x, 4));
  EXPECT_EQ(r.bottom - r.top, MulDiv(14, system8.y, 8));

  // The base units come from the system font and not from any dialog's font, hence the null face.
  Units system = FormulaUnits(nullptr, 0);
  LONG base = GetDialogBaseUnits();
  EXPECT_EQ(LOWORD(base), system.x);
  EXPECT_EQ(HIWORD(base), system.y);
}

TEST_F(DialogManagerTest, ControlsAreMadeWithTheDialogFontThenWmInitDialog) {
  HWND dialog = Make(100);
  ASSERT_NE(dialog, nullptr);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  // Every TestKey control had the dialog's font before WM_INITDIALOG, which names the
  // first tab stop; the dialog procedure's TRUE gave that control the focus.
  std::size_t init_at = g_seen.size();
  int fonts = 0;
  for (std::size_t i = 0; i < g_seen.size(); ++i) {
    if (g_seen[i].message == WM_SETFONT) {
      EXPECT_EQ(reinterpret_cast<HFONT>(g_seen[i].wparam), font);
      ++fonts;
    }
    // An init_at equal to the log's size means "not found yet", so only the first WM_INITDIALOG is
    // taken.
    if (g_seen[i].message == WM_INITDIALOG && init_at == g_seen.size()) init_at = i;
  }
  // Five controls are of class TestKey: 1001, 1002, 1003, 1005 and 1006. The list box and the
  // greedy control do not log their font.
  EXPECT_EQ(fonts, 5);
  ASSERT_LT(init_at, g_seen.size());
  // Being the last entry shows that no font reached a TestKey control after WM_INITDIALOG.
  EXPECT_EQ(init_at, g_seen.size() - 1);
  EXPECT_EQ(reinterpret_cast<HWND>(g_seen[init_at].wparam), GetDlgItem(dialog, kDefault));
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kDefault));
  // Not made visible: the template has no WS_VISIBLE.
  EXPECT_FALSE(IsWindowVisible(dialog));
  // The template names its class by the predefined atom of "LISTBOX".
  EXPECT_NE(GetDlgItem(dialog, kList), nullptr);
}

TEST_F(DialogManagerTest, AControlOfAMissingClassFailsTheWholeDialog) {
  // Cleared so that the code checked below must come from this creation.
  SetLastError(0);
  EXPECT_EQ(Make(102), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
  // The dialog window made before its control failed must be gone too. This also relies on
  // TearDown having destroyed the dialogs of earlier tests.
  EXPECT_EQ(FindWindowW(u"Dialog", nullptr), nullptr);
  // An id that no template has fails with an error of its own, distinct from that of a missing
  // class.
  EXPECT_EQ(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(999), nullptr, RecordingDialogProc, 0),
            nullptr);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
}

TEST_F(DialogManagerTest, ControlsByIdAndTheirTexts) {
  HWND dialog = Make(100);
  ASSERT_NE(dialog, nullptr);
  HWND b = GetDlgItem(dialog, kPlain);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetDlgCtrlID(b), kPlain);
  ASSERT_TRUE(SetDlgItemTextW(dialog, kPlain, u"changed"));
  // Room for four characters and the terminator, so "changed" is cut to "chan" and the returned
  // count is 4, while WM_GETTEXTLENGTH still reports all 7.
  WCHAR text[5];
  EXPECT_EQ(GetDlgItemTextW(dialog, kPlain, text, 5), 4u);
  EXPECT_EQ(std::u16string(text), u"chan");
  EXPECT_EQ(SendDlgItemMessageW(dialog, kPlain, WM_GETTEXTLENGTH, 0, 0), 7);
  SetLastError(0);
  EXPECT_EQ(GetDlgItem(dialog, 4242), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CONTROL_ID_NOT_FOUND);
  // A non-zero character is planted so that the check below proves the failed call wrote an empty
  // string.
  text[0] = u'x';
  EXPECT_EQ(GetDlgItemTextW(dialog, 4242, text, 5), 0u);
  EXPECT_EQ(text[0], 0);
}

TEST_F(DialogManagerTest, EscapeAndEnterBecomeCommands) {
  HWND dialog = Make(100);
  ASSERT_NE(dialog, nullptr);
  HWND plain = GetDlgItem(dialog, kPlain), list = GetDlgItem(dialog, kList);
  struct Case {
    const char* what;
    HWND target;
    UINT vk;
    WPARAM command;  // 0: none
  };
  const Case cases[] = {
      {"Esc anywhere", list, VK_ESCAPE, IDCANCEL},
      {"Enter on a push button clicks it", plain, VK_RETURN, kPlain},
      {"Enter elsewhere clicks the default button", list, VK_RETURN, kDefault},
      {"Enter on the dialog itself", dialog, VK_RETURN, kDefault},
  };
  for (const Case& c : cases) {
    g_seen.clear();
    EXPECT_TRUE(Key(dialog, c.target, c.vk)) << c.what;
    // Comparing the whole list also rules out a second command from the same key.
    EXPECT_EQ(Commands(), std::vector<WPARAM>{c.command}) << c.what;
  }
  // DM_SETDEFID names another default; a disabled one takes no Enter.
  SendMessageW(dialog, DM_SETDEFID, kDisabled, 0);
  // The reply packs the id into the low word and the DC_HASDEFID mark into the high word.
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(kDisabled, DC_HASDEFID));
  g_seen.clear();
  // The key still counts as taken although no command follows, so a message loop would not
  // dispatch it again.
  EXPECT_TRUE(Key(dialog, list, VK_RETURN));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(DialogManagerTest, EnterWithoutADefaultButtonIsIdOk) {
  HWND dialog = Make(103);
  ASSERT_NE(dialog, nullptr);
  // Template 103 has no controls and nothing set an id, so not even the DC_HASDEFID mark is
  // present.
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), 0);
  EXPECT_TRUE(Key(dialog, dialog, VK_RETURN));
  EXPECT_EQ(Commands(), std::vector<WPARAM>{IDOK});
  // DS_CENTER: the middle of the screen.
  RECT r;
  GetWindowRect(dialog, &r);
  // Halving odd sizes in integers can move the middle by a pixel, hence the tolerance of 1.
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(DialogManagerTest, TabAndArrowsMoveTheFocusUnlessTheControlWantsThem) {
  HWND dialog = Make(100);
  ASSERT_NE(dialog, nullptr);
  auto item = [&](WORD id) { return GetDlgItem(dialog, id); };
  struct Case {
    const char* what;
    WORD from;
    UINT vk;
    WORD focus;
  };
  // Tab stops: 1001, 1002, (1003 disabled), 1004. Groups: 1001-1003, 1004-1005, 1006-1007.
  const Case cases[] = {
      {"Tab to the next stop", kDefault, VK_TAB, kPlain},
      {"Tab passes a disabled stop", kPlain, VK_TAB, kList},
      {"Tab wraps round", kList, VK_TAB, kDefault},
      {"right within the group", kList, VK_RIGHT, kGroupMate},
      {"right wraps within the group", kGroupMate, VK_RIGHT, kList},
      {"up goes back, past the disabled control", kDefault, VK_UP, kPlain},
      {"down in the last group", kNextGroup, VK_DOWN, kGreedy},
      {"a control that wants every key keeps Tab", kGreedy, VK_TAB, kGreedy},
  };
  for (const Case& c : cases) {
    // Each case sets its own starting focus, because the one before may have moved it.
    SetFocus(item(c.from));
    g_seen.clear();
    // TRUE is expected for the greedy control as well: IsDialogMessageW delivers such a key
    // itself, so the caller must not dispatch it again.
    EXPECT_TRUE(Key(dialog, item(c.from), c.vk)) << c.what;
    EXPECT_EQ(GetFocus(), item(c.focus)) << c.what;
  }
  // What the greedy control asked for went to it, not to the dialog.
  SetFocus(item(kGreedy));
  g_seen.clear();
  EXPECT_TRUE(Key(dialog, item(kGreedy), VK_ESCAPE));
  EXPECT_TRUE(Commands().empty());
  // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back().hwnd, item(kGreedy));
  EXPECT_EQ(g_seen.back().wparam, VK_ESCAPE);
}

TEST_F(DialogManagerTest, MessagesOfOtherWindowsAreNotTheDialogs) {
  HWND dialog = Make(100);
  HWND other = Make(103);
  ASSERT_TRUE(dialog && other);
  // The target is neither this dialog nor a child of it, so FALSE leaves the message to the
  // caller's loop.
  EXPECT_FALSE(Key(dialog, other, VK_ESCAPE));
  EXPECT_TRUE(Commands().empty());
  EXPECT_FALSE(IsDialogMessageW(dialog, nullptr));
}

TEST_F(DialogManagerTest, CloseIsCancelAndEndingTwiceIsHarmless) {
  HWND dialog = Make(103);
  ASSERT_NE(dialog, nullptr);
  SendMessageW(dialog, WM_CLOSE, 0, 0);
  // The queue is emptied before the log is read, so a command that was posted and not sent is
  // counted too.
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  EXPECT_EQ(Commands(), std::vector<WPARAM>{IDCANCEL});
  EXPECT_TRUE(EndDialog(dialog, 5));
  // A second end still succeeds as long as the window exists; only after DestroyWindow does the
  // handle count as invalid.
  EXPECT_TRUE(EndDialog(dialog, 6));
  DestroyWindow(dialog);
  // Keeps TearDown from destroying the same handle again.
  made_.clear();
  EXPECT_FALSE(EndDialog(dialog, 7));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(MapDialogRect(dialog, nullptr));
}

}  // namespace

// The platform's own controls in dialogs made from templates, without a device server: one
// background colour for the dialog and its statics, a bitmap static showing the picture its
// template names, and the focus moved by the pen and by the dialog keys alike.
#include <gtest/gtest.h>

#include <ce/controls.h>
#include <ce/dialog.h>
#include <ce/gdi.h>
#include <ce/process.h>
#include <ce/window.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/testing/pen_routing.h"
#include "gdi/screen_target.h"
#include "resource/testing/script_image.h"

namespace {

constexpr WORD kLabel = 1001, kEdit = 1002, kPicture = 1003, kMissingPicture = 1004, kPush = 1005, kDefault = 1006,
               kOther = 1007;
constexpr char kScript[] = R"(
300 DIALOG 0, 0, 200, 120
STYLE WS_POPUP | WS_VISIBLE | DS_ABSALIGN
FONT 8, "System"
BEGIN
  LTEXT "Label", 1001, 4, 4, 60, 10
  EDITTEXT 1002, 4, 20, 80, 14, ES_AUTOHSCROLL
  CONTROL 130, 1003, "Static", SS_BITMAP, 100, 4, 40, 40
  CONTROL 131, 1004, "Static", SS_BITMAP, 150, 4, 20, 20
  PUSHBUTTON "Push", 1005, 4, 60, 40, 14
  DEFPUSHBUTTON "Default", 1006, 50, 60, 40, 14
  EDITTEXT 1007, 4, 80, 80, 14
END
130 BITMAP "red.bmp"
)";

struct Seen {
  UINT message;
  WPARAM wparam;
};
std::vector<Seen> g_seen;
HBRUSH g_dialog_brush = nullptr;

BOOL CALLBACK DialogProc(HWND, UINT message, WPARAM wparam, LPARAM) {
  // The clicks; the edits' own notifications are theirs to test.
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) g_seen.push_back({message, wparam});
  if (message == WM_CTLCOLORDLG && g_dialog_brush) return static_cast<BOOL>(reinterpret_cast<INT_PTR>(g_dialog_brush));
  return message == WM_INITDIALOG;
}

class DialogControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { unsetenv("DEVSIM_ROOT"); }
  void SetUp() override {
    image_.Write("red.bmp", ce::res::testing::BmpFile(24, 16, 0xFF0000));
    ASSERT_EQ(image_.Use(kScript), "");
    g_seen.clear();
    g_dialog_brush = nullptr;
  }
  void TearDown() override {
    if (dialog_) DestroyWindow(dialog_);
    if (g_dialog_brush) DeleteObject(g_dialog_brush);
  }
  HWND Open() {
    dialog_ = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(300), nullptr, DialogProc, 0);
    Pump();
    return dialog_;
  }
  HWND Item(WORD id) const { return GetDlgItem(dialog_, id); }
  static void Pump() { ce::controls::testing::PumpMessages(); }
  static std::uint32_t Pixel(int x, int y) { return ce::gdi::GetScreen().pixels[y * ce::gdi::kScreenWidth + x]; }
  static std::uint32_t Xrgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
  static RECT ScreenRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  // A key down on the focus window as the dialog's message loop hands it over.
  void Key(UINT vk) {
    MSG msg{GetFocus(), WM_KEYDOWN, vk, 1, 0, {0, 0}};
    IsDialogMessageW(dialog_, &msg);
    Pump();
  }
  void Tap(HWND control, int x, int y) {
    RECT r = ScreenRect(control);
    ce::controls::testing::SendPen(WM_LBUTTONDOWN, r.left + x, r.top + y);
    ce::controls::testing::SendPen(WM_LBUTTONUP, r.left + x, r.top + y);
    Pump();
  }
  std::vector<WPARAM> Commands() const {
    std::vector<WPARAM> out;
    for (const Seen& s : g_seen) out.push_back(s.wparam);
    return out;
  }
  static std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  ce::res::testing::ScriptImage image_;
  HWND dialog_ = nullptr;
};

TEST_F(DialogControlsTest, TheDialogAndItsStaticsShareTheSystemsDialogColour) {
  ASSERT_NE(Open(), nullptr);
  const std::uint32_t face = Xrgb(GetSysColor(COLOR_STATIC));
  RECT dialog = ScreenRect(dialog_), label = ScreenRect(Item(kLabel)), edit = ScreenRect(Item(kEdit));
  EXPECT_EQ(Pixel(dialog.right - 2, dialog.bottom - 2), face);
  EXPECT_EQ(Pixel(label.right - 1, label.bottom - 1), face);
  EXPECT_EQ(Pixel(edit.right - 3, edit.bottom - 3), Xrgb(GetSysColor(COLOR_WINDOW)));
  // The dialog's own answer to WM_CTLCOLORDLG is its background; its statics still ask for
  // theirs.
  DestroyWindow(dialog_);
  g_dialog_brush = CreateSolidBrush(RGB(0, 0, 160));
  ASSERT_NE(Open(), nullptr);
  dialog = ScreenRect(dialog_);
  label = ScreenRect(Item(kLabel));
  EXPECT_EQ(Pixel(dialog.right - 2, dialog.bottom - 2), 0x0000A0u);
  EXPECT_EQ(Pixel(label.right - 1, label.bottom - 1), face);
}

TEST_F(DialogControlsTest, ABitmapStaticShowsThePictureItsTemplateNames) {
  ASSERT_NE(Open(), nullptr);
  HWND picture = Item(kPicture);
  RECT r = ScreenRect(picture);
  EXPECT_EQ(r.right - r.left, 24);
  EXPECT_EQ(r.bottom - r.top, 16);
  EXPECT_EQ(Pixel(r.left, r.top), 0xFF0000u);
  EXPECT_EQ(Pixel(r.right - 1, r.bottom - 1), 0xFF0000u);
  auto shown = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(shown, nullptr);
  BITMAP info{};
  ASSERT_TRUE(GetObjectW(shown, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 24);
  // A picture the program lacks leaves the static empty, and the dialog is made all the same.
  EXPECT_EQ(SendMessageW(Item(kMissingPicture), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // Replaced, the loaded picture is handed back to the program, which may delete it.
  HDC screen = GetDC(nullptr);
  HBITMAP other = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(other)),
            reinterpret_cast<LRESULT>(shown));
  EXPECT_TRUE(DeleteObject(shown));
  DestroyWindow(dialog_);
  dialog_ = nullptr;
  EXPECT_TRUE(DeleteObject(other)) << "a picture the program gave stays the program's";
}

TEST_F(DialogControlsTest, APressAndTheDialogKeysMoveTheSameFocus) {
  ASSERT_NE(Open(), nullptr);
  HWND edit = Item(kEdit), other = Item(kOther);
  SetWindowTextW(edit, u"abcdef");
  SetWindowTextW(other, u"xyz");
  // The first tab stop had the focus from the start; a press moves it and puts the caret
  // where the pen went down, the edit's own way.
  ASSERT_EQ(GetFocus(), edit);
  Tap(Item(kPush), 10, 10);
  EXPECT_EQ(GetFocus(), Item(kPush));
  EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kPush, BN_CLICKED)});
  Tap(edit, 3, 5);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 0}));
  // The dialog brought to the front takes the focus without the edit hearing of it; a press
  // on the edit takes it back all the same.
  SetForegroundWindow(dialog_);
  ASSERT_EQ(GetFocus(), dialog_);
  Tap(edit, 3, 5);
  EXPECT_EQ(GetFocus(), edit);
  // Enter in the edit clicks the default button; Tab goes on from where the pen left the
  // focus, and an edit reached by Tab has its whole text selected.
  g_seen.clear();
  Key(VK_RETURN);
  EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kDefault, BN_CLICKED)});
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), Item(kPush));
  Key(VK_TAB);
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), other);
  EXPECT_EQ(Selection(other), (std::pair<DWORD, DWORD>{0, 3}));
  // Enter on the focused push button clicks it rather than the default one.
  Tap(Item(kPush), 10, 10);
  g_seen.clear();
  Key(VK_RETURN);
  EXPECT_EQ(Commands(), std::vector<WPARAM>{MAKEWPARAM(kPush, BN_CLICKED)});
}

}  // namespace

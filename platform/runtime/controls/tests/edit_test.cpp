// Edits: typing and its notifications, the selection rules of EM_SETSEL and EM_GETSEL, the
// text limit, read-only and number edits, texts cut to the caller's buffer, and the caret kept
// in view by scrolling.
#include "control_fixture.h"

namespace controls_test {
namespace {

class EditTest : public ControlTest {
 protected:
  HWND MakeEdit(DWORD style, int width = 200, LPCWSTR text = u"") {
    return Make(u"EDIT", text, WS_BORDER | style, 100, 100, width, 24, 9);
  }
  static std::pair<int, int> Sel(HWND edit) {
    DWORD start = 99, end = 99;
    LRESULT packed = SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(LOWORD(static_cast<DWORD_PTR>(packed)), start);
    EXPECT_EQ(HIWORD(static_cast<DWORD_PTR>(packed)), end);
    return {static_cast<int>(start), static_cast<int>(end)};
  }
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndTellsUpdateThenChange) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  Tap(150, 110);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(g_heard, std::vector<std::string>{Command(9, EN_SETFOCUS)});
  g_heard.clear();
  Type(u"abc");
  EXPECT_EQ(Text(edit), u"abc");
  EXPECT_EQ(g_heard.size(), 6u);
  EXPECT_EQ(g_heard[0], Command(9, EN_UPDATE));
  EXPECT_EQ(g_heard[1], Command(9, EN_CHANGE));
  EXPECT_EQ(SendMessageW(edit, EM_GETMODIFY, 0, 0), TRUE);

  Key(VK_LEFT);
  Type(u"X\b\b");  // in before the c, then out again with the b
  EXPECT_EQ(Text(edit), u"ac");
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Text(edit), u"c");
  // Control characters other than backspace type nothing.
  g_heard.clear();
  Type(u"\r\x1b\t");
  EXPECT_EQ(Text(edit), u"c");
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(EditTest, SetSelFollowsTheDeviceRules) {
  HWND edit = MakeEdit(0, 200, u"hello");
  struct Case {
    int start, end;
    std::pair<int, int> sel;
    const char* what;
  };
  const Case cases[] = {
      {1, 3, {1, 3}, "a range"},
      {4, 2, {2, 4}, "reversed"},
      {0, -1, {0, 5}, "everything"},
      {2, 99, {2, 5}, "past the end"},
      {-1, 0, {5, 5}, "start -1 drops the selection at the caret"},
      {3, 3, {3, 3}, "a caret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.start == -1) SendMessageW(edit, EM_SETSEL, 1, 5);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(c.start), static_cast<LPARAM>(c.end));
    EXPECT_EQ(Sel(edit), c.sel);
  }
  // The selection is replaced; the caret goes after the new text.
  SendMessageW(edit, EM_SETSEL, 1, 4);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"EY"));
  EXPECT_EQ(Text(edit), u"hEYo");
  EXPECT_EQ(Sel(edit), std::make_pair(3, 3));
  SendMessageW(edit, EM_REPLACESEL, FALSE, 0);  // no text: nothing in
  EXPECT_EQ(Text(edit), u"hEYo");
}

TEST_F(EditTest, LimitStopsTypingButNotTheProgram) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 30000);
  struct Case {
    WPARAM asked;
    LRESULT limit;
  };
  for (Case c : {Case{0, 0x7FFE}, Case{5, 5}, Case{0x12345678, 0x7FFE}, Case{static_cast<WPARAM>(-1), 0x7FFE}}) {
    SendMessageW(edit, EM_LIMITTEXT, c.asked, 0);
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), c.limit);
  }
  SendMessageW(edit, EM_LIMITTEXT, 3, 0);
  SetFocus(edit);
  g_heard.clear();
  Type(u"abcd");
  EXPECT_EQ(Text(edit), u"abc");
  EXPECT_EQ(g_heard.back(), Command(9, EN_MAXTEXT));
  // A replacement is cut to what fits; WM_SETTEXT is not limited.
  SendMessageW(edit, EM_SETSEL, 1, 2);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"1234"));
  EXPECT_EQ(Text(edit), u"a1c");
  SetWindowTextW(edit, u"a much longer text");
  EXPECT_EQ(Text(edit), u"a much longer text");
  EXPECT_EQ(SendMessageW(edit, EM_GETMODIFY, 0, 0), FALSE);
}

TEST_F(EditTest, StylesFilterWhatIsTyped) {
  struct Case {
    DWORD style;
    std::u16string typed, result;
  };
  const Case cases[] = {
      {ES_NUMBER, u"a1b2", u"12"},
      {ES_UPPERCASE, u"aBc", u"ABC"},
      {ES_LOWERCASE, u"aBc", u"abc"},
      {ES_READONLY, u"abc", u""},
  };
  for (const Case& c : cases) {
    HWND edit = MakeEdit(ES_AUTOHSCROLL | c.style);
    SetFocus(edit);
    Type(c.typed);
    EXPECT_EQ(Text(edit), c.result);
    DestroyWindow(edit);
  }
  // A read-only edit still takes the program's replacement, and asks for the static colours.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HWND edit = MakeEdit(ES_READONLY);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"ro"));
  EXPECT_EQ(Text(edit), u"ro");
  Pump();
  EXPECT_EQ(Pixel(290, 110), Xrgb(GetSysColor(COLOR_STATIC)));
  SendMessageW(edit, EM_SETREADONLY, FALSE, 0);
  Pump();
  EXPECT_EQ(Pixel(290, 110), Xrgb(GetSysColor(COLOR_WINDOW)));
  g_colour_answer = red;
  InvalidateRect(edit, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Pixel(290, 110), 0x00FF0000u);
  DeleteObject(red);
}

TEST_F(EditTest, GetTextCutsToTheBufferWithATerminator) {
  HWND edit = MakeEdit(0, 200, u"abcdef");
  struct Case {
    int size;
    int copied;
    std::u16string text;
  };
  for (Case c : {Case{1, 0, u""}, Case{4, 3, u"abc"}, Case{7, 6, u"abcdef"}, Case{100, 6, u"abcdef"}}) {
    WCHAR buffer[8] = {u'#', u'#', u'#', u'#', u'#', u'#', u'#', u'#'};
    int size = std::min(c.size, 8);
    EXPECT_EQ(SendMessageW(edit, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)), c.copied);
    EXPECT_EQ(std::u16string(buffer), c.text);
    if (size < 8) {
      EXPECT_EQ(buffer[size], u'#');  // nothing past the buffer
    }
  }
  EXPECT_EQ(SendMessageW(edit, WM_GETTEXT, 10, 0), 0);
  EXPECT_EQ(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 6);
  EXPECT_EQ(SendMessageW(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

// The column of the field where the caret shows: the pixels there are the inverse of what
// the same field shows without the focus. -1 when there is none.
int CaretColumn(HWND edit, HWND elsewhere, const RECT& field) {
  auto snapshot = [&] {
    std::vector<std::uint32_t> pixels;
    for (int y = field.top; y < field.top + 10; ++y)
      for (int x = field.left; x < field.right; ++x) pixels.push_back(ControlTest::Pixel(x, y));
    return pixels;
  };
  const std::vector<std::uint32_t> with = snapshot();
  SetFocus(elsewhere);
  ControlTest::Pump();
  const std::vector<std::uint32_t> without = snapshot();
  SetFocus(edit);
  ControlTest::Pump();
  const int width = field.right - field.left;
  for (int x = 0; x < width; ++x) {
    bool inverted = true;
    for (int row = 0; row < 10; ++row) {
      std::size_t i = static_cast<std::size_t>(row * width + x);
      inverted = inverted && with[i] == (without[i] ^ 0x00FFFFFFu);
    }
    if (inverted) return field.left + x;
  }
  return -1;
}

TEST_F(EditTest, AutoScrollKeepsTheCaretAndTheTextsEndInView) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL, 80);
  SetFocus(edit);
  Type(u"0123456789012345678901234567890");
  EXPECT_EQ(Text(edit).size(), 31u);
  const RECT r = ScreenRect(edit);
  const RECT field{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  // The last characters and the caret sit at the field's right end; the text's start has
  // scrolled out of view on the left, so ink reaches both ends.
  RECT ink = InkBox(field, GetSysColor(COLOR_WINDOW));
  EXPECT_GE(ink.right, field.right - 2);
  EXPECT_LE(ink.left, field.left + 1);
  EXPECT_EQ(CaretColumn(edit, host_, field), field.right - 1);
  // Home brings the start back, with the caret at the left edge.
  Key(VK_HOME);
  EXPECT_EQ(CaretColumn(edit, host_, field), field.left);
  Key(VK_END);
  EXPECT_EQ(CaretColumn(edit, host_, field), field.right - 1);

  // Without ES_AUTOHSCROLL typing stops at the right edge.
  HWND fixed = Make(u"EDIT", u"", WS_BORDER, 100, 200, 60, 24, 10);
  SetFocus(fixed);
  g_heard.clear();
  Type(u"0123456789012345678901234567890");
  const std::u16string kept = Text(fixed);
  EXPECT_GT(kept.size(), 3u);
  EXPECT_LT(kept.size(), 31u);
  EXPECT_EQ(g_heard.back(), Command(10, EN_MAXTEXT));
}

}  // namespace
}  // namespace controls_test

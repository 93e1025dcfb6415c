// Combo boxes: the item messages and their error results, sorting, the field's text in both
// kinds, and the dropped list: opened by a tap, chosen from by a tap, closed by a tap outside,
// with its notifications in order.
#include "control_fixture.h"

namespace controls_test {
namespace {

// The combo box has control id 4, hence Command(4, ...) in the expected notifications. Its
// top-left corner is at (100, 100), so a tap at (140, 110) lands on its field.
class ComboBoxTest : public ControlTest {
 protected:
  // The height given at creation covers the field and the room for the dropped list; the window
  // itself shrinks to the field.
  HWND MakeCombo(DWORD style, int drop_height = 120) {
    return Make(u"COMBOBOX", u"", style | WS_VSCROLL, 100, 100, 150, 24 + drop_height, 4);
  }
  static void Add(HWND combo, std::initializer_list<const char16_t*> texts) {
    for (const char16_t* t : texts) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  }
  // The buffer starts empty, so a failed CB_GETLBTEXT reads as an empty text. Test items must stay
  // under 64 characters, since the message is given no buffer size.
  static std::u16string Item(HWND combo, int index) {
    WCHAR buffer[64] = u"";
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
  static std::vector<std::u16string> Items(HWND combo) {
    std::vector<std::u16string> out;
    for (int i = 0; i < SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) out.push_back(Item(combo, i));
    return out;
  }
  // Finds the list by class alone, so a test that calls this should make just one combo box.
  static HWND List() { return FindWindowW(u"ComboLBox", nullptr); }
};

TEST_F(ComboBoxTest, SortedComboBoxesPlaceEachItemByItsTextWithoutRegardToCase) {
  HWND sorted = MakeCombo(CBS_DROPDOWN | CBS_SORT);
  HWND plain = MakeCombo(CBS_DROPDOWNLIST);
  // Comparing plain character codes would put "middle" after "Simple", since capitals come first
  // there; the sorted result below shows that case is ignored. The empty text sorts before
  // everything.
  for (HWND combo : {sorted, plain}) Add(combo, {u"Simple", u"Midding", u"Difficult", u"middle", u""});
  EXPECT_EQ(Items(sorted), (std::vector<std::u16string>{u"", u"Difficult", u"Midding", u"middle", u"Simple"}));
  EXPECT_EQ(Items(plain), (std::vector<std::u16string>{u"Simple", u"Midding", u"Difficult", u"middle", u""}));
  // "b" belongs between the empty text and "Difficult", so it gets index 1.
  EXPECT_EQ(SendMessageW(sorted, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"b")), 1);
  // CB_INSERTSTRING goes where it is told, sorted or not.
  EXPECT_EQ(SendMessageW(sorted, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"zz")), 0);
  // Five items, then "b" and "zz", make seven, so the end is index 7.
  EXPECT_EQ(SendMessageW(sorted, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"aa")), 7);
  EXPECT_EQ(SendMessageW(sorted, CB_INSERTSTRING, 99, reinterpret_cast<LPARAM>(u"x")), CB_ERR);
}

TEST_F(ComboBoxTest, ItemMessagesGiveTheDeviceResults) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  // "Two" and "two" differ only in case, which gives the exact searches two matches to step
  // between and wrap round to.
  Add(combo, {u"one", u"Two", u"three", u"two"});
  WCHAR buffer[16];
  // The rows build on each other: item 2 has to be selected before item 0 is deleted, and the
  // deletion comes last because it shifts the indexes the earlier rows use.
  ExpectAnswers(combo, {
      {"text of an item", CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(buffer), 3},
      {"text past the end", CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(buffer), CB_ERR},
      {"text of -1", CB_GETLBTEXT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(buffer), CB_ERR},
      {"text into no buffer", CB_GETLBTEXT, 0, 0, CB_ERR},
      {"length", CB_GETLBTEXTLEN, 2, 0, 5},
      {"length past the end", CB_GETLBTEXTLEN, 9, 0, CB_ERR},
      {"exact, any case", CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"TWO"), 1},
      {"exact after 1 finds the next", CB_FINDSTRINGEXACT, 1, reinterpret_cast<LPARAM>(u"two"), 3},
      {"exact wraps round to the start", CB_FINDSTRINGEXACT, 3, reinterpret_cast<LPARAM>(u"two"), 1},
      {"exact start out of range searches all", CB_FINDSTRINGEXACT, 40, reinterpret_cast<LPARAM>(u"one"), 0},
      {"exact is not a prefix", CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"th"), CB_ERR},
      {"exact of no text", CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), 0, CB_ERR},
      {"prefix", CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"th"), 2},
      {"selection out of range", CB_SETCURSEL, 4, 0, CB_ERR},
      {"selection of an item", CB_SETCURSEL, 2, 0, 2},
      {"delete past the end", CB_DELETESTRING, 4, 0, CB_ERR},
      {"delete gives the count left", CB_DELETESTRING, 0, 0, 3},
  });
  // The selection followed its item ("three") down when "one" went.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Text(combo), u"three");
  // Clearing the selection with -1 answers CB_ERR although it works; the next two checks show that
  // it did.
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(Text(combo), u"");
  // Selects an item first, so that the clearing by the bad index can be seen.
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SendMessageW(combo, CB_SETCURSEL, 77, 0);  // out of range clears it too
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_RESETCONTENT, 0, 0), CB_OKAY);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBoxTest, TheFieldsTextIsTheEditsOrTheSelectedItems) {
  HWND drop = MakeCombo(CBS_DROPDOWN | CBS_SORT);
  HWND list = MakeCombo(CBS_DROPDOWNLIST);
  for (HWND combo : {drop, list}) Add(combo, {u"Simple", u"Midding", u"Difficult"});
  EXPECT_TRUE(SetWindowTextW(drop, u"Midding"));
  EXPECT_EQ(Text(drop), u"Midding");
  EXPECT_EQ(SendMessageW(drop, CB_GETCURSEL, 0, 0), CB_ERR);  // the text alone selects nothing
  // A drop-down list has no edit field to take a text, so WM_SETTEXT is refused and the field
  // stays empty, even though "Simple" is one of its items.
  EXPECT_EQ(SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"Simple")), CB_ERR);
  EXPECT_EQ(Text(list), u"");
  SendMessageW(list, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(Text(list), u"Midding");
  // Room for three characters and the terminator, so "Midding" is cut to "Mid".
  WCHAR small[4];
  EXPECT_EQ(GetWindowTextW(list, small, 4), 3);
  EXPECT_EQ(std::u16string(small), u"Mid");
  // Typing goes to the drop-down's field only.
  SetFocus(drop);
  // Taking the focus notifies the parent too; clearing here leaves only what the typing causes.
  g_heard.clear();
  Type(u"x");
  EXPECT_EQ(Text(drop), u"x");  // the focus selected the whole text, so it was replaced
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_EDITUPDATE), Command(4, CBN_EDITCHANGE)}));
  SetFocus(list);
  Type(u"d");  // a letter goes to the next item beginning with it
  EXPECT_EQ(Text(list), u"Difficult");
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ComboBoxTest, TheWindowKeepsTheFieldsHeightAndTheListDropsBelowIt) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST, 120);
  Add(combo, {u"a", u"b", u"c"});
  RECT field = ScreenRect(combo);
  // Made 144 high, the window keeps only its field; the other 120 or so are the list's room.
  EXPECT_LT(field.bottom - field.top, 40);
  EXPECT_EQ(field.top, 100);
  Tap(140, 110);
  HWND list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
  RECT dropped = ScreenRect(list);
  EXPECT_EQ(dropped.top, field.bottom);
  EXPECT_EQ(dropped.left, field.left);
  EXPECT_EQ(dropped.right, field.right);
  // Three items of the list's item height, inside its frame.
  const LRESULT item = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  // The 2 is the frame, one pixel at the top and one at the bottom. The list shrinks to its three
  // items instead of filling the room it was given.
  EXPECT_EQ(dropped.bottom - dropped.top, 3 * item + 2);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
  // Valid indexes are 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 3, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 3, 0), LB_ERR);
  // The list is drawn in the window colour with its frame.
  EXPECT_EQ(Pixel(dropped.left, dropped.top), Xrgb(GetSysColor(COLOR_WINDOWFRAME)));
  // A point inside the frame in the last row, far to the right of its one-letter text. Nothing is
  // selected, so the row is not highlighted.
  EXPECT_EQ(Pixel(dropped.right - 4, dropped.bottom - 3), Xrgb(GetSysColor(COLOR_WINDOW)));
}

TEST_F(ComboBoxTest, ATapOnAnItemChoosesItAndATapOutsideCancels) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  Add(combo, {u"a", u"b", u"c"});
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  Tap(140, 110);
  EXPECT_EQ(GetFocus(), combo);
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_SETFOCUS), Command(4, CBN_DROPDOWN)}));
  HWND list = List();
  const RECT dropped = ScreenRect(list);
  const LRESULT item = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  // The item that was selected is lit.
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  // One pixel of frame plus half an item is the middle of the first row, and the right end is
  // clear of the letter.
  EXPECT_EQ(Pixel(dropped.right - 5, dropped.top + 1 + static_cast<int>(item) / 2), Xrgb(GetSysColor(COLOR_HIGHLIGHT)));

  g_heard.clear();
  // Past the frame and two whole rows, then 2 pixels into the third: with items 16 high that is
  // 35, inside the row from 33 to 48.
  Tap(dropped.left + 10, dropped.top + 1 + static_cast<int>(item) * 2 + 2);  // "c"
  // The order matters to a program: the new selection is announced before the list reports that it
  // closed.
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_SELCHANGE), Command(4, CBN_SELENDOK),
                                               Command(4, CBN_CLOSEUP)}));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Text(combo), u"c");
  EXPECT_FALSE(IsWindowVisible(list));
  // A capture left behind would keep drawing pen messages to the window that holds it, wherever
  // the pen went down.
  EXPECT_EQ(GetCapture(), nullptr);

  Tap(140, 110);
  g_heard.clear();
  Tap(600, 400);  // outside
  // Closing this way reports a cancel in place of CBN_SELENDOK, and the selection made before
  // stays.
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_SELENDCANCEL), Command(4, CBN_CLOSEUP)}));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_FALSE(IsWindowVisible(list));

  // Tapping the same item again changes nothing, so no CBN_SELCHANGE.
  Tap(140, 110);
  g_heard.clear();
  // The rectangle from the first drop still holds, as neither the combo box nor its number of
  // items has changed.
  Tap(dropped.left + 10, dropped.top + 1 + static_cast<int>(item) * 2 + 2);
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_SELENDOK), Command(4, CBN_CLOSEUP)}));
}

TEST_F(ComboBoxTest, KeysMoveTheSelectionAndWorkTheDroppedList) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST);
  Add(combo, {u"a", u"b", u"c"});
  SetFocus(combo);
  g_heard.clear();
  // With nothing selected at first, the steps go to 0, 1, 2, stay at 2, then go up to 1: five keys
  // but four changes.
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) Key(key);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  // The fourth step down found no item below the last.
  EXPECT_EQ(g_heard, (std::vector<std::string>(4, Command(4, CBN_SELCHANGE))));
  // Dropped, Enter and Esc belong to the list, which a dialog manager learns from the code.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // A dialog manager passes the key message it is about to handle along with WM_GETDLGCODE;
  // DLGC_WANTMESSAGE in the answer claims that key for the control.
  MSG enter{combo, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_EQ(SendMessageW(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)),
            DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTMESSAGE);
  g_heard.clear();
  Key(VK_DOWN);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);  // only lit so far
  Key(VK_RETURN);
  // Down moved the light from 1 to 2, and only Enter turned it into the selection, which is why
  // CBN_SELCHANGE arrives now.
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(g_heard, (std::vector<std::string>{Command(4, CBN_SELCHANGE), Command(4, CBN_SELENDOK),
                                               Command(4, CBN_CLOSEUP)}));
  // With the list closed the same Enter is no longer claimed, so a dialog can use it for its
  // default button.
  EXPECT_EQ(SendMessageW(combo, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)),
            DLGC_WANTARROWS | DLGC_WANTCHARS);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // Lights item 1, so Esc has something to throw away; the selection is still 2 afterwards.
  Key(VK_UP);
  Key(VK_ESCAPE);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  // Losing the focus closes the list.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  SetFocus(host_);
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
}

TEST_F(ComboBoxTest, ALongListScrollsByItsBar) {
  // A drop height of 60 is too little for 20 items, which forces the list to scroll.
  HWND combo = MakeCombo(CBS_DROPDOWNLIST, 60);
  for (int i = 0; i < 20; ++i) {
    std::u16string text = u"item " + std::u16string(1, static_cast<char16_t>(u'A' + i));
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  Tap(140, 110);
  HWND list = List();
  const RECT dropped = ScreenRect(list);
  // Takes off the two frame pixels; the division counts whole rows.
  const int rows = (dropped.bottom - dropped.top - 2) / static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  EXPECT_LT(rows, 20);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);
  // The bar's down arrow at the bottom right.
  Tap(dropped.right - 5, dropped.bottom - 5);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 1);
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);  // the bar does not close it
  // Keys keep the lit item in view.
  for (int i = 0; i < 20; ++i) Key(VK_DOWN);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 19);
  // The last item sits in the bottom row: with 3 rows the top would be 17, showing 17, 18 and 19.
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 20 - rows);
}

}  // namespace
}  // namespace controls_test

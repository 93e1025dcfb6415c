// List views: report rows under their header (or none), sub-items, sorted insertion, the
// item messages' error results, tap selection with its notifications, icon view scrolled by
// the spacing, and a window region that clips what shows and where taps land.
#include "control_fixture.h"

namespace controls_test {
namespace {

// Drives list views by raw messages so that each test can check the control's own answer. The
// lists get id 3, so what the parent hears from them starts with "notify 3". Part answers in the
// list's own coordinates, while Pixel, Count and Tap work on the screen, so tests add the window's
// origin in between. Painted results are read only after a Pump, because a changed list draws when
// its messages are handled.
class ListViewTest : public ControlTest {
 protected:
  HWND MakeList(DWORD style, int x = 100, int y = 100, int w = 300, int h = 200) {
    return Make(WC_LISTVIEWW, u"", style, x, y, w, h, 3);
  }
  // Returns the index where the item landed, which in a sorted list can differ from the one asked
  // for, or -1 when the insertion is refused.
  static int Insert(HWND list, int index, const char16_t* text, int image = 0) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    return static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  }
  // The row travels in wParam and only the column in the structure. Column 0 is the item's label
  // itself.
  static BOOL SetSub(HWND list, int index, int sub, const char16_t* text) {
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = const_cast<LPWSTR>(text);
    return static_cast<BOOL>(SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
  }
  // The buffer starts as "#", so a message that writes nothing reads back as "#" and can't be
  // mistaken for an empty text.
  static std::u16string Get(HWND list, int index, int sub = 0) {
    WCHAR buffer[64] = u"#";
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = buffer;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return buffer;
  }
  // Expects the new column to land exactly at the index asked for, so callers add columns from 0
  // upwards without gaps.
  static void Column(HWND list, int index, const char16_t* text, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<LPWSTR>(text);
    EXPECT_EQ(SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)), index);
  }
  static RECT Part(HWND list, int index, int part) {
    // LVM_GETITEMRECT reads the wanted part from the left member on the way in, then overwrites
    // the whole rectangle with the answer.
    RECT r{part, 0, 0, 0};
    EXPECT_TRUE(SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  // The icon view of the executable browser: 50 x 50 images, spacing 150 x 123, grey.
  HWND IconView(int count, HIMAGELIST* images) {
    // No view style is given, and LVS_ICON is zero, so this is an icon view. A width of 330 holds
    // two columns of 150 and leaves 30 pixels over at the right.
    HWND list = MakeList(WS_TABSTOP | LVS_SORTASCENDING, 100, 50, 330, 300);
    *images = ImageList_Create(50, 50, 0xFF, 1, 1000);
    HBITMAP picture = SolidBitmap(50, 50, RGB(200, 0, 0));
    ImageList_Add(*images, picture, nullptr);
    // ImageList_Add copies the pixels, so the bitmap can go at once.
    DeleteObject(picture);
    SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, RGB(172, 172, 172));
    SendMessageW(list, LVM_SETTEXTCOLOR, 0, 0);
    SendMessageW(list, LVM_SETBKCOLOR, 0, RGB(172, 172, 172));
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(*images));
    SendMessageW(list, LVM_SETICONSPACING, 0, MAKELPARAM(150, 123));
    // Each name is inserted at index 0 and the sort puts it in place, so index 0 is "itema", index
    // 1 "itemb" and so on. Without the sort, four items would come out reversed, with "itemd"
    // first. One letter per item limits the count to 26 for a to z.
    for (int i = 0; i < count; ++i) {
      std::u16string name = u"item" + std::u16string(1, static_cast<char16_t>(u'a' + i));
      Insert(list, 0, name.c_str());
    }
    Pump();
    return list;
  }
};

TEST_F(ListViewTest, ReportRowsShowTheirSubItemsUnderTheHeaderOrWithoutOne) {
  HWND with = MakeList(LVS_REPORT | WS_BORDER, 100, 100, 200, 120);
  HWND without = MakeList(LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER, 400, 100, 200, 120);
  for (HWND list : {with, without}) {
    Column(list, 0, u"No.", 50);
    Column(list, 1, u"Result", 100);
    for (int i = 0; i < 3; ++i) {
      // The current count is used as the index, so each row is appended, and it also gives the
      // label: count 0 makes "1", count 2 makes "3".
      int n = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
      std::u16string number(1, static_cast<char16_t>(u'1' + n));
      EXPECT_EQ(Insert(list, n, number.c_str()), n);
      EXPECT_TRUE(SetSub(list, n, 1, i == 1 ? u"Failure" : u"Succeed"));
    }
  }
  Pump();
  EXPECT_EQ(Get(with, 1, 0), u"2");
  EXPECT_EQ(Get(with, 1, 1), u"Failure");
  // The header's face at the top of one, the window colour at the top of the other.
  EXPECT_EQ(Pixel(130, 104), Xrgb(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(Pixel(430, 102), Xrgb(GetSysColor(COLOR_WINDOW)));
  const RECT with_first = Part(with, 0, LVIR_BOUNDS);
  const RECT without_first = Part(without, 0, LVIR_BOUNDS);
  EXPECT_GT(with_first.top, without_first.top);
  // The bounds cover the columns, 50 + 100, and not the full width of the list.
  EXPECT_EQ(with_first.right - with_first.left, 150);
  // Each row's texts: the number in column 0, the result from x 50 on.
  for (int row = 0; row < 3; ++row) {
    RECT r = Part(without, row, LVIR_BOUNDS);
    RECT number{400 + r.left, 100 + r.top, 400 + r.left + 50, 100 + r.bottom};
    RECT result{400 + r.left + 50, 100 + r.top, 400 + r.left + 150, 100 + r.bottom};
    EXPECT_GT(CountOther(number, GetSysColor(COLOR_WINDOW)), 0) << row;
    EXPECT_GT(CountOther(result, GetSysColor(COLOR_WINDOW)), 0) << row;
  }
  RECT below = Part(without, 2, LVIR_BOUNDS);
  // The list covers x 400 to 600 and y 100 to 220. The rectangle stays one pixel inside the left,
  // right and bottom edges so that the border doesn't count as ink.
  EXPECT_EQ(CountOther(RECT{401, 100 + below.bottom, 599, 219}, GetSysColor(COLOR_WINDOW)), 0);
}

TEST_F(ListViewTest, ItemMessagesGiveTheDeviceResults) {
  HWND list = MakeList(LVS_REPORT);
  Column(list, 0, u"A", 60);
  Column(list, 1, u"B", 60);
  // An index past the end is brought back to the count, here 0. The next insertion at 0 then
  // pushes "appended" down to row 1, where the text checks below look for it.
  EXPECT_EQ(Insert(list, 5, u"appended"), 0);
  EXPECT_EQ(Insert(list, 0, u"first"), 0);
  EXPECT_EQ(Insert(list, -1, u"x"), -1);
  LVITEMW sub{};
  sub.mask = LVIF_TEXT;
  sub.iSubItem = 1;
  EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&sub)), -1);  // no sub-items
  EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, 0), -1);
  // There are two rows and two columns, so row 2 and column 2 are the first ones out of range.
  EXPECT_FALSE(SetSub(list, 2, 1, u"no row"));
  EXPECT_FALSE(SetSub(list, 0, 2, u"no column"));
  EXPECT_FALSE(SetSub(list, 0, -1, u"no such"));
  EXPECT_TRUE(SetSub(list, 0, 1, nullptr));  // no text: empty
  EXPECT_EQ(Get(list, 0, 1), u"");

  // Texts cut to the buffer with a terminator; nothing for rows that are not there.
  WCHAR small[4] = {u'#', u'#', u'#', u'#'};
  LVITEMW get{};
  get.pszText = small;
  get.cchTextMax = 3;
  // The size of 3 includes the terminator: "appended" gives "ap" and a zero, and the answer counts
  // only the 2 characters. The fourth element must keep its mark.
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&get)), 2);
  EXPECT_EQ(std::u16string(small), u"ap");
  EXPECT_EQ(small[3], u'#');
  // A missing row still empties the buffer, so the "ap" from the call before doesn't linger.
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 2, reinterpret_cast<LPARAM>(&get)), 0);
  EXPECT_EQ(small[0], 0);
  get.pszText = nullptr;
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&get)), 0);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 0, 0), 0);

  // The deletions in this table are refused, so two rows and two columns remain for the steps that
  // follow. A start of -1 means before the first item, which is why the search from there finds
  // item 0.
  ExpectAnswers(list, {
      {"count", LVM_GETITEMCOUNT, 0, 0, 2},
      {"next from -1, none selected", LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED, -1},
      {"next of all", LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_ALL, 0},
      {"next after the last", LVM_GETNEXTITEM, 1, LVNI_ALL, -1},
      {"next from below -1", LVM_GETNEXTITEM, static_cast<WPARAM>(-2), LVNI_ALL, -1},
      {"delete past the end", LVM_DELETEITEM, 2, 0, FALSE},
      {"ensure visible past the end", LVM_ENSUREVISIBLE, 9, FALSE, FALSE},
      {"state past the end", LVM_GETITEMSTATE, 9, LVIS_SELECTED, 0},
      {"rect into nothing", LVM_GETITEMRECT, 0, 0, FALSE},
      {"column width past the end", LVM_GETCOLUMNWIDTH, 5, 0, 0},
      {"column width", LVM_GETCOLUMNWIDTH, 1, 0, 60},
      {"delete a column past the end", LVM_DELETECOLUMN, 2, 0, FALSE},
      {"no header window", LVM_GETHEADER, 0, 0, 0},
  });
  // Widths are held to 16 bits; many of the widest still paint.
  for (int i = 2; i < 100; ++i) {
    // Columns 2 to 99 each ask for 0x7FFFFFFF and get 0x7FFF. Their total is 98 * 32767 + 120 =
    // 3211286 pixels, so sums of widths need more than 16 bits even though each single width fits.
    LVCOLUMNW wide{};
    wide.mask = LVCF_WIDTH;
    wide.cx = 0x7FFFFFFF;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&wide));
  }
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 50, 0), 0x7FFF);
  // Scrolls as far sideways as an int can ask, so the paint in Pump runs with an extreme
  // horizontal position.
  SendMessageW(list, LVM_SCROLL, 0x7FFFFFFF, 0);
  Pump();
  LVITEMW select{};
  // Only the bits named in stateMask are changed, so the state has to be given in both members.
  select.state = select.stateMask = LVIS_SELECTED;
  EXPECT_TRUE(SendMessageW(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&select)));
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, SortedInsertionPlacesEachItemByItsLabel) {
  HWND list = MakeList(LVS_REPORT | LVS_SORTASCENDING);
  Column(list, 0, u"Name", 200);
  struct Step {
    const char16_t* label;
    int index;
  };
  // Always asked for index 0, as the executable browser does.
  const Step steps[] = {{u"navi.exe", 0}, {u"FLASHDISK", 0}, {u"SDMMC", 2}, {u"app.EXE", 0}, {u"Zeta", 4},
                        {u"flashdisk", 2}, {u"", 0}};
  // "flashdisk" equals "FLASHDISK" when case is ignored and goes after it: the list is then
  // app.EXE, FLASHDISK, navi.exe, SDMMC, Zeta, so it lands at 2. The empty label sorts before
  // everything. The first character is printed as a number to tell the steps apart on failure.
  for (const Step& s : steps) EXPECT_EQ(Insert(list, 0, s.label), s.index) << static_cast<int>(s.label[0]);
  std::vector<std::u16string> order;
  for (int i = 0; i < 7; ++i) order.push_back(Get(list, i));
  EXPECT_EQ(order, (std::vector<std::u16string>{u"", u"app.EXE", u"FLASHDISK", u"flashdisk", u"navi.exe", u"SDMMC",
                                                u"Zeta"}));
  // A changed label stays where it is.
  EXPECT_TRUE(SetSub(list, 6, 0, u"aaa"));
  EXPECT_EQ(Get(list, 6), u"aaa");
  HWND down = MakeList(LVS_REPORT | LVS_SORTDESCENDING);
  // Plain insertion at 0 would give "acb", so "cba" can only come from the descending sort.
  for (const char16_t* l : {u"b", u"c", u"a"}) Insert(down, 0, l);
  EXPECT_EQ(Get(down, 0) + Get(down, 1) + Get(down, 2), u"cba");
}

TEST_F(ListViewTest, ATapSelectsTheItemThenTellsTheClick) {
  HIMAGELIST images;
  HWND list = IconView(4, &images);
  EXPECT_EQ(Get(list, 0), u"itema");
  const RECT icon = Part(list, 2, LVIR_ICON);  // "itemc": row 1, column 0
  const RECT r = ScreenRect(list);
  // The middle of the icon, moved from list to screen coordinates. The same point is tapped again
  // at the end, when the parent refuses.
  const int x = r.left + (icon.left + icon.right) / 2, y = r.top + (icon.top + icon.bottom) / 2;
  Tap(x, y);
  EXPECT_EQ(GetFocus(), list);
  // Focus comes first, on the way into the tap. Selection and focus state then change together, so
  // there is one changing and changed pair for both bits.
  EXPECT_EQ(g_heard, (std::vector<std::string>{Notify(3, NM_SETFOCUS), Notify(3, LVN_ITEMCHANGING, 2),
                                               Notify(3, LVN_ITEMCHANGED, 2), Notify(3, NM_CLICK, 2)}));
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 2, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
  // The selected label is lit; the icon blends with the highlight.
  const RECT label = Part(list, 2, LVIR_LABEL);
  EXPECT_GT(Count(RECT{r.left + label.left, r.top + label.top, r.left + label.right, r.top + label.bottom},
                  GetSysColor(COLOR_HIGHLIGHT)), 0);
  // 0xC8 is 200, the red of the picture as it was added. The blend must have moved the pixel away
  // from it.
  EXPECT_NE(Pixel(x, y), 0x00C80000u);

  // Another item: the first one loses its state before the new one gains it.
  g_heard.clear();
  const RECT other = Part(list, 1, LVIR_ICON);
  Tap(r.left + other.left + 5, r.top + other.top + 5);
  // No NM_SETFOCUS this time, because the list already has the focus.
  EXPECT_EQ(g_heard, (std::vector<std::string>{Notify(3, LVN_ITEMCHANGING, 2), Notify(3, LVN_ITEMCHANGED, 2),
                                               Notify(3, LVN_ITEMCHANGING, 1), Notify(3, LVN_ITEMCHANGED, 1),
                                               Notify(3, NM_CLICK, 1)}));
  // A tap on no item selects nothing and still tells the click.
  g_heard.clear();
  // Two columns end at x 300 and two rows at y 246, so this point lies beyond every item. Only the
  // last notification is checked, since the old selection is announced as lost before it.
  Tap(r.left + 320, r.top + 290);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
  EXPECT_EQ(g_heard.back(), Notify(3, NM_CLICK, -1));
  // A parent that refuses the change keeps it from happening.
  g_changing_answer = TRUE;
  // This point selected item 2 earlier, so the empty selection afterwards comes from the parent's
  // answer alone. SetUp puts that answer back to 0 for the next test.
  Tap(x, y);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
  ImageList_Destroy(images);
}

TEST_F(ListViewTest, IconViewScrollsByExactlyTheSpacingWithinItsContents) {
  HIMAGELIST images;
  HWND list = IconView(9, &images);  // two columns of 150, five rows of 123
  const RECT r = ScreenRect(list);
  const RECT icon = Part(list, 2, LVIR_ICON);
  // With two columns, item 2 sits directly below item 0, and item 1 beside it. The differences are
  // therefore the vertical and the horizontal spacing.
  EXPECT_EQ(icon.top - Part(list, 0, LVIR_ICON).top, 123);
  EXPECT_EQ(Part(list, 1, LVIR_ICON).left - Part(list, 0, LVIR_ICON).left, 150);
  // Rows of pixels before, then the same rows 123 pixels higher after.
  std::vector<std::uint32_t> before;
  for (int y = r.top + 130; y < r.top + 170; ++y)
    for (int x = r.left; x < r.left + 300; ++x) before.push_back(Pixel(x, y));
  // The step is relative, with the horizontal part in wParam and the vertical part in lParam.
  EXPECT_TRUE(SendMessageW(list, LVM_SCROLL, 0, 123));
  Pump();
  POINT origin{};
  SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.y, 123);
  std::vector<std::uint32_t> after;
  for (int y = r.top + 130 - 123; y < r.top + 170 - 123; ++y)
    for (int x = r.left; x < r.left + 300; ++x) after.push_back(Pixel(x, y));
  EXPECT_EQ(before, after);
  // Held within the contents: five rows in a view of 300 pixels.
  SendMessageW(list, LVM_SCROLL, 0, 10000);
  SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  // The contents are 615 pixels high and the view 300, so the origin stops at 315.
  EXPECT_EQ(origin.y, 5 * 123 - 300);
  SendMessageW(list, LVM_SCROLL, 0, -10000);
  SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.y, 0);
  // The largest steps there are, from either end.
  for (int dy : {0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF - 1, -0x7FFFFFFF - 1}) SendMessageW(list, LVM_SCROLL, 0, dy);
  // Each end is pushed twice on purpose. The second downward step starts from 315, where adding
  // 0x7FFFFFFF would overflow an int, so the limit has to be applied without forming that sum.
  SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.y, 0);
  // Item 8 is alone in the fifth row. FALSE asks for the whole item to be visible, which takes the
  // list to its lower limit again.
  EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 8, FALSE));
  SendMessageW(list, LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  EXPECT_EQ(origin.y, 5 * 123 - 300);
  // The answer is the spacing in force before the call, packed with the width in the low half.
  EXPECT_EQ(SendMessageW(list, LVM_SETICONSPACING, 0, MAKELPARAM(-1, -1)), MAKELONG(150, 123));
  ImageList_Destroy(images);
}

TEST_F(ListViewTest, AReportScrollsByWholeRows) {
  HWND list = MakeList(LVS_REPORT, 100, 100, 200, 100);
  Column(list, 0, u"A", 100);
  for (int i = 0; i < 30; ++i) Insert(list, i, u"row");
  // The row height is measured from two neighbouring rows, so the cases below don't depend on the
  // font.
  const int row = Part(list, 1, LVIR_BOUNDS).top - Part(list, 0, LVIR_BOUNDS).top;
  const int per_page = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
  struct Case {
    int dy;
    int top;
  };
  // Rounded to the nearest row from where the list is.
  for (Case c : {Case{row / 2, 1}, Case{row / 2 - 1, 1}, Case{3 * row, 4}, Case{-row, 3}, Case{-1000, 0},
                 Case{0x7FFFFFFF, 30 - per_page}, Case{-0x7FFFFFFF - 1, 0}}) {
    // The steps add up, each starting where the last one stopped. With rows of 16 pixels: 8 rounds
    // up to row 1, 7 more rounds to nothing and stays at 1, 48 goes to 4, and -16 back to 3. The
    // large steps stop at row 0 and at the last full page.
    SendMessageW(list, LVM_SCROLL, 0, c.dy);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), c.top) << c.dy;
  }
  SendMessageW(list, LVM_ENSUREVISIBLE, 29, FALSE);
  // Row 29 comes in at the bottom of the view, which gives the same top row as the largest scroll
  // down.
  EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 30 - per_page);
  // Arrow keys move the selection and keep it in view.
  SetFocus(list);
  // Key sends to the window with the focus, so the list must have it by now. Home starts from the
  // last page and must bring row 0 back into view.
  Key(VK_HOME);
  EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
  Key(VK_DOWN);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
}

TEST_F(ListViewTest, ARegionClipsWhatTheListShowsAndWhereItTakesTaps) {
  HIMAGELIST images;
  HWND list = IconView(4, &images);
  const RECT r = ScreenRect(list);
  // Only the left 200 pixels of the list show; the rest is the parent's.
  HRGN region = CreateRectRgn(0, 0, 200, 300);
  SetWindowRgn(list, region, TRUE);
  DeleteObject(region);
  Pump();
  // The region is measured from the list's own corner. No green inside it shows that the list
  // paints all of the part it keeps.
  EXPECT_EQ(Count(RECT{r.left, r.top, r.left + 200, r.bottom}, kHostColour), 0);
  // The list is 330 wide, so 330 - 200 = 130 columns of 300 pixels must all show the parent's
  // green.
  EXPECT_EQ(Count(RECT{r.left + 200, r.top, r.right, r.bottom}, kHostColour), 130 * 300);
  // The second column's icon lies outside the region: a tap there goes to the parent.
  const RECT hidden = Part(list, 1, LVIR_ICON);
  // LVM_GETITEMRECT still gives the place of an item that the region hides, so the test can aim at
  // it.
  Tap(r.left + hidden.left + 20, r.top + hidden.top + 20);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
  // The parent reports only WM_COMMAND and WM_NOTIFY, so an empty record means that the list sent
  // nothing, not even a focus notification.
  EXPECT_TRUE(g_heard.empty());
  const RECT shown = Part(list, 0, LVIR_ICON);
  Tap(r.left + shown.left + 20, r.top + shown.top + 20);
  // The same kind of tap inside the region does select, so the earlier silence came from the
  // clipping and not from the way the tap was made.
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
  ImageList_Destroy(images);
}

}  // namespace
}  // namespace controls_test

// The platform's controls as objects of the class library: GetDlgItem gives each as its
// class, DDX_Control binds members of those classes, and what the members do beyond passing
// one message on: texts into strings, items in their forms, image lists held by objects.
#include <string>
#include <typeinfo>

#include "ce_testing/solid_bitmap.h"
#include "classlib/afx.h"
#include "window_fixture.h"

namespace classlib_test {
namespace {

// Control ids in dialog template 220. kPlain has no member in CControlsDlg and is expected to come
// back as a bare CWnd.
constexpr int kPush = 221, kPicture = 222, kEdit = 223, kCombo = 224, kBar = 225, kReport = 226, kIcons = 227,
              kPlain = 228;

class CControlsDlg : public CDialog {
 public:
  CControlsDlg() : CDialog(220) {}
  CButton m_push;
  CStatic m_picture;
  CEdit m_edit;
  CComboBox m_combo;
  CProgressCtrl m_bar;
  CListCtrl m_report;
  CListCtrl m_icons;

 protected:
  // Binds each member to its control. This has happened by the time Create returns, so the tests
  // use the members only after Create has succeeded.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kPush, m_push);
    DDX_Control(pDX, kPicture, m_picture);
    DDX_Control(pDX, kEdit, m_edit);
    DDX_Control(pDX, kCombo, m_combo);
    DDX_Control(pDX, kBar, m_bar);
    DDX_Control(pDX, kReport, m_report);
    DDX_Control(pDX, kIcons, m_icons);
  }
};

using ce::testing::SolidBitmap;

class ControlClassesTest : public WindowTest {
 protected:
  CControlsDlg dialog_;
};

TEST_F(ControlClassesTest, GetDlgItemGivesEachControlAsItsClass) {
  // A plain CDialog binds no members, so GetDlgItem has to choose the class of each object itself.
  CDialog plain(220);
  ASSERT_TRUE(plain.Create(220));
  struct Case {
    int id;
    const std::type_info& kind;
  };
  const Case cases[] = {{kPush, typeid(CButton)},       {kPicture, typeid(CStatic)},   {kEdit, typeid(CEdit)},
                        {kCombo, typeid(CComboBox)},    {kBar, typeid(CProgressCtrl)}, {kReport, typeid(CListCtrl)},
                        {kPlain, typeid(CWnd)}};
  for (const Case& c : cases) {
    CWnd* control = plain.GetDlgItem(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    // typeid of the dereferenced pointer gives the object's real class, and the match is exact: a
    // class derived from the expected one would fail.
    EXPECT_EQ(typeid(*control), c.kind) << c.id;
  }
  // Used as its class, a temporary control answers as the control does.
  auto* list = static_cast<CListCtrl*>(plain.GetDlgItem(kReport));
  EXPECT_EQ(list->InsertColumn(0, u"No.", LVCFMT_LEFT, 50), 0);
  EXPECT_EQ(list->InsertItem(0, u"1"), 0);
  EXPECT_EQ(list->GetItemCount(), 1);
  plain.DestroyWindow();

  // A bound member is what GetDlgItem gives from then on.
  ASSERT_TRUE(dialog_.Create(220));
  EXPECT_EQ(dialog_.GetDlgItem(kReport), &dialog_.m_report);
  EXPECT_EQ(dialog_.GetDlgItem(kIcons), &dialog_.m_icons);
  // Checked against the platform's own GetDlgItem, so the member is known to hold the real window.
  EXPECT_EQ(dialog_.m_combo.m_hWnd, ::GetDlgItem(dialog_.m_hWnd, kCombo));
}

TEST_F(ControlClassesTest, TextsComeIntoStringsWhateverTheirLength) {
  ASSERT_TRUE(dialog_.Create(220));
  CComboBox& combo = dialog_.m_combo;
  for (LPCWSTR level : {u"Simple", u"Midding", u"Difficult"}) combo.AddString(level);
  // Starts with a text so that the calls are seen to replace it, also with an empty string for
  // index 3, which is past the last entry.
  CString text = u"stale";
  combo.GetLBText(1, text);
  EXPECT_EQ(text, u"Midding");
  combo.GetLBText(3, text);
  EXPECT_EQ(text, u"");
  // The search ignores case, and -1 starts it at the first entry.
  EXPECT_EQ(combo.FindStringExact(-1, u"difficult"), 2);
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);

  CListCtrl& report = dialog_.m_report;
  ASSERT_EQ(report.InsertColumn(0, u"No.", LVCFMT_LEFT, 50), 0);
  ASSERT_EQ(report.InsertColumn(1, u"Result", LVCFMT_LEFT, 100), 1);
  ASSERT_EQ(report.InsertItem(0, u"1"), 0);
  // Longer than the first three buffers of GetItemText (64, 128 and 256), so the text comes whole
  // only if the doubling works.
  const std::u16string long_text(300, u'x');
  ASSERT_TRUE(report.SetItemText(0, 1, long_text.c_str()));
  EXPECT_EQ(std::u16string(static_cast<LPCWSTR>(report.GetItemText(0, 1))), long_text);
  EXPECT_EQ(report.GetItemText(0, 0), u"1");
  EXPECT_EQ(report.GetItemText(4, 0), u"");
  WCHAR cut[4];
  // Room for four includes the terminator, so three characters arrive.
  EXPECT_EQ(report.GetItemText(0, 1, cut, 4), 3);
  EXPECT_EQ(std::u16string(cut), u"xxx");
  EXPECT_FALSE(report.SetItemText(7, 1, u"none"));

  CEdit& edit = dialog_.m_edit;
  edit.SetWindowText(u"abcdef");
  // Selects from position 1 up to but not including 3, the "bc" that ReplaceSel turns into "XY"
  // below.
  edit.SetSel(1, 3);
  int start = -1, end = -1;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  // The form without arguments packs the start in the low word and the end in the high word.
  EXPECT_EQ(edit.GetSel(), MAKELONG(1, 3));
  edit.ReplaceSel(u"XY");
  CString now;
  edit.GetWindowText(now);
  EXPECT_EQ(now, u"aXYdef");
}

TEST_F(ControlClassesTest, AnIconListSortsItsItemsShowsItsImagesAndScrolls) {
  ASSERT_TRUE(dialog_.Create(220));
  CListCtrl& icons = dialog_.m_icons;
  CImageList images;
  ASSERT_TRUE(images.Create(50, 50, ILC_COLORDDB | ILC_MASK, 1, 1000));
  CBitmap folder, program;
  // The CBitmap takes over the new bitmap and deletes it at the end of the test.
  ASSERT_TRUE(folder.Attach(SolidBitmap(50, 50, RGB(240, 200, 40))));
  ASSERT_TRUE(program.Attach(SolidBitmap(50, 50, RGB(40, 80, 200))));
  EXPECT_EQ(images.Add(&folder, nullptr), 0);
  EXPECT_EQ(images.Add(&program, nullptr), 1);
  // No list was set before, so there is no object to return.
  EXPECT_EQ(icons.SetImageList(&images, LVSIL_NORMAL), nullptr);
  CImageList other;
  ASSERT_TRUE(other.Create(50, 50, ILC_COLORDDB, 1, 1));
  // The list set before comes back as the object that holds it.
  EXPECT_EQ(icons.SetImageList(&other, LVSIL_NORMAL), &images);
  EXPECT_EQ(icons.SetImageList(&images, LVSIL_NORMAL), &other);
  EXPECT_EQ(icons.GetImageList(LVSIL_NORMAL), &images);

  icons.SetIconSpacing(150, 123);
  // The answer is the spacing before the call, here the one set on the line above.
  EXPECT_EQ(icons.SetIconSpacing(CSize(150, 123)), CSize(150, 123));
  // Each item goes in at index 0, which would leave them in reverse; the order expected below
  // comes from the list's own sorting, which ignores case.
  for (LPCWSTR name : {u"zeta.exe", u"Alpha", u"beta"}) icons.InsertItem(0, name, 0);
  // The selection needs LVIF_STATE in the mask and the bit in both state and state mask.
  icons.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, 0, u"Gamma", LVIS_SELECTED, LVIS_SELECTED, 1, 0);
  const char16_t* sorted[] = {u"Alpha", u"beta", u"Gamma", u"zeta.exe"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(icons.GetItemText(i, 0), sorted[i]) << i;
  // Gamma sorts to index 2 and is the only selected item, so the search after it finds nothing.
  EXPECT_EQ(icons.GetNextItem(-1, LVNI_SELECTED), 2);
  EXPECT_EQ(icons.GetNextItem(2, LVNI_SELECTED), -1);

  // Narrower than two icons, the list shows one a row: a scroll by the spacing moves a row.
  ASSERT_TRUE(icons.Scroll(CSize(0, 123)));
  POINT origin{};
  icons.SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
  // The origin has moved by one row, the vertical spacing of 123.
  EXPECT_EQ(origin.y, 123);
  ASSERT_TRUE(icons.SetBkColor(RGB(172, 172, 172)));
  EXPECT_EQ(icons.GetBkColor(), RGB(172, 172, 172));
  ASSERT_TRUE(icons.SetTextBkColor(RGB(1, 2, 3)));
  EXPECT_EQ(icons.GetTextBkColor(), RGB(1, 2, 3));
  ASSERT_TRUE(icons.DeleteAllItems());
  EXPECT_EQ(icons.GetItemCount(), 0);
}

TEST_F(ControlClassesTest, AnImageListBelongsToOneObjectAndGoesWithIt) {
  // Needed for its OnIdle, which is called below to delete the temporary objects.
  CWinApp app;
  HIMAGELIST handle = nullptr;
  {
    CImageList list;
    ASSERT_TRUE(list.Create(8, 8, ILC_COLORDDB, 1, 1));
    // The object converts to its handle and goes on holding it; the copy serves to ask about the
    // list after the object is gone.
    handle = list;
    EXPECT_FALSE(list.Create(8, 8, ILC_COLORDDB, 1, 1));
    CImageList second;
    // A handle has one holder at a time. The refused object stays empty, so its destructor
    // destroys nothing.
    EXPECT_FALSE(second.Attach(handle));
    EXPECT_EQ(CImageList::FromHandle(handle), &list);
    CBitmap red;
    ASSERT_TRUE(red.Attach(SolidBitmap(16, 8, RGB(255, 0, 0))));
    EXPECT_EQ(list.Add(&red, nullptr), 0);
    // The bitmap is 16 pixels wide and the images 8, so one Add made two images.
    EXPECT_EQ(list.GetImageCount(), 2);
    // Drawn where it is asked to be.
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap canvas;
    ASSERT_TRUE(canvas.Attach(SolidBitmap(20, 20, RGB(0, 0, 0))));
    CBitmap* old = memory.SelectObject(&canvas);
    // The 8 by 8 image covers 4 to 11 in both directions: the pixel at 5, 5 turns red and the one
    // at 2, 2 stays black.
    EXPECT_TRUE(list.Draw(&memory, 1, CPoint(4, 4), ILD_NORMAL));
    EXPECT_EQ(GetPixel(memory, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 2, 2), RGB(0, 0, 0));
    // Declared after the DC, canvas is destroyed before it, so it has to be taken out of the DC
    // first.
    memory.SelectObject(old);
  }
  EXPECT_FALSE(ImageList_Destroy(handle)) << "destroyed with its object";

  // Let go, it outlives the object; a temporary object for it goes at idle and leaves it be.
  CImageList* temporary = nullptr;
  {
    CImageList list;
    ASSERT_TRUE(list.Create(8, 8, ILC_COLORDDB, 1, 1));
    // Detach hands the list to the caller: the destructor at the end of this block finds no
    // handle, and the test destroys the list itself.
    handle = list.Detach();
    EXPECT_EQ(list.m_hImageList, nullptr);
    temporary = CImageList::FromHandle(handle);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hImageList, handle);
  }
  // Deletes the temporary object, so the pointer must not be used after this. Its handle is
  // cleared first, which is why the list can still be destroyed below.
  app.OnIdle(0);
  EXPECT_TRUE(ImageList_Destroy(handle));
}

TEST_F(ControlClassesTest, TheBarButtonAndPictureKeepWhatTheirMembersSet) {
  ASSERT_TRUE(dialog_.Create(220));
  CProgressCtrl& bar = dialog_.m_bar;
  bar.SetRange(0, 100);
  bar.SetRange(40, 40);  // refused
  int low = -1, high = -1;
  // The range is still that of the first call, since a range with equal ends changes nothing.
  bar.GetRange(low, high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  EXPECT_EQ(bar.SetPos(50), 0);
  // Answers the old position 50, while the new one is cut to the upper limit, 100.
  EXPECT_EQ(bar.SetPos(150), 50);
  EXPECT_EQ(bar.GetPos(), 100);
  // 10 is the step a bar has before one is set.
  EXPECT_EQ(bar.SetStep(25), 10);
  bar.SetPos(60);
  // Answers the position before the step; 60 + 25 leaves the bar at 85.
  EXPECT_EQ(bar.StepIt(), 60);
  EXPECT_EQ(bar.GetPos(), 85);

  CButton& push = dialog_.m_push;
  push.SetState(TRUE);
  EXPECT_TRUE(push.GetState() & BST_PUSHED);
  push.SetButtonStyle(BS_DEFPUSHBUTTON);
  EXPECT_EQ(push.GetButtonStyle(), BS_DEFPUSHBUTTON);
  EXPECT_TRUE(push.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON);

  HBITMAP first = SolidBitmap(10, 10, RGB(1, 1, 1)), second = SolidBitmap(12, 12, RGB(2, 2, 2));
  // SetBitmap answers the picture shown before: none at first, then the first bitmap.
  EXPECT_EQ(dialog_.m_picture.SetBitmap(first), nullptr);
  EXPECT_EQ(dialog_.m_picture.SetBitmap(second), first);
  EXPECT_EQ(dialog_.m_picture.GetBitmap(), second);
  dialog_.DestroyWindow();
  // The control never took the bitmaps over, so both still exist after its window is gone and the
  // test deletes them.
  EXPECT_TRUE(DeleteObject(first));
  EXPECT_TRUE(DeleteObject(second));
}

}  // namespace
}  // namespace classlib_test

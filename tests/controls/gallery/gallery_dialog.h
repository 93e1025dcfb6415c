// The gallery's dialog: every control kind of its template bound to a member of its class,
// filled in as the device's programs fill theirs. It writes to the journal what its controls
// tell it ("gallery: command ID CODE", "gallery: notify ID CODE [ITEM [STATE]]"), each control's
// state after every pen or key message ("gallery: state focus=ID ..."), the dialog data the
// Read button takes ("gallery: data edit=TEXT number=N" or "gallery: data refused"), and its
// end ("gallery: ok", "gallery: cancel"). It starts with "gallery: place ID LEFT TOP RIGHT
// BOTTOM" for each control, on the screen, then "gallery: ready".
#pragma once

#include "classlib/afx.h"

namespace gallery {

// The icon list's spacing, also the scroll step of the Down and Up buttons.
constexpr int kSpacingX = 150;
constexpr int kSpacingY = 123;

class CGalleryDlg : public CDialog {
 public:
  CGalleryDlg();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;
  BOOL OnNotify(WPARAM wparam, LPARAM lparam, LRESULT* result) override;

  afx_msg void OnStep();
  afx_msg void OnDown();
  afx_msg void OnUp();
  afx_msg void OnToggle();
  afx_msg void OnRead();
  afx_msg void OnFill();
  afx_msg LRESULT OnCtlColorDlg(WPARAM wparam, LPARAM lparam);
  DECLARE_MESSAGE_MAP()

 private:
  void FillCombos();
  void FillResults(CListCtrl& list);
  void FillIcons();
  void LogState();

  CButton m_push;
  CStatic m_picture;
  CEdit m_edit;
  CComboBox m_dropDown;
  CComboBox m_dropList;
  CProgressCtrl m_bar;
  CListCtrl m_report;
  CListCtrl m_reportNoHeader;
  CListCtrl m_icons;
  CImageList m_images;
  CBitmap m_folder;
  CBitmap m_program;
  CRgn m_iconsShown;
  CFont m_editFont;
  CFont m_iconFont;
  CBrush m_background;
  CString m_strEdit;
  int m_nNumber = 0;
};

}  // namespace gallery
